// The splash: one picture for 3 s, then the main menu. It takes no input.
#pragma once

#include "engine/node.h"

#include <memory>

class SplashScene : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "SplashScene"; }
    bool init() override;

    engine::Sprite* bgSprite = nullptr;
};
