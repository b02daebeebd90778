/*
 * Builds the bathroom's floor repair as a chain of eight phases. init lays out the sprites, makes
 * the canvas and its probe, and then lets setPhases tie them to steps: phase 1 strikes the broken
 * tiles, phase 2 spreads cement over the checkpoints, and phases 3 to 8 lay one new tile each. The
 * last step finishes the panel, and isFloorPopupDone is the flag through which the room hears of
 * it.
 */
#include "game/levels/bath3/floor_panel.h"

#include "engine/director.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/scratch.h"
#include "game/levels/kinds/trigger.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"

#include <algorithm>
#include <iterator>

using namespace levels;

std::unique_ptr<engine::Scene> FloorPopup::createScene() {
    return game::createSceneWith<FloorPopup>();
}

std::unique_ptr<FloorPopup> FloorPopup::create() {
    return game::createLayer<FloorPopup>();
}

// The order matters: sprites, emitter, canvas and probe come before setPhases, which hands their
// pointers to the steps, and phase is set before the first display. If the shared set-up fails,
// init stops with the sprite pointers still null.
bool FloorPopup::init() {
    if (!setUpPanel({.className = "FloorPopup",
                     .reports = &isFloorPopupDone,
                     .layers = SharedLayers::HintPause}))
        return false;

    backdrop = add("Common_Transprent.png", windowCentre(), 1);
    bgSprite = add("Floor_bg.png", windowCentre(), 2);
    addDoneButton(atLeft({.delay = 1}));
    addCast({{"BTC_BrokenTiles1.png", kBrokenTilePoints, brokenTiles, 2},
             {"FloorTiles%d.png", {tileStackPoint, kTiles}, newTiles, 2, Start::Hidden},
             {"Floor_Tool%d.png", floorToolHomes, floorTools, 10, Start::Hidden}});
    // The tiles after the first two come smaller.
    for (int k = 2; k < kTiles; ++k)
        newTiles[k]->setScale(0.7f);
    toolTip = createSprite(true, floorTools[0], "Floor_Tool1_1.png", {80, 150}, 1, 10);
    // The picture hangs below its position, which is why phase 1 tests its hit at an offset of
    // -350 in y.
    floorTools[0]->setAnchorPoint({0.5f, 1});
    floorTools[1]->setAnchorPoint({1, 1});
    dustEmitter = addChild(engine::ParticleSystem::create("FV_Tool1Par.plist"), 10);
    dustEmitter->setPosition(kParked);
    // Lies at z 1, under the floor picture at 2, and is added before the canvas, so the cement
    // stays covered until the floor over it is rubbed away.
    cement = add("FV_Cement.png", windowCentre(), 1);
    // From now on the old floor is only in the canvas.
    const ScratchCast cast =
        addScratchCanvas(*this, 1, 1.5f, checkpoints, kCheckpointPoints, bgSprite);
    floorCanvas = cast.canvas;
    probeBrush = cast.probe;

    setPhases();
    phase = 1;
    FVDisplayScreen();
    finishSetUp();
    return true;
}

// The hints look for a tile or checkpoint that is not yet hidden, so they follow the player's
// progress without a counter here.
void FloorPopup::setPhases() {
    const Sprites tiles{brokenTiles, kTiles};
    setPhase(1, {.show = {{floorTools[0]}},
                 .step = timedStrike({.tool = {.sprite = floorTools[0],
                                               .home = floorToolHomes[0],
                                               .restingZ = std::nullopt,
                                               .stopOnReturn = true},
                                      .targets = tiles,
                                      .hit = squareMeets({0, -350}),
                                      .dust = dustEmitter}),
                 // The hand ends on the last tile still there.
                 .hint = Hint::glide(floorToolHomes[0], Spot::target())
                             .about({tiles, notHidden, Order::Last})});
    // stampSprites goes to the step by address, so the panel has to outlive the step.
    setPhase(2, {.show = {{floorTools[1]}},
                 .step = scratchCanvas({.tool = {.sprite = floorTools[1],
                                                 .home = floorToolHomes[1],
                                                 .restingZ = std::nullopt,
                                                 .stopOnReturn = true},
                                        .canvas = floorCanvas,
                                        .probe = probeBrush,
                                        .checkpoints = {checkpoints, kCheckpoints},
                                        .doneAt = {547, 190},
                                        .stamps = &stampSprites}),
                 // The hand shows where the tool spreads cement on the first spot still bare.
                 .hint = Hint::glide(floorToolHomes[1], Spot::target())
                             .about({{checkpoints, kCheckpoints}, notHidden})});
    // Tile k belongs to phase k + 3, as 1 and 2 are taken. k = 0 gives phase 3 with target {439,
    // 289} and then moves on; k = 5 gives phase 8, where 5 + 1 < 6 is false, so that step finishes
    // the panel. A phase inserted before these must shift the 3.
    for (int k = 0; k < kTiles; ++k)
        setPhase(k + 3,
                 {.show = {{newTiles[k]}},
                  .step = placeObject({.object = {.sprite = newTiles[k],
                                                  .home = tileStackPoint,
                                                  .restingZ = 2,
                                                  .stopOnReturn = true},
                                       .target = kTileTargets[k],
                                       .after = k + 1 < kTiles ? Then::next() : Then::finish()}),
                  .hint = Hint::glide(tileStackPoint, kTileTargets[k])});
}
