#include "game/levels/kitchen5/room.h"

#include "game/levels/kinds/choose.h"
#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

bool KitchenView::init() {
    // The Done button stands at the left here, above everything.
    if (!setUpRoom({.className = "KitchenView",
                    .background = "KV_bg.png",
                    .layers = SharedLayers::HintPauseStory,
                    .done = {.x = 100, .xOffsetSign = -1, .z = 50, .mapEntry = 5}}))
        return false;

    chairHome = {448, 154};
    scrubberHome = {131, 65};
    wiperHome = {36, 263};
    dustbinMouth = {75, 154};
    dustbinPoint = {75, 84};

    lamp = add("KV_LampON.png", {843, 640}, 1);
    chair = add("KV_Chair.png", chairHome, 2);
    kitchenTable = add("KV_Table.png", {741, 140}, 3);
    for (int i = 0; i < kStains; ++i) {
        blackDirt[i] = add(numbered("KV_BlackDirt%d.png", i + 1), kBlackDirtPoints[i], 3);
        if (i < kTools) {
            messyTools[i] = add(numbered("KV_MessyTool%d.png", i + 1), kToolHomes[i], 4);
            shadows[i] = addHidden(numbered("KV_Shadow%d.png", i + 1), kParked, 1);
            placedTools[i] = addHidden(numbered("KV_CleanTool%d.png", i + 1), kParked, 1);
        }
        if (i < kLitter)
            litter[i] = add(numbered("KV_Dustbindirt%d.png", i + 1), kLitterHomes[i], 3);
        if (i < kPuddles)
            waterDirt[i] = add(numbered("LVR_WaterDirt%d.png", i + 1), kWaterDirtPoints[i], 1);
    }
    for (int i = 0; i < kTools; ++i) {
        shadows[i]->setPosition(kOutlinePoints[i]);
        placedTools[i]->setPosition(kOutlinePoints[i]);
    }
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    const Dustbin bin = addDustbin(dustbinPoint, dustbinMouth, 3);
    dustbinBack = bin.back;
    dustbinFront = bin.front;
    wiper = addTool(kMop, wiperHome, 5);

    // The side panel and what it offers: made out of play, then put in place, shifted left with
    // the wide layout.
    const auto panelAt = [this](Vec2 p) { return Vec2{p.x - xOffset, p.y}; };
    servingPanel = addHidden("KV_Panel.png", kParked, 10);
    panelDone = addHidden("Common_Done.png", kParked, 10);
    for (int i = 0; i < kFoods; ++i) {
        panelFoods[i] = addHidden(numbered("KV_PanelFood%d.png", i + 1), kParked, 10);
        if (i >= kStickers) continue;
        panelStickers[i] = addHidden(numbered("KV_PanelSticker%d.png", i + 1), kParked, 10);
        fridgeStickers[i] = addHidden(numbered("KV_FridgeSticker%d.png", i + 1), kParked, 10);
        panelPlates[i] = addHidden(numbered("KV_PanelPlate%d.png", i + 1), kParked, 10);
        panelSpoons[i] = addHidden(numbered("KV_PanelSpoon%d.png", i + 1), kParked, 10);
    }
    servingPanel->setPosition(panelAt(kServingPanel));
    panelDone->setPosition(panelAt(kPanelDone));
    for (int i = 0; i < kFoods; ++i)
        panelFoods[i]->setPosition(panelAt(kPanelFoods[i]));
    for (int i = 0; i < kStickers; ++i) {
        panelStickers[i]->setPosition(panelAt(kPanelStickers[i]));
        fridgeStickers[i]->setPosition(kFridgeStickers[i]);
        panelPlates[i]->setPosition(panelAt(kPanelPlates[i]));
        panelSpoons[i]->setPosition(panelAt(kPanelSpoons[i]));
    }
    tableSpoon = addHidden("KV_TableSpoon1.png", kTableSpoon, 10);
    for (int i = 0; i < kSettings; ++i)
        tablePlates[i] = addHidden("KV_TablePlate1.png", kTablePlates[i], 10);
    for (int i = 0; i < kSettings; ++i)
        tableFoods[i] = addHidden("KV_TableFood1.png", kTableFoods[i], 10);
    panelFruitBowl = addHidden("KV_FruitBowl.png", panelAt(kPanelFruitBowl), 10, 0.8f);
    tableFruitBowl = addHidden("KV_FruitBowl.png", kTableFruitBowl, 10);

    setPhases();
    finishSetUp();
    return true;
}

void KitchenView::setPhases() {
    // Hints here point at the first dirt or litter still there; the panel has none.
    setPhase(1, tapPhase({.targets = {&chair, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(90, chairHome + Vec2{100, 50})},
                         chairHome - Vec2{100, 0}));
    for (int i = 0; i < kTools; ++i)
        setPhase(i + 2,
                 putBackPhase({messyTools[i], kToolHomes[i], placedTools[i], shadows[i], 4}));
    setPhase(
        11,
        scrubPhase({.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                   {blackDirt, kStains}));
    setPhase(12, litterPhase({.pieces = {litter, kLitter},
                              .homes = {kLitterHomes, kLitter},
                              .bin = {dustbinMouth, dustbinBack, dustbinFront},
                              .restingZ = 3},
                             Order::First, HintFrom::Home));
    setPhase(13, mopPhase({.sprite = wiper, .home = wiperHome, .restingZ = 5, .stopOnReturn = true},
                          {waterDirt, kPuddles}));

    // The panel: each sticker tapped goes up on the fridge.
    Phase stickers{.step =
                       tap({.targets = {panelStickers, kStickers},
                            .leaves = kHidden,
                            .effect = [this](int k) { fridgeStickers[k]->setOpacity(kAvailable); },
                            .particle = ParticleAt::on({fridgeStickers, kStickers}),
                            .completes = Tap::Completes::WhenAllDone})};
    stickers.show.push_back({servingPanel});
    for (Sprite* s : panelStickers)
        stickers.show.push_back({s});
    setPhase(14, std::move(stickers));

    // Then a plate, a spoon and a food, each chosen for the whole table and confirmed; each
    // offer puts the one before away, and its Done until something is chosen.
    struct Course {
        Sprites offered;
        Sprites onTable;
        const char* pattern;
        Sprites before;
    };
    const Course courses[] = {
        {{panelPlates, kPlates}, {tablePlates, kSettings}, "KV_TablePlate%d.png", {}},
        {{panelSpoons, kSpoons}, {&tableSpoon, 1}, "KV_TableSpoon%d.png", {panelPlates, kPlates}},
        {{panelFoods, kFoods},
         {tableFoods, kSettings},
         "KV_TableFood%d.png",
         {panelSpoons, kSpoons}},
    };
    int n = 15;
    for (const Course& c : courses) {
        Phase p{.step = choose({.designs = c.offered,
                                .shows = c.onTable,
                                .pattern = c.pattern,
                                .confirm = panelDone,
                                .particle = ParticleAt::at(kTablePoint)})};
        p.show.push_back({servingPanel});
        for (Sprite* s : c.offered)
            p.show.push_back({s});
        if (!c.before.empty()) p.show.push_back({panelDone, kHidden});
        for (Sprite* s : c.before)
            p.show.push_back({s, kHidden});
        setPhase(n++, std::move(p));
    }

    // Last the fruit bowl, which ends the level in the touch that puts it on the table.
    Phase bowl{.show = {{servingPanel}, {panelFruitBowl}, {panelDone, kHidden}},
               .step = tap({.targets = {&panelFruitBowl, 1},
                            .leaves = kHidden,
                            .effect =
                                [this](int) {
                                    servingPanel->setOpacity(kHidden);
                                    tableFruitBowl->setOpacity(kAvailable);
                                },
                            .particle = ParticleAt::at(kTablePoint),
                            .completes = Tap::Completes::AtOnce,
                            .after = Then::finish()})};
    for (Sprite* s : panelFoods)
        bowl.show.push_back({s, kHidden});
    setPhase(18, std::move(bowl));
}
