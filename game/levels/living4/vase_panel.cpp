/*
 * Runs the vase repair as two puzzles in a row on the same sheets, then reports through
 * isFlowerPortDone. Everything for both stages is created at once, with the second stage hidden,
 * and the show list of phase 2 makes the exchange.
 */
#include "game/levels/living4/vase_panel.h"

#include "game/shell/globals.h"

#include <algorithm>
#include <iterator>

using namespace levels;

std::unique_ptr<engine::Scene> LivingRoomCleaningView3_PortPopup::createScene() {
    return game::createSceneWith<LivingRoomCleaningView3_PortPopup>();
}

bool LivingRoomCleaningView3_PortPopup::init() {
    if (!setUpPanel(
            {.className = "LivingRoomCleaningView3_PortPopup", .reports = &isFlowerPortDone}))
        return false;
    // The two puzzles keep separate picks, whose addresses are handed to the steps below, so this
    // object must outlive them.
    pickedPotPart = 0;
    pickedFlowerPart = 0;
    addPapers();
    addCast({{"LVR_PortShadow%d.png", kPotTargets, potShadows},
             {"LVR_PortParts%d.png", kPotHomes, potParts}});
    flowerPot = addHidden("LVS_FlowerPort.png", {571, 306});
    addCast({{"LVR_FlowerPartsShadow%d.png", kFlowerTargets, flowerShadows, 1, Start::Hidden},
             {"LVR_FlowerParts%d.png", kFlowerHomes, flowerParts, 1, Start::Hidden}});

    // Stage 1: the shards. A second after the last, stage 2 puts the whole pot in their place.
    setPhase(1, {.step = pieces({potParts, kPieces}, {kPotTargets, kPieces}, {kPotHomes, kPieces},
                                &pickedPotPart, Then::next(1))});
    Phase flowers{.step = pieces({flowerParts, kPieces}, {kFlowerTargets, kPieces},
                                 {kFlowerHomes, kPieces}, &pickedFlowerPart, Then::finish(1))};
    // The shards and their outlines are moved out of view rather than hidden: an empty state
    // leaves their opacity as it was.
    for (int k = 0; k < kPieces; ++k) {
        flowers.show.push_back({.sprite = potShadows[k], .state = std::nullopt, .at = kParked});
        flowers.show.push_back({.sprite = potParts[k], .state = std::nullopt, .at = kParked});
    }
    // The pot is listed after the shards are parked and before the flowers that go on it.
    flowers.show.push_back({.sprite = flowerPot});
    for (int k = 0; k < kPieces; ++k) {
        flowers.show.push_back({.sprite = flowerShadows[k]});
        flowers.show.push_back({.sprite = flowerParts[k]});
    }
    setPhase(2, std::move(flowers));
    finishSetUp();
    return true;
}
