// Level 10, the swimming pool: the fallen chair stood up, stains scrubbed, litter into the bin
// and puddles mopped.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

// Holds a level's fixed layout and its live sprites side by side. The points of the dirt and
// litter are compile-time constants, while the sprite pointers start null and are filled by
// setOut, after which setPhases builds the steps from them. Entry k of a list of points belongs to
// entry k of the matching sprite array.
class SwimmingCleanView : public levels::Room<SwimmingCleanView> {
  public:
    const char* className() const override { return "SwimmingCleanView"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void SWCDisplayScreen() { displayScreen(); }
    void SWCDisplayIndication() { displayIndication(); }
    void SWCToolTouchEnd() { toolTouchEnd(); }
    void SWCHoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kStains = 9;
    static constexpr int kLitter = 14;
    static constexpr int kPuddles = 3;
    static constexpr engine::Vec2 kBlackDirtPoints[kStains] = {{213, 477}, {435, 537}, {533, 464},
                                                               {272, 578}, {899, 472}, {198, 374},
                                                               {326, 406}, {789, 314}, {581, 570}};
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {
        {704, 292}, {364, 212}, {845, 571}, {540, 336}, {83, 511},  {690, 216}, {158, 550},
        {151, 45},  {247, 80},  {335, 59},  {980, 407}, {962, 530}, {456, 53},  {417, 470}};
    static constexpr engine::Vec2 kWaterDirtPoints[kPuddles] = {{285, 51}, {526, 79}, {932, 359}};

    engine::Vec2 chairPoint{711, 559};
    engine::Sprite* chair = nullptr;
    // One slot more than kStains, and the two arrays below have a spare slot as well, so loops and
    // counts must use the constants and not the array length.
    engine::Sprite* blackDirt[kStains + 1] = {};
    engine::Sprite* litter[kLitter + 1] = {};
    engine::Sprite* waterDirt[kPuddles + 1] = {};
    engine::Vec2 scrubberHome{801, 32};
    engine::Sprite* scrubber = nullptr;
    engine::Vec2 wiperHome{786, 266};
    engine::Sprite* wiper = nullptr;
    levels::Dustbin bin;

  private:
    void setPhases() override;
};
