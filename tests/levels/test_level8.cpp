#include "game/levels/study8/study_room_cleaning_view4.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

using engine::Sprite;
using engine::Vec2;
using Room = StudyRoomCleaning_View4;

namespace {

using Level8 = testing_support::RoomTest<Room>;

TEST_F(Level8, PlaysFromTheMapThroughEveryPhaseBackToTheMapMarkedFinished) {
    openFromMap([](Level_screen& map) { return map.levelButtons[6]; });
    EXPECT_EQ(WhichLevel, 8);
    EXPECT_EQ(room->phase, 0);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);

    // 1: the television goes off; 2 to 4: the whiteboard, pen box and frame set right.
    tap(centre(room->tvSprite));
    EXPECT_EQ(room->tvSprite->texture(), "STD_TVScreenOff.png");
    seconds(0.55);
    ASSERT_EQ(room->phase, 2);
    struct Turn {
        Sprite* sprite;
        Vec2 to;
        float degrees;
    } turns[] = {{room->whiteboard, room->whiteboardPoint + Vec2{-50, 50}, -90},
                 {room->penBox, room->penBoxPoint + Vec2{-10, 10}, -85},
                 {room->whiteFrame, room->framePoint, -40}};
    for (const Turn& t : turns) {
        const int phase = room->phase;
        tap(centre(t.sprite));
        seconds(0.55);
        ASSERT_EQ(room->phase, phase + 1);
        EXPECT_EQ(t.sprite->position(), t.to) << phase;
        EXPECT_EQ(t.sprite->rotation(), t.degrees) << phase;
    }

    // 5 to 10: six things, each phase 0.5 s after the last placing.
    for (int k = 0; k < Room::kItems; ++k) {
        placeOn(room->messyItems[k], room->placedItems[k]);
        EXPECT_EQ(room->placedItems[k]->opacity(), 255) << k;
        EXPECT_EQ(room->phase, k + 5);
        seconds(0.5);
        ASSERT_EQ(room->phase, k + 6);
    }

    rubAll(room->scrubber, {-50, 50}, stains(), 51);
    ASSERT_EQ(room->phase, 12);
    up({0, 0});
    // 12: the litter; the bins are parked 0.35 s after the last piece.
    binAll(pieces(), room->dustbinMouth);
    ASSERT_EQ(room->phase, 13);
    EXPECT_TRUE(levels::isParked(room->dustbinBack));

    const int fanfares = effects("view_complete.mp3");
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(effects("view_complete.mp3"), fanfares + 1);
    EXPECT_TRUE(levels::isParked(room->wiper));
    up({0, 0});

    // Done, tapped twice: one mark, one way back to the map.
    const int maps = screensReported("Level_screen");
    tap(centre(room->doneButton));
    tap(centre(room->doneButton));
    EXPECT_EQ(LSLevelEnable[6], 1);
    seconds(0.5);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(screensReported("Level_screen"), maps + 1);
    EXPECT_EQ(map->levelButtons[6]->texture(), "LS_Level7_2.png");
}

TEST_F(Level8, TheTelevisionChangesAtTheTapAndItsPhaseMovesOnHalfASecondLater) {
    openRoom();
    tap(centre(room->tvSprite));
    EXPECT_EQ(room->tvSprite->texture(), "STD_TVScreenOff.png");
    EXPECT_EQ(room->tvSprite->opacity(), 254);
    seconds(0.4);
    EXPECT_EQ(room->phase, 1);
    // Tapped again meanwhile, it neither changes nor moves the phase on twice.
    tap(centre(room->tvSprite));
    seconds(0.1);
    EXPECT_EQ(room->phase, 2);
    seconds(1);
    EXPECT_EQ(room->phase, 2);
    EXPECT_EQ(room->whiteboard->rotation(), 0);
}

TEST_F(Level8, HintsPointAtEachThingAndAtTheFirstOfWhatIsLeft) {
    openRoom();
    room->blackDirt[0]->setOpacity(0);
    room->litter[0]->setOpacity(0);
    room->waterDirt[0]->setOpacity(0);
    struct Row {
        int phase;
        Vec2 from, to;
        float angle;
    } rows[] = {
        {1, room->tvPoint, room->tvPoint, 60},
        {4, room->framePoint, room->framePoint, 60},
        {10, Room::kItemHomes[5], Room::kItemPlaces[5] + kCarried, 60},
        {11, room->scrubberHome, Room::kBlackDirtPoints[1] + kUnderBrush, 60},
        {12, Room::kLitterHomes[1], room->dustbinMouth + kCarried, 60},
        {13, room->wiperHome, Room::kWaterDirtPoints[1] + kUnderMop, -30},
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

TEST_F(Level8, AStainTakesFiftyOneMovesAndAPuddleFiftyUnderTheWipersSquare) {
    openRoom();
    struct Row {
        int phase;
        Sprite* tool;
        Vec2 offset;
        Sprite* dirt;
        int moves;
    } rows[] = {{11, room->scrubber, {-50, 50}, room->blackDirt[3], 51},
                {13, room->wiper, {-5, -200}, room->waterDirt[1], 50}};
    for (const Row& r : rows) {
        jumpTo(r.phase);
        const Vec2 finger = r.dirt->position() - r.offset - Vec2{25, 25};
        down(centre(r.tool));
        for (int m = 1; m < r.moves; ++m)
            move(screen(r.tool, finger));
        EXPECT_NE(r.dirt->opacity(), 0) << r.phase;
        move(screen(r.tool, finger));
        EXPECT_EQ(r.dirt->opacity(), 0) << r.phase;
        up({0, 0});
        seconds(0.6);
        EXPECT_EQ(r.tool->position(), r.phase == 11 ? room->scrubberHome : room->wiperHome);
    }
}

} // namespace
