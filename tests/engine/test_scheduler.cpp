/*
 * Checks when scheduled callbacks run, counted in frames of a sixtieth of a second. Timers are put
 * on nodes in a running scene, then the fixture moves time on by frames or seconds. The tests
 * cover timers that run once or repeat, steps per frame, their order within a frame, and a stopped
 * frame loop.
 */
#include "support.h"

using namespace engine;

namespace {

using Scheduling = testing_support::Stage;

TEST_F(Scheduling, OnceAfterZeroRunsOnTheNextFrameOnly) {
    Node* n = add(scene);
    int runs = 0;
    n->scheduleOnce([&] { ++runs; }, 0, "k");
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(n->isScheduled("k"));
}

TEST_F(Scheduling, OnceAfterTRunsOnTheFrameThatReachesT) {
    Node* n = add(scene);
    unsigned long at = 0;
    n->scheduleOnce([&] { at = Director::instance().frames(); }, 5, "k");
    seconds(6);
    // Five seconds at 60 frames a second is frame 300. Running for six seconds leaves room to
    // notice a late call.
    EXPECT_EQ(at, 300u);
}

TEST_F(Scheduling, SchedulingAKeyAgainRestartsIt) {
    Node* n = add(scene);
    int runs = 0;
    n->scheduleOnce([&] { ++runs; }, 1, "enable");
    seconds(0.5);
    n->scheduleOnce([&] { runs += 10; }, 1, "enable");
    // Now 1.25 seconds in, past the first deadline of 1 but short of the new one at 1.5. The final
    // 10, not 11, shows that the first callback was replaced.
    seconds(0.75);
    EXPECT_EQ(runs, 0);
    seconds(0.25);
    EXPECT_EQ(runs, 10);
}

TEST_F(Scheduling, RepeatingAndCancelled) {
    Node* n = add(scene);
    int ticks = 0;
    n->schedule([&] { ++ticks; }, 5, "cloud");
    seconds(15);
    EXPECT_EQ(ticks, 3);
    n->unschedule("cloud");
    seconds(10);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Scheduling, ACallbackThatSchedulesAtZeroWaitsForTheNextFrame) {
    Node* n = add(scene);
    std::vector<unsigned long> frameOf;
    n->scheduleOnce(
        [&] {
            frameOf.push_back(Director::instance().frames());
            n->scheduleOnce([&] { frameOf.push_back(Director::instance().frames()); }, 0, "b");
        },
        0, "a");
    // One scheduled from an action call-back, within the frame, also waits.
    n->runAction(CallFunc([&] {
        n->scheduleOnce([&] { frameOf.push_back(100 + Director::instance().frames()); }, 0, "c");
    }));
    frames(3);
    // Timer a runs in frame 1, and both b and c wait for frame 2. The added 100 marks c, which
    // comes before b because the action scheduled it before a ran.
    EXPECT_EQ(frameOf, (std::vector<unsigned long>{1, 102, 2}));
}

TEST_F(Scheduling, PerFrameStepGetsTheFrameTime) {
    struct Stepper : Node {
        float total = 0;
        int calls = 0;
        void update(float dt) override {
            total += dt;
            ++calls;
        }
    };
    auto* s = add<Stepper>(scene);
    s->scheduleUpdate();
    frames(60);
    EXPECT_EQ(s->calls, 60);
    EXPECT_NEAR(s->total, 1.0f, 1e-4);
}

TEST_F(Scheduling, PerFrameStepsRunBeforeTheOneShotTimersOfTheSameFrame) {
    struct Stepper : Node {
        std::vector<std::string>* log = nullptr;
        const char* name = "";
        void update(float) override { log->push_back(name); }
    };
    std::vector<std::string> log;
    const auto stepper = [&](const char* name) {
        auto* s = add<Stepper>(scene);
        s->log = &log;
        s->name = name;
        s->scheduleUpdate();
    };
    Node* n = add(scene);
    // Each timer is scheduled ahead of a step that still runs before it; among themselves,
    // each kind keeps the order it was scheduled in.
    n->scheduleOnce([&] { log.push_back("once a"); }, 0, "a");
    stepper("step 1");
    // A delay of one frame falls due in the first frame, just like a delay of zero, so both timers
    // land together.
    n->scheduleOnce([&] { log.push_back("once b"); }, 1.0f / 60, "b");
    stepper("step 2");
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"step 1", "step 2", "once a", "once b", "step 1",
                                             "step 2"}));
}

TEST_F(Scheduling, StoppedFrameLoopStopsGameTime) {
    Node* n = add(scene);
    int runs = 0;
    n->scheduleOnce([&] { ++runs; }, 1, "k");
    Director::instance().stopAnimation();
    seconds(5);
    EXPECT_EQ(runs, 0);
    // No time passes while stopped, so the timer still needs its whole second after the restart.
    EXPECT_EQ(Director::instance().time(), 0);
    Director::instance().startAnimation();
    seconds(1);
    EXPECT_EQ(runs, 1);
}

} // namespace
