// Level 6, first scene: two plates washed at the sink one after the other (into the sink,
// sponged to a full foam, the tap on, rinsed, onto the rack), then Next to the drying.
#pragma once

#include "engine/particles.h"
#include "game/levels/cleaning_room.h"

class WashBasin_Part1 : public levels::Room<WashBasin_Part1> {
  public:
    const char* className() const override { return "WashBasin_Part1"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void WS1DisplayScreen() { displayScreen(); }
    void WS1DisplayIndication() { displayIndication(); }
    void WS1ToolTouchEnd() { toolTouchEnd(); }
    void WS1HoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr engine::Vec2 kDirtyPlateHomes[2] = {{942, 272}, {935, 92}};
    static constexpr engine::Vec2 kRackPoints[2] = {{100, 440}, {100, 260}};
    static constexpr engine::Vec2 kToolHomes[2] = {{150, 40}, {132, 75}};
    static constexpr engine::Vec2 kTapPoint{494, 509};

    engine::Sprite* nextButton = nullptr;
    engine::Sprite* soapBubble = nullptr;
    engine::ParticleSystem* waterParticle = nullptr;
    engine::Sprite* taps[2] = {};
    engine::Sprite* dirtyPlates[2] = {};
    engine::Vec2 sinkPoint{507, 228};
    engine::Sprite* sinkPlates[2] = {};
    engine::Sprite* sinkPlateDirt[2] = {};
    // The sponge and the rinse tool.
    engine::Sprite* tools[2] = {};

  private:
    void setPhases() override;
};
