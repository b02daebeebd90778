// Level 1's lamp panel: two cut wires, each joined by a drag from one of its ends to the other.
#pragma once

#include "engine/particles.h"
#include "game/levels/panel.h"

#include <memory>

class RoomCleaningView1_LampPopup : public levels::Panel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "RoomCleaningView1_LampPopup"; }
    bool init() override;
    // The panel never holds touches off; kept so every panel has the same shape.
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    int pickedWire = 0;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* leftWires[10] = {};
    engine::Sprite* rightWires[10] = {};
    engine::Sprite* fullWires[10] = {};
    engine::Sprite* leftEnds[10] = {};
    engine::Sprite* rightEnds[10] = {};
    engine::ParticleSystem* blueEmitter = nullptr;
    engine::ParticleSystem* pinkEmitter = nullptr;
};
