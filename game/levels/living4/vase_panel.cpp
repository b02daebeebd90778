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
    pickedPotPart = 0;
    pickedFlowerPart = 0;
    const Papers papers = addPapers();
    backdrop = papers.backdrop;
    leftPaper = papers.leftPaper;
    rightPaper = papers.rightPaper;
    for (int k = 0; k < kPieces; ++k) {
        potShadows[k] = add(numbered("LVR_PortShadow%d.png", k + 1), kPotTargets[k]);
        potParts[k] = add(numbered("LVR_PortParts%d.png", k + 1), kPotHomes[k]);
    }
    flowerPot = addHidden("LVS_FlowerPort.png", {571, 306});
    for (int k = 0; k < kPieces; ++k) {
        flowerShadows[k] = add(numbered("LVR_FlowerPartsShadow%d.png", k + 1), kFlowerTargets[k]);
        flowerParts[k] = add(numbered("LVR_FlowerParts%d.png", k + 1), kFlowerHomes[k]);
        flowerShadows[k]->setOpacity(kHidden);
        flowerParts[k]->setOpacity(kHidden);
    }

    // Stage 1: the shards. A second after the last, stage 2 puts the whole pot in their place.
    setPhase(1, {.step = pieces({potParts, kPieces}, {kPotTargets, kPieces}, {kPotHomes, kPieces},
                                &pickedPotPart, Then::next(1))});
    Phase flowers{.step = pieces({flowerParts, kPieces}, {kFlowerTargets, kPieces},
                                 {kFlowerHomes, kPieces}, &pickedFlowerPart, Then::finish(1))};
    for (int k = 0; k < kPieces; ++k) {
        flowers.show.push_back({.sprite = potShadows[k], .state = std::nullopt, .at = kParked});
        flowers.show.push_back({.sprite = potParts[k], .state = std::nullopt, .at = kParked});
    }
    flowers.show.push_back({.sprite = flowerPot});
    for (int k = 0; k < kPieces; ++k) {
        flowers.show.push_back({.sprite = flowerShadows[k]});
        flowers.show.push_back({.sprite = flowerParts[k]});
    }
    setPhase(2, std::move(flowers));
    finishSetUp();
    return true;
}
