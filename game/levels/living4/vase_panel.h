// The living room's vase panel, in two stages: four shards onto their outlines, then, a second
// after the last, the whole pot with four flower pieces to put on it the same way.
#pragma once

#include "game/levels/living4/close_ups.h"

#include <memory>

class LivingRoomCleaningView3_PortPopup : public LivingRoomPanel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "LivingRoomCleaningView3_PortPopup"; }
    bool init() override;
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kPieces = 4;
    static constexpr engine::Vec2 kPotTargets[kPieces] = {
        {668, 330}, {569.02f, 326.1f}, {622, 457}, {622, 513}};
    static constexpr engine::Vec2 kPotHomes[kPieces] = {
        {132, 265}, {191, 385}, {119, 462}, {176, 528}};
    static constexpr engine::Vec2 kFlowerTargets[kPieces] = {
        {581, 513}, {497, 494}, {591, 453}, {542, 428}};
    static constexpr engine::Vec2 kFlowerHomes[kPieces] = {
        {164, 299}, {155, 511}, {162, 186}, {160, 408}};

    int pickedPotPart = 0;
    int pickedFlowerPart = 0;
    engine::Sprite* potShadows[10] = {};
    engine::Sprite* potParts[10] = {};
    engine::Sprite* flowerPot = nullptr;
    engine::Sprite* flowerShadows[10] = {};
    engine::Sprite* flowerParts[10] = {};
};
