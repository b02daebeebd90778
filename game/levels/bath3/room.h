// Level 3, the bathroom: six objects back in place, stains, litter and puddles, then four
// close-up repairs: the pipes, the toilet, the floor tiles and the cracked wall.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

// Describes the bathroom to the shared room code: setup gives its settings, setOut places its
// sprites, and the private setPhases links them to steps. The sprite pointers are null until
// setOut has run. Point tables and sprite arrays are matched by index and sized by the same
// constants, so an entry added to one needs its partner in the other.
class BathroomCleaning : public levels::Room<BathroomCleaning> {
  public:
    const char* className() const override { return "BathroomCleaning"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void BTCDisplayScreen() { displayScreen(); }
    void BTCDisplayIndication() { displayIndication(); }
    void BTCToolTouchEnd() { toolTouchEnd(); }
    void BTCHoldTouchOFF(float t) { holdTouchOff(t); }

    // Also the number of phases that open the level: six objects fill 1 to 6, and scrubbing begins
    // at 7.
    static constexpr int kTools = 6;
    static constexpr int kStains = 15;
    static constexpr int kLitter = 5;
    static constexpr int kPuddles = 3;
    // The tiles seen in the room, not the six of the floor panel; their area is what opens that
    // panel.
    static constexpr int kTiles = 3;
    static constexpr engine::Vec2 kToolHomes[kTools] = {{695, 123}, {578, 131}, {419, 104},
                                                        {297, 226}, {462, 237}, {214, 81}};
    // Used twice, for the outlines and for the placed objects, so moving a point here moves both.
    static constexpr engine::Vec2 kOutlinePoints[kTools] = {{245, 591}, {127, 597}, {441, 592},
                                                            {181, 597}, {69, 550},  {346, 561}};
    static constexpr engine::Vec2 kBlackDirtPoints[kStains] = {
        {821, 371}, {629, 188}, {296, 370}, {78, 573},  {693, 240},
        {770, 463}, {285, 343}, {315, 371}, {942, 440}, {812, 146},
        {822, 221}, {678, 402}, {626, 461}, {62, 328},  {100, 256}};
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {
        {736, 215}, {52, 444}, {495, 193}, {614, 214}, {300, 149}};
    static constexpr engine::Vec2 kWaterDirtPoints[kPuddles] = {{364, 222}, {616, 158}, {256, 48}};
    static constexpr engine::Vec2 kBrokenTilePoints[kTiles] = {{582, 77}, {514, 111}, {517, 62}};

    engine::Sprite* brokenTiles[kTiles] = {};
    engine::Sprite* shadows[kTools] = {};
    engine::Sprite* messyTools[kTools] = {};
    engine::Sprite* placedTools[kTools] = {};
    engine::Sprite* sinkParts[2] = {};
    engine::Sprite* blackDirt[kStains] = {};
    engine::Sprite* litter[kLitter] = {};
    engine::Sprite* waterDirt[kPuddles] = {};
    engine::Vec2 scrubberHome{544, 22};
    engine::Sprite* scrubber = nullptr;
    levels::Dustbin bin;
    // A point, not a sprite: the touch area lies around it, the hint presses it and the particles
    // burst there. toiletSpot works the same way.
    engine::Vec2 pipeSpot{477, 349};
    engine::Vec2 toiletSpot{105, 237};
    engine::Vec2 wiperHome{544, 263};
    engine::Sprite* wiper = nullptr;
    engine::Sprite* brokenWall = nullptr;
    // This flag and the three after it are lent by address to the steps that open the panels, so
    // that a panel opens once.
    bool pipeOpened = false;
    bool toiletOpened = false;
    bool floorOpened = false;
    bool wallOpened = false;

  private:
    void setPhases() override;
};
