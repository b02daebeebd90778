/*
 * Fits the swimming pool room into the typed test suite shared by the cleaning rooms. The
 * specialisations supply the room's numbers, its let-go cases and its first task, and the last
 * step instantiates the suite, which runs its tests against them. Each specialisation has to stand
 * before that instantiation, because C++ requires it to be declared before its first implicit use.
 */
#include "game/levels/pool10/room.h"
#include "game/menus/level_screen.h"
#include "room_shapes.h"

using engine::Sprite;
using engine::Vec2;
using Room = SwimmingCleanView;

namespace testing_support {

// The pool as it is drawn up, for the tests every room shares; it marks nothing on the map.
template <> RoomPlan CleaningRoom<Room>::plan() {
    // The brush's {801, 32} and the mop's {786, 266} also start hints 2 and 4 and end rows of
    // letGo(), so moving a tool means changing all three.
    return {
        .level = 10,
        .button = [](Level_screen& map) { return map.poolPicture; },
        .stainPhase = 2,
        .lastPhase = 4,
        .scrubberHome = {801, 32},
        .wiperHome = {786, 266},
        .stainsGone = 1,
        .litterGone = 2,
        .hints =
            {
                {1, {711, 559}, {711, 559}, 60, true},
                // Stain 2, litter 3, puddle 1.
                {2, {801, 32}, Vec2{435, 537} + kUnderBrush, 60},
                {3, {845, 571}, Vec2{775, 154} + kCarried, 60},
                {4, {786, 266}, Vec2{285, 51} + kUnderMop, -30},
            },
        .rubbedStain = 4,
        .rubbedPuddle = 2,
    };
}

// Litter is numbered from 1, so litter[13] goes with 14.
template <> std::vector<LetGoRow> CleaningRoom<Room>::letGo() {
    return {
        {"the brush", 2, room->scrubber, 0, {500, 400}, Phase::Ended, {801, 32}, 5},
        {"litter 14, the touch cancelled",
         3,
         room->litter[13],
         14,
         {300, 650},
         Phase::Cancelled,
         {417, 470},
         1},
        {"the mop", 4, room->wiper, 0, {500, 400}, Phase::Ended, {786, 266}, 5},
    };
}

template <> void CleaningRoom<Room>::firstTasks() {
    // 1: the chair stands up.
    tap(centre(room->chair));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(721, 559));
    EXPECT_EQ(room->chair->rotation(), -90);
}

template <> std::optional<CleaningRoom<Room>::Turn> CleaningRoom<Room>::firstTurn() {
    return Turn{room->chair, {721, 559}};
}

INSTANTIATE_TYPED_TEST_SUITE_P(Level10, CleaningRoom, Room);

} // namespace testing_support

namespace {

using Level10 = testing_support::RoomTest<Room>;

} // namespace
