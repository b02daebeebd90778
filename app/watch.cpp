/*
 * Judges the game from outside by polling the director: whether touch input is enabled and whether
 * the platform has been asked to exit. Each input is bracketed by beforeInput and afterInput, so
 * an exit can be tied to the touch that caused it, while afterFrame catches what happens between
 * inputs. Until start is called the checks do nothing, and only the first fault is kept.
 */
#include "app/watch.h"

#include "engine/director.h"
#include "engine/events.h"
#include "game/menus/main_screen.h"
#include "game/shell/screen.h"

#include <cmath>
#include <cstdio>

namespace app {

using engine::Director;

namespace {

// Main menu's exit popup is up and `p` is on its Yes (with a point to spare for rounding: the
// menu tests the point in its own space).
bool onExitYes(engine::Vec2 p) {
    const engine::Scene* s = Director::instance().runningScene();
    if (!s) return false;
    for (const engine::Node* c : s->children()) {
        const auto* menu = dynamic_cast<const Main_screen*>(c);
        if (!menu || !menu->exitShown || !menu->exitYes) continue;
        const engine::Rect box = menu->exitYes->worldBoundingBox();
        return p.x >= box.origin.x - 1 && p.x <= box.origin.x + box.size.width + 1 &&
               p.y >= box.origin.y - 1 && p.y <= box.origin.y + box.size.height + 1;
    }
    return false;
}

std::string seconds(double t) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3f", t);
    return s;
}

} // namespace

// An exit already requested is marked as seen and so not reported. Input that is already off
// counts from this moment.
void Watch::start() {
    if (on_) return;
    on_ = true;
    offSeen_ = false;
    exitSeen_ = Director::instance().platform().exitRequested();
    noteInput();
}

const char* Watch::name(Fault f) {
    switch (f) {
    case Fault::None:
        return "";
    case Fault::InputOff:
        return "touch input off for more than 3 s";
    case Fault::Exit:
        return "the process ended other than by the main menu's exit popup";
    }
    return "";
}

// Later faults are dropped, since they may only follow from the first.
void Watch::raise(Fault f, const std::string& detail) {
    if (fault_ != Fault::None) return;
    fault_ = f;
    faultTime_ = Director::instance().time();
    description_ = std::string(name(f)) + " (" + detail + ")";
}

// The first exit request seen is judged once. It passes only during a touch that began on Yes, and
// only with status 0.
void Watch::checkExit() {
    engine::Platform& p = Director::instance().platform();
    if (!on_ || exitSeen_ || !p.exitRequested()) return;
    exitSeen_ = true;
    if (exitAsked_ && p.exitStatus() == 0) return;
    raise(Fault::Exit, "status " + std::to_string(p.exitStatus()) +
                           " at t=" + seconds(Director::instance().time()) + " on " +
                           game::runningScreenName());
}

// Must run before the touch is delivered, because handling it may change the menu that onExitYes
// looks at.
void Watch::beforeInput(int phase, engine::Vec2 point) {
    exitAsked_ =
        on_ && phase == static_cast<int>(engine::EventDispatcher::Phase::Began) && onExitYes(point);
}

// The exit check has to come before exitAsked_ is cleared, or a proper exit through Yes would be
// raised as a fault.
void Watch::afterInput() {
    checkExit();
    exitAsked_ = false;
    noteInput();
}

// noteInput runs before the time test so that input switched back on ends the hold first. Off
// since t=2, a frame at t=5 passes and one at t=5.017 raises; the 1e-9 absorbs rounding in the
// summed frame times.
void Watch::afterFrame() {
    checkExit();
    noteInput();
    Director& d = Director::instance();
    // Seen at the ends of frames and after inputs: a hold of exactly 3 s passes.
    if (offSeen_ && d.time() - offSince_ > kLongestHold + 1e-9)
        raise(Fault::InputOff,
              "off from t=" + seconds(offSince_) + " on " + game::runningScreenName());
}

void Watch::noteInput() {
    if (!on_) return;
    Director& d = Director::instance();
    if (d.events().isEnabled()) {
        offSeen_ = false;
    } else if (!offSeen_) {
        // Only the change from on to off sets the start time; later calls leave it, so the hold
        // keeps growing.
        offSeen_ = true;
        offSince_ = d.time();
    }
}

} // namespace app
