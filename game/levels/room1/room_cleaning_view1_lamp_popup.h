// Level 1's lamp panel: two cut wires, each joined by a drag from one of its ends to the other.
#pragma once

#include "engine/particles.h"
#include "game/levels/touch_layer.h"

#include <memory>

class RoomCleaningView1_LampPopup : public levels::TouchLayer {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "RoomCleaningView1_LampPopup"; }
    bool init() override;
    // The panel never holds touches off; kept so every panel has the same shape.
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    // End sprites keep their state in their opacity.
    static constexpr unsigned char kFree = 0;
    static constexpr unsigned char kStart = 1;
    static constexpr unsigned char kJoined = 2;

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

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    engine::ParticleSystem* trail(int wire) const { return wire == 1 ? pinkEmitter : blueEmitter; }
};
