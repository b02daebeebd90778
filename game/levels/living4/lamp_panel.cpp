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
    const Papers papers = addPapers();
    backdrop = papers.backdrop;
    leftPaper = papers.leftPaper;
    rightPaper = papers.rightPaper;
    lampSprite = add("LVS_Lamp.png", {552, 400});
    for (int k = 0; k < kParts; ++k) {
        partShadows[k] = add(numbered("LVS_LampPartsShadow%d.png", k + 1), kTargets[k]);
        parts[k] = add(numbered("LVS_LampParts%d.png", k + 1), kHomes[k]);
    }
    setPhase(1, {.step = pieces({parts, kParts}, {kTargets, kParts}, {kHomes, kParts}, &pickedPart,
                                Then::finish(1))});
    finishSetUp();
    return true;
}
