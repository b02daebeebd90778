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

RoomSetup WashBasin_Part3::setup() const {
    // Only this last scene's Done marks the level finished on the map.
    return {.background = "WS3_Bg.png",
            .layers = SharedLayers::PauseOnly,
            .startPhase = 1,
            .done = atLeft({.mapEntry = 4})};
}

void WashBasin_Part3::setOut() {
    category = 0;
    page = 0;
    // The panel and all it offers move left with the wide layout; the items wait unseen.
    const Vec2 shift{-xOffset, 0};
    auto left = [shift](Vec2 p) { return p + shift; };

    panelSprite = add("WS3_Panel.png", left({85, 414}));
    addCast({{.picture = "WS3_PanelButton%d.png",
              .at = kButtonPlaces,
              .into = categoryButtons,
              .shift = shift}});
    addCast({{"WS3_PanelFlower%d.png", kFlowerPlaces, flowerItems, 1, Start::Shown, 0, shift},
             {"WS3_PanelBorder%d.png", kBorderPlaces, borderItems, 1, Start::Shown, 0, shift},
             {"WS3_PanelCloth%d.png", kClothPlaces, clothItems, 1, Start::Shown, 0, shift},
             {"WS3_PanelSticker%d.png", kStickerPlaces, stickerItems, 1, Start::Shown, 0, shift}});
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
}

void WashBasin_Part3::setPhases() {
    setPhase(1, {.step = levels::catalogue(catalogue_)});
}

void WashBasin_Part3::NextPreAction(int p) {
    showPage(catalogue_, p);
}
