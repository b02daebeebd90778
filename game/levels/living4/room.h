// Level 4, the living room: the fallen chair set upright, three things back on their outlines,
// stains, litter and puddles, then the broken vase and the lamp on its chain mended in two
// close-up panels.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

// Keeps the room's points, sprites and tools together; the sprite pointers are null until setOut()
// runs.
class LivingRoomCleaningView3 : public levels::Room<LivingRoomCleaningView3> {
  public:
    const char* className() const override { return "LivingRoomCleaningView3"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void LVRDisplayScreen() { displayScreen(); }
    void LVRDisplayIndication() { displayIndication(); }
    void LVRToolTouchEnd() { toolTouchEnd(); }
    void LVRHoldTouchOFF(float t) { holdTouchOff(t); }

    // These counts go with the sprite arrays into the phases, because the arrays are larger than
    // what they hold.
    static constexpr int kStains = 15;
    static constexpr int kLitter = 9;
    static constexpr int kPuddles = 3;
    static constexpr int kItems = 3;
    static constexpr engine::Vec2 kBlackDirtPoints[kStains] = {
        {624, 573}, {481, 592}, {184, 459}, {99, 418},  {958, 185},
        {920, 170}, {490, 539}, {652, 579}, {292, 225}, {898, 248},
        {930, 172}, {882, 585}, {81, 587},  {762, 527}, {650, 158}};
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {{102, 117}, {407, 268}, {913, 104},
                                                           {361, 106}, {801, 192}, {81, 244},
                                                           {185, 96},  {283, 437}, {488, 323}};
    static constexpr engine::Vec2 kWaterDirtPoints[kPuddles] = {{664, 282}, {449, 155}, {200, 323}};
    // Item k goes from here to kItemPlaces[k]: the first from {241, 166} to {369, 622}. Both lists
    // must keep the same order.
    static constexpr engine::Vec2 kItemHomes[kItems] = {{241, 166}, {555, 206}, {97, 162}};
    // Where the outlines and the things put back stand.
    static constexpr engine::Vec2 kItemPlaces[kItems] = {{369, 622}, {81, 456}, {362, 456}};

    // Twenty slots for fifteen stains: the last five stay null, so code walking the whole array
    // has to skip nulls or stop at kStains. The arrays below have spare slots too.
    engine::Sprite* blackDirt[20] = {};
    engine::Sprite* litter[20] = {};
    engine::Sprite* waterDirt[10] = {};
    // Places the broken vase and its hint, and serves as the base for the mended one, so moving it
    // moves all three.
    engine::Vec2 vasePoint{925, 464};
    engine::Sprite* vase = nullptr;
    engine::Vec2 winChainPoint{588, 692};
    engine::Sprite* winChain = nullptr;
    engine::Sprite* shadows[10] = {};
    engine::Sprite* messyItems[10] = {};
    engine::Sprite* placedItems[10] = {};
    // Where the fallen chair lies and its hint points; the upright position is worked out from it.
    engine::Vec2 chairPoint{647, 367};
    engine::Sprite* chair = nullptr;
    engine::Vec2 scrubberHome{801, 32};
    engine::Sprite* scrubber = nullptr;
    engine::Vec2 wiperHome{686, 266};
    engine::Sprite* wiper = nullptr;
    levels::Dustbin bin;

  private:
    void setPhases() override;
};
