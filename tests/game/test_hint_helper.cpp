#include "engine/director.h"
#include "game/guidance/hint_helper.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"
#include "support.h"

using engine::Vec2;

namespace {

class Hint : public testing_support::Stage {
  protected:
    void SetUp() override {
        Stage::SetUp();
        game::resetGlobals();
        hint = scene->addChild(game::createLayer<HintHelper>(), 100);
        hand = hint->hands[0];
    }
    void TearDown() override {
        Stage::TearDown();
        game::resetGlobals();
    }
    HintHelper* hint = nullptr;
    engine::Sprite* hand = nullptr;
};

TEST_F(Hint, TwentyHiddenHandsPointWithTheirLeftEdge) {
    ASSERT_EQ(hint->childCount(), 20u);
    for (engine::Sprite* h : hint->hands) {
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->parent(), hint);
        EXPECT_EQ(h->texture(), "HandIndication.png");
        EXPECT_EQ(h->anchorPoint(), Vec2(0, 0.5f));
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(h->localZOrder(), 0);
        EXPECT_EQ(h->rotation(), 0);
    }
}

TEST_F(Hint, TapHintWaitsThenPressesItsRepeatsAndHides) {
    hint->ShowHand(0.5f, 150, 2, {300, 200}, 0);
    EXPECT_EQ(hand->rotation(), 150);
    seconds(0.4);
    EXPECT_FALSE(hand->isVisible());
    seconds(0.25); // 0.65 s: the first press is at its deepest
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->position(), Vec2(300, 200));
    EXPECT_NEAR(hand->scaleX(), 0.98f, 1e-4);
    EXPECT_FLOAT_EQ(hand->scaleY(), 1.0f);
    seconds(0.5); // 1.15 s: second press, on its way back up
    EXPECT_TRUE(hand->isVisible());
    EXPECT_LT(hand->scaleX(), 1.0f);
    seconds(0.2); // both presses (0.8 s) are over
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(hand->scaleX(), 1.0f);
}

TEST_F(Hint, DragHintGlidesOutAndComesBackUnseen) {
    const Vec2 from{100, 100}, to{400, 300};
    hint->ShowHandOneDirectional(0, -30, 1000, 2, from, to, 0);
    EXPECT_EQ(hand->rotation(), -30);
    frames(1);
    EXPECT_TRUE(hand->isVisible());
    seconds(0.5); // half-way through the 1 s glide, ahead of linear (sine-out)
    const float done = (hand->position().x - from.x) / (to.x - from.x);
    EXPECT_GT(done, 0.6f);
    EXPECT_LT(done, 1.0f);
    seconds(0.55); // 1.05 s: arrived, still shown during the 0.1 s pause
    EXPECT_EQ(hand->position(), to);
    EXPECT_TRUE(hand->isVisible());
    seconds(0.1); // 1.15 s: going back, hidden
    EXPECT_FALSE(hand->isVisible());
    seconds(0.1); // 1.25 s: the second glide has begun from the start
    EXPECT_TRUE(hand->isVisible());
    EXPECT_LT(hand->position().x, from.x + 0.5f * (to.x - from.x));
    seconds(1.0); // 2.25 s: one glide is 1.2 s, so the second has arrived too
    EXPECT_EQ(hand->position(), to);
}

TEST_F(Hint, ANewHintReplacesTheRunningOneFromAClearStart) {
    // Each case starts one hint, lets it run into the middle of its motion, then replaces it.
    enum class Kind { Tap, Drag };
    struct Case {
        Kind first, second;
        double after;
    } cases[] = {
        {Kind::Drag, Kind::Tap, 0.6}, // mid-glide, then a press at a new spot
        {Kind::Tap, Kind::Drag, 0.1}, // mid-press (scaled), then a glide
        {Kind::Tap, Kind::Tap, 0.1},  // mid-press, then a press elsewhere
    };
    for (const Case& c : cases) {
        SetUp();
        engine::Sprite* other = hint->hands[1];
        hint->ShowHand(0, 60, 1000, {700, 500}, 1);
        const auto start = [&](Kind k, float angle, Vec2 at) {
            if (k == Kind::Tap)
                hint->ShowHand(0, angle, 1000, at, 0);
            else
                hint->ShowHandOneDirectional(0, angle, 1000, 2, {50, 50}, at, 0);
        };
        start(c.first, -30, {600, 600});
        seconds(c.after);
        ASSERT_TRUE(hand->isVisible());
        ASSERT_NE(hand->position(), Vec2(50, 50));

        start(c.second, 60, {222, 333});
        EXPECT_FALSE(hand->isVisible());
        EXPECT_EQ(hand->rotation(), 60);
        EXPECT_EQ(hand->scaleX(), 1);
        EXPECT_EQ(hand->scaleY(), 1);
        EXPECT_EQ(hand->numberOfRunningActions(), 1u);
        frames(1); // delay 0: shown at its new start straight away (a glide has just left it)
        EXPECT_TRUE(hand->isVisible());
        const Vec2 at = c.second == Kind::Tap ? Vec2(222, 333) : Vec2(50, 50);
        EXPECT_NEAR(hand->position().x, at.x, 10);
        EXPECT_NEAR(hand->position().y, at.y, 10);
        // The other hand goes on untouched.
        EXPECT_TRUE(other->isVisible());
        EXPECT_EQ(other->numberOfRunningActions(), 1u);
        TearDown();
    }
}

TEST_F(Hint, HideHandAtOnceOrAfterItsDelay) {
    hint->HideHand(0, 0); // not showing: stays hidden
    EXPECT_FALSE(hand->isVisible());

    hint->ShowHandOneDirectional(0, 60, 1000, 2, {10, 10}, {500, 10}, 0);
    frames(1);
    hint->HideHand(0.5f, 0);
    seconds(0.4);
    EXPECT_TRUE(hand->isVisible()); // the hint goes on until then
    EXPECT_GT(hand->position().x, 10);
    seconds(0.15);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);

    hint->ShowHand(0, 60, 1000, {300, 300}, 0);
    frames(1);
    hint->HideHand(0, 0);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
    seconds(1);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(Hint, AGlideToItsOwnStartBlinksInPlace) {
    hint->ShowHandOneDirectional(0, 60, 1000, 2, {200, 200}, {200, 200}, 0);
    frames(1);
    bool hidden = false, shownAgain = false;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        EXPECT_EQ(hand->position(), Vec2(200, 200));
        if (!hand->isVisible()) hidden = true;
        if (hidden && hand->isVisible()) shownAgain = true;
    }
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(shownAgain);
}

TEST_F(Hint, AnIndexOutsideThePoolIsIgnored) {
    hint->ShowHand(0, 60, 1, {1, 1}, 20);
    hint->ShowHandOneDirectional(0, 60, 1, 2, {1, 1}, {2, 2}, -1);
    hint->HideHand(1, 99);
    for (engine::Sprite* h : hint->hands)
        EXPECT_EQ(h->numberOfRunningActions(), 0u);
}

} // namespace
