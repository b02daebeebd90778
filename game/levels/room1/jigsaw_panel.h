// Level 1's picture-frame panel: nine pieces dragged onto their places in a 3 x 3 picture.
#pragma once

#include "game/levels/panel.h"

#include <memory>

class RoomCleaningView1_Jigsaw : public levels::Panel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "RoomCleaningView1_Jigsaw"; }
    bool init() override;
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kPieces = 9;
    static constexpr engine::Vec2 kTargets[kPieces] = {{311, 475}, {521, 500}, {729, 479},
                                                       {342, 358}, {521, 358}, {696, 358},
                                                       {311, 239}, {519, 217}, {728, 238}};
    static constexpr engine::Vec2 kHomes[kPieces] = {{97, 546}, {141, 69}, {945, 501},
                                                     {391, 63}, {98, 379}, {614, 62},
                                                     {99, 209}, {876, 66}, {942, 301}};
    // The opacity of a placed copy while its piece is held.
    static constexpr unsigned char kGuide = 100;
    static constexpr float kLooseScale = 0.78f;

    engine::Sprite* backdrop = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* pieces[20] = {};
    engine::Sprite* placedPieces[20] = {};
    int pickedPiece = 0;
};
