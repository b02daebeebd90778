// Level 1, the main room: ten phases from the tipped flower pot to the mended lamp.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

// Describes a cleaning room as layout data plus three overrides: setup for the settings, setOut
// for putting out the sprites and setPhases for the tasks. The RC methods only forward to the base
// class. The point tables are constants of the class, while the sprite pointers belong to one room
// object and start as null, so they must be filled before a task uses them.
class RoomCleaningView1 : public levels::Room<RoomCleaningView1> {
  public:
    const char* className() const override { return "RoomCleaningView1"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void RCDisplayScreen() { displayScreen(); }
    void RCDisplayIndication() { displayIndication(); }
    void RCToolTouchEnd() { toolTouchEnd(); }
    void RCHoldTouchOFF(float t) { holdTouchOff(t); }

    // The lengths of these tables are repeated by hand in kPuddles, kStains, kLitter and
    // kFloorDirts. A fourth puddle here would also need kPuddles = 4.
    static constexpr engine::Vec2 kWaterDirtPoints[] = {{115, 137}, {69, 274}, {452, 274}};
    static constexpr engine::Vec2 kBlackDirtPoints[] = {
        {951, 581}, {499, 416}, {442, 169}, {536, 544}, {615, 136}, {720, 133}, {121, 432},
        {695, 283}, {991, 568}, {216, 585}, {942, 602}, {874, 257}, {321, 284}};
    static constexpr engine::Vec2 kLitterHomes[] = {{103, 56},  {938, 67},  {274, 201}, {809, 323},
                                                    {823, 73},  {641, 195}, {253, 34},  {796, 146},
                                                    {857, 325}, {903, 155}};
    static constexpr engine::Vec2 kFramePartPoints[] = {{524, 591}, {523, 589}, {524, 591}};
    static constexpr engine::Vec2 kFloorDirtPoints[] = {{182, 249}, {77, 120}, {498, 289}};
    static constexpr int kStains = 13;
    static constexpr int kPuddles = 3;
    static constexpr int kLitter = 10;
    static constexpr int kFloorDirts = 3;

    engine::Sprite* waterDirt[5] = {};
    engine::Vec2 flowerPotPoint{254, 502};
    engine::Sprite* flowerPot = nullptr;
    engine::Vec2 bookHome{514, 214};
    engine::Sprite* book = nullptr;
    engine::Sprite* placedBook = nullptr;
    engine::Vec2 horseHome{722, 374};
    engine::Sprite* horse = nullptr;
    engine::Sprite* placedHorse = nullptr;
    engine::Vec2 teddyHome{334, 78};
    engine::Sprite* teddy = nullptr;
    engine::Sprite* placedTeddy = nullptr;
    engine::Sprite* lamp = nullptr;
    // Twenty slots for kStains = 13 points: bound a loop by the count and not by the array size,
    // because a slot that was never filled stays null.
    engine::Sprite* blackDirt[20] = {};
    engine::Sprite* litter[10] = {};
    engine::Sprite* frameParts[5] = {};
    engine::Sprite* frameCrack = nullptr;
    engine::Sprite* floorDirt[5] = {};
    engine::Sprite* shadows[5] = {};
    engine::Vec2 scrubberHome{135, 147};
    engine::Sprite* scrubber = nullptr;
    engine::Vec2 wiperHome{547, 260};
    engine::Sprite* wiper = nullptr;
    engine::Vec2 floorToolHome{602, 163};
    engine::Sprite* floorTool = nullptr;
    levels::Dustbin bin;

  private:
    void setPhases() override;
};
