// The bathroom's wall panel: five wall pieces back into the wall, then plaster rubbed over it.
#pragma once

#include "engine/canvas.h"
#include "game/levels/panel.h"

#include <memory>
#include <vector>

// Holds what the puzzle and the plastering share: the wall pieces with their index-matched homes
// and targets, the canvas with its checkpoints, and the plaster tool. init fills the pointers and
// registers both phases itself, and until then they are null.
class WallDamagePopup : public levels::Panel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<WallDamagePopup> create();
    const char* className() const override { return "WallDamagePopup"; }
    bool init() override;
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kPieces = 5;
    static constexpr int kCheckpoints = 15;
    static constexpr engine::Vec2 kHomes[kPieces] = {
        {149, 159}, {799, 229}, {866, 81}, {507, 116}, {258, 71}};
    static constexpr engine::Vec2 kTargets[kPieces] = {
        {327, 314}, {273, 386}, {376, 493}, {636, 546}, {597, 439}};
    // The order counts for the hint, which leads the hand to the first of these points whose
    // checkpoint is not yet hidden.
    static constexpr engine::Vec2 kCheckpointPoints[kCheckpoints] = {
        {368, 309}, {266, 342}, {284, 421}, {330, 500}, {441, 541},
        {534, 556}, {629, 575}, {708, 529}, {654, 446}, {519, 441},
        {573, 411}, {623, 422}, {377, 529}, {294, 463}, {308, 305}};

    engine::Canvas* wallCanvas = nullptr;
    // Owned by the panel and lent to the plaster step by address.
    std::vector<std::unique_ptr<engine::Sprite>> stampSprites;
    engine::Sprite* checkpoints[kCheckpoints] = {};
    engine::Sprite* probeBrush = nullptr;
    engine::Sprite* plaster = nullptr;
    engine::Vec2 plasterToolHome{215, 205};
    engine::Sprite* plasterTool = nullptr;
    int pickedPiece = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* pieces[kPieces] = {};
};
