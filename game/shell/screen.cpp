/*
 * Ties a screen's virtual handlers to the director's events, finds the screen in the running scene
 * and swaps scenes.
 */
#include "game/shell/screen.h"

#include "engine/director.h"
#include "game/shell/preload.h"

namespace game {

void Screen::listenToTouches() {
    engine::TouchListener l;
    // Each lambda calls a virtual handler through this, so a subclass's override is the one that
    // runs.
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

void layerMade(const engine::Node& layer) {
    screenMade(layer.className());
}

engine::Node* runningScreen() {
    const engine::Scene* s = engine::Director::instance().runningScene();
    if (!s) return nullptr;
    // An empty class name marks a child that is not a screen, so it is passed over.
    for (engine::Node* c : s->children())
        if (*c->className()) return c;
    return nullptr;
}

std::string runningScreenName() {
    const engine::Node* n = runningScreen();
    return n ? n->className() : "";
}

void replaceRunningScene(std::unique_ptr<engine::Scene> scene) {
    if (!scene) return;
    engine::Director& d = engine::Director::instance();
    // Set before the move below, which leaves this pointer empty. The ratio falls back to 0 when
    // the key is not stored.
    scene->setScaleY(d.settings().getFloat("adScaleRatio", 0.0f));
    d.replaceScene(std::move(scene));
}

} // namespace game
