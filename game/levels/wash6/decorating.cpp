#include "game/levels/wash6/decorating.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

namespace {

// Decorations by their number: a layer over the plate shown with the picture of item k.
std::function<void(int)> showOn(Sprite* layer, const char* pattern) {
    return [layer, pattern](int k) {
        layer->setOpacity(kAvailable);
        layer->setTexture(numbered(pattern, k + 1));
    };
}

} // namespace

bool WashBasin_Part3::init() {
    RoomSetup setup;
    setup.className = "WashBasin_Part3";
    setup.background = "WS3_Bg.png";
    setup.layers = SharedLayers::PauseOnly;
    setup.startPhase = 1;
    // Only this last scene's Done marks the level finished on the map.
    setup.done = {.x = 100, .xOffsetSign = -1, .z = 50, .mapEntry = 4};
    if (!setUpRoom(setup)) return false;
    category = 0;
    page = 0;
    auto left = [this](Vec2 p) { return Vec2{p.x - xOffset, p.y}; };

    panelSprite = add("WS3_Panel.png", left({85, 414}));
    for (int i = 0; i < 4; ++i)
        categoryButtons[i] = add(numbered("WS3_PanelButton%d.png", i + 1), kParked);
    for (int i = 0; i < 4; ++i)
        categoryButtons[i]->setPosition(left(kButtonPlaces[i]));
    for (int i = 0; i < kFlowers; ++i) {
        flowerItems[i] = add(numbered("WS3_PanelFlower%d.png", i + 1), kParked, 1, 0);
        borderItems[i] = add(numbered("WS3_PanelBorder%d.png", i + 1), kParked, 1, 0);
        if (i < kCloths)
            clothItems[i] = add(numbered("WS3_PanelCloth%d.png", i + 1), kParked, 1, 0);
        stickerItems[i] = add(numbered("WS3_PanelSticker%d.png", i + 1), kParked, 1, 0);
    }
    for (int i = 0; i < kFlowers; ++i) {
        flowerItems[i]->setPosition(left(kFlowerPlaces[i]));
        borderItems[i]->setPosition(left(kBorderPlaces[i]));
        if (i < kCloths) clothItems[i]->setPosition(left(kClothPlaces[i]));
        stickerItems[i]->setPosition(left(kStickerPlaces[i]));
    }
    nextPageButton = addHidden("WS3_NextButton.png", left({74, 191}));
    prePageButton = addHidden("WS3_PreButton.png", left({74, 643}));
    // Close stands where the cloth and the decorations begin: one above them, so the way back
    // to the categories shows once an item is applied.
    closeButton = addHidden("Common_Close.png", left({202, 249}), 2);
    clothLayer = add("WS3_Cloth1.png", windowCentre());
    plateSprite = add("WS3_Plate.png", {647, 264});
    borderLayer = addHidden("WS3_Border1.png", windowCentre());
    flowerLayer = addHidden("WS3_Flower1.png", windowCentre());
    stickerLayer = addHidden("WS3_Sticker1.png", windowCentre());

    catalogue_ = {.categories = {{.button = categoryButtons[0],
                                  .items = {flowerItems, kFlowers},
                                  .pages = {3, 3, 2},
                                  .apply = showOn(flowerLayer, "WS3_Flower%d.png"),
                                  .chosen = &flowerChosen},
                                 {.button = categoryButtons[1],
                                  .items = {borderItems, kBorders},
                                  .pages = {3, 3, 2},
                                  .apply = showOn(borderLayer, "WS3_Border%d.png"),
                                  .chosen = &borderChosen},
                                 {.button = categoryButtons[2],
                                  .items = {clothItems, kCloths},
                                  .pages = {3, 2},
                                  // The cloth is always there: only its picture changes.
                                  .apply =
                                      [this](int k) {
                                          clothLayer->setTexture(
                                              numbered("WS3_Cloth%d.png", k + 1));
                                      },
                                  .chosen = &clothChosen},
                                 {.button = categoryButtons[3],
                                  .items = {stickerItems, kStickers},
                                  .pages = {4, 4},
                                  .apply = showOn(stickerLayer, "WS3_Sticker%d.png"),
                                  .chosen = &stickerChosen}},
                  .close = closeButton,
                  .nextPage = nextPageButton,
                  .prevPage = prePageButton,
                  .category = &category,
                  .page = &page,
                  .particleAt = plateSprite->position(),
                  .doneShown = &doneShown};
    setPhase(1, {.step = levels::catalogue(catalogue_)});
    finishSetUp();
    return true;
}

void WashBasin_Part3::NextPreAction(int p) {
    showPage(catalogue_, p);
}
