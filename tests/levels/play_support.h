// Playing a level in a test as a finger would: where the hint hand goes, and the moves that
// rub dirt away, put litter in the bin and objects in their places.
#pragma once

#include "game/guidance/hint_helper.h"
#include "game/levels/task_layer.h"
#include "level_fixture.h"

#include <span>

namespace testing_support {

class PlayTest : public LevelTest {
  protected:
    using Sprites = std::span<engine::Sprite* const>;

    // What the hand shows after the screen method: where it starts, where it is as a glide ends (a
    // press stays put), its angle; `shown` false if it stays hidden.
    struct Seen {
        bool shown = false;
        engine::Vec2 from, to;
        float angle = 0;
    };
    static Seen handAfterScreen(levels::TaskLayer* layer) {
        layer->displayScreen();
        engine::Sprite* hand = layer->hintLayer->hands[0];
        // A frame of no time puts the hand at its start without moving it on.
        engine::Director::instance().tick(0);
        Seen s;
        s.shown = hand->isVisible();
        s.from = hand->position();
        s.angle = hand->rotation();
        // A glide takes a second and then rests a tenth of one at its end.
        seconds(1.05);
        s.to = hand->position();
        return s;
    }

    // The tool held at its centre, then moves that put its rub square (`offset`, 50 x 50, from
    // the finger) over each dirt, `moves` times each.
    static void rubAll(engine::Sprite* tool, engine::Vec2 offset, Sprites dirt, int moves) {
        down(centre(tool));
        for (engine::Sprite* d : dirt) {
            const engine::Vec2 finger = d->position() - offset - engine::Vec2{25, 25};
            for (int m = 0; m < moves; ++m)
                move(screen(tool, finger));
        }
    }
    // Every piece, highest first (so none lies over the one picked), dragged over the mouth.
    static void binAll(Sprites pieces, engine::Vec2 mouth) {
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            engine::Sprite* piece = *it;
            down(centre(piece));
            move(screen(piece, mouth - engine::Vec2{0, 40}));
            up({0, 0}); // lost: touches are off while it falls
            seconds(0.6);
        }
    }
    // The object picked and dragged so that it stands on its placed copy.
    static void placeOn(engine::Sprite* object, engine::Sprite* placed) {
        down(centre(object));
        move(screen(object, placed->position() - engine::Vec2{0, 40}));
        up({0, 0});
    }
};

} // namespace testing_support
