#include "game/levels/living4/lamp_panel.h"

#include "game/shell/globals.h"

#include <algorithm>
#include <iterator>

using namespace levels;

std::unique_ptr<engine::Scene> LivingRoomCleaningView3_WinchainPopup::createScene() {
    return game::createSceneWith<LivingRoomCleaningView3_WinchainPopup>();
}

bool LivingRoomCleaningView3_WinchainPopup::init() {
    if (!setUpPanel({.className = "LivingRoomCleaningView3_WinchainPopup", .reports = &isLampDone}))
        return false;
    pickedPart = 0;
    std::copy(std::begin(kHomes), std::end(kHomes), partHomes);
    std::copy(std::begin(kTargets), std::end(kTargets), partTargets);
    const Papers papers = addPapers();
    backdrop = papers.backdrop;
    leftPaper = papers.leftPaper;
    rightPaper = papers.rightPaper;
    lampSprite = add("LVS_Lamp.png", {552, 400});
    for (int k = 0; k < kParts; ++k) {
        partShadows[k] = add(numbered("LVS_LampPartsShadow%d.png", k + 1), partTargets[k]);
        parts[k] = add(numbered("LVS_LampParts%d.png", k + 1), partHomes[k]);
    }
    setPhase(1, {.step = pieces({parts, kParts}, {partTargets, kParts}, {partHomes, kParts},
                                &pickedPart, Then::finish(1))});
    finishSetUp();
    return true;
}
