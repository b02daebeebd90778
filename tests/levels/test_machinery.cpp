// The shared pieces levels are built from, where a level's own tests would not show a fault:
// hit tests agree with where they aim a finger, and target rules pick what they say.
#include "game/levels/kinds/rub.h"
#include "game/levels/room1/room.h"
#include "game/levels/task.h"
#include "game/shell/helpers.h"
#include "level_fixture.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

namespace {

class Machinery : public testing_support::LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        // A scene has to be running before a test makes sprites, because the running scene becomes
        // their parent. The pointer kept here is only borrowed from the Director.
        engine::Director::instance().runWithScene(std::make_unique<engine::Scene>());
        parent = engine::Director::instance().runningScene();
    }
    Sprite* sprite(Vec2 at, Vec2 anchor = {0.5f, 0.5f}) {
        Sprite* s = createSprite(true, parent, "RC_CleanTool1.png", at, 1, 1);
        s->setAnchorPoint(anchor);
        return s;
    }
    engine::Node* parent = nullptr;
};

TEST_F(Machinery, EveryHitTestHitsWhereItAimsAndOnItsReachAndMissesFarAway) {
    const Vec2 fixed{600, 300};
    struct Row {
        const char* name;
        HitTest hit;
    } rows[] = {{"square meets", squareMeets({-50, 50})},
                {"square contains", squareContains({-5, -200})},
                {"tool contains", toolContains(fixed)},
                {"box contains", boxContains()},
                {"box meets", boxMeets()}};
    for (const Row& r : rows) {
        Sprite* tool = sprite({100, 100}, {1, 0});
        Sprite* dirt = sprite(r.name == std::string("tool contains") ? fixed : Vec2{400, 500});
        tool->setPosition(r.hit.aim(*tool, *dirt));
        EXPECT_TRUE(r.hit.hits(poseOf(*tool), *dirt)) << r.name;
        // Where a hint ends: the tool that far short of the dirt's point.
        EXPECT_TRUE(r.hit.hits(poseAt(*tool, dirt->position() - r.hit.reach), *dirt)) << r.name;
        tool->setPosition(tool->position() + Vec2{400, 400});
        EXPECT_FALSE(r.hit.hits(poseOf(*tool), *dirt)) << r.name;
    }
}

TEST_F(Machinery, TargetRulesPickTheFirstOrLastThatPass) {
    Sprite* s[4] = {sprite({0, 0}), sprite({10, 0}), sprite({20, 0}), sprite({30, 0})};
    // Sprite 0 is hidden, 1 untouched, 2 placed and 3 binned. Each filter looks at one of these
    // states: notHidden taken from the end still gives 3, though it is binned, while notBinned
    // gives 2.
    s[0]->setOpacity(0);
    s[2]->setOpacity(kPlaced);
    s[3]->setTag(kBinnedTag);
    struct Row {
        Filter filter;
        Order order;
        int chosen;
    } rows[] = {{notHidden, Order::First, 1},   {notHidden, Order::Last, 3},
                {notBinned, Order::Last, 2},    {notPlaced, Order::Last, 3},
                {stillHidden, Order::First, 0}, {stillHidden, Order::Last, 0}};
    for (const Row& r : rows)
        EXPECT_EQ((Targets{s, r.filter, r.order}.chosen()), r.chosen);
    // When nothing passes the filter the answer is -1, so a caller must check it before using it
    // as an index.
    for (Sprite* x : s)
        x->setOpacity(0);
    EXPECT_EQ((Targets{s, notHidden, Order::Last}.chosen()), -1);
}

} // namespace

namespace {

using TouchPoints = testing_support::LevelTest;

// Strokes need where the finger was as well as where it is.
TEST_F(TouchPoints, ALayerKnowsThePreviousTouchPointOfAStroke) {
    auto* room = open<RoomCleaningView1>();
    ASSERT_NE(room, nullptr);
    frames(2);
    const Vec2 a{200, 300}, b{260, 340}, c{300, 380};
    down(a);
    // A new press has no earlier point, so both are equal and a stroke starts with zero length.
    EXPECT_EQ(room->previousTouchPoint, room->touchPoint);
    move(b);
    // Kept in the layer's own terms, since b is the point given to the touch and need not equal
    // what the layer stores.
    const Vec2 atB = room->touchPoint;
    move(c);
    EXPECT_EQ(room->previousTouchPoint, atB);
    // Guards the check above, which would also pass if touchPoint had stopped changing after b.
    EXPECT_NE(room->touchPoint, atB);
    up(c);
}

} // namespace
