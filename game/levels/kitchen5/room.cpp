/*
 * Builds the kitchen level in two passes: setOut() creates the sprites, and setPhases() wires them
 * into eighteen numbered phases. Phases 1 to 13 stand the chair up, return the tools and clean the
 * room, and 14 to 18 work from the side panel, which is hidden until then. The phases take sprite
 * pointers, the bin and home points as they stand when setPhases() runs, so setOut() has to come
 * first. What the panel offers is made hidden at the start and revealed by the show list of the
 * phase that needs it.
 */
#include "game/levels/kitchen5/room.h"

#include "game/levels/kinds/choose.h"
#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

RoomSetup KitchenView::setup() const {
    return {.background = "KV_bg.png",
            .layers = SharedLayers::HintPauseStory,
            .done = atLeft({.mapEntry = 5})};
}

void KitchenView::setOut() {
    // The z values stack the scene: lamp 1, chair 2, table 3, messy tools 4, scrubber and wiper 5,
    // panel things 10. A tool lying in front of the table would disappear behind it with a z below
    // 3.
    lamp = add("KV_LampON.png", {843, 640}, 1);
    chair = add("KV_Chair.png", chairHome, 2);
    kitchenTable = add("KV_Table.png", {741, 140}, 3);
    // Shadows and placed tools are built hidden at the same kOutlinePoints, so the outline of tool
    // k and its tidied picture coincide.
    addCast({{"KV_BlackDirt%d.png", kBlackDirtPoints, blackDirt, 3},
             {"KV_MessyTool%d.png", kToolHomes, messyTools, 4},
             {"KV_Shadow%d.png", kOutlinePoints, shadows, 1, Start::Hidden},
             {"KV_CleanTool%d.png", kOutlinePoints, placedTools, 1, Start::Hidden},
             {"KV_Dustbindirt%d.png", kLitterHomes, litter, 3},
             {"LVR_WaterDirt%d.png", kWaterDirtPoints, waterDirt}});
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    bin = addDustbin({75, 84}, {75, 154}, 3);
    wiper = addTool(kMop, wiperHome, 5);

    // The side panel and what it offers, shifted left with the wide layout; the stickers it
    // puts on the fridge are not.
    const Vec2 left{-xOffset, 0};
    // With an xOffset of 50, for example, left is {-50, 0} and the panel goes to {36, 413} instead
    // of {86, 413}.
    servingPanel = addHidden("KV_Panel.png", kServingPanel + left, 10);
    panelDone = addHidden("Common_Done.png", kPanelDone + left, 10);
    addCast({{"KV_PanelFood%d.png", kPanelFoods, panelFoods, 10, Start::Hidden, 1, left},
             {"KV_PanelSticker%d.png", kPanelStickers, panelStickers, 10, Start::Hidden, 1, left},
             {"KV_FridgeSticker%d.png", kFridgeStickers, fridgeStickers, 10, Start::Hidden},
             {"KV_PanelPlate%d.png", kPanelPlates, panelPlates, 10, Start::Hidden, 1, left},
             {"KV_PanelSpoon%d.png", kPanelSpoons, panelSpoons, 10, Start::Hidden, 1, left}});
    tableSpoon = addHidden("KV_TableSpoon1.png", kTableSpoon, 10);
    // The name has no %d, so all four settings start with the same picture; the numbered pattern
    // is given to choose() in setPhases(). The foods below work the same way.
    addCast({{"KV_TablePlate1.png", kTablePlates, tablePlates, 10, Start::Hidden}});
    addCast({{"KV_TableFood1.png", kTableFoods, tableFoods, 10, Start::Hidden}});
    panelFruitBowl = addHidden("KV_FruitBowl.png", kPanelFruitBowl + left, 10, 0.8f);
    tableFruitBowl = addHidden("KV_FruitBowl.png", kTableFruitBowl, 10);
}

// Phase numbers are written by hand and run on without gaps, so adding or dropping one means
// renumbering those after it. In phase 1 the chair turns and moves from {448, 154} to {548, 204},
// with the hint point at {348, 154}.
void KitchenView::setPhases() {
    // Hints here point at the first dirt or litter still there; the panel has none.
    setPhase(1, tapPhase({.targets = {&chair, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(90, chairHome + Vec2{100, 50})},
                         chairHome - Vec2{100, 0}));
    // Nine tools take phases 2 to 10, which is why the scrubbing below is number 11.
    setPhasesFrom(2, putBackPhases({messyTools, kToolHomes, placedTools, shadows, 4}));
    setPhase(
        11,
        scrubPhase({.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                   {blackDirt, kStains}));
    // The restingZ of 3 repeats the z the litter got in setOut(), so a piece let go early settles
    // at its old depth.
    setPhase(12, litterPhase({.pieces = {litter, kLitter},
                              .homes = {kLitterHomes, kLitter},
                              .bin = bin,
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
    // The panel is still hidden from setOut(), so it has to come up together with its stickers.
    // Sticker k and fridge sticker k pair by index, which lets the effect above light the right
    // one.
    stickers.show.push_back({servingPanel});
    for (Sprite* s : panelStickers)
        stickers.show.push_back({s});
    setPhase(14, std::move(stickers));

    // Then a plate, a spoon and a food, each chosen for the whole table and confirmed; each
    // offer puts the one before away, and its Done until something is chosen.
    struct Course {
        Sprites offered;
        // Four plates or four foods take the chosen design together, while a single spoon stands
        // for the whole table.
        Sprites onTable;
        const char* pattern;
        // Empty for the plates, because the stickers offered before them hide as they are tapped.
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
    // Plates get 15, spoons 16 and foods 17; a fourth course would run into the bowl's fixed 18.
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
        // For the plates, Done is still hidden from setOut(); later courses follow a confirmation,
        // so they have to hide it again.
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
                                    // The panel's own bowl hides through .leaves, so the effect is
                                    // left with the panel and the bowl on the table.
                                    servingPanel->setOpacity(kHidden);
                                    tableFruitBowl->setOpacity(kAvailable);
                                },
                            .particle = ParticleAt::at(kTablePoint),
                            .completes = Tap::Completes::AtOnce,
                            .after = Then::finish()})};
    // No course follows the foods to put them away through its before list, so this phase does it.
    for (Sprite* s : panelFoods)
        bowl.show.push_back({s, kHidden});
    setPhase(18, std::move(bowl));
}
