// The living room's lamp panel: five loose parts of the lamp on the chain dragged onto their
// outlines.
#pragma once

#include "game/levels/living4/close_ups.h"

#include <memory>

class LivingRoomCleaningView3_WinchainPopup : public LivingRoomPanel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "LivingRoomCleaningView3_WinchainPopup"; }
    bool init() override;
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kParts = 5;
    static constexpr engine::Vec2 kHomes[kParts] = {
        {182, 527}, {143, 469}, {138, 344}, {130, 219}, {180, 183}};
    static constexpr engine::Vec2 kTargets[kParts] = {
        {679, 376}, {683, 326}, {576, 312}, {462, 316}, {490, 385}};

    int pickedPart = 0;
    engine::Sprite* lampSprite = nullptr;
    engine::Sprite* partShadows[20] = {};
    engine::Sprite* parts[20] = {};
};
