/*
 * Checks who hears touches and keys, in which order, and how window points map to design points.
 * Most tests hang listeners on nodes, feed touch phases straight into the Director's dispatcher
 * and compare the fixture's log with the exact list expected, so a call too many fails as surely
 * as a missing one. What a listener's began returns decides whether it hears the later phases of
 * that touch. The node tree sets the order of asking, and switching input off or making a node
 * modal narrows who is reached.
 */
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
        // Name and claims are copied into each lambda, so every listener keeps its own after
        // listen returns; the log is reached through this and shared by them all.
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
    // The id is the same for every phase, which is what ties a move or a lift to the press before
    // it.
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
    // The order is that of drawing, reversed: 101, 100, 0, then the child drawn behind its parent.
    // A claim does not stop the asking, so room and below still hear the press after panel has
    // claimed it; story refuses and hears nothing more.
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
    events().dispatchKeyReleased(Key::Back);
    events().setEnabled(true);
    touch(Phase::Moved); // the touch is still held
    // There is one moved entry, not two: the move sent while input was off is lost, not kept for
    // later.
    EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:moved"}));
}

// Whatever came before, the listeners that held a touch hear it end or cancelled before the
// next press with its id begins, so no listener carries an old touch into a new one.
TEST_F(Events, EveryHeldTouchIsOverForItsListenersBeforeTheNextPress) {
    enum Op { Down, Move, Up, Cancel, Off, On };
    struct Step {
        Op op;
        // Steps that leave out the id use finger 0, so {Down} is the same as {Down, 0}.
        int id = 0;
    };
    // A lift or cancel sent while input is off reaches the holder as cancelled, never as ended,
    // while a move sent then is simply lost. A press made while off has no holder, so its later
    // move and lift are silent even with input back on. A repeated press with a held id first
    // cancels the old touch, whereas another id starts a touch of its own.
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> heard;
    } cases[] = {
        {"lifted while input is off",
         {{Down}, {Off}, {Up}, {On}, {Down}, {Move}, {Up}},
         {"n:began", "n:cancelled", "n:began", "n:moved", "n:ended"}},
        {"cancelled while input is off",
         {{Down}, {Off}, {Cancel}, {On}, {Down}, {Move}},
         {"n:began", "n:cancelled", "n:began", "n:moved"}},
        {"lifted, then a move once input is back",
         {{Down}, {Off}, {Up}, {On}, {Move}},
         {"n:began", "n:cancelled"}},
        {"lifted and pressed again while off: the new press is not heard",
         {{Down}, {Off}, {Up}, {Down}, {On}, {Move}, {Up}},
         {"n:began", "n:cancelled"}},
        {"held through the time off: it carries on",
         {{Down}, {Off}, {Move}, {On}, {Move}, {Up}},
         {"n:began", "n:moved", "n:ended"}},
        {"a second press with the same id",
         {{Down}, {Move}, {Down}, {Move}, {Up}},
         {"n:began", "n:moved", "n:cancelled", "n:began", "n:moved", "n:ended"}},
        {"a second press with another id: two fingers",
         {{Down, 0}, {Down, 1}, {Up, 1}, {Up, 0}},
         {"n:began", "n:began", "n:ended", "n:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The nodes of earlier cases stay in the scene, so their listeners must go or they would
        // write into this case's log. A case may also end with the finger still down, as the
        // second one does.
        events().clear();
        log.clear();
        Node* n = add(scene);
        listen(n, "n", true);
        for (const Step& step : c.steps) {
            // Fingers are set apart by their id: finger 0 is at x 10, finger 1 at x 11.
            const Vec2 at{10.0f + static_cast<float>(step.id), 10};
            switch (step.op) {
            case Down:
                events().dispatchTouch(Phase::Began, step.id, at);
                break;
            case Move:
                events().dispatchTouch(Phase::Moved, step.id, at);
                break;
            case Up:
                events().dispatchTouch(Phase::Ended, step.id, at);
                break;
            case Cancel:
                events().dispatchTouch(Phase::Cancelled, step.id, at);
                break;
            case Off:
                events().setEnabled(false);
                break;
            case On:
                events().setEnabled(true);
                break;
            }
        }
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(Events, ListenersOffTheStageHearNothing) {
    // This node has a listener but no parent, so it is not part of the running scene; registering
    // alone is not enough to be asked.
    auto loose = std::make_unique<Node>();
    listen(loose.get(), "loose", true);
    touch(Phase::Began);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, AListenerAddedDuringATouchHearsTheNextOne) {
    Node* n = add(scene);
    TouchListener l;
    // The new listener is added while the dispatcher is in the middle of a press. It would log
    // late:began if it were asked about that same press, so the log must hold the first entry
    // alone.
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
    // The lambda does the sorting itself, so releasing another key adds nothing to the count.
    events().addKeyListener(n, [&](Key k) { backs += k == Key::Back; });
    events().dispatchKeyReleased(Key::Back);
    events().dispatchKeyReleased(Key::Other);
    EXPECT_EQ(backs, 1);
}

TEST_F(Events, ExactFitMapsWindowCornersToDesignCorners) {
    struct Case {
        // One window with the design's own shape, one wider and one taller, so that each axis has
        // to be scaled by itself for the corners to meet.
        Size window;
    } cases[] = {{{1024, 768}}, {{1920, 1080}}, {{600, 1000}}};
    for (const Case& c : cases) {
        Director::instance().setOpenGLView(std::make_unique<View>("t"));
        Director::instance().openGLView()->setFrameSize(c.window);
        const Director& d = Director::instance();
        // Window y runs down from the top and design y up from the bottom, so the window's origin
        // is the design's top-left corner, (0, 768).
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
    // A node under the gate, not a keyboard key; key releases are counted in belowKeys.
    Node* key = add(gate);
    listen(below, "below", true);
    listen(key, "key", true);
    int belowKeys = 0;
    events().addKeyListener(below, [&](Key) { ++belowKeys; });

    touch(Phase::Began); // claimed by both before the gate is modal
    // Going modal does not take a held touch away: below has claimed this one and still hears its
    // end, though it lies outside the gate.
    events().setModal(gate);
    touch(Phase::Ended);
    EXPECT_EQ(log,
              (std::vector<std::string>{"key:began", "below:began", "key:ended", "below:ended"}));
    log.clear();
    // A fresh press, with the gate already modal: below is neither asked about the touch nor told
    // of the back key.
    touch(Phase::Began);
    touch(Phase::Ended);
    events().dispatchKeyReleased(Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"key:began", "key:ended"}));
    EXPECT_EQ(belowKeys, 0);

    log.clear();
    gate->removeFromParent();
    // The modal node is checked only after the removed nodes have been collected. From here on
    // gate and key may dangle, so only below is used.
    Director::instance().collectGarbage();
    EXPECT_EQ(events().modal(), nullptr);
    touch(Phase::Began);
    events().dispatchKeyReleased(Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"below:began"}));
    EXPECT_EQ(belowKeys, 1);
}

} // namespace
