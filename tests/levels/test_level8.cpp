#include "game/levels/study8/room.h"
#include "game/menus/level_screen.h"
#include "room_shapes.h"

using engine::Sprite;
using engine::Vec2;
using Room = StudyRoomCleaning_View4;

namespace testing_support {

// The study as it is drawn up, for the tests every room shares.
template <> RoomPlan CleaningRoom<Room>::plan() {
    return {
        .level = 8,
        .button = [](Level_screen& map) { return map.levelButtons[6]; },
        .mapEntry = 6,
        .finishedButton = "LS_Level7_2.png",
        .phaseInStory = 0,
        .stainPhase = 11,
        .lastPhase = 13,
        .scrubberHome = {801, 32},
        .wiperHome = {486, 266},
        .stainsGone = 1,
        .litterGone = 1,
        .puddlesGone = 1,
        .hints =
            {
                // The television and the picture frame.
                {1, {868, 387}, {868, 387}, 60, true},
                {4, {774, 535}, {774, 535}, 60, true},
                // Thing 6 from where it lies to its place; stain 2, litter 2, puddle 2.
                {10, {519, 124}, Vec2{963, 369} + kCarried, 60},
                {11, {801, 32}, Vec2{302, 342} + kUnderBrush, 60},
                {12, {815, 328}, Vec2{575, 154} + kCarried, 60},
                {13, {486, 266}, Vec2{187, 37} + kUnderMop, -30},
            },
        .rubbedStain = 3,
        .rubbedPuddle = 1,
    };
}

template <> std::vector<LetGoRow> CleaningRoom<Room>::letGo() {
    return {
        {"thing 1", 5, room->messyItems[0], 0, {600, 300}, Phase::Ended, {214, 141}, 1},
        {"the brush", 11, room->scrubber, 0, {500, 400}, Phase::Ended, {801, 32}, 5},
        {"litter 2", 12, room->litter[1], 2, {500, 600}, Phase::Ended, {815, 328}, 1},
        {"the mop", 13, room->wiper, 0, {500, 400}, Phase::Ended, {486, 266}, 5},
    };
}

template <> void CleaningRoom<Room>::firstTasks() {
    // 1: the television goes off; 2 to 4: the whiteboard, pen box and frame set right.
    tap(centre(room->tvSprite));
    EXPECT_EQ(room->tvSprite->texture(), "STD_TVScreenOff.png");
    seconds(0.55);
    ASSERT_EQ(room->phase, 2);
    struct Turn {
        Sprite* sprite;
        Vec2 to;
        float degrees;
    } turns[] = {{room->whiteboard, {388, 257}, -90},
                 {room->penBox, {671, 349}, -85},
                 {room->whiteFrame, {774, 535}, -40}};
    for (const Turn& t : turns) {
        const int phase = room->phase;
        tap(centre(t.sprite));
        seconds(0.55);
        ASSERT_EQ(room->phase, phase + 1);
        EXPECT_EQ(t.sprite->position(), t.to) << phase;
        EXPECT_EQ(t.sprite->rotation(), t.degrees) << phase;
    }
    // 5 to 10: the six things.
    placeEach(room->messyItems, room->placedItems, Room::kItems);
}

INSTANTIATE_TYPED_TEST_SUITE_P(Level8, CleaningRoom, Room);

} // namespace testing_support

namespace {

using Level8 = testing_support::RoomTest<Room>;

TEST_F(Level8, TheTelevisionChangesAtTheTapAndItsPhaseMovesOnHalfASecondLater) {
    openRoom();
    tap(centre(room->tvSprite));
    EXPECT_EQ(room->tvSprite->texture(), "STD_TVScreenOff.png");
    EXPECT_EQ(room->tvSprite->opacity(), 254);
    seconds(0.4);
    EXPECT_EQ(room->phase, 1);
    // Tapped again meanwhile, it neither changes nor moves the phase on twice.
    tap(centre(room->tvSprite));
    // Half a second has now passed since the first tap. Had the second tap restarted the delay,
    // the phase would still be 1 here.
    seconds(0.1);
    EXPECT_EQ(room->phase, 2);
    seconds(1);
    EXPECT_EQ(room->phase, 2);
    EXPECT_EQ(room->whiteboard->rotation(), 0);
}

} // namespace
