#include "game/levels/room2/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

bool BedRoomCleaningView2::init() {
    RoomSetup setup;
    setup.className = "BedRoomCleaningView2";
    setup.background = "BRV_Bg.png";
    setup.layers = SharedLayers::HintPauseStory;
    setup.done.mapEntry = 1;
    if (!setUpRoom(setup)) return false;

    scrubberHome = {801, 32};
    wiperHome = {686, 266};
    lampPoint = {590, 313};
    dustbinMouth = {775, 154};
    dustbinPoint = {775, 84};

    for (int i = 0; i < kStains; ++i) {
        if (i < kPuddles)
            waterDirt[i] = add(numbered("BRC_WaterDirt%d.png", i + 1), kWaterDirtPoints[i], 2);
        if (i < kLitter)
            litter[i] = add(numbered("BRC_DustbinItem%d.png", i + 1), kLitterHomes[i], 3);
        blackDirt[i] = add(numbered("BRC_BlackDirt%d.png", i + 1), kBlackDirtPoints[i], 1);
        if (i < kItems) {
            shadows[i] = addHidden(numbered("BRC_Shadow%d.png", i + 1), kParked, 1);
            placedItems[i] = addHidden(numbered("BRC_Item%d.png", i + 1), kParked, 3);
            messyItems[i] = add(numbered("BRC_MessyItem%d.png", i + 1), kItemHomes[i], 2);
        }
    }
    for (int i = 0; i < kItems; ++i)
        shadows[i]->setPosition(kShadowPlaces[i]);
    for (int i = 0; i < kItems; ++i)
        placedItems[i]->setPosition(kItemPlaces[i]);
    lamp = add("BRC_Lamp.png", lampPoint, 1);
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    wiper = addTool(kMop, wiperHome, 5);
    const Dustbin bin = addDustbin(dustbinPoint, dustbinMouth, 3);
    dustbinBack = bin.back;
    dustbinFront = bin.front;

    setPhases();
    finishSetUp();
    return true;
}

void BedRoomCleaningView2::setPhases() {
    // Hints here point at the first dirt or litter still there.
    setPhase(1, tapPhase({.targets = {&lamp, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(90, lampPoint + Vec2{30, 30})},
                         lampPoint));
    for (int k = 0; k < kItems; ++k)
        setPhase(k + 2, putBackPhase({messyItems[k], kItemHomes[k], placedItems[k], shadows[k]}));
    setPhase(
        10,
        scrubPhase({.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                   {blackDirt, kStains}));
    setPhase(11, litterPhase({.pieces = {litter, kLitter},
                              .homes = {kLitterHomes, kLitter},
                              .bin = {dustbinMouth, dustbinBack, dustbinFront},
                              .restingZ = 3},
                             Order::First, HintFrom::Home));
    setPhase(12, mopPhase({.sprite = wiper, .home = wiperHome, .restingZ = 5},
                          {waterDirt, kPuddles}, Then::finish()));
}
