/*
 * Pins down when removed nodes and replaced scenes are really destroyed. Watched nodes bump a
 * counter in their destructor, and the tests read it inside a callback, where it must still be 0,
 * and again once the frame or dispatch is over. The last test checks that work scheduled on a
 * child goes away with its parent.
 */
#include "engine/actions.h"
#include "support.h"

using namespace engine;

namespace {

using Lifetime = testing_support::Stage;

// Counts destructions so a test can see when a node really goes.
struct Watched : Node {
    explicit Watched(int* gone) : gone_(gone) {}
    ~Watched() override { ++*gone_; }
    int* gone_;
};

TEST_F(Lifetime, ANodeRemovingItselfFromItsOwnCallbackLivesUntilTheFrameEnds) {
    int gone = 0;
    auto* panel = scene->addChild(std::make_unique<Watched>(&gone));
    bool touchedAfterRemoval = false;
    // The delay of 0.1 ends well inside the 0.2 seconds run below, so the removal happens in the
    // middle of a sequence. The second CallFunc fails the test if the sequence carries on after
    // its node has left the tree.
    panel->runAction(Seq(DelayTime(0.1f), CallFunc([&] {
                             panel->removeFromParent();
                             // Still safe to use within the call-back.
                             panel->setOpacity(1);
                             touchedAfterRemoval = panel->parent() == nullptr;
                             EXPECT_EQ(gone, 0);
                         }),
                         CallFunc([&] { ADD_FAILURE() << "ran after removal"; })));
    seconds(0.2);
    EXPECT_TRUE(touchedAfterRemoval);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(Lifetime, RemovalFromATouchHandlerIsDeferredUntilTheDispatchReturns) {
    int gone = 0;
    auto* panel = scene->addChild(std::make_unique<Watched>(&gone));
    TouchListener l;
    l.began = [&](Touch&) {
        panel->removeFromParent();
        EXPECT_EQ(gone, 0);
        return true;
    };
    Director::instance().events().addTouchListener(panel, l);
    Director::instance().events().dispatchTouch(EventDispatcher::Phase::Began, 0, {1, 1});
    // No frame is run between the dispatch and this check, so the node has to be released by the
    // dispatch itself.
    EXPECT_EQ(gone, 1);
}

TEST_F(Lifetime, SceneReplacementHappensAfterTheFrame) {
    int gone = 0;
    auto* old = scene->addChild(std::make_unique<Watched>(&gone));
    old->runAction(CallFunc([&] {
        Director::instance().replaceScene(std::make_unique<Scene>());
        // Replacing only queues the new scene; the old one stays current until the running frame
        // is done.
        EXPECT_EQ(Director::instance().runningScene(), scene);
    }));
    frames(1);
    EXPECT_EQ(gone, 1);
    // The new scene is allocated while the old one still exists, so the two addresses cannot
    // coincide. The old pointer is only compared, not followed.
    EXPECT_NE(Director::instance().runningScene(), scene);
    EXPECT_TRUE(Director::instance().runningScene()->isRunning());
}

TEST_F(Lifetime, ChildrenOfADestroyedNodeLeaveNoTimersOrActionsBehind) {
    Node* parent = add(scene);
    Node* child = add(parent);
    int runs = 0;
    child->scheduleOnce([&] { ++runs; }, 0.5f, "k");
    child->runAction(Seq(DelayTime(0.5f), CallFunc([&] { ++runs; })));
    parent->removeFromParent();
    // One second is past both 0.5 second delays, so a surviving timer or action would have raised
    // runs.
    seconds(1);
    EXPECT_EQ(runs, 0);
}

} // namespace
