/*
 * Checks the fourth room by playing it with simulated touches. The first half supplies the shared
 * room suite with this room's numbers and with the tasks that only it has: the chair and three
 * things at the start, the vase and lamp repairs at the end. The second half tests when the room
 * opens each repair panel, then runs the two panels by themselves. A finished panel raises a
 * global flag and leaves the scene; the room takes the flag, clears it and moves to its next
 * phase.
 */
#include "game/levels/living4/lamp_panel.h"
#include "game/levels/living4/room.h"
#include "game/levels/living4/vase_panel.h"
#include "game/menus/level_screen.h"
#include "room_shapes.h"

using engine::Sprite;
using engine::Vec2;
using Room = LivingRoomCleaningView3;
using VasePanel = LivingRoomCleaningView3_PortPopup;
using LampPanel = LivingRoomCleaningView3_WinchainPopup;

namespace testing_support {

// The living room as it is drawn up, for the tests every room shares.
template <> RoomPlan CleaningRoom<Room>::plan() {
    // The phases run 1 for the chair, 2 to 4 for the things, 5 stains, 6 litter, 7 puddles, 8 the
    // vase and 9 the lamp, so stainPhase and lastPhase must move if a task is added. Level 4 has
    // index 3 on the map because the buttons count from 0.
    return {
        .level = 4,
        .button = [](Level_screen& map) { return map.levelButtons[3]; },
        .mapEntry = 3,
        .finishedButton = "LS_Level4_2.png",
        .phaseInStory = 0,
        .stainPhase = 5,
        .lastPhase = 9,
        .scrubberHome = {801, 32},
        .wiperHome = {686, 266},
        .stainsGone = 1,
        .litterGone = 1,
        .puddlesGone = 1,
        .hints =
            {
                {1, {647, 367}, {647, 367}, 60, true},
                // Thing 2 from where it lies to its place; stain 2, litter 2, puddle 2.
                {3, {555, 206}, Vec2{81, 456} + kCarried, 60},
                {5, {801, 32}, Vec2{481, 592} + kUnderBrush, 60},
                {6, {407, 268}, Vec2{775, 154} + kCarried, 60},
                {7, {686, 266}, Vec2{449, 155} + kUnderMop, -30},
                // The vase and the lamp on its chain.
                {8, {925, 464}, {925, 464}, 60, true},
                {9, {588, 692}, {588, 692}, 60, true},
            },
        .rubbedStain = 0,
        .rubbedPuddle = 0,
    };
}

template <> std::vector<LetGoRow> CleaningRoom<Room>::letGo() {
    // The homes repeat numbers from the plan: the brush and mop homes, and the start of the litter
    // hint in phase 6. Change them together. Litter is numbered from 1 here, so litter[1] goes
    // with 2.
    return {
        {"thing 1", 2, room->messyItems[0], 0, {700, 300}, Phase::Ended, {241, 166}, 1},
        {"the brush", 5, room->scrubber, 0, {500, 400}, Phase::Ended, {801, 32}, 5},
        {"litter 2", 6, room->litter[1], 2, {500, 600}, Phase::Ended, {407, 268}, 1},
        {"the mop", 7, room->wiper, 0, {500, 400}, Phase::Ended, {686, 266}, 5},
    };
}

template <> void CleaningRoom<Room>::firstTasks() {
    // 1: the chair stands up where it belongs.
    tap(centre(room->chair));
    // The chair needs this time to finish turning; its resting point is given again in firstTurn()
    // and has to agree with it.
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(567, 447));
    EXPECT_EQ(room->chair->rotation(), -90);
    // 2 to 4: the three things.
    placeEach(room->messyItems, room->placedItems, Room::kItems);
}

template <> void CleaningRoom<Room>::lastTasks() {
    // 8: the vase, mended in its panel, stands whole 30 higher.
    tap(centre(room->vase));
    auto* vase = panelOn<VasePanel>(room);
    // A fatal assertion returns from this function at once, which keeps the lines below from using
    // a null panel.
    ASSERT_NE(vase, nullptr);
    frames(1);
    placeAll(vase->potParts, vase->kPotTargets, VasePanel::kPieces);
    // The panel waits a second after the last shard before it shows the flowers, and 1.05 lies
    // just past that. The flowers need the same wait before the panel reports.
    seconds(1.05);
    placeAll(vase->flowerParts, vase->kFlowerTargets, VasePanel::kPieces);
    seconds(1.05);
    EXPECT_EQ(panelOn<VasePanel>(room), nullptr);
    // False here means that the room has already taken the report: with the panel alone, as in the
    // Vase tests, the flag is still true at this point.
    EXPECT_FALSE(isFlowerPortDone);
    ASSERT_EQ(room->phase, 9);
    EXPECT_EQ(room->vase->texture(), "LVS_Vase.png");
    EXPECT_EQ(room->vase->position(), Vec2(925, 494));

    // 9: the lamp; its report ends the level.
    tap(centre(room->winChain));
    auto* lamp = panelOn<LampPanel>(room);
    ASSERT_NE(lamp, nullptr);
    frames(1);
    placeAll(lamp->parts, lamp->kTargets, LampPanel::kParts);
    seconds(1.05);
    EXPECT_EQ(panelOn<LampPanel>(room), nullptr);
    EXPECT_FALSE(isLampDone);
    EXPECT_EQ(room->winChain->texture(), "LVS_WinChain.png");
}

template <> std::optional<CleaningRoom<Room>::Turn> CleaningRoom<Room>::firstTurn() {
    return Turn{room->chair, {567, 447}};
}

// The specialisations above have to come before this line, since a template member cannot be
// specialised once its use has instantiated it.
INSTANTIATE_TYPED_TEST_SUITE_P(Level4, CleaningRoom, Room);

} // namespace testing_support

namespace {

using Level4 = testing_support::RoomTest<Room>;

TEST_F(Level4, EachRepairOpensOnlyInItsPhaseAndOnlyOnce) {
    openRoom();
    tap(centre(room->vase));
    tap(centre(room->winChain));
    EXPECT_EQ(panelOn<VasePanel>(room), nullptr);
    EXPECT_EQ(panelOn<LampPanel>(room), nullptr);
    jumpTo(8);
    tap(centre(room->winChain));
    EXPECT_EQ(panelOn<LampPanel>(room), nullptr);
    // The vase drops to 254 as it opens its panel, so a second tap opens no other.
    tap(centre(room->vase));
    EXPECT_EQ(room->vase->opacity(), 254);
    tap(centre(room->vase));
    EXPECT_EQ(panelsOn<VasePanel>(room), 1);
    // Its report is taken once: the vase rises 30 once, and the lamp's phase begins.
    panelOn<VasePanel>(room)->report();
    // Calling report() directly stands in for mending the vase, and within two frames the room has
    // removed the panel and begun phase 9.
    frames(2);
    EXPECT_EQ(room->phase, 9);
    EXPECT_EQ(room->vase->position(), Vec2(925, 494));
    EXPECT_EQ(panelsOn<VasePanel>(room), 0);
    tap(centre(room->vase));
    EXPECT_EQ(panelsOn<VasePanel>(room), 0);
    tap(centre(room->winChain));
    EXPECT_EQ(panelsOn<LampPanel>(room), 1);
}

using Vase = testing_support::PanelTest<VasePanel>;

// Where the shards of the pot belong.
constexpr Vec2 kPotTargets[VasePanel::kPieces] = {
    {668, 330}, {569.02f, 326.1f}, {622, 457}, {622, 513}};

TEST_F(Vase, TheFlowersComeOnlyASecondAfterTheLastShardAndNothingIsPickedMeanwhile) {
    // Three shards in: the flowers are still hidden and cannot be taken.
    placeAll(panel->potParts, panel->kPotTargets, 3);
    EXPECT_EQ(panel->phase, 1);
    down(centre(panel->flowerParts[0]));
    EXPECT_EQ(panel->pickedFlowerPart, 0);
    up({0, 0});
    EXPECT_EQ(panel->flowerPot->opacity(), 0);

    // Only the fourth shard is placed here, so the one-second wait starts now. The checks fall on
    // both sides of its end: 0.9 is too early, and 0.9 + 0.15 = 1.05 is past it.
    placeAll(panel->potParts + 3, panel->kPotTargets + 3, 1);
    for (int k = 0; k < VasePanel::kPieces; ++k) {
        EXPECT_EQ(panel->potParts[k]->opacity(), 254) << k;
        // Compared with the table above rather than the panel's own targets, so a target changed
        // by mistake in the panel shows up.
        EXPECT_EQ(panel->potParts[k]->position(), kPotTargets[k]) << k;
    }
    // During the second nothing can be picked: the shards are placed, the flowers hidden.
    seconds(0.9);
    down(centre(panel->potParts[0]));
    // Picked pieces are numbered from 1, and 0 means that none is held.
    EXPECT_EQ(panel->pickedPotPart, 0);
    up({0, 0});
    down(centre(panel->flowerParts[2]));
    EXPECT_EQ(panel->pickedFlowerPart, 0);
    up({0, 0});
    EXPECT_EQ(panel->flowerPot->opacity(), 0);
    seconds(0.15);
    EXPECT_EQ(panel->flowerPot->opacity(), 255);
    for (int k = 0; k < VasePanel::kPieces; ++k) {
        EXPECT_TRUE(levels::isParked(panel->potParts[k])) << k;
        EXPECT_TRUE(levels::isParked(panel->potShadows[k])) << k;
        EXPECT_EQ(panel->flowerShadows[k]->opacity(), 255) << k;
        EXPECT_EQ(panel->flowerParts[k]->opacity(), 255) << k;
    }

    // Fetched while the panel is still up, so that the child count can show afterwards that the
    // panel has gone.
    auto* scene = engine::Director::instance().runningScene();
    placeAll(panel->flowerParts, panel->kFlowerTargets, VasePanel::kPieces);
    seconds(0.9);
    EXPECT_FALSE(isFlowerPortDone);
    seconds(0.15);
    EXPECT_TRUE(isFlowerPortDone);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(Vase, APieceRidesFortyAboveTheFingerAndFliesHomeWhenLetGoShort) {
    Sprite* shard = panel->potParts[3];
    down(centre(shard));
    ASSERT_EQ(panel->pickedPotPart, 4);
    move({400, 150});
    EXPECT_EQ(screen(shard, shard->position()), Vec2(400, 190));
    EXPECT_EQ(shard->localZOrder(), 10);
    up({400, 150});
    EXPECT_FALSE(engine::Director::instance().events().isEnabled());
    // The flight home ends in two steps. By 0.5 the shard is in place, back at its old depth and
    // no longer held, but touches are still off; they are on again by 0.6.
    seconds(0.5);
    EXPECT_EQ(shard->position(), Vec2(176, 528));
    EXPECT_EQ(shard->localZOrder(), 1);
    EXPECT_EQ(panel->pickedPotPart, 0);
    EXPECT_FALSE(engine::Director::instance().events().isEnabled());
    seconds(0.1);
    EXPECT_TRUE(engine::Director::instance().events().isEnabled());
}

using Lamp = testing_support::PanelTest<LampPanel>;

TEST_F(Lamp, APlacedPartStaysAndTheLastReportsASecondLater) {
    Sprite* part = panel->parts[4];
    down(centre(part));
    // A carried part rides 40 above the finger, so aiming 40 below the target (490, 385) puts the
    // part right on it. It snaps in during the move, before the finger lifts.
    move(screen(part, panel->kTargets[4] - Vec2{0, 40}));
    EXPECT_EQ(part->opacity(), 254);
    EXPECT_EQ(part->position(), Vec2(490, 385));
    EXPECT_EQ(panel->pickedPart, 0);
    // The following end finds nothing held, and the placed part cannot be taken again.
    up({0, 0});
    // Touches would be off if the lift had started a flight home.
    EXPECT_TRUE(engine::Director::instance().events().isEnabled());
    down(centre(part));
    EXPECT_EQ(panel->pickedPart, 0);
    move({100, 100});
    EXPECT_EQ(part->position(), Vec2(490, 385));
    up({0, 0});

    auto* scene = engine::Director::instance().runningScene();
    // The part with index 4 is already in, so the others complete the lamp. The wait for the
    // report therefore follows the last part placed, whatever its index.
    placeAll(panel->parts, panel->kTargets, LampPanel::kParts - 1);
    seconds(0.9);
    EXPECT_FALSE(isLampDone);
    EXPECT_EQ(scene->childCount(), 1u);
    seconds(0.15);
    EXPECT_TRUE(isLampDone);
    EXPECT_EQ(scene->childCount(), 0u);
}

} // namespace
