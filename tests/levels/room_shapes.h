// What every room with a scrub brush, a dustbin and a mop is tested for, written once: played
// from the map back to the map, where the hand points, how many moves a stain and a puddle take,
// and where a thing let go early goes. A level's test file gives the room's plan (its figures as
// the level is drawn up) and the tasks only it has, then instantiates the tests for its room:
//
//   template <> RoomPlan CleaningRoom<Room>::plan() { ... }
//   template <> std::vector<LetGoRow> CleaningRoom<Room>::letGo() { ... }
//   template <> void CleaningRoom<Room>::firstTasks() { ... }
//   INSTANTIATE_TYPED_TEST_SUITE_P(Level2, CleaningRoom, Room);
#pragma once

#include "game/menus/level_screen.h"
#include "play_support.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace testing_support {

// Where the hand points in a phase: a glide from `from` to `to`, or a press where they meet.
struct HintRow {
    int phase;
    engine::Vec2 from, to;
    float angle;
    bool press = false;
};

// A thing held in its phase and let go short of its goal: where it flies and its depth there.
struct LetGoRow {
    const char* what;
    int phase;
    engine::Sprite* held;
    int litter; // the piece's number, for a piece of litter; 0 for anything else
    // Where on the screen the finger goes and how the touch ends there.
    engine::Vec2 at;
    engine::EventDispatcher::Phase end;
    engine::Vec2 home;
    int z;
};

// A room's figures for the shared tests.
struct RoomPlan {
    int level;
    // Its button on the map, the entry of LSLevelEnable its Done marks (-1: none) and the
    // button's picture once marked.
    std::function<engine::Sprite*(Level_screen&)> button;
    int mapEntry = -1;
    const char* finishedButton = nullptr;
    // The phase while the story shows, where the level says.
    std::optional<int> phaseInStory;
    // The brush's phase; the bin's and the mop's follow it. The phase the level ends in.
    int stainPhase;
    int lastPhase;
    engine::Vec2 scrubberHome, wiperHome;
    // With the first stains, pieces of litter and puddles gone, where the hand points.
    int stainsGone = 0, litterGone = 0, puddlesGone = 0;
    std::vector<HintRow> hints;
    // The stain and the puddle rubbed away from full.
    int rubbedStain = 0, rubbedPuddle = 0;
};

template <class Room> class CleaningRoom : public RoomTest<Room> {
  protected:
    using Base = RoomTest<Room>;
    using Base::binAll;
    using Base::centre;
    using Base::down;
    using Base::effects;
    using Base::handAfterScreen;
    using Base::jumpTo;
    using Base::move;
    using Base::near;
    using Base::openFromMap;
    using Base::openRoom;
    using Base::pieces;
    using Base::placeOn;
    using Base::puddles;
    using Base::room;
    using Base::rubAll;
    using Base::screen;
    using Base::screensReported;
    using Base::seconds;
    using Base::stains;
    using Base::tap;
    using Base::touch;
    using Base::up;
    using typename Base::Seen;

    // The room's figures, and what is let go early in the open room.
    RoomPlan plan();
    std::vector<LetGoRow> letGo();
    // The thing its first task turns upright, and where it ends; none where the first task is
    // something else.
    struct Turn {
        engine::Sprite* thing;
        engine::Vec2 end;
    };
    std::optional<Turn> firstTurn() { return std::nullopt; }
    // The level's own tasks from phase 1 up to its stains, and after its puddles when they do not
    // end the level.
    void firstTasks();
    void lastTasks() {}

    // Each thing put on its place in turn, each next phase starting 0.5 s after the placing.
    void placeEach(engine::Sprite* const* things, engine::Sprite* const* places, int n) {
        for (int k = 0; k < n; ++k) {
            const int phase = room->phase;
            placeOn(things[k], places[k]);
            EXPECT_EQ(places[k]->opacity(), 255) << k;
            EXPECT_EQ(room->phase, phase) << k;
            seconds(0.5);
            ASSERT_EQ(room->phase, phase + 1) << k;
        }
    }

    void playsFromTheMap() {
        const RoomPlan p = plan();
        openFromMap(p.button);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(WhichLevel, p.level);
        if (p.phaseInStory) {
            EXPECT_EQ(room->phase, *p.phaseInStory);
        }
        seconds(StoryDelay);
        ASSERT_EQ(room->phase, 1);
        EXPECT_EQ(room->scrubber->opacity(), 0) << "the brush waits hidden for its phase";
        ASSERT_NO_FATAL_FAILURE(firstTasks());
        ASSERT_EQ(room->phase, p.stainPhase);
        EXPECT_EQ(room->scrubber->opacity(), 255);

        // The stains; 51 moves take a full one away.
        rubAll(room->scrubber, {-50, 50}, stains(), 51);
        ASSERT_EQ(room->phase, p.stainPhase + 1);
        EXPECT_EQ(room->scrubber->opacity(), 253);
        EXPECT_TRUE(levels::isParked(room->scrubber));
        up({0, 0});
        // The litter; both bins go 0.35 s after the last piece.
        binAll(pieces(), room->bin.mouth);
        ASSERT_EQ(room->phase, p.stainPhase + 2);
        EXPECT_TRUE(levels::isParked(room->bin.back));
        EXPECT_TRUE(levels::isParked(room->bin.front));
        // The puddles, then what the level has after them.
        const int fanfares = effects("view_complete.mp3");
        rubAll(room->wiper, {-5, -200}, puddles(), 50);
        EXPECT_EQ(room->wiper->opacity(), 253);
        EXPECT_TRUE(levels::isParked(room->wiper));
        up({0, 0});
        if (p.stainPhase + 2 < p.lastPhase) {
            ASSERT_EQ(room->phase, p.stainPhase + 3);
            ASSERT_NO_FATAL_FAILURE(lastTasks());
        }
        // Done shows with one fanfare; the phase stays where the last task left it.
        EXPECT_EQ(room->phase, p.lastPhase);
        EXPECT_EQ(room->doneButton->scale(), 1);
        EXPECT_EQ(effects("view_complete.mp3"), fanfares + 1);

        // Done, tapped twice: the level's mark, if it has one, and one way back to the map.
        int marks[10];
        std::copy(std::begin(LSLevelEnable), std::end(LSLevelEnable), marks);
        if (p.mapEntry >= 0) marks[p.mapEntry] = 1;
        const int maps = screensReported("Level_screen");
        const engine::Vec2 done = centre(room->doneButton);
        tap(done);
        tap(done);
        EXPECT_TRUE(std::equal(std::begin(marks), std::end(marks), std::begin(LSLevelEnable)));
        seconds(0.3);
        auto* map = Base::template layer<Level_screen>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(screensReported("Level_screen"), maps + 1);
        if (p.finishedButton) {
            EXPECT_EQ(p.button(*map)->texture(), p.finishedButton);
        }
    }

    void hintsPointAtTheFirstOfWhatIsLeft() {
        openRoom();
        const RoomPlan p = plan();
        for (int k = 0; k < p.stainsGone; ++k)
            room->blackDirt[k]->setOpacity(0);
        for (int k = 0; k < p.litterGone; ++k) {
            room->litter[k]->setTag(10);
            room->litter[k]->setOpacity(0);
        }
        for (int k = 0; k < p.puddlesGone; ++k)
            room->waterDirt[k]->setOpacity(0);
        for (const HintRow& r : p.hints) {
            SCOPED_TRACE(r.phase);
            jumpTo(r.phase);
            const Seen s = handAfterScreen(room);
            EXPECT_TRUE(s.visible);
            EXPECT_EQ(s.press, r.press);
            EXPECT_TRUE(near(s.from, r.from));
            EXPECT_TRUE(near(s.to, r.to));
            EXPECT_FLOAT_EQ(s.angle, r.angle);
        }
        // With nothing left the hand is not called again.
        for (engine::Sprite* d : puddles())
            d->setOpacity(0);
        room->hintLayer->HideHand(0, 0);
        room->phase = p.stainPhase + 2;
        EXPECT_FALSE(handAfterScreen(room).visible);
    }

    void aFullStainTakesFiftyOneMovesAndAPuddleFifty() {
        openRoom();
        const RoomPlan p = plan();
        // A stain goes on below 6, 50 steps of 5 down to 5; a puddle below 11, 49 steps to 10.
        struct Row {
            const char* what;
            int phase;
            engine::Sprite* tool;
            engine::Vec2 offset;
            engine::Sprite* dirt;
            int moves;
            unsigned char beforeLast;
            engine::Vec2 home;
        } rows[] = {{"a stain",
                     p.stainPhase,
                     room->scrubber,
                     {-50, 50},
                     room->blackDirt[p.rubbedStain],
                     51,
                     5,
                     p.scrubberHome},
                    {"a puddle",
                     p.stainPhase + 2,
                     room->wiper,
                     {-5, -200},
                     room->waterDirt[p.rubbedPuddle],
                     50,
                     10,
                     p.wiperHome}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            jumpTo(r.phase);
            const engine::Vec2 finger = r.dirt->position() - r.offset - engine::Vec2{25, 25};
            down(centre(r.tool));
            for (int m = 1; m < r.moves; ++m)
                move(screen(r.tool, finger));
            EXPECT_EQ(r.dirt->opacity(), r.beforeLast);
            move(screen(r.tool, finger));
            EXPECT_EQ(r.dirt->opacity(), 0);
            up({0, 0});
            seconds(0.6);
            EXPECT_EQ(r.tool->position(), r.home);
            EXPECT_EQ(r.tool->localZOrder(), 5);
            EXPECT_EQ(r.tool->opacity(), 255);
        }
    }

    // The first tap turns the thing once, the second does nothing more; before it nothing else
    // reacts (a piece of litter, an empty spot).
    void theFirstTapTurnsTheThingOnce() {
        openRoom();
        const std::optional<Turn> t = firstTurn();
        if (!t) GTEST_SKIP() << "its first task turns nothing";
        tap(centre(room->litter[0]));
        tap({100, 700});
        EXPECT_EQ(room->pickedLitter, 0);
        EXPECT_EQ(room->phase, 1);
        tap(centre(t->thing));
        EXPECT_EQ(t->thing->opacity(), 254);
        Base::frames(10);
        tap(centre(t->thing));
        seconds(0.6);
        EXPECT_EQ(room->phase, 2);
        EXPECT_EQ(t->thing->position(), t->end);
        seconds(0.6);
        EXPECT_EQ(room->phase, 2);
    }

    void whatIsLetGoEarlyGoesHomeToItsOwnDepth() {
        openRoom();
        for (const LetGoRow& r : letGo()) {
            SCOPED_TRACE(r.what);
            jumpTo(r.phase);
            down(centre(r.held));
            if (r.litter) {
                ASSERT_EQ(room->pickedLitter, r.litter);
            } else {
                ASSERT_EQ(r.held->opacity(), 254);
            }
            move(r.at);
            touch(r.end, r.at);
            seconds(0.6);
            EXPECT_EQ(r.held->position(), r.home);
            EXPECT_EQ(r.held->localZOrder(), r.z);
            EXPECT_EQ(room->phase, r.phase);
            if (r.litter) {
                EXPECT_EQ(room->pickedLitter, 0);
            } else {
                EXPECT_EQ(r.held->opacity(), 255);
            }
        }
    }
};

TYPED_TEST_SUITE_P(CleaningRoom);

TYPED_TEST_P(CleaningRoom, PlaysFromTheMapThroughEveryPhaseBackToTheMap) {
    this->playsFromTheMap();
}
TYPED_TEST_P(CleaningRoom, HintsPointAtTheFirstOfWhatIsLeft) {
    this->hintsPointAtTheFirstOfWhatIsLeft();
}
TYPED_TEST_P(CleaningRoom, AFullStainTakesFiftyOneMovesAndAPuddleFifty) {
    this->aFullStainTakesFiftyOneMovesAndAPuddleFifty();
}
TYPED_TEST_P(CleaningRoom, WhatIsLetGoEarlyGoesHomeToItsOwnDepth) {
    this->whatIsLetGoEarlyGoesHomeToItsOwnDepth();
}
TYPED_TEST_P(CleaningRoom, TheFirstTapTurnsTheThingOnce) {
    this->theFirstTapTurnsTheThingOnce();
}

REGISTER_TYPED_TEST_SUITE_P(CleaningRoom, PlaysFromTheMapThroughEveryPhaseBackToTheMap,
                            HintsPointAtTheFirstOfWhatIsLeft,
                            AFullStainTakesFiftyOneMovesAndAPuddleFifty,
                            WhatIsLetGoEarlyGoesHomeToItsOwnDepth, TheFirstTapTurnsTheThingOnce);

} // namespace testing_support
