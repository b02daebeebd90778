/*
 * Plays the bathroom as thirteen phases in a fixed order. The base room calls setup, setOut and
 * setPhases in turn, so the sprites exist before the steps are given them. Phases 1 to 6 put
 * objects back, 7 to 9 clean, and 10 to 13 open the repair panels. A panel answers through its
 * done flag; the handler registered here marks the place with particles and moves the phase on or,
 * after the wall, completes the room.
 */
#include "game/levels/bath3/room.h"

#include "game/levels/bath3/floor_panel.h"
#include "game/levels/bath3/pipe_panel.h"
#include "game/levels/bath3/toilet_panel.h"
#include "game/levels/bath3/wall_panel.h"
#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/open_panel.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/shell/globals.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

// mapEntry 2 makes a tap on the done button set LSLevelEnable[2].
RoomSetup BathroomCleaning::setup() const {
    return {.background = "BTC_bg.png",
            .layers = SharedLayers::HintPauseStory,
            .done = atLeft({.mapEntry = 2})};
}

// The outlines and the finished objects share kOutlinePoints and start hidden, so an object put
// back appears right where its outline was.
void BathroomCleaning::setOut() {
    sinkParts[0] = add("BTC_SinkPart1.png", {433, 424}, 5);
    sinkParts[1] = add("BTC_SinkPart2.png", {350, 520}, 5);
    addCast({{"BTC_BrokenTiles%d.png", kBrokenTilePoints, brokenTiles},
             {"LVR_WaterDirt%d.png", kWaterDirtPoints, waterDirt},
             {"BTC_BlackDirt%d.png", kBlackDirtPoints, blackDirt, 3},
             {"BTC_Dustbindirt%d.png", kLitterHomes, litter, 3},
             {"BTC_MessyTool%d.png", kToolHomes, messyTools, 5},
             {"BTC_Shadow%d.png", kOutlinePoints, shadows, 1, Start::Hidden},
             {"BTC_CleanTool%d.png", kOutlinePoints, placedTools, 1, Start::Hidden}});
    brokenWall = add("BTC_BrokenWall.png", {718, 607}, 1);
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    // The mouth lies 70 above the bin's own point. The litter rests at 3, level with the bin's
    // back, and so behind its front, which addDustbin raises to 5.
    bin = addDustbin({544, 84}, {544, 154}, 3);
    wiper = addTool(kMop, wiperHome, 5);
}

// Phases are numbered by hand: the six objects take 1 to 6, so a change to kTools would shift the
// 7 and what follows, the numbers in the report handlers included.
void BathroomCleaning::setPhases() {
    // Hints here point at the first dirt or litter still there.
    setPhasesFrom(1, putBackPhases({.things = messyTools,
                                    .homes = kToolHomes,
                                    .placed = placedTools,
                                    .outlines = shadows,
                                    .restingZ = 4,
                                    // The fifth object mends the sink as it goes in.
                                    .onDone = [this](int i) {
                                        // Counting from 0, i == 4 is the fifth object;
                                        // sinkParts[1] changes its picture and keeps its place.
                                        if (i == 4) sinkParts[1]->setTexture("BTC_SinkPart3.png");
                                    }}));
    setPhase(7, scrubPhase(
                    {.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                    {blackDirt, kStains}));
    setPhase(8, litterPhase({.pieces = {litter, kLitter},
                             .homes = {kLitterHomes, kLitter},
                             .bin = bin,
                             .restingZ = 3},
                            Order::First, HintFrom::Home));
    setPhase(9, mopPhase({.sprite = wiper, .home = wiperHome, .restingZ = 5, .stopOnReturn = true},
                         {waterDirt, kPuddles}));
    // The four repairs, each opened once from its place in the room.
    setPhase(10, {.step = openPanel({.open = [] { return game::createLayer<PipePopup>(); },
                                     .opened = &pipeOpened,
                                     .spot = spotAround(pipeSpot)}),
                  .hint = Hint::press(pipeSpot)});
    setPhase(11, {.step = openPanel({.open = [] { return game::createLayer<ToiletPopup>(); },
                                     .opened = &toiletOpened,
                                     .spot = spotAround(toiletSpot)}),
                  .hint = Hint::press(toiletSpot)});
    setPhase(12, {.step = openPanel({.open = [] { return FloorPopup::create(); },
                                     .opened = &floorOpened,
                                     .areas = {brokenTiles, kTiles}}),
                  .hint = Hint::press(brokenTiles[1])});
    // The address of the one wall pointer serves as an array of length 1, where the floor passes
    // its three tiles.
    setPhase(13, {.step = openPanel({.open = [] { return WallDamagePopup::create(); },
                                     .opened = &wallOpened,
                                     .areas = {&brokenWall, 1}}),
                  .hint = Hint::press(brokenWall)});

    // The steps that open panels name no follow-up, so the handlers set the next phase by number:
    // the pipes' report leads from 10 to 11, and the display call comes after that so that it
    // works on the new phase.
    onReport(isPipeDone, [this] {
        particleAt(pipeSpot);
        phase = 11;
        BTCDisplayScreen();
    });
    onReport(isToiletPopupDone, [this] {
        particleAt(toiletSpot);
        phase = 12;
        BTCDisplayScreen();
    });
    onReport(isFloorPopupDone, [this] {
        // Reads the tile's position before the loop parks it.
        particleAt(brokenTiles[1]->position());
        for (Sprite* t : brokenTiles)
            park(t);
        phase = 13;
        BTCDisplayScreen();
    });
    // No phase follows 13, so this report ends the level through complete instead of setting a
    // phase.
    onReport(isWallPopupDone, [this] {
        particleAt(brokenWall->position());
        park(brokenWall);
        complete();
    });
}
