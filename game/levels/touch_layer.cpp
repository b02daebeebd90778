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

bool TouchLayer::onTouchBegan(engine::Touch& t) {
    store(t);
    if (!isLevelPopupEnable) touchBegan();
    return true;
}

void TouchLayer::onTouchMoved(engine::Touch& t) {
    store(t);
    if (!isLevelPopupEnable) touchMoved();
}

void TouchLayer::onTouchEnded(engine::Touch& t) {
    store(t);
    if (!isLevelPopupEnable) touchEnded();
}

void TouchLayer::onTouchCancelled(engine::Touch& t) {
    onTouchEnded(t);
}

void TouchLayer::EnableTouch() {
    Director::instance().events().setEnabled(true);
}

void TouchLayer::DisableTouch() {
    Director::instance().events().setEnabled(false);
}

void TouchLayer::holdTouchOff(float t) {
    DisableTouch();
    unschedule(kEnableKey);
    scheduleOnce([this] { EnableTouch(); }, t, kEnableKey);
}

void TouchLayer::store(const engine::Touch& t) {
    // The touch arrives in design space with the origin at the lower left.
    touchPoint = convertToNodeSpace(Director::instance().convertToGL(t.locationInView()));
}

bool TouchLayer::touched(const engine::Node* n) const {
    return n && n->boundingBox().containsPoint(touchPoint);
}

bool TouchLayer::touched(const engine::Node* n, unsigned char state) const {
    return touched(n) && n->opacity() == state;
}

} // namespace levels
