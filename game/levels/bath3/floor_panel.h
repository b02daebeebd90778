// The bathroom's floor panel: six broken tiles knocked out, cement spread, six new tiles laid.
#pragma once

#include "engine/canvas.h"
#include "engine/particles.h"
#include "game/levels/panel.h"

#include <memory>
#include <vector>

// Holds what the phases of the floor repair share: fixed points for tiles and checkpoints, and
// pointers to the sprites placed on them. The pointers are null until init fills them, after which
// the private setPhases hands them to the steps. Sprite arrays and point tables are matched by
// index and sized by the same constants.
class FloorPopup : public levels::Panel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<FloorPopup> create();
    const char* className() const override { return "FloorPopup"; }
    bool init() override;

    void FVDisplayScreen() { displayScreen(); }
    void FVDisplayIndication() { displayIndication(); }
    void FVToolTouchEnd() { toolTouchEnd(); }
    void FVHoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kTiles = 6;
    static constexpr int kCheckpoints = 15;
    static constexpr engine::Vec2 kBrokenTilePoints[kTiles] = {{436, 273}, {423, 174}, {405, 83},
                                                               {643, 272}, {641, 177}, {638, 88}};
    // Runs in pairs, left then right, from the highest y down. The index is also the laying order,
    // so {439, 289} is filled first and {696, 106} last.
    static constexpr engine::Vec2 kTileTargets[kTiles] = {{439, 289}, {667, 292}, {417, 208},
                                                          {677, 209}, {389, 103}, {696, 106}};
    static constexpr engine::Vec2 kCheckpointPoints[kCheckpoints] = {
        {394, 307}, {508, 305}, {629, 304}, {737, 246}, {557, 214},
        {393, 209}, {338, 118}, {517, 132}, {756, 144}, {699, 82},
        {656, 175}, {450, 83},  {479, 214}, {567, 272}, {655, 230}};

    engine::Sprite* backdrop = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* brokenTiles[kTiles] = {};
    engine::Vec2 tileStackPoint{125, 172};
    engine::Sprite* newTiles[kTiles] = {};
    engine::Vec2 floorToolHomes[2] = {{181, 341}, {253, 270}};
    engine::Sprite* toolTip = nullptr;
    engine::Sprite* floorTools[2] = {};
    engine::Sprite* cement = nullptr;
    engine::ParticleSystem* dustEmitter = nullptr;
    engine::Canvas* floorCanvas = nullptr;
    // Owned here, unlike the sprites held by plain pointers, and lent by address to the cement
    // step.
    std::vector<std::unique_ptr<engine::Sprite>> stampSprites;
    engine::Sprite* checkpoints[kCheckpoints] = {};
    engine::Sprite* probeBrush = nullptr;

  private:
    void setPhases();
};
