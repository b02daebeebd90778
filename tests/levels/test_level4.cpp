#include "game/levels/living4/living_room_cleaning_view3.h"
#include "game/levels/living4/living_room_cleaning_view3_port_popup.h"
#include "game/levels/living4/living_room_cleaning_view3_winchain_popup.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

using engine::Sprite;
using engine::Vec2;
using Room = LivingRoomCleaningView3;
using VasePanel = LivingRoomCleaningView3_PortPopup;
using LampPanel = LivingRoomCleaningView3_WinchainPopup;

namespace {

// Pieces dragged onto their places, the highest first so that none lies over the one pressed;
// a piece stands 40 above the finger.
template <class Base> class Placing : public Base {
  protected:
    static void placeAll(Sprite* const* pieces, const Vec2* targets, int n) {
        for (int k = n - 1; k >= 0; --k) {
            Base::down(Base::centre(pieces[k]));
            Base::move(Base::screen(pieces[k], targets[k] - Vec2{0, 40}));
            Base::up({0, 0});
        }
    }
};

class Level4 : public Placing<testing_support::RoomTest<Room>> {
  protected:
    VasePanel* openVase() {
        tap(centre(room->vase));
        VasePanel* vase = panelOn<VasePanel>(room);
        frames(1);
        return vase;
    }
    void playVase() {
        VasePanel* vase = openVase();
        ASSERT_NE(vase, nullptr);
        placeAll(vase->potParts, vase->potTargets, VasePanel::kPieces);
        seconds(1.05);
        placeAll(vase->flowerParts, vase->flowerTargets, VasePanel::kPieces);
        seconds(1.05);
    }
    void playLamp() {
        tap(centre(room->winChain));
        LampPanel* lamp = panelOn<LampPanel>(room);
        ASSERT_NE(lamp, nullptr);
        frames(1);
        placeAll(lamp->parts, lamp->partTargets, LampPanel::kParts);
        seconds(1.05);
    }
};

TEST_F(Level4, PlaysFromTheMapThroughEveryPhaseAndBothPanelsBackToTheMapMarkedFinished) {
    openFromMap([](Level_screen& map) { return map.levelButtons[3]; });
    EXPECT_EQ(WhichLevel, 4);
    EXPECT_EQ(room->phase, 0);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);

    // 1: the chair stands up where it belongs.
    tap(centre(room->chair));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(567, 447));
    EXPECT_EQ(room->chair->rotation(), -90);

    // 2 to 4: the three things, each phase 0.5 s after the last placing.
    for (int k = 0; k < Room::kItems; ++k) {
        placeOn(room->messyItems[k], room->placedItems[k]);
        EXPECT_EQ(room->placedItems[k]->opacity(), 255) << k;
        EXPECT_EQ(room->phase, k + 2);
        seconds(0.5);
        ASSERT_EQ(room->phase, k + 3);
    }

    rubAll(room->scrubber, {-50, 50}, stains(), 51);
    ASSERT_EQ(room->phase, 6);
    up({0, 0});
    binAll(pieces(), room->dustbinMouth);
    ASSERT_EQ(room->phase, 7);
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    ASSERT_EQ(room->phase, 8);
    up({0, 0});

    // 8: the vase, mended in its panel, stands whole 30 higher.
    playVase();
    EXPECT_EQ(panelOn<VasePanel>(room), nullptr);
    EXPECT_FALSE(isFlowerPortDone);
    ASSERT_EQ(room->phase, 9);
    EXPECT_EQ(room->vase->texture(), "LVS_Vase.png");
    EXPECT_EQ(room->vase->position(), Vec2(925, 494));

    // 9: the lamp; its report ends the level with one fanfare.
    const int fanfares = effects("view_complete.mp3");
    playLamp();
    EXPECT_EQ(panelOn<LampPanel>(room), nullptr);
    EXPECT_FALSE(isLampDone);
    EXPECT_EQ(room->winChain->texture(), "LVS_WinChain.png");
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(effects("view_complete.mp3"), fanfares + 1);
    EXPECT_EQ(room->phase, 9);

    tap(centre(room->doneButton));
    EXPECT_EQ(LSLevelEnable[3], 1);
    seconds(0.3);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->levelButtons[3]->texture(), "LS_Level4_2.png");
}

TEST_F(Level4, HintsPointAtTheFirstOfWhatIsLeftAndAtEachRepair) {
    openRoom();
    room->blackDirt[0]->setOpacity(0);
    room->litter[0]->setOpacity(0);
    room->waterDirt[0]->setOpacity(0);
    struct Row {
        int phase;
        Vec2 from, to;
        float angle;
    } rows[] = {
        {1, room->chairPoint, room->chairPoint, 60},
        {3, Room::kItemHomes[1], Room::kItemPlaces[1] + kCarried, 60},
        {5, room->scrubberHome, Room::kBlackDirtPoints[1] + kUnderBrush, 60},
        {6, Room::kLitterHomes[1], room->dustbinMouth + kCarried, 60},
        {7, room->wiperHome, Room::kWaterDirtPoints[1] + kUnderMop, -30},
        {8, room->vasePoint, room->vasePoint, 60},
        {9, room->winChainPoint, room->winChainPoint, 60},
    };
    for (const Row& r : rows) {
        jumpTo(r.phase);
        const Seen s = handAfterScreen(room);
        EXPECT_TRUE(s.visible) << r.phase;
        EXPECT_TRUE(near(s.from, r.from)) << r.phase;
        EXPECT_TRUE(near(s.to, r.to)) << r.phase;
        EXPECT_FLOAT_EQ(s.angle, r.angle) << r.phase;
    }
}

TEST_F(Level4, TheChairTurnsOnce) {
    openRoom();
    tap(centre(room->chair));
    EXPECT_EQ(room->chair->opacity(), 254);
    frames(10);
    tap(centre(room->chair));
    seconds(0.6);
    EXPECT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(567, 447));
    seconds(0.6);
    EXPECT_EQ(room->phase, 2);
}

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
    frames(2);
    EXPECT_EQ(room->phase, 9);
    EXPECT_EQ(room->vase->position(), Vec2(925, 494));
    EXPECT_EQ(panelsOn<VasePanel>(room), 0);
    tap(centre(room->vase));
    EXPECT_EQ(panelsOn<VasePanel>(room), 0);
    tap(centre(room->winChain));
    EXPECT_EQ(panelsOn<LampPanel>(room), 1);
}

using Vase = Placing<testing_support::PanelTest<VasePanel>>;

TEST_F(Vase, TheFlowersComeOnlyASecondAfterTheLastShardAndNothingIsPickedMeanwhile) {
    // Three shards in: the flowers are still hidden and cannot be taken.
    placeAll(panel->potParts, panel->potTargets, 3);
    EXPECT_EQ(panel->phase, 1);
    down(centre(panel->flowerParts[0]));
    EXPECT_EQ(panel->pickedFlowerPart, 0);
    up({0, 0});
    EXPECT_EQ(panel->flowerPot->opacity(), 0);

    placeAll(panel->potParts + 3, panel->potTargets + 3, 1);
    for (int k = 0; k < VasePanel::kPieces; ++k) {
        EXPECT_EQ(panel->potParts[k]->opacity(), 254) << k;
        EXPECT_EQ(panel->potParts[k]->position(), panel->potTargets[k]) << k;
    }
    // During the second nothing can be picked: the shards are placed, the flowers hidden.
    seconds(0.9);
    down(centre(panel->potParts[0]));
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

    auto* scene = engine::Director::instance().runningScene();
    placeAll(panel->flowerParts, panel->flowerTargets, VasePanel::kPieces);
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
    seconds(0.5);
    EXPECT_EQ(shard->position(), panel->potHomes[3]);
    EXPECT_EQ(shard->localZOrder(), 1);
    EXPECT_EQ(panel->pickedPotPart, 0);
    EXPECT_FALSE(engine::Director::instance().events().isEnabled());
    seconds(0.1);
    EXPECT_TRUE(engine::Director::instance().events().isEnabled());
}

using Lamp = Placing<testing_support::PanelTest<LampPanel>>;

TEST_F(Lamp, APlacedPartStaysAndTheLastReportsASecondLater) {
    Sprite* part = panel->parts[4];
    down(centre(part));
    move(screen(part, panel->partTargets[4] - Vec2{0, 40}));
    EXPECT_EQ(part->opacity(), 254);
    EXPECT_EQ(part->position(), panel->partTargets[4]);
    EXPECT_EQ(panel->pickedPart, 0);
    // The following end finds nothing held, and the placed part cannot be taken again.
    up({0, 0});
    EXPECT_TRUE(engine::Director::instance().events().isEnabled());
    down(centre(part));
    EXPECT_EQ(panel->pickedPart, 0);
    move({100, 100});
    EXPECT_EQ(part->position(), panel->partTargets[4]);
    up({0, 0});

    auto* scene = engine::Director::instance().runningScene();
    placeAll(panel->parts, panel->partTargets, LampPanel::kParts - 1);
    seconds(0.9);
    EXPECT_FALSE(isLampDone);
    EXPECT_EQ(scene->childCount(), 1u);
    seconds(0.15);
    EXPECT_TRUE(isLampDone);
    EXPECT_EQ(scene->childCount(), 0u);
}

} // namespace
