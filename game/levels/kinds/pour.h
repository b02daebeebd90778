// Seeds poured from a bottle onto any free spot of a bed, and the sown spots watered so their
// flowers grow: two kinds of task for a flower bed.
#pragma once

#include "engine/particles.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/task.h"

#include <functional>

namespace levels {

// The bottle dragged over the bed: on every move the spots are tested in order with the bottle's
// box where it stands at that moment; a free one (its seed at 0) takes the pour: it records the
// bottle's kind, the bottle is set beside it (spent), tips over `tiltTime` and pours for
// `pourTime`, then the seed shows, the bottle is parked and the task completes. A later free
// spot that the moved bottle still covers takes the pour instead, so one spot is sown a bottle.
struct Pour {
    Carry bottle;
    // The seeds at the spot points: 0 an empty spot, 255 sown.
    Sprites seeds;
    int kind = 1;
    // Per spot, the kind of the bottle poured there.
    int* kinds = nullptr;
    engine::Vec2 beside{70, 100};
    float tilt = -120;
    float tiltTime = 0.3f;
    float pourTime = 1.5f;
    // Seeds falling from the bottle's mouth while it pours.
    engine::ParticleSystem* falling = nullptr;
    engine::Vec2 fallFrom{-50, -30};
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr pour(Pour p);

// The rule of a watering can over sown spots: a seed hit at 255 goes (0) and its spot's flower
// shows and grows through its pictures (`pattern` with the kind poured there and stages 2 to
// `stages`, `step` apart), a particle at the end. A watered spot does not react again.
DirtRule grows(Sprites seeds, Sprites flowers, const int* kinds, const char* pattern,
               int stages = 4, float step = 0.2f);

} // namespace levels
