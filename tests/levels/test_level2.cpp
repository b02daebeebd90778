#include "game/levels/room2/room.h"
#include "game/menus/level_screen.h"
#include "room_shapes.h"

using engine::Sprite;
using engine::Vec2;
using Room = BedRoomCleaningView2;

namespace testing_support {

// The bedroom as it is drawn up, for the tests every room shares.
template <> RoomPlan CleaningRoom<Room>::plan() {
    return {
        .level = 2,
        .button = [](Level_screen& map) { return map.levelButtons[1]; },
        .mapEntry = 1,
        .finishedButton = "LS_Level2_2.png",
        .phaseInStory = 0,
        .stainPhase = 10,
        .lastPhase = 12,
        .scrubberHome = {801, 32},
        .wiperHome = {686, 266},
        .stainsGone = 2,
        .litterGone = 1,
        .puddlesGone = 1,
        .hints =
            {
                {1, {590, 313}, {590, 313}, 60, true},
                // Belongings 1, 5 and 8 from where they lie to their places.
                {2, {239, 307}, Vec2{987, 325} + kCarried, 60},
                {6, {593, 223}, Vec2{691, 339} + kCarried, 60},
                {9, {52, 257}, Vec2{739, 583} + kCarried, 60},
                // Stain 3, litter 2, puddle 2.
                {10, {801, 32}, Vec2{94, 107} + kUnderBrush, 60},
                {11, {286, 218}, Vec2{775, 154} + kCarried, 60},
                {12, {686, 266}, Vec2{341, 205} + kUnderMop, -30},
            },
        .rubbedStain = 0,
        .rubbedPuddle = 0,
    };
}

template <> std::vector<LetGoRow> CleaningRoom<Room>::letGo() {
    return {
        {"belonging 1", 2, room->messyItems[0], 0, {500, 600}, Phase::Ended, {239, 307}, 1},
        {"the brush", 10, room->scrubber, 0, {500, 400}, Phase::Ended, {801, 32}, 5},
        {"litter 5", 11, room->litter[4], 5, {500, 600}, Phase::Ended, {823, 222}, 3},
        {"the mop", 12, room->wiper, 0, {500, 400}, Phase::Ended, {686, 266}, 5},
    };
}

template <> void CleaningRoom<Room>::firstTasks() {
    // 1: the lamp stands up.
    tap(centre(room->lamp));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->lamp->position(), Vec2(620, 343));
    EXPECT_EQ(room->lamp->rotation(), 90);
    // 2 to 9: the eight belongings.
    placeEach(room->messyItems, room->placedItems, Room::kItems);
}

template <> std::optional<CleaningRoom<Room>::Turn> CleaningRoom<Room>::firstTurn() {
    return Turn{room->lamp, {620, 343}};
}

INSTANTIATE_TYPED_TEST_SUITE_P(Level2, CleaningRoom, Room);

} // namespace testing_support

namespace {

using Level2 = testing_support::RoomTest<Room>;

TEST_F(Level2, OnlyItsOwnPlaceTakesABelongingAndTheNextOneWaitsHalfASecond) {
    openRoom();
    jumpTo(2);
    Sprite* item = room->messyItems[0];
    down(centre(item));
    EXPECT_EQ(room->shadows[0]->opacity(), 255);
    // Its box over the second belonging's place: it stays held and flies home when let go.
    move(screen(item, room->placedItems[1]->position() - Vec2{0, 40}));
    EXPECT_TRUE(item->boundingBox().containsPoint(room->placedItems[1]->position()));
    EXPECT_EQ(item->opacity(), 254);
    up({0, 0});
    EXPECT_EQ(room->shadows[0]->opacity(), 0);
    seconds(0.6);
    EXPECT_EQ(item->position(), Vec2(239, 307));
    EXPECT_EQ(item->opacity(), 255);
    EXPECT_EQ(item->localZOrder(), 1);

    placeOn(item, room->placedItems[0]);
    EXPECT_EQ(item->opacity(), 253);
    // Until the next phase begins the second belonging cannot be picked.
    down(centre(room->messyItems[1]));
    EXPECT_EQ(room->messyItems[1]->opacity(), 255);
    up({0, 0});
    seconds(0.5);
    EXPECT_EQ(room->phase, 3);
}

TEST_F(Level2, StainsGoBelowSixAndPuddlesBelowEleven) {
    openRoom();
    struct Row {
        int phase;
        Sprite* tool;
        Vec2 offset;
        Sprite* dirt;
        unsigned char from, to;
    } rows[] = {
        {10, room->scrubber, {-50, 50}, room->blackDirt[0], 11, 6},
        {10, room->scrubber, {-50, 50}, room->blackDirt[0], 6, 1},
        {10, room->scrubber, {-50, 50}, room->blackDirt[0], 5, 0},
        {12, room->wiper, {-5, -200}, room->waterDirt[0], 11, 6},
        {12, room->wiper, {-5, -200}, room->waterDirt[0], 10, 0},
    };
    for (const Row& r : rows) {
        jumpTo(r.phase);
        r.dirt->setOpacity(r.from);
        down(centre(r.tool));
        // The finger is set so that the tool's 50 by 50 square is centred on the dirt. With offset
        // (-50, 50) the finger is at dirt + (25, -75), which puts the square's lower-left corner
        // at dirt + (-25, -25).
        move(screen(r.tool, r.dirt->position() - r.offset - Vec2{25, 25}));
        EXPECT_EQ(r.dirt->opacity(), r.to) << r.phase << " " << int(r.from);
        up({0, 0});
        seconds(0.6);
    }
}

// Where the scrubbing tests the brush, for the inspector: the square 50 left of the finger and
// 50 to 100 above it, following the brush; nothing while the brush is out of view.
TEST_F(Level2, TheScrubbingSaysWhereItTestsTheBrush) {
    openRoom();
    jumpTo(9);
    EXPECT_FALSE(room->currentPhase()->step->testedArea()) << "the brush is not out yet";
    jumpTo(10);
    const auto at = [&] { return room->currentPhase()->step->testedArea(); };
    ASSERT_TRUE(at());
    EXPECT_EQ(at()->origin, Vec2(801 - 50, 32 + 50));
    EXPECT_EQ(at()->size.width, 50);
    EXPECT_EQ(at()->size.height, 50);
    down(centre(room->scrubber));
    move(screen(room->scrubber, {400, 300}));
    ASSERT_TRUE(at());
    EXPECT_EQ(at()->origin, room->scrubber->position() + Vec2(-50, 50));
    up(screen(room->scrubber, {400, 300}));
}

} // namespace
