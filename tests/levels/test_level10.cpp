#include "game/levels/pool10/swimming_clean_view.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using Room = SwimmingCleanView;

namespace {

using Level10 = testing_support::RoomTest<Room>;

TEST_F(Level10, PlaysFromTheMapThroughEveryPhaseBackToTheMapWithNoMark) {
    openFromMap([](Level_screen& map) { return map.poolPicture; });
    EXPECT_EQ(WhichLevel, 10);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);
    EXPECT_EQ(room->scrubber->opacity(), 0);

    // 1: the chair stands up.
    tap(centre(room->chair));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(721, 559));
    EXPECT_EQ(room->chair->rotation(), -90);
    EXPECT_EQ(room->scrubber->opacity(), 255);

    rubAll(room->scrubber, {-50, 50}, stains(), 51);
    ASSERT_EQ(room->phase, 3);
    up({0, 0});
    binAll(pieces(), room->dustbinMouth);
    ASSERT_EQ(room->phase, 4);
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    EXPECT_EQ(room->doneButton->scale(), 1);
    up({0, 0});

    int before[10];
    std::copy(std::begin(LSLevelEnable), std::end(LSLevelEnable), before);
    tap(centre(room->doneButton));
    seconds(0.3);
    EXPECT_NE(layer<Level_screen>(), nullptr);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(LSLevelEnable)));
}

TEST_F(Level10, AFullStainTakesFiftyOneMovesAndAPuddleFifty) {
    openRoom();
    struct Row {
        int phase;
        Sprite* tool;
        Vec2 offset;
        Sprite* dirt;
        int moves;
    } rows[] = {{2, room->scrubber, {-50, 50}, room->blackDirt[4], 51},
                {4, room->wiper, {-5, -200}, room->waterDirt[2], 50}};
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
        EXPECT_EQ(r.tool->localZOrder(), 5);
    }
}

TEST_F(Level10, HintsPointAtTheFirstOfWhatIsLeft) {
    openRoom();
    room->blackDirt[0]->setOpacity(0);
    room->litter[0]->setTag(10);
    room->litter[0]->setOpacity(0);
    room->litter[1]->setOpacity(0);
    struct Row {
        int phase;
        Vec2 from, to;
        float angle;
    } rows[] = {
        {1, room->chairPoint, room->chairPoint, 60},
        {2, room->scrubberHome, Room::kBlackDirtPoints[1] + kUnderBrush, 60},
        {3, Room::kLitterHomes[2], room->dustbinMouth + kCarried, 60},
        {4, room->wiperHome, Room::kWaterDirtPoints[0] + kUnderMop, -30},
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
}

TEST_F(Level10, TheChairTurnsOnceAndNothingElseReactsBeforeIt) {
    openRoom();
    tap(centre(room->litter[0]));
    tap({100, 700});
    EXPECT_EQ(room->pickedLitter, 0);
    tap(centre(room->chair));
    EXPECT_EQ(room->chair->opacity(), 254);
    frames(10);
    tap(centre(room->chair));
    seconds(0.6);
    EXPECT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(721, 559));
}

TEST_F(Level10, LitterLetGoOutsideTheBinGoesHomeAtDepthOne) {
    openRoom();
    jumpTo(3);
    Sprite* piece = room->litter[13];
    down(centre(piece));
    ASSERT_EQ(room->pickedLitter, 14);
    move({300, 650});
    engine::Director::instance().events().dispatchTouch(Phase::Cancelled, 0, {300, 650});
    seconds(0.6);
    EXPECT_EQ(piece->position(), room->litterHomes[13]);
    EXPECT_EQ(piece->localZOrder(), 1);
    EXPECT_EQ(room->pickedLitter, 0);
}

} // namespace
