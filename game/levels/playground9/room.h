// Level 9, the playground: litter into the bin, puddles mopped, then six tools taken one by one
// from the panel at the left edge: the pipe mended, the long grass mown, a leaf blown down from
// the swings, the grass figure trimmed, the spring rider oiled and the last leaves swept.
#pragma once

#include "engine/particles.h"
#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

class PlaygroundClean : public levels::Room<PlaygroundClean> {
  public:
    const char* className() const override { return "PlaygroundClean"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void PGVDisplayScreen() { displayScreen(); }
    void PGVDisplayIndication() { displayIndication(); }
    void PGVToolTouchEnd() { toolTouchEnd(); }
    void PGVHoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kLitter = 14;
    static constexpr int kLeaves = 5;
    static constexpr int kGrass = 4;
    static constexpr int kPuddles = 3;
    static constexpr int kTools = 6;
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {
        {51, 125},  {180, 139}, {94, 236},  {460, 136}, {309, 132}, {576, 307},  {383, 116},
        {959, 380}, {911, 233}, {352, 320}, {953, 61},  {873, 103}, {1004, 181}, {49, 292}};
    static constexpr engine::Vec2 kLeafPoints[kLeaves] = {
        {357, 66}, {478, 232}, {567, 576}, {883, 346}, {646, 116}};
    static constexpr engine::Vec2 kGrassPoints[kGrass] = {
        {128, 266}, {280, 249}, {605, 182}, {750, 211}};
    static constexpr engine::Vec2 kWaterDirtPoints[kPuddles] = {{527, 76}, {721, 134}, {142, 189}};
    // Where a tool is set while its animation plays, and where the leaf from the swings lands.
    static constexpr engine::Vec2 kWrenchAt{632, 183};
    static constexpr engine::Vec2 kBlowerAt{333, 707};
    static constexpr engine::Vec2 kShearsAt{332, 147};
    static constexpr engine::Vec2 kOilCanAt{716, 160};
    static constexpr engine::Vec2 kLeafLands{653, 267};

    engine::Sprite* litter[kLitter] = {};
    engine::Sprite* leaves[kLeaves] = {};
    engine::Sprite* grassPatches[kGrass] = {};
    engine::Sprite* waterDirt[kPuddles] = {};
    engine::Vec2 grassManPoint{437, 220};
    engine::Sprite* grassMan = nullptr;
    engine::Vec2 pipePoint{730, 344};
    engine::Sprite* pipe = nullptr;
    engine::Vec2 dirtyToolPoint{899, 193};
    engine::Sprite* dirtyTool = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Vec2 panelSlot;
    engine::Sprite* panelTools[kTools] = {};
    engine::Sprite* useTools[kTools] = {};
    engine::ParticleSystem* smokeEmitter = nullptr;
    engine::ParticleSystem* oilEmitter = nullptr;
    engine::Vec2 wiperHome{786, 266};
    engine::Sprite* wiper = nullptr;
    levels::Dustbin bin;

  private:
    void setPhases() override;
    // Panel tool k (from 0): its icon at the slot, the tool itself under the finger, flown back
    // to the slot when let go.
    levels::Carry panelTool(int k) const;
};
