/*
 * Sets out a room of four phases worked in a fixed order. setOut creates the sprites, the two
 * tools and the bin and keeps them in members; setPhases hands those same members to the steps, so
 * it must run after setOut.
 */
#include "game/levels/pool10/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

using engine::Vec2;
using namespace levels;

RoomSetup SwimmingCleanView::setup() const {
    // An outdoor level: its Done button only returns to the map.
    return {.background = "SWC_Bg.png", .layers = SharedLayers::StoryHintPause};
}

void SwimmingCleanView::setOut() {
    chair = add("SWC_Chair.png", chairPoint, 1);
    addCast({{"LVR_WaterDirt%d.png", kWaterDirtPoints, waterDirt},
             {"SWC_Blackdirt%d.png", kBlackDirtPoints, blackDirt},
             {"SWC_Dustbindirt%d.png", kLitterHomes, litter, 2}});
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    wiper = addTool(kMop, wiperHome, 5);
    bin = addDustbin({775, 84}, {775, 154}, 3);
}

void SwimmingCleanView::setPhases() {
    // Hints here point at the first dirt or litter still there.
    setPhase(1, tapPhase({.targets = {&chair, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-90, chairPoint + Vec2{10, 0})},
                         chairPoint));
    // The count is kStains and not the length of blackDirt, which has one slot more than there are
    // stains.
    setPhase(2, scrubPhase({.sprite = scrubber, .home = scrubberHome, .restingZ = 5},
                           {blackDirt, kStains}));
    setPhase(
        3, litterPhase({.pieces = {litter, kLitter}, .homes = {kLitterHomes, kLitter}, .bin = bin},
                       Order::First, HintFrom::Home));
    // Only this last phase passes Then::finish; a phase added after it would have to take that
    // over.
    setPhase(4, mopPhase({.sprite = wiper, .home = wiperHome, .restingZ = 5}, {waterDirt, kPuddles},
                         Then::finish()));
}
