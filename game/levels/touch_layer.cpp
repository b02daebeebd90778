#include "game/levels/touch_layer.h"

#include "engine/director.h"
#include "game/shell/globals.h"

namespace levels {

using engine::Director;

namespace {
constexpr const char* kEnableKey = "EnableTouch";
}

void park(engine::Node* n) {
    if (n) n->setPosition(kParked);
}

bool isParked(const engine::Node* n) {
    return n && n->position() == kParked;
}

void TouchLayer::setTouchRegister() {
    listenToTouches();
    EnableTouch();
}

bool TouchLayer::gated() const {
    return isLevelPopupEnable || Director::instance().sceneChangePending();
}

bool TouchLayer::onTouchBegan(engine::Touch& t) {
    store(t, true);
    touching_ = true;
    if (!gated()) touchBegan();
    return true;
}

void TouchLayer::onTouchMoved(engine::Touch& t) {
    store(t, false);
    if (!gated()) touchMoved();
}

void TouchLayer::onTouchEnded(engine::Touch& t) {
    store(t, false);
    touching_ = false;
    if (!gated()) touchEnded();
}

void TouchLayer::onTouchCancelled(engine::Touch& t) {
    // A lift already heard by hearLostLift is not ended twice.
    if (touching_) onTouchEnded(t);
}

void TouchLayer::onExit() {
    // The timer that would switch input back on goes with this layer: switch it on now, so no
    // screen is left deaf by the one before it.
    if (holding_) {
        unschedule(kEnableKey);
        EnableTouch();
    }
    afterHold_.clear();
    game::Screen::onExit();
}

void TouchLayer::EnableTouch() {
    holding_ = false;
    Director::instance().events().setEnabled(true);
}

void TouchLayer::DisableTouch() {
    Director::instance().events().setEnabled(false);
}

void TouchLayer::holdTouchOff(float t) {
    DisableTouch();
    unschedule(kEnableKey);
    holding_ = true;
    scheduleOnce(
        [this] {
            EnableTouch();
            // What waited for the hold may hold touches off again.
            std::vector<std::function<void()>> waiting;
            waiting.swap(afterHold_);
            for (auto& f : waiting)
                f();
        },
        t, kEnableKey);
}

void TouchLayer::afterHold(std::function<void()> f) {
    if (holding_)
        afterHold_.push_back(std::move(f));
    else
        f();
}

void TouchLayer::hearLostLift() {
    if (!touching_ || Director::instance().events().fingerDown()) return;
    touching_ = false;
    if (!gated()) touchEnded();
}

void TouchLayer::store(const engine::Touch& t, bool began) {
    // The touch arrives in design space with the origin at the lower left.
    const engine::Vec2 p = convertToNodeSpace(Director::instance().convertToGL(t.locationInView()));
    previousTouchPoint = began ? p : touchPoint;
    touchPoint = p;
}

bool TouchLayer::touched(const engine::Node* n) const {
    return n && n->boundingBox().containsPoint(touchPoint);
}

bool TouchLayer::touched(const engine::Node* n, unsigned char state) const {
    return touched(n) && n->opacity() == state;
}

} // namespace levels
