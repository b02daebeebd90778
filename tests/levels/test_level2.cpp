#include "game/levels/room2/bed_room_cleaning_view2.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

using engine::Sprite;
using engine::Vec2;
using Room = BedRoomCleaningView2;

namespace {

using Level2 = testing_support::RoomTest<Room>;

TEST_F(Level2, PlaysFromTheMapThroughEveryPhaseBackToTheMapMarkedFinished) {
    openFromMap([](Level_screen& map) { return map.levelButtons[1]; });
    EXPECT_EQ(WhichLevel, 2);
    EXPECT_EQ(room->phase, 0);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);

    // 1: the lamp stands up.
    tap(centre(room->lamp));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->lamp->position(), Vec2(620, 343));
    EXPECT_EQ(room->lamp->rotation(), 90);

    // 2 to 9: the eight belongings, each phase starting 0.5 s after the last placing.
    for (int k = 0; k < Room::kItems; ++k) {
        placeOn(room->messyItems[k], room->placedItems[k]);
        EXPECT_EQ(room->placedItems[k]->opacity(), 255) << k;
        EXPECT_EQ(room->phase, k + 2);
        seconds(0.5);
        ASSERT_EQ(room->phase, k + 3);
    }

    // 10: fourteen stains; 51 moves take a full one away.
    rubAll(room->scrubber, {-50, 50}, stains(), 51);
    ASSERT_EQ(room->phase, 11);
    EXPECT_EQ(room->scrubber->opacity(), 253);
    up({0, 0});

    // 11: ten pieces of litter; the bins go 0.35 s after the last.
    binAll(pieces(), room->dustbinMouth);
    ASSERT_EQ(room->phase, 12);
    EXPECT_TRUE(levels::isParked(room->dustbinFront));

    // 12: three puddles; the last one ends the level in the same move.
    const int fanfares = effects("view_complete.mp3");
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    EXPECT_EQ(room->phase, 12);
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(effects("view_complete.mp3"), fanfares + 1);
    EXPECT_TRUE(levels::isParked(room->wiper));
    up({0, 0});

    tap(centre(room->doneButton));
    EXPECT_EQ(LSLevelEnable[1], 1);
    seconds(0.3);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->levelButtons[1]->texture(), "LS_Level2_2.png");
}

TEST_F(Level2, HintsPointAtTheFirstOfWhatIsLeft) {
    openRoom();
    room->blackDirt[0]->setOpacity(0);
    room->blackDirt[1]->setOpacity(0);
    room->litter[0]->setOpacity(0);
    room->waterDirt[0]->setOpacity(0);
    struct Row {
        int phase;
        Vec2 from, to;
        float angle;
    } rows[] = {
        {1, room->lampPoint, room->lampPoint, 60},
        {2, Room::kItemHomes[0], Room::kItemPlaces[0] + kCarried, 60},
        {6, Room::kItemHomes[4], Room::kItemPlaces[4] + kCarried, 60},
        {9, Room::kItemHomes[7], Room::kItemPlaces[7] + kCarried, 60},
        {10, room->scrubberHome, Room::kBlackDirtPoints[2] + kUnderBrush, 60},
        {11, Room::kLitterHomes[1], room->dustbinMouth + kCarried, 60},
        {12, room->wiperHome, Room::kWaterDirtPoints[1] + kUnderMop, -30},
    };
    for (const Row& r : rows) {
        jumpTo(r.phase);
        const Seen s = handAfterScreen(room);
        EXPECT_TRUE(s.visible) << r.phase;
        EXPECT_TRUE(near(s.from, r.from)) << r.phase;
        EXPECT_TRUE(near(s.to, r.to)) << r.phase;
        EXPECT_FLOAT_EQ(s.angle, r.angle) << r.phase;
        EXPECT_EQ(s.press, r.phase == 1) << r.phase;
    }
    // With nothing left the hand is not called again.
    for (Sprite* p : puddles())
        p->setOpacity(0);
    room->hintLayer->HideHand(0, 0);
    EXPECT_FALSE(handAfterScreen(room).visible);
}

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
    EXPECT_EQ(item->position(), room->itemHomes[0]);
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
        move(screen(r.tool, r.dirt->position() - r.offset - Vec2{25, 25}));
        EXPECT_EQ(r.dirt->opacity(), r.to) << r.phase << " " << int(r.from);
        up({0, 0});
        seconds(0.6);
    }
}

TEST_F(Level2, ToolsAndLitterGoHomeToTheirOwnDepth) {
    openRoom();
    jumpTo(10);
    down(centre(room->scrubber));
    move({500, 400});
    up({500, 400});
    seconds(0.6);
    EXPECT_EQ(room->scrubber->position(), room->scrubberHome);
    EXPECT_EQ(room->scrubber->localZOrder(), 5);
    EXPECT_EQ(room->scrubber->opacity(), 255);

    jumpTo(11);
    Sprite* piece = room->litter[4];
    down(centre(piece));
    ASSERT_EQ(room->pickedLitter, 5);
    move({500, 600});
    up({500, 600});
    seconds(0.6);
    EXPECT_EQ(piece->position(), room->litterHomes[4]);
    EXPECT_EQ(piece->localZOrder(), 3);
    EXPECT_EQ(room->pickedLitter, 0);
}

TEST_F(Level2, TheLampTurnsOnce) {
    openRoom();
    tap(centre(room->lamp));
    EXPECT_EQ(room->lamp->opacity(), 254);
    frames(10);
    tap(centre(room->lamp));
    seconds(0.6);
    EXPECT_EQ(room->phase, 2);
    EXPECT_EQ(room->lamp->position(), Vec2(620, 343));
}

} // namespace
