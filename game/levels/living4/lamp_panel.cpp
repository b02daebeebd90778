/*
 * Runs the lamp repair as a one-phase puzzle that reports through isLampDone, which the living
 * room listens for.
 */
#include "game/levels/living4/lamp_panel.h"

#include "game/shell/globals.h"

#include <algorithm>
#include <iterator>

using namespace levels;

std::unique_ptr<engine::Scene> LivingRoomCleaningView3_WinchainPopup::createScene() {
    return game::createSceneWith<LivingRoomCleaningView3_WinchainPopup>();
}

bool LivingRoomCleaningView3_WinchainPopup::init() {
    // A failed set-up stops here, before any sprite is added.
    if (!setUpPanel({.className = "LivingRoomCleaningView3_WinchainPopup", .reports = &isLampDone}))
        return false;
    pickedPart = 0;
    addPapers();
    lampSprite = add("LVS_Lamp.png", {552, 400});
    addCast({{"LVS_LampPartsShadow%d.png", kTargets, partShadows},
             {"LVS_LampParts%d.png", kHomes, parts}});
    // The arrays hold 20 slots, so kParts limits the puzzle to the five filled ones.
    setPhase(1, {.step = pieces({parts, kParts}, {kTargets, kParts}, {kHomes, kParts}, &pickedPart,
                                Then::finish(1))});
    finishSetUp();
    return true;
}
