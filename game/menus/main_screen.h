// The title screen. For now its picture, music and analytics name; the buttons come next.
#pragma once

#include "engine/node.h"

#include <memory>

class Main_screen : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "Main_screen"; }
    bool init() override;

    engine::Sprite* bgSprite = nullptr;
};
