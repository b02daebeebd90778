// The bathroom's pipe panel: five loose pipe pieces from the tray onto their outlines.
#pragma once

#include "game/levels/panel.h"

#include <memory>

// Keeps the five pieces, their outlines and the two index-matched point tables that the puzzle
// step works from; the sprite pointers are null until init fills them.
class PipePopup : public levels::Panel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "PipePopup"; }
    bool init() override;
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kParts = 5;
    static constexpr engine::Vec2 kHomes[kParts] = {
        {152, 202}, {167, 314}, {193, 413}, {135, 477}, {178, 537}};
    static constexpr engine::Vec2 kTargets[kParts] = {
        {534, 340}, {342, 373}, {831, 455}, {613, 475}, {724, 216}};

    engine::Sprite* backdrop = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* sidePanel = nullptr;
    // The puzzle step is given this field's address, so it must live as long as that step.
    int pickedPart = 0;
    engine::Sprite* partShadows[kParts] = {};
    engine::Sprite* parts[kParts] = {};
};
