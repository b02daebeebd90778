// How every screen is made and how every scene change is done.
#pragma once

#include "engine/events.h"
#include "engine/node.h"

#include <memory>
#include <string>

namespace game {

// A screen's layer with the four touch handlers and the key handler that its listeners call.
class Screen : public engine::Layer {
  public:
    virtual bool onTouchBegan(engine::Touch&) { return true; }
    virtual void onTouchMoved(engine::Touch&) {}
    virtual void onTouchEnded(engine::Touch&) {}
    virtual void onTouchCancelled(engine::Touch&) {}
    virtual void onKeyReleased(engine::Key) {}

  protected:
    // A one-by-one touch listener (scene-graph priority, not swallowing) bound to the handlers.
    void listenToTouches();
    // A key listener bound to onKeyReleased.
    void listenToKeys();
};

// A layer was made; what may follow it is made ready meanwhile (preload.h).
void layerMade(const engine::Node& layer);

// The layer factory: a fresh object (every member at its zero default), set up; nothing when
// the set-up fails.
template <class T> std::unique_ptr<T> createLayer() {
    auto layer = std::make_unique<T>();
    if (!layer->init()) return nullptr;
    layerMade(*layer);
    return layer;
}

// The scene factory: a new scene holding one new layer of the class.
template <class T> std::unique_ptr<engine::Scene> createSceneWith() {
    auto scene = std::make_unique<engine::Scene>();
    if (auto layer = createLayer<T>()) scene->addChild(std::move(layer));
    return scene;
}

// The running scene's screen: its first child that is one of the game's classes; null when
// there is none.
engine::Node* runningScreen();
// Its class name; empty when there is none.
std::string runningScreenName();

// Every change of scene after the first: the new scene's vertical scale is the stored
// "adScaleRatio" at this moment, then it replaces the running one after the frame.
void replaceRunningScene(std::unique_ptr<engine::Scene> scene);

} // namespace game
