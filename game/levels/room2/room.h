// Level 2, the bedroom: the lamp set upright, eight belongings back in their places, stains,
// litter and puddles.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

// Holds the layout of a bedroom to be cleaned: start and end points of the belongings, the dirt
// and litter, and the sprites that stand for them. setOut fills the sprite arrays from the point
// tables and setPhases turns them into tasks, so an index means the same thing in a table and its
// array. The BRC methods only forward to the base class.
class BedRoomCleaningView2 : public levels::Room<BedRoomCleaningView2> {
  public:
    const char* className() const override { return "BedRoomCleaningView2"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void BRCDisplayScreen() { displayScreen(); }
    void BRCDisplayIndication() { displayIndication(); }
    void BRCToolTouchEnd() { toolTouchEnd(); }
    void BRCHoldTouchOFF(float t) { holdTouchOff(t); }

    // These counts size the tables below. A table with too many points does not compile, but one
    // with too few does, and its last points are then default ones.
    static constexpr int kItems = 8;
    static constexpr int kLitter = 10;
    static constexpr int kStains = 14;
    static constexpr int kPuddles = 3;
    static constexpr engine::Vec2 kItemHomes[kItems] = {
        {239, 307}, {755, 63}, {475, 119}, {687, 147}, {593, 223}, {404, 53}, {939, 66}, {52, 257}};
    // Shadow k marks where belonging k goes, so the order must be that of kItemHomes and
    // kItemPlaces. Each shadow lies within 5 units of its placed item on both axes: number 6 is at
    // (414, 496) and its item at (414, 501).
    static constexpr engine::Vec2 kShadowPlaces[kItems] = {{987, 324}, {896, 350}, {792, 343},
                                                           {378, 314}, {692, 338}, {326, 481},
                                                           {414, 496}, {741, 581}};
    static constexpr engine::Vec2 kItemPlaces[kItems] = {{987, 325}, {896, 346}, {792, 344},
                                                         {380, 315}, {691, 339}, {327, 483},
                                                         {414, 501}, {739, 583}};
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {
        {543, 53}, {286, 218}, {586, 89},  {424, 222}, {823, 222},
        {662, 51}, {928, 199}, {326, 310}, {120, 31},  {155, 217}};
    static constexpr engine::Vec2 kBlackDirtPoints[kStains] = {
        {338, 377}, {139, 358}, {94, 107},  {103, 527}, {905, 602}, {194, 641}, {632, 405},
        {375, 546}, {785, 405}, {523, 154}, {161, 282}, {794, 464}, {659, 496}, {667, 526}};
    static constexpr engine::Vec2 kWaterDirtPoints[kPuddles] = {{239, 27}, {341, 205}, {843, 147}};

    // Used both to create the tool and as the point it returns to, so a change here moves both.
    engine::Vec2 scrubberHome{801, 32};
    engine::Sprite* scrubber = nullptr;
    engine::Vec2 wiperHome{686, 266};
    engine::Sprite* wiper = nullptr;
    // Ten slots for eight belongings; the last two stay null.
    engine::Sprite* shadows[10] = {};
    engine::Sprite* messyItems[10] = {};
    engine::Sprite* placedItems[10] = {};
    engine::Vec2 lampPoint{590, 313};
    engine::Sprite* lamp = nullptr;
    engine::Sprite* litter[20] = {};
    engine::Sprite* blackDirt[20] = {};
    engine::Sprite* waterDirt[10] = {};
    levels::Dustbin bin;

  private:
    void setPhases() override;
};
