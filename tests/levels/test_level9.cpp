/*
 * Plays the playground room through simulated touches and passing time, then checks phases,
 * pictures, positions and opacities. Litter is phase 1, puddles phase 2, and the six panel tools
 * follow in phases 3 to 8. A tool is taken by pressing its icon in the slot, dragged to its
 * target, and parked once its task is done, when the next icon takes the slot. One test runs the
 * whole level from the map and back; the others open the room directly, often jump to a phase, and
 * look at timing, partial progress, set-up and hints.
 */
#include "game/levels/playground9/room.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

#include <algorithm>
#include <functional>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using Room = PlaygroundClean;

namespace {

// Where the panel's current tool stands, shifted left with the wide layout; where the high leaf
// lands.
constexpr Vec2 kSlot{62 - 130, 512};
// Only the third leaf comes down here, under the blower; the broom sends leaves off below the
// screen instead.
constexpr Vec2 kLeafLands{653, 267};

// Holds the gestures the tests share. The helpers press and move but do not lift, so the calling
// test decides when the touch ends.
class Level9 : public testing_support::RoomTest<Room> {
  protected:
    // Icon k and tool k belong together and are worked in phase k + 3: the wrench is 0 in phase 3,
    // the broom 5 in phase 8.
    Sprite* icon(int k) const { return room->panelTools[k]; }
    Sprite* tool(int k) const { return room->useTools[k]; }

    // The finger that puts tool k's box centred on a point of the room.
    Vec2 boxOn(int k, Vec2 p) const { return RoomTest::boxOn(tool(k), p); }
    // Tool k taken from its icon at the slot and brought to `at` (a point of the room).
    void takeTo(int k, Vec2 at) {
        down(centre(icon(k)));
        // Opacity 254 marks an icon as taken. A failed ASSERT here leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(icon(k)->opacity(), 254) << k;
        move(screen(tool(k), at));
    }
    // Where each tool task is set off, as the level's tests for it say.
    Vec2 hitPoint(int k) const {
        // The fixed offsets put the centre of a tool's hit rectangle on its target. The blower's
        // starts at (100, -200) from the finger and is 100 x 120, so its centre is (150, -140) and
        // the finger goes to the leaf plus (-150, 140). The default aims tool 4; tools 1 and 5 go
        // through mowAll and sweepAll.
        switch (k) {
        case 0:
            return boxOn(0, room->pipePoint);
        case 2:
            return room->leaves[2]->position() + Vec2{-150, 140};
        case 3:
            return room->grassMan->position() - Vec2{100, 100};
        default:
            const engine::Rect d = room->dirtyTool->boundingBox();
            return boxOn(4, {d.midX(), d.midY()});
        }
    }
    // Each move over a patch takes 5 off its opacity, so one patch needs 51 moves: 51 x 5 = 255.
    // Clearing the last patch ends the mower's task with the finger still down.
    void mowAll() {
        down(centre(icon(1)));
        for (Sprite* patch : room->grassPatches)
            for (int m = 0; m < 51; ++m)
                move(screen(tool(1), patch->position() + Vec2{55, 100}));
    }
    // One move per leaf is enough, because a leaf that has been hit flies off by itself.
    void sweepAll() {
        down(centre(icon(5)));
        for (Sprite* leaf : room->leaves)
            move(screen(tool(5), leaf->position() + Vec2{-30, 250}));
    }
};

TEST_F(Level9, PlaysFromTheMapThroughEveryToolBackToTheMapWithNoMarkAndDoneWorksOnce) {
    openFromMap([](Level_screen& map) { return map.playgroundPicture; });
    EXPECT_EQ(WhichLevel, 9);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);
    binAll(pieces(), room->bin.mouth);
    ASSERT_EQ(room->phase, 2);
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    up({0, 0});
    ASSERT_EQ(room->phase, 3);
    EXPECT_EQ(room->toolPanel->opacity(), 255);
    EXPECT_EQ(icon(0)->position(), kSlot);

    // Counted from the hit, each a little over the delay before the next icon: the wrench's 1.45
    // becomes 1.5. The mower's 0 is not used, as the loop gives it 0.6 for its flight back to the
    // slot.
    const float waits[] = {1.5f, 0, 1.6f, 2.1f, 2.6f};
    for (int k = 0; k < 5; ++k) {
        if (k == 1) {
            mowAll();
        } else {
            takeTo(k, hitPoint(k));
        }
        // The finger must come up before the next round presses the new icon as a fresh touch.
        up({0, 0});
        seconds(k == 1 ? 0.6f : waits[k]);
        // Tool k works in phase k + 3, so finishing it gives k + 4: the wrench takes phase 3 to 4,
        // the oil can 7 to 8.
        ASSERT_EQ(room->phase, k + 4) << k;
        EXPECT_TRUE(levels::isParked(icon(k))) << k;
        EXPECT_TRUE(levels::isParked(tool(k))) << k;
        EXPECT_EQ(icon(k + 1)->position(), kSlot) << k;
    }
    EXPECT_EQ(room->pipe->texture(), "PGV_Pipe3.png");
    EXPECT_EQ(room->grassMan->texture(), "PGV_GrassMen4.png");
    EXPECT_EQ(room->dirtyTool->texture(), "PGV_CleanTool.png");
    EXPECT_EQ(room->leaves[2]->position(), kLeafLands);
    sweepAll();
    // Checked before the finger lifts: the last leaf alone brings up the Done button and puts the
    // broom and panel away.
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(icon(5)->opacity(), 253);
    EXPECT_TRUE(levels::isParked(tool(5)));
    EXPECT_TRUE(levels::isParked(room->toolPanel));
    EXPECT_EQ(effects("view_complete.mp3"), 1);
    up({0, 0});

    // This level has no mark on the map, so the flags must be the same after Done as before it.
    int before[10];
    std::copy(std::begin(LSLevelEnable), std::end(LSLevelEnable), before);
    engine::Director::instance().callLog().clear();
    // The point is worked out once, before the first tap, so that the second tap lands on the same
    // spot whatever the first one set going.
    const Vec2 done = centre(room->doneButton);
    tap(done);
    tap(done);
    seconds(0.3);
    EXPECT_NE(layer<Level_screen>(), nullptr);
    EXPECT_EQ(effects("Tap.mp3"), 1);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(LSLevelEnable)));
}

// Each tool's animation holds touches off from the hit; its outcome comes when the animation
// ends, and the next tool's icon when the delay counted from the hit has run out.
TEST_F(Level9, EachToolTaskPlaysWithTouchesOffAndTheNextIconComesAfterItsDelay) {
    // Times are in seconds from the hit. The mower and the broom have no row, since they work by
    // repeated moves and not by one animation.
    struct Row {
        int k;
        float outcomeAt, nextAt;
        std::function<bool(const Room&)> outcome;
    } rows[] = {
        {0, 0.9f, 1.45f, [](const Room& r) { return r.pipe->texture() == "PGV_Pipe3.png"; }},
        {2, 1.0f, 1.55f, [](const Room& r) { return r.leaves[2]->position() == kLeafLands; }},
        {3, 1.0f, 2.05f,
         [](const Room& r) { return r.grassMan->texture() == "PGV_GrassMen4.png"; }},
        {4, 2.0f, 2.55f,
         [](const Room& r) { return r.dirtyTool->texture() == "PGV_CleanTool.png"; }},
    };
    openRoom();
    auto& events = engine::Director::instance().events();
    for (const Row& r : rows) {
        jumpTo(r.k + 3);
        takeTo(r.k, hitPoint(r.k));
        EXPECT_FALSE(events.isEnabled()) << r.k;
        const double hit = engine::Director::instance().time();
        auto since = [&] { return engine::Director::instance().time() - hit; };
        // Each moment is bracketed by stepping single frames. For the wrench the pipe is unmended
        // at 0.85 and mended by 0.92; the phase is still 3 at 1.40 and is 4 by 1.47.
        while (since() < r.outcomeAt - 0.05)
            frames(1);
        EXPECT_FALSE(r.outcome(*room)) << r.k;
        while (since() < r.outcomeAt + 0.02)
            frames(1);
        EXPECT_TRUE(r.outcome(*room)) << r.k;
        while (since() < r.nextAt - 0.05)
            frames(1);
        EXPECT_FALSE(events.isEnabled()) << r.k;
        EXPECT_EQ(room->phase, r.k + 3) << r.k;
        while (since() < r.nextAt + 0.02)
            frames(1);
        EXPECT_TRUE(events.isEnabled()) << r.k;
        EXPECT_EQ(room->phase, r.k + 4) << r.k;
        EXPECT_EQ(icon(r.k + 1)->position(), kSlot) << r.k;
        EXPECT_TRUE(levels::isParked(icon(r.k))) << r.k;
        up({0, 0});
    }
    // The oil flows only while the can pours.
    EXPECT_FALSE(room->oilEmitter->isActive());
    // The puffs hang on the blower itself, so they travel with it.
    EXPECT_EQ(room->smokeEmitter->parent(), tool(2));
}

TEST_F(Level9, ThePipeIsMendedInTwoTurnsOfTheWrench) {
    openRoom();
    jumpTo(3);
    takeTo(0, hitPoint(0));
    // At the hit the wrench leaves the finger for a fixed place at the pipe.
    EXPECT_EQ(tool(0)->position(), Vec2(632, 183));
    seconds(0.3);
    EXPECT_FLOAT_EQ(tool(0)->rotation(), 10);
    EXPECT_EQ(room->pipe->texture(), "PGV_Pipe1.png");
    // After 0.62 seconds the first turn shows the second picture; the third comes with the end of
    // the animation, at about 0.9.
    seconds(0.32);
    EXPECT_EQ(room->pipe->texture(), "PGV_Pipe2.png");
}

TEST_F(Level9, AToolLetGoAwayFromItsTargetFliesBackToTheSlotAndNothingIsLost) {
    openRoom();
    jumpTo(4);
    Sprite* patch = room->grassPatches[0];
    down(centre(icon(1)));
    EXPECT_EQ(icon(1)->scale(), 0);
    for (int m = 0; m < 10; ++m)
        move(screen(tool(1), patch->position() + Vec2{55, 100}));
    // Ten moves at 5 each: 255 - 50 = 205.
    EXPECT_EQ(patch->opacity(), 205);
    move(screen(tool(1), {600, 650}));
    up(screen(tool(1), {600, 650}));
    auto& events = engine::Director::instance().events();
    EXPECT_FALSE(events.isEnabled());
    seconds(0.52);
    // The icon is whole again in the slot slightly before touches come back, so both moments are
    // checked, at 0.52 and 0.57 seconds.
    EXPECT_FALSE(events.isEnabled());
    EXPECT_EQ(icon(1)->opacity(), 255);
    EXPECT_EQ(icon(1)->scale(), 1);
    EXPECT_EQ(icon(1)->position(), kSlot);
    EXPECT_TRUE(levels::isParked(tool(1)));
    seconds(0.05);
    EXPECT_TRUE(events.isEnabled());
    EXPECT_EQ(patch->opacity(), 205);
    // Taken again, the mower goes on where it left off.
    down(centre(icon(1)));
    move(screen(tool(1), patch->position() + Vec2{55, 100}));
    EXPECT_EQ(patch->opacity(), 200);
}

TEST_F(Level9, AGrassPatchTakesFiftyOneMovesAndTheNextToolWaitsForItsDelay) {
    openRoom();
    jumpTo(4);
    // With the other patches already hidden, clearing this one completes the task.
    for (int i = 1; i < Room::kGrass; ++i)
        room->grassPatches[i]->setOpacity(0);
    Sprite* patch = room->grassPatches[0];
    down(centre(icon(1)));
    for (int m = 1; m < 51; ++m)
        move(screen(tool(1), patch->position() + Vec2{55, 100}));
    // Fifty moves leave 255 - 250 = 5, so the patch still counts as uncut until the next one.
    EXPECT_EQ(patch->opacity(), 5);
    move(screen(tool(1), patch->position() + Vec2{55, 100}));
    EXPECT_EQ(patch->opacity(), 0);
    // The mower flies back to the slot; its icon is spent until it arrives.
    EXPECT_EQ(icon(1)->opacity(), 253);
    EXPECT_EQ(room->phase, 4);
    // Taps on the slot meanwhile are not heard, and the next icon is not there yet.
    for (int i = 0; i < 30; ++i) {
        tap(screen(icon(1), room->panelSlot));
        // A mower picked up by a tap would stand at the finger with no action running, and neither
        // half would hold.
        EXPECT_TRUE(levels::isParked(tool(1)) || tool(1)->numberOfRunningActions() > 0);
        EXPECT_TRUE(levels::isParked(icon(2)));
    }
    EXPECT_EQ(room->phase, 4);
    frames(4);
    ASSERT_EQ(room->phase, 5);
    EXPECT_TRUE(levels::isParked(icon(1)));
    EXPECT_EQ(icon(2)->position(), kSlot);
    // The same spot now takes the blower and leaves the mower parked.
    tap(screen(icon(2), room->panelSlot));
    EXPECT_EQ(icon(2)->opacity(), 254);
    EXPECT_TRUE(levels::isParked(tool(1)));
}

TEST_F(Level9, ASweptLeafGoesOnceAndTheHintMovesToTheNext) {
    openRoom();
    jumpTo(8);
    Sprite* leaf = room->leaves[1];
    const Vec2 from = leaf->position();
    down(centre(icon(5)));
    move(screen(tool(5), from + Vec2{-30, 250}));
    // 254 marks the leaf as swept, and its single action is the flight.
    EXPECT_EQ(leaf->opacity(), 254);
    EXPECT_EQ(leaf->numberOfRunningActions(), 1u);
    seconds(0.3);
    // The broom is brought onto the leaf in mid-flight; a second action would mean it had been
    // swept twice.
    move(screen(tool(5), leaf->position() + Vec2{-30, 250}));
    EXPECT_EQ(leaf->numberOfRunningActions(), 1u);
    seconds(0.5);
    EXPECT_EQ(leaf->position(), Vec2(478, 232 - 500));
    up({0, 0});
    seconds(0.6);
    // Leaf 1 is marked as swept by hand and leaf 2 really was, so the hint has to choose leaf 3,
    // at (567, 576).
    room->leaves[0]->setOpacity(254);
    room->PGVDisplayIndication();
    const Seen s = watchHand(room);
    // The broom's square (100 across, its corner (-20, -300) from the finger) on the leaf.
    EXPECT_TRUE(near(s.to, Vec2{567, 576} + Vec2{-30, 250}));
    EXPECT_EQ(room->phase, 8);
}

TEST_F(Level9, SetUpPutsEachThingAtItsPlaceDepthAndState) {
    openRoom();
    // The wiper and panel start at opacity 0, and icons and tools start parked far off the screen
    // until their phase.
    struct Row {
        const char* what;
        const engine::Node* node;
        Vec2 at;
        int z;
        unsigned char opacity;
        Vec2 anchor;
    } rows[] = {
        {"grass figure", room->grassMan, {437, 220}, 2, 255, {0.5f, 0.5f}},
        {"pipe", room->pipe, {730, 344}, 2, 255, {0.5f, 0.5f}},
        {"spring rider", room->dirtyTool, {899, 193}, 2, 255, {0.5f, 0.5f}},
        {"puddle 1", room->waterDirt[0], {527, 76}, 1, 255, {0.5f, 0.5f}},
        {"litter 14", room->litter[13], {49, 292}, 2, 255, {0.5f, 0.5f}},
        {"leaf 3", room->leaves[2], {567, 576}, 2, 255, {0.5f, 0.5f}},
        {"grass 4", room->grassPatches[3], {750, 211}, 2, 255, {0.5f, 0.5f}},
        {"wiper", room->wiper, {786, 266}, 5, 0, {0.1f, 1}},
        {"bin back", room->bin.back, {775, 84}, 3, 255, {0.5f, 0.5f}},
        {"bin front", room->bin.front, {775, 84}, 5, 255, {0.5f, 0.5f}},
        {"panel", room->toolPanel, {-58, 512}, 3, 0, {0.5f, 0.5f}},
        {"icon 1", room->panelTools[0], {100000, 100000}, 3, 255, {0.5f, 0.5f}},
        {"wrench", room->useTools[0], {100000, 100000}, 10, 255, {0.4f, 0.1f}},
        {"mower", room->useTools[1], {100000, 100000}, 10, 255, {0.85f, 1}},
        {"blower", room->useTools[2], {100000, 100000}, 10, 255, {0, 1}},
        {"shears", room->useTools[3], {100000, 100000}, 10, 255, {0, 0}},
        {"oil can", room->useTools[4], {100000, 100000}, 10, 255, {0, 0}},
        {"broom", room->useTools[5], {100000, 100000}, 10, 255, {0.95f, 1}},
        {"puffs", room->smokeEmitter, {200, 30}, 100, 255, {0, 0}},
        {"oil", room->oilEmitter, {905, 269}, 100, 255, {0, 0}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.node->position(), r.at) << r.what;
        EXPECT_EQ(r.node->localZOrder(), r.z) << r.what;
        EXPECT_EQ(r.node->opacity(), r.opacity) << r.what;
        EXPECT_EQ(r.node->anchorPoint(), r.anchor) << r.what;
    }
    EXPECT_EQ(room->panelSlot, kSlot);
    EXPECT_FALSE(room->oilEmitter->isActive());
    // Before its phase the slot is empty: a tap there takes nothing.
    jumpTo(2);
    tap(screen(icon(0), room->panelSlot));
    EXPECT_EQ(icon(0)->opacity(), 255);
    EXPECT_TRUE(levels::isParked(tool(0)));
}

// Litter let go exactly where the hand ends goes into the bin, every piece.
TEST_F(Level9, LitterCopyingTheHandExactlyAllGoesIn) {
    openRoom();
    EXPECT_EQ(followHand(room, 1, Room::kLitter), 14);
    EXPECT_EQ(room->phase, 2);
}

TEST_F(Level9, HintsGlideFromTheSlotToWhatIsLeft) {
    openRoom();
    // The first of each group is made to look done, so the hint must go to the second. Leaves are
    // marked with 254, since a swept leaf is not hidden.
    room->litter[0]->setOpacity(0);
    room->waterDirt[0]->setOpacity(0);
    room->grassPatches[0]->setOpacity(0);
    room->leaves[0]->setOpacity(254);
    struct Row {
        int phase;
        Vec2 from, to;
        float angle;
    } rows[] = {
        // Litter 2 into the bin; puddle 2.
        {1, {180, 139}, Vec2{775, 154} + kCarried, 60},
        {2, {786, 266}, Vec2{721, 134} + kUnderMop, -30},
        // The wrench's and the oil can's boxes hold the pipe and the spring rider; the other
        // tools' rectangles, from the finger, are centred on grass patch 2, the high leaf, the
        // grass figure and leaf 2: (-100, -160) 90 x 120, (100, -200) 100 x 120, (50, 50)
        // 100 x 100, (-20, -300) 100 x 100.
        {3, kSlot, boxOn(0, {730, 344}), -30},
        {4, kSlot, Vec2{280, 249} + Vec2{55, 100}, -30},
        {5, kSlot, Vec2{567, 576} + Vec2{-150, 140}, -30},
        {6, kSlot, Vec2{437, 220} + Vec2{-100, -100}, -30},
        {7, kSlot, boxOn(4, {899, 193}), -30},
        {8, kSlot, Vec2{478, 232} + Vec2{-30, 250}, -30},
    };
    for (const Row& r : rows) {
        // Phase 4, for example, must end at (280 + 55, 249 + 100) = (335, 349).
        jumpTo(r.phase);
        const Seen s = handAfterScreen(room);
        EXPECT_TRUE(s.visible) << r.phase;
        EXPECT_FALSE(s.press) << r.phase;
        EXPECT_TRUE(near(s.from, r.from)) << r.phase;
        EXPECT_TRUE(near(s.to, r.to)) << r.phase;
        EXPECT_FLOAT_EQ(s.angle, r.angle) << r.phase;
    }
}

} // namespace
