// Level 8, the study: the television switched off, the whiteboard, pen box and picture frame
// set right, six things back on their outlines, stains, litter and puddles.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

// The class passes itself to Room as the template argument, so the base is built for this exact
// type. It holds the room's coordinates and sprite pointers. Each point table has the same length
// constant as the sprite array created from it, and entry k of one belongs to entry k of the
// other.
class StudyRoomCleaning_View4 : public levels::Room<StudyRoomCleaning_View4> {
  public:
    const char* className() const override { return "StudyRoomCleaning_View4"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void STDDisplayScreen() { displayScreen(); }
    void STDDisplayIndication() { displayIndication(); }
    void STDToolTouchEnd() { toolTouchEnd(); }
    void STDHoldTouchOFF(float t) { holdTouchOff(t); }

    // Six items fit the gap between phase 5 and phase 11 in setPhases (5 + 6 = 11), so a change
    // here means checking the phase numbers too.
    static constexpr int kItems = 6;
    static constexpr int kStains = 9;
    static constexpr int kLitter = 8;
    static constexpr int kPuddles = 3;
    // Item 0, for example, starts at (214, 141) and belongs at (193, 624), the first entry of
    // kItemPlaces. Reordering one table alone would pair items with the wrong outlines.
    static constexpr engine::Vec2 kItemHomes[kItems] = {{214, 141}, {408, 89}, {766, 62},
                                                        {950, 88},  {515, 53}, {519, 124}};
    // Where the outlines and the things put back stand.
    static constexpr engine::Vec2 kItemPlaces[kItems] = {{193, 624}, {78, 476}, {54, 341},
                                                         {187, 488}, {81, 594}, {963, 369}};
    static constexpr engine::Vec2 kBlackDirtPoints[kStains] = {{937, 519}, {302, 342}, {866, 214},
                                                               {595, 464}, {455, 382}, {482, 94},
                                                               {508, 100}, {403, 537}, {778, 533}};
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {
        {322, 47}, {815, 328}, {846, 43}, {930, 324}, {575, 191}, {317, 146}, {810, 123}, {89, 89}};
    static constexpr engine::Vec2 kWaterDirtPoints[kPuddles] = {{684, 97}, {187, 37}, {881, 137}};

    // The arrays start as null pointers and are filled by addCast in setOut; nothing in this class
    // deletes the sprites.
    engine::Sprite* shadows[kItems] = {};
    engine::Sprite* messyItems[kItems] = {};
    engine::Sprite* placedItems[kItems] = {};
    engine::Sprite* blackDirt[kStains] = {};
    engine::Sprite* litter[kLitter] = {};
    engine::Sprite* waterDirt[kPuddles] = {};
    engine::Vec2 tvPoint{868, 387};
    // Phase 1 takes this field's address as a list of one, so the field itself, not just the
    // sprite, has to outlive the phase.
    engine::Sprite* tvSprite = nullptr;
    engine::Vec2 whiteboardPoint{438, 207};
    engine::Sprite* whiteboard = nullptr;
    engine::Vec2 penBoxPoint{681, 339};
    engine::Sprite* penBox = nullptr;
    engine::Vec2 framePoint{774, 535};
    engine::Sprite* whiteFrame = nullptr;
    engine::Vec2 scrubberHome{801, 32};
    engine::Sprite* scrubber = nullptr;
    engine::Vec2 wiperHome{486, 266};
    engine::Sprite* wiper = nullptr;
    levels::Dustbin bin;

  private:
    // Private here, but still reachable through the base's virtual function.
    void setPhases() override;
};
