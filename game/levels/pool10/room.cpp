#include "game/levels/pool10/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

#include <algorithm>
#include <iterator>

using engine::Vec2;
using namespace levels;

bool SwimmingCleanView::init() {
    RoomSetup setup;
    setup.className = "SwimmingCleanView";
    setup.background = "SWC_Bg.png";
    setup.layers = SharedLayers::StoryHintPause;
    // An outdoor level: its Done button only returns to the map.
    setup.done.mapEntry = -1;
    if (!setUpRoom(setup)) return false;

    chairPoint = {711, 559};
    scrubberHome = {801, 32};
    wiperHome = {786, 266};
    dustbinMouth = {775, 154};
    dustbinPoint = {775, 84};

    chair = add("SWC_Chair.png", chairPoint, 1);
    for (int k = 0; k < kLitter; ++k) {
        if (k < kPuddles)
            waterDirt[k] = add(numbered("LVR_WaterDirt%d.png", k + 1), kWaterDirtPoints[k], 1);
        if (k < kStains)
            blackDirt[k] = add(numbered("SWC_Blackdirt%d.png", k + 1), kBlackDirtPoints[k], 1);
        litter[k] = add(numbered("SWC_Dustbindirt%d.png", k + 1), kLitterHomes[k], 2);
    }
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    wiper = addTool(kMop, wiperHome, 5);
    const Dustbin bin = addDustbin(dustbinPoint, dustbinMouth, 3);
    dustbinBack = bin.back;
    dustbinFront = bin.front;

    setPhases();
    finishSetUp();
    return true;
}

void SwimmingCleanView::setPhases() {
    // Hints here point at the first dirt or litter still there.
    setPhase(1, tapPhase({.targets = {&chair, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-90, chairPoint + Vec2{10, 0})},
                         chairPoint));
    setPhase(2, scrubPhase({.sprite = scrubber, .home = scrubberHome, .restingZ = 5},
                           {blackDirt, kStains}));
    setPhase(3, litterPhase({.pieces = {litter, kLitter},
                             .homes = {kLitterHomes, kLitter},
                             .bin = {dustbinMouth, dustbinBack, dustbinFront}},
                            Order::First, HintFrom::Home));
    setPhase(4, mopPhase({.sprite = wiper, .home = wiperHome, .restingZ = 5}, {waterDirt, kPuddles},
                         Then::finish()));
}
