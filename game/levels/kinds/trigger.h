// A tool that sets off a scripted sequence at its target, touches off while it plays: a pipe
// mended, a plant clipped, a tile knocked out. The tool meets its targets by rubbing's hit
// tests.
#pragma once

#include "game/levels/kinds/rub.h"
#include "game/levels/task.h"

#include <functional>
#include <optional>

namespace levels {

// A tool that sets off a scripted sequence when it meets a target still `ready`: touches are
// held off for `hold` from the hit, the tool's actions stop and it is set at `at` (with
// `fromTarget`, the target's position plus `at`, or plus its entry of `offsets`), in the
// `during` state if given; `plays` starts the sequence on the tool and whatever else moves.
// After `lasts` comes the outcome for that target and the particle; the tool is held again if it
// was put in another state, and goes home once touches are back if the finger was lifted
// meanwhile (never heard, as touches were off). Each target is struck once; when all have been,
// the tool is put away and `after` follows (its delay counted from that last outcome).
struct ToolTrigger {
    Carry tool;
    Sprites targets;
    Filter ready = notHidden;
    HitTest hit;
    float hold = 2;
    engine::Vec2 at;
    bool fromTarget = false;
    Points offsets;
    std::optional<unsigned char> during;
    std::function<void(engine::Sprite& tool, int k)> plays;
    float lasts = 2;
    std::function<void(int k)> outcome;
    ParticleAt particle = ParticleAt::target();
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr toolTrigger(ToolTrigger t);

// The tool trigger as a hammer knocking at targets at 255: from `knockFrom` to `knockTo` above
// the target and back, `knocks` times, for `hold` seconds; then the target is gone (opacity 0)
// with a particle, the tool still held. `dust` shows at the target while it is struck.
struct TimedStrike {
    Carry tool;
    Sprites targets;
    HitTest hit;
    float hold = 2;
    engine::Vec2 knockFrom{0, 320}, knockTo{0, 350};
    int knocks = 10;
    float knockTime = 0.1f;
    engine::Node* dust = nullptr;
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr timedStrike(TimedStrike t);

} // namespace levels
