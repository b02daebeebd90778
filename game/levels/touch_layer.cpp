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
    engine::TouchListener l;
    l.began = [this](engine::Touch& t) {
        store(t);
        if (!isLevelPopupEnable) touchBegan();
        return true;
    };
    l.moved = [this](engine::Touch& t) {
        store(t);
        if (!isLevelPopupEnable) touchMoved();
    };
    l.ended = l.cancelled = [this](engine::Touch& t) {
        store(t);
        if (!isLevelPopupEnable) touchEnded();
    };
    Director::instance().events().addTouchListener(this, std::move(l));
    EnableTouch();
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
