// The bathroom's toilet panel: insects tapped away, cleaner poured, the bowl scrubbed.
#pragma once

#include "game/levels/panel.h"

#include <memory>

// Holds what the three phases of the toilet panel share: the insects, the stains, two tools with
// their homes, and the layer of cleaner. The sprite pointers are null until init fills them and
// has the private setPhases give them to the steps.
class ToiletPopup : public levels::Panel {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "ToiletPopup"; }
    bool init() override;

    void TVDisplayScreen() { displayScreen(); }
    void TVDisplayIndication() { displayIndication(); }
    void TVToolTouchEnd() { toolTouchEnd(); }
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kInsects = 5;
    static constexpr int kStains = 3;
    static constexpr engine::Vec2 kInsectPoints[kInsects] = {
        {463, 474}, {425, 362}, {461, 212}, {620, 216}, {654, 413}};
    static constexpr engine::Vec2 kStainPoints[kStains] = {{559, 330}, {442, 333}, {682, 312}};

    // Index 0 is the cleaner's home and 1 the scrubber's; the tools are placed there and their
    // hints glide from there.
    engine::Vec2 toiletToolHomes[2] = {{980, 49}, {925, 345}};
    engine::Sprite* cleanerTool = nullptr;
    engine::Sprite* scrubTool = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* insects[kInsects] = {};
    engine::Sprite* toiletDirt[kStains] = {};
    engine::Sprite* cleanerLayer = nullptr;

  private:
    void setPhases();
};
