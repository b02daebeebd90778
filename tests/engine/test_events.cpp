#include "support.h"

#include <string>
#include <vector>

using namespace engine;
using Phase = EventDispatcher::Phase;

namespace {

class Events : public testing_support::Stage {
  protected:
    // A listener on `owner` that logs "name:phase" and claims when `claims`.
    void listen(Node* owner, const std::string& name, bool claims) {
        TouchListener l;
        l.began = [=, this](Touch&) {
            log.push_back(name + ":began");
            return claims;
        };
        l.moved = [=, this](Touch&) { log.push_back(name + ":moved"); };
        l.ended = [=, this](Touch&) { log.push_back(name + ":ended"); };
        l.cancelled = [=, this](Touch&) { log.push_back(name + ":cancelled"); };
        events().addTouchListener(owner, l);
    }
    static EventDispatcher& events() { return Director::instance().events(); }
    static void touch(Phase p) { events().dispatchTouch(p, 0, {10, 10}); }
    std::vector<std::string> log;
};

TEST_F(Events, FrontMostIsAskedFirstAndOnlyClaimersHearTheRest) {
    Node* room = add(scene, 0);
    Node* panel = add(scene, 100);
    Node* story = add(scene, 101);
    Node* below = add(room, -1); // drawn before its parent
    listen(room, "room", true);
    listen(panel, "panel", true);
    listen(story, "story", false);
    listen(below, "below", true);
    touch(Phase::Began);
    touch(Phase::Moved);
    touch(Phase::Ended);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "story:began", "panel:began", "room:began", "below:began", "panel:moved",
                       "room:moved", "below:moved", "panel:ended", "room:ended", "below:ended"}));
}

TEST_F(Events, WhileSwitchedOffEverythingIsDropped) {
    Node* n = add(scene);
    listen(n, "n", true);
    touch(Phase::Began);
    events().setEnabled(false);
    touch(Phase::Moved);
    touch(Phase::Ended);
    events().dispatchKeyReleased(Key::Back);
    events().setEnabled(true);
    touch(Phase::Moved); // the touch is still held
    EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:moved"}));
}

// The switch drops what the listeners would hear, not what the fingers do.
TEST_F(Events, AFingerLiftedOrPutDownWhileSwitchedOffIsStillKnownUpOrDown) {
    Node* n = add(scene);
    listen(n, "n", true);
    EXPECT_FALSE(events().fingerDown());
    touch(Phase::Began);
    EXPECT_TRUE(events().fingerDown());
    events().setEnabled(false);
    touch(Phase::Ended);
    EXPECT_FALSE(events().fingerDown()) << "a lift nobody heard";
    touch(Phase::Began);
    touch(Phase::Moved);
    EXPECT_TRUE(events().fingerDown());
    touch(Phase::Cancelled);
    EXPECT_FALSE(events().fingerDown());
    events().setEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"n:began"}));
    // Two fingers: down while either is.
    events().dispatchTouch(Phase::Began, 1, {5, 5});
    events().dispatchTouch(Phase::Began, 2, {6, 6});
    events().dispatchTouch(Phase::Ended, 1, {5, 5});
    EXPECT_TRUE(events().fingerDown());
    events().dispatchTouch(Phase::Ended, 2, {6, 6});
    EXPECT_FALSE(events().fingerDown());
}

TEST_F(Events, ListenersOffTheStageHearNothing) {
    auto loose = std::make_unique<Node>();
    listen(loose.get(), "loose", true);
    touch(Phase::Began);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, AListenerAddedDuringATouchHearsTheNextOne) {
    Node* n = add(scene);
    TouchListener l;
    l.began = [&](Touch&) {
        listen(n, "late", true);
        log.push_back("first");
        return true;
    };
    events().addTouchListener(n, l);
    touch(Phase::Began);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(Events, BackKeyReachesKeyListeners) {
    Node* n = add(scene);
    int backs = 0;
    events().addKeyListener(n, [&](Key k) { backs += k == Key::Back; });
    events().dispatchKeyReleased(Key::Back);
    events().dispatchKeyReleased(Key::Other);
    EXPECT_EQ(backs, 1);
}

TEST_F(Events, ExactFitMapsWindowCornersToDesignCorners) {
    struct Case {
        Size window;
    } cases[] = {{{1024, 768}}, {{1920, 1080}}, {{600, 1000}}};
    for (const Case& c : cases) {
        Director::instance().setOpenGLView(std::make_unique<View>("t"));
        Director::instance().openGLView()->setFrameSize(c.window);
        const Director& d = Director::instance();
        EXPECT_EQ(d.windowToDesign({0, 0}), Vec2(0, 768));
        EXPECT_EQ(d.windowToDesign({c.window.width, c.window.height}), Vec2(1024, 0));
        EXPECT_EQ(d.designToWindow({1024, 768}), Vec2(c.window.width, 0));
    }
}

} // namespace

namespace {

// A modal node: only it and what is under it hear touches and keys; a touch claimed before it
// came up still ends where it began; removing the node ends it.
TEST_F(Events, AModalNodeIsAllThatHearsUntilItGoes) {
    Node* below = add(scene, 1);
    Node* gate = add(scene, 2);
    Node* key = add(gate);
    listen(below, "below", true);
    listen(key, "key", true);
    int belowKeys = 0;
    events().addKeyListener(below, [&](Key) { ++belowKeys; });

    touch(Phase::Began); // claimed by both before the gate is modal
    events().setModal(gate);
    touch(Phase::Ended);
    EXPECT_EQ(log,
              (std::vector<std::string>{"key:began", "below:began", "key:ended", "below:ended"}));
    log.clear();
    touch(Phase::Began);
    touch(Phase::Ended);
    events().dispatchKeyReleased(Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"key:began", "key:ended"}));
    EXPECT_EQ(belowKeys, 0);

    log.clear();
    gate->removeFromParent();
    Director::instance().collectGarbage();
    EXPECT_EQ(events().modal(), nullptr);
    touch(Phase::Began);
    events().dispatchKeyReleased(Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"below:began"}));
    EXPECT_EQ(belowKeys, 1);
}

} // namespace
