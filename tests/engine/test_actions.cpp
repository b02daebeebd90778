/*
 * Checks when actions run and which values they leave behind, by giving them to nodes of a stage
 * and stepping it a counted number of frames, 60 to the second. Where order matters, the fixture's
 * call-backs write their name and frame number into a shared log, which is compared as a whole.
 * The other tests read the node's own state between steps. An action has to be running before the
 * frames are stepped, since all its progress comes from them.
 */
#include "engine/actions.h"
#include "support.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Actions : public testing_support::Stage {
  protected:
    // Records the frame on which each named call-back ran.
    ActionPtr mark(const std::string& name) {
        // The lambda keeps its own copy of the name but reaches the log through this, so it may
        // run long after mark has returned, as long as the fixture lives.
        return CallFunc([this, name] {
            log.push_back(name + "@" + std::to_string(Director::instance().frames()));
        });
    }
    std::vector<std::string> log;
};

TEST_F(Actions, SequenceCallbacksRunInTheFrameThatEndsTheStepBeforeThem) {
    Node* n = add(scene);
    n->runAction(
        Seq(mark("start"), DelayTime(1), mark("one"), DelayTime(0.5f), mark("half"), mark("same")));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1"}));
    frames(58);
    EXPECT_EQ(log.size(), 1u);
    frames(1); // frame 60 completes the first second
    frames(30);
    // one@60 and not one@61: frame 1, which ran the first call-back, counts towards the delay too.
    // The half second adds 30 frames, and the last two call-backs share frame 90 because a
    // call-back takes no time.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "one@60", "half@90", "same@90"}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(Actions, IntervalsReachTheirExactEndValues) {
    Sprite* s = scene->addChild(Sprite::create("none.png"));
    s->setPosition(10, 10);
    s->runAction(Together(MoveTo(0.5f, {110, 60}), RotateBy(0.5f, 360), ScaleTo(0.5f, 0.3f),
                          FadeTo(0.5f, 0), TintTo(0.5f, {0, 0, 0})));
    // 15 frames are 0.25 s, half of each action: x is 10 + 100 / 2 = 60 and the turn 360 / 2 =
    // 180.
    frames(15);
    EXPECT_NEAR(s->position().x, 60, 0.01);
    EXPECT_NEAR(s->rotation(), 180, 0.01);
    EXPECT_GT(s->opacity(), 0);
    frames(15);
    // The ends are compared without the tolerance used half way. A full turn stays 360 and does
    // not wrap to 0.
    EXPECT_EQ(s->position(), Vec2(110, 60));
    EXPECT_FLOAT_EQ(s->rotation(), 360);
    EXPECT_FLOAT_EQ(s->scaleX(), 0.3f);
    EXPECT_FLOAT_EQ(s->scaleY(), 0.3f);
    EXPECT_EQ(s->opacity(), 0);
    EXPECT_EQ(s->color(), (Color3{0, 0, 0}));
}

TEST_F(Actions, RepeatsRunTheirInnerActionAgainFromItsNewStart) {
    Node* n = add(scene);
    int count = 0;
    // Each round moves on from where the last one stopped, 0 to 10 to 20 to 30; restarting from
    // the first position would leave x at 10.
    n->runAction(Repeat(Seq(MoveBy(0.1f, {10, 0}), CallFunc([&] { ++count; })), 3));
    seconds(1);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(n->position().x, 30, 1e-3);

    Node* m = add(scene);
    int forever = 0;
    m->runAction(RepeatForever(Seq(DelayTime(0.25f), CallFunc([&] { ++forever; }))));
    seconds(2);
    // 2 s hold eight rounds of 0.25 s, and the endless action still counts as running.
    EXPECT_EQ(forever, 8);
    EXPECT_EQ(m->numberOfRunningActions(), 1u);
}

TEST_F(Actions, RotateToTakesTheShortWayAndWobblesExactly) {
    Node* n = add(scene);
    n->runAction(
        RepeatForever(Seq(RotateTo(1, -20), RotateTo(1, 0), RotateTo(1, 20), RotateTo(1, 0))));
    seconds(1);
    EXPECT_FLOAT_EQ(n->rotation(), -20);
    seconds(2);
    EXPECT_FLOAT_EQ(n->rotation(), 20);
    seconds(1);
    EXPECT_FLOAT_EQ(n->rotation(), 0);

    Node* m = add(scene);
    // From 350 to 10 the short way is 20 degrees forward, so half way is 360; the long way back
    // would be at 180.
    m->setRotation(350);
    m->runAction(RotateTo(1, 10));
    seconds(0.5);
    EXPECT_NEAR(m->rotation(), 360, 1e-3);
}

TEST_F(Actions, JumpToArcsAndLandsOnTheTarget) {
    Node* n = add(scene);
    n->setPosition(228, 292);
    n->runAction(JumpTo(0.5f, {202, 249}, 100, 1));
    frames(15);
    // Half way: the height of the jump above the straight line.
    EXPECT_NEAR(n->position().y, (292 + 249) / 2.0 + 100, 0.5);
    frames(15);
    EXPECT_EQ(n->position(), Vec2(202, 249));
}

TEST_F(Actions, EasingsKeepTheirEndsAndBackOutOvershoots) {
    Node* a = add(scene);
    Node* b = add(scene);
    a->runAction(EaseSineOut(MoveTo(1, {100, 0})));
    b->runAction(EaseBackOut(MoveTo(1, {100, 0})));
    seconds(0.5);
    // Half way through a sine ease-out, the distance covered is sin(45 degrees) = 0.7071 of 100.
    EXPECT_NEAR(a->position().x, 70.71, 0.05);
    EXPECT_GT(b->position().x, 100); // past the target before settling
    seconds(0.5);
    EXPECT_FLOAT_EQ(a->position().x, 100);
    EXPECT_FLOAT_EQ(b->position().x, 100);
}

TEST_F(Actions, StoppingFromACallbackEndsTheRestOfTheSequence) {
    Node* n = add(scene);
    bool after = false;
    // The sequence is stopped from inside itself. The second call-back would otherwise follow in
    // the same frame, so two frames are enough to show that it is gone.
    n->runAction(Seq(CallFunc([n] { n->stopAllActions(); }), CallFunc([&] { after = true; })));
    frames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    // A new action run from the call-back survives the stop.
    Node* m = add(scene);
    m->runAction(Seq(DelayTime(0.1f), CallFunc([m] {
                         m->stopAllActions();
                         m->runAction(MoveTo(0.1f, {5, 5}));
                     })));
    seconds(0.5);
    EXPECT_EQ(m->position(), Vec2(5, 5));
}

TEST_F(Actions, InstantsAndRunningCount) {
    Sprite* s = scene->addChild(Sprite::create("a.png"));
    s->runAction(Seq(Hide(), Place({7, 8}), SetTexture("b.png"), DelayTime(1), Show()));
    EXPECT_EQ(s->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->position(), Vec2(7, 8));
    EXPECT_EQ(s->texture(), "b.png");
    // The delay began in frame 1, so these 60 frames reach past its end and Show has run.
    seconds(1);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
}

TEST_F(Actions, NodesOffTheStageDoNotAdvanceUntilTheyJoin) {
    auto loose = std::make_unique<Node>();
    loose->runAction(MoveTo(1, {100, 0}));
    seconds(1);
    EXPECT_EQ(loose->position(), Vec2(0, 0));
    // The action's second starts here: the one that passed while the node had no parent does not
    // count.
    Node* n = scene->addChild(std::move(loose));
    seconds(1);
    EXPECT_EQ(n->position(), Vec2(100, 0));
}

} // namespace
