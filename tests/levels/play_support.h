// Playing a level in a test as a finger would: where the hint hand goes, and the moves that
// rub dirt away, put litter in the bin and objects in their places.
#pragma once

#include "game/guidance/hint_helper.h"
#include "game/levels/task_layer.h"
#include "game/menus/level_screen.h"
#include "level_fixture.h"

#include <cmath>
#include <span>

namespace testing_support {

class PlayTest : public LevelTest {
  protected:
    using Sprites = std::span<engine::Sprite* const>;

    // What the player sees of hand 0 once a hint has started: a press shows from == to.
    struct Seen {
        bool visible = false;
        bool press = false;
        engine::Vec2 from, to;
        float angle = 0;
    };
    // The hand glides (or presses) for 1.2 s a round: after 1.05 s it rests at its end, at
    // 1.2 s it is back at its start. Points are in the layer's own space.
    static Seen watchHand(const levels::TaskLayer* layer) {
        engine::Sprite* hand = layer->hintLayer->hands[0];
        auto inLayer = [&] {
            return layer->convertToNodeSpace(hand->parent()->convertToWorldSpace(hand->position()));
        };
        Seen s;
        s.angle = hand->rotation();
        seconds(1.05);
        s.visible = hand->isVisible();
        s.press = hand->scaleX() < 1;
        s.to = inLayer();
        seconds(0.15);
        s.from = inLayer();
        s.visible = s.visible && hand->isVisible();
        return s;
    }
    // Where a glide hint ends for a point its task works on: the finger short of it by what lies
    // between the finger and the work. A thing carried 40 above the finger; the square of the
    // scrub brush (50 across, its corner (-50, 50) from the finger), of the mop (-5, -200) and of
    // the floor wiper (-100, -150), centred on the point.
    static constexpr engine::Vec2 kCarried{0, -40};
    static constexpr engine::Vec2 kUnderBrush{25, -75};
    static constexpr engine::Vec2 kUnderMop{-20, 175};
    static constexpr engine::Vec2 kUnderWiper{75, 125};
    // The finger that puts a tool's box centred on a point: where a hint ends for a tool whose
    // own box does the work, so a finger rubbing about the end keeps the point inside.
    static engine::Vec2 boxOn(const engine::Sprite* tool, engine::Vec2 p) {
        const engine::Rect b = tool->boundingBox();
        return p - (engine::Vec2{b.midX(), b.midY()} - tool->position());
    }

    // Points through the layers' transforms, within a hundredth of a point.
    static bool near(engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }
    static Seen handAfterScreen(levels::TaskLayer* layer) {
        layer->displayScreen();
        return watchHand(layer);
    }

    // A child copying the hand exactly: down where its glide starts, one move to where it ends,
    // let go; again once the thing is back and the hand shows anew, while the layer stays in
    // `phase` and its Done is not shown. How many glides it took, or 0 if `tries` were not
    // enough.
    static int followHand(levels::TaskLayer* layer, int phase, int tries) {
        for (int n = 1; n <= tries; ++n) {
            layer->displayIndication();
            const Seen s = watchHand(layer);
            if (!s.visible || s.press) return 0;
            down(layer->convertToWorldSpace(s.from));
            move(layer->convertToWorldSpace(s.to));
            up(layer->convertToWorldSpace(s.to));
            seconds(2.7);
            if (layer->phase != phase || layer->doneButton->scale() == 1) return n;
        }
        return 0;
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
    // A stroke of the finger through the points, a move every few points, so the stamps are
    // laid along the way.
    static void strokeThrough(const engine::Node* layerChild,
                              std::initializer_list<engine::Vec2> points) {
        for (engine::Vec2 p : points)
            for (int i = 0; i < 3; ++i)
                move(screen(layerChild, p + engine::Vec2{static_cast<float>(i) * 4, 0}));
    }
    // Every check point reached by a probe 150 below and left of the finger.
    static void strokeOver(const engine::Node* tool, engine::Sprite* const* checkpoints, int n) {
        down(centre(tool));
        for (int i = 0; i < n; ++i)
            strokeThrough(tool, {checkpoints[i]->position() + engine::Vec2{150, 150}});
        up({0, 0});
    }

    // A stroke along under a check point with the probe 135 below its centre: the probe's box
    // (150 across) stays 10 points clear of the check point's (100 across).
    static void strokeUnder(const engine::Node* tool, const engine::Sprite* checkpoint) {
        for (float dx = -20; dx <= 20; dx += 5)
            move(screen(tool,
                        checkpoint->position() + engine::Vec2{dx, -135} + engine::Vec2{150, 150}));
    }

    // Pieces dragged onto their targets, the highest first so that none lies over the one
    // pressed; a piece stands 40 above the finger.
    static void placeAll(engine::Sprite* const* pieces, const engine::Vec2* targets, int n) {
        for (int k = n - 1; k >= 0; --k) {
            down(centre(pieces[k]));
            move(screen(pieces[k], targets[k] + kCarried));
            up({0, 0});
        }
    }
    // The object picked and dragged so that it stands on its placed copy.
    static void placeOn(engine::Sprite* object, engine::Sprite* placed) {
        down(centre(object));
        move(screen(object, placed->position() - engine::Vec2{0, 40}));
        up({0, 0});
    }
};

// A room under test, its story over and phase 1 begun.
template <class Room> class RoomTest : public PlayTest {
  protected:
    Room* room = nullptr;
    // The room's stains, puddles and litter, for rooms that have them.
    Sprites stains() const { return {room->blackDirt, Room::kStains}; }
    Sprites puddles() const { return {room->waterDirt, Room::kPuddles}; }
    Sprites pieces() const { return {room->litter, Room::kLitter}; }
    void openRoom() {
        room = open<Room>();
        ASSERT_NE(room, nullptr);
        seconds(StoryDelay + 0.1);
        ASSERT_EQ(room->phase, 1);
    }
    // The level map, then a tap on the level's button once the map has loaded; the room is
    // running 0.4 s later, its story showing.
    template <class Button> void openFromMap(Button button) {
        engine::Director::instance().runWithScene(Level_screen::createScene());
        seconds(4.1);
        auto* map = layer<Level_screen>();
        ASSERT_NE(map, nullptr);
        tap(centre(button(*map)));
        seconds(0.4);
        room = layer<Room>();
        ASSERT_NE(room, nullptr);
    }
    // Moves the room on to `phase` the way the player would have got there.
    void jumpTo(int phase) {
        room->phase = phase;
        room->displayScreen();
    }
};

// A panel run on its own, its touches registered.
template <class Panel> class PanelTest : public PlayTest {
  protected:
    Panel* panel = nullptr;
    void SetUp() override {
        LevelTest::SetUp();
        panel = open<Panel>();
        frames(1);
    }
};

} // namespace testing_support
