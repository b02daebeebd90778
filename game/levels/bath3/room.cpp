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

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

bool BathroomCleaning::init() {
    RoomSetup setup;
    setup.className = "BathroomCleaning";
    setup.background = "BTC_bg.png";
    setup.layers = SharedLayers::HintPauseStory;
    // The Done button stands at the left here, above everything.
    setup.done = {.x = 100, .xOffsetSign = -1, .z = 50, .mapEntry = 2};
    if (!setUpRoom(setup)) return false;

    scrubberHome = {544, 22};
    dustbinMouth = {544, 154};
    dustbinPoint = {544, 84};
    pipeSpot = {477, 349};
    toiletSpot = {105, 237};
    wiperHome = {544, 263};

    sinkParts[0] = add("BTC_SinkPart1.png", kToolHomes[0], 5);
    sinkParts[1] = add("BTC_SinkPart2.png", kToolHomes[1], 5);
    sinkParts[0]->setPosition(433, 424);
    sinkParts[1]->setPosition(350, 520);
    for (int i = 0; i < kStains; ++i) {
        if (i < kTiles) {
            brokenTiles[i] = add(numbered("BTC_BrokenTiles%d.png", i + 1), kParked, 1);
            waterDirt[i] = add(numbered("LVR_WaterDirt%d.png", i + 1), kWaterDirtPoints[i], 1);
        }
        blackDirt[i] = add(numbered("BTC_BlackDirt%d.png", i + 1), kBlackDirtPoints[i], 3);
        if (i < kLitter)
            litter[i] = add(numbered("BTC_Dustbindirt%d.png", i + 1), kLitterHomes[i], 3);
        if (i < kTools) {
            messyTools[i] = add(numbered("BTC_MessyTool%d.png", i + 1), kToolHomes[i], 5);
            shadows[i] = addHidden(numbered("BTC_Shadow%d.png", i + 1), kParked, 1);
            placedTools[i] = addHidden(numbered("BTC_CleanTool%d.png", i + 1), kParked, 1);
        }
    }
    for (int i = 0; i < kTiles; ++i)
        brokenTiles[i]->setPosition(kBrokenTilePoints[i]);
    brokenWall = add("BTC_BrokenWall.png", {718, 607}, 1);
    for (int i = 0; i < kTools; ++i) {
        shadows[i]->setPosition(kOutlinePoints[i]);
        placedTools[i]->setPosition(kOutlinePoints[i]);
    }
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    const Dustbin bin = addDustbin(dustbinPoint, dustbinMouth, 3);
    dustbinBack = bin.back;
    dustbinFront = bin.front;
    wiper = addTool(kMop, wiperHome, 5);

    setPhases();
    finishSetUp();
    return true;
}

void BathroomCleaning::setPhases() {
    // Hints here point at the first dirt or litter still there.
    for (int i = 0; i < kTools; ++i)
        setPhase(i + 1, putBackPhase({messyTools[i], kToolHomes[i], placedTools[i], shadows[i], 4,
                                      // The fifth object mends the sink as it goes in.
                                      i == 4 ? std::function<void()>([this] {
                                          sinkParts[1]->setTexture("BTC_SinkPart3.png");
                                      })
                                             : nullptr}));
    setPhase(7, scrubPhase(
                    {.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                    {blackDirt, kStains}));
    setPhase(8, litterPhase({.pieces = {litter, kLitter},
                             .homes = {kLitterHomes, kLitter},
                             .bin = {dustbinMouth, dustbinBack, dustbinFront},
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
    setPhase(13, {.step = openPanel({.open = [] { return WallDamagePopup::create(); },
                                     .opened = &wallOpened,
                                     .areas = {&brokenWall, 1}}),
                  .hint = Hint::press(brokenWall)});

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
        particleAt(brokenTiles[1]->position());
        for (Sprite* t : brokenTiles)
            park(t);
        phase = 13;
        BTCDisplayScreen();
    });
    onReport(isWallPopupDone, [this] {
        particleAt(brokenWall->position());
        park(brokenWall);
        complete();
    });
}
