/*
 * Sets up a bedroom as twelve phases built from ready-made kinds of task. setOut creates the
 * sprites, tools and bin, and setPhases then hands those pointers to the tasks, so it needs setOut
 * to have run first.
 */
#include "game/levels/room2/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

RoomSetup BedRoomCleaningView2::setup() const {
    return {.background = "BRV_Bg.png",
            .layers = SharedLayers::HintPauseStory,
            .done = {.mapEntry = 1}};
}

void BedRoomCleaningView2::setOut() {
    // Several arrays have more slots than their tables have points, such as 20 for 14 stains, so
    // the tasks below receive blackDirt, litter and waterDirt with a count.
    addCast({{"BRC_WaterDirt%d.png", kWaterDirtPoints, waterDirt, 2},
             {"BRC_DustbinItem%d.png", kLitterHomes, litter, 3},
             {"BRC_BlackDirt%d.png", kBlackDirtPoints, blackDirt},
             {"BRC_Shadow%d.png", kShadowPlaces, shadows, 1, Start::Hidden},
             {"BRC_Item%d.png", kItemPlaces, placedItems, 3, Start::Hidden},
             {"BRC_MessyItem%d.png", kItemHomes, messyItems, 2}});
    lamp = add("BRC_Lamp.png", lampPoint, 1);
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    wiper = addTool(kMop, wiperHome, 5);
    bin = addDustbin({775, 84}, {775, 154}, 3);
}

// The lamp turns by 90 and goes from (590, 313) to (620, 343), 30 further on each axis.
void BedRoomCleaningView2::setPhases() {
    // Hints here point at the first dirt or litter still there.
    setPhase(1, tapPhase({.targets = {&lamp, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(90, lampPoint + Vec2{30, 30})},
                         lampPoint));
    // Eight belongings take one phase each, 2 to 9, which is why the stains start at 10. Another
    // belonging would shift the three numbers below.
    setPhasesFrom(2, putBackPhases({messyItems, kItemHomes, placedItems, shadows}));
    setPhase(
        10,
        scrubPhase({.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                   {blackDirt, kStains}));
    setPhase(11, litterPhase({.pieces = {litter, kLitter},
                              .homes = {kLitterHomes, kLitter},
                              .bin = bin,
                              .restingZ = 3},
                             Order::First, HintFrom::Home));
    // The last phase: Then::finish ends the room instead of leading to a next phase.
    setPhase(12, mopPhase({.sprite = wiper, .home = wiperHome, .restingZ = 5},
                          {waterDirt, kPuddles}, Then::finish()));
}
