// Level 6, second scene: each washed plate slides in from the rack and is rubbed dry with the
// towel, then shrinks away to the stand; Next leads to the decorating.
#pragma once

#include "game/levels/cleaning_room.h"

class WashBasin_Part2 : public levels::Room<WashBasin_Part2> {
  public:
    const char* className() const override { return "WashBasin_Part2"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void WS2DisplayScreen() { displayScreen(); }
    void WS2DisplayIndication() { displayIndication(); }
    void WS2ToolTouchEnd() { toolTouchEnd(); }
    void HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr engine::Vec2 kSidePlatePoints[2] = {{114, 509}, {110, 281}};
    static constexpr engine::Vec2 kFinalPoints[2] = {{918, 346}, {918, 116}};

    engine::Sprite* nextButton = nullptr;
    engine::Sprite* sidePlates[2] = {};
    engine::Vec2 centrePoint{537, 311};
    engine::Sprite* wetPlates[2] = {};
    engine::Sprite* dryPlates[2] = {};
    engine::Vec2 towelHome{112, 505};
    engine::Sprite* towel = nullptr;

  private:
    void setPhases() override;
};
