#include "game/shell/screen.h"

#include "engine/director.h"

namespace game {

void Screen::listenToTouches() {
    engine::TouchListener l;
    l.began = [this](engine::Touch& t) { return onTouchBegan(t); };
    l.moved = [this](engine::Touch& t) { onTouchMoved(t); };
    l.ended = [this](engine::Touch& t) { onTouchEnded(t); };
    l.cancelled = [this](engine::Touch& t) { onTouchCancelled(t); };
    engine::Director::instance().events().addTouchListener(this, std::move(l));
}

void Screen::listenToKeys() {
    engine::Director::instance().events().addKeyListener(
        this, [this](engine::Key k) { onKeyReleased(k); });
}

void replaceRunningScene(std::unique_ptr<engine::Scene> scene) {
    if (!scene) return;
    engine::Director& d = engine::Director::instance();
    scene->setScaleY(d.settings().getFloat("adScaleRatio", 0.0f));
    d.replaceScene(std::move(scene));
}

} // namespace game
