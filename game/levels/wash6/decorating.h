// Level 6, last scene: the clean plate decorated from a paged panel of flowers, borders,
// cloths and stickers; once each has been applied the Done button marks the level finished.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/catalogue.h"

class WashBasin_Part3 : public levels::Room<WashBasin_Part3> {
  public:
    const char* className() const override { return "WashBasin_Part3"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void HoldTouchOFF(float t) { holdTouchOff(t); }
    // Shows page `p` of the open category.
    void NextPreAction(int p);

    static constexpr int kFlowers = 8, kBorders = 8, kCloths = 5, kStickers = 8;
    // Panel places, x before the wide layout's shift, page after page.
    static constexpr engine::Vec2 kFlowerPlaces[kFlowers] = {
        {74, 543}, {73, 416}, {75, 286}, {71, 545}, {71, 411}, {75, 288}, {73, 481}, {78, 353}};
    static constexpr engine::Vec2 kBorderPlaces[kBorders] = {
        {75, 530}, {74, 407}, {73, 286}, {75, 529}, {74, 408}, {72, 286}, {76, 457}, {74, 334}};
    static constexpr engine::Vec2 kClothPlaces[kCloths] = {
        {74, 535}, {82, 410}, {82, 285}, {81, 459}, {86, 327}};
    static constexpr engine::Vec2 kStickerPlaces[kStickers] = {
        {69, 555}, {72, 458}, {73, 375}, {79, 283}, {70, 547}, {74, 454}, {72, 367}, {79, 283}};
    static constexpr engine::Vec2 kButtonPlaces[4] = {{75, 559}, {76, 463}, {78, 369}, {78, 274}};

    engine::Sprite* panelSprite = nullptr;
    // Flowers, borders, cloths, stickers.
    engine::Sprite* categoryButtons[4] = {};
    engine::Sprite* flowerItems[kFlowers] = {};
    engine::Sprite* borderItems[kBorders] = {};
    engine::Sprite* clothItems[kCloths] = {};
    engine::Sprite* stickerItems[kStickers] = {};
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* nextPageButton = nullptr;
    engine::Sprite* prePageButton = nullptr;
    int category = 0;
    int page = 0;
    engine::Sprite* clothLayer = nullptr;
    engine::Sprite* plateSprite = nullptr;
    engine::Sprite* borderLayer = nullptr;
    engine::Sprite* flowerLayer = nullptr;
    engine::Sprite* stickerLayer = nullptr;
    bool flowerChosen = false;
    bool borderChosen = false;
    bool stickerChosen = false;
    bool clothChosen = false;
    bool doneShown = false;

  private:
    void setPhases() override;
    levels::Catalogue catalogue_;
};
