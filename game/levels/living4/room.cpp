/*
 * Builds the living room level: setOut() places the sprites and setPhases() strings nine phases
 * over them. The first seven are played in the room itself, while 8 and 9 open close-up panels.
 * Those panels answer through two shared flags, and the handlers registered at the end of
 * setPhases() swap in the mended picture and move the level on.
 */
#include "game/levels/living4/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/open_panel.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/levels/living4/lamp_panel.h"
#include "game/levels/living4/vase_panel.h"
#include "game/shell/globals.h"

using engine::Vec2;
using namespace levels;

RoomSetup LivingRoomCleaningView3::setup() const {
    return {.background = "LVR_Bg.png",
            .layers = SharedLayers::HintPauseStory,
            .done = {.mapEntry = 3}};
}

void LivingRoomCleaningView3::setOut() {
    // Outlines and placed items share kItemPlaces; with z 1 and 2, the item covers its outline
    // once both are shown.
    addCast({{"LVR_WaterDirt%d.png", kWaterDirtPoints, waterDirt},
             {"LVR_BlackDirt%d.png", kBlackDirtPoints, blackDirt},
             {"LVR_Dustbindirt%d.png", kLitterHomes, litter, 2},
             {"LVS_MessyItem%d.png", kItemHomes, messyItems, 2},
             {"LVS_Shadow%d.png", kItemPlaces, shadows, 1, Start::Hidden},
             {"LVS_Item%d.png", kItemPlaces, placedItems, 2, Start::Hidden}});
    vase = add("LVS_BrokenVase.png", vasePoint, 1);
    winChain = add("LVS_BrokenWinChain.png", winChainPoint, 1);
    chair = add("LVS_Chair.png", chairPoint, 1);
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    wiper = addTool(kMop, wiperHome, 5);
    bin = addDustbin({775, 84}, {775, 154}, 3);
}

// The chair turns by -90 and moves from {647, 367} to {567, 447}. The later phases use sprites
// made in setOut(), which must already have run.
void LivingRoomCleaningView3::setPhases() {
    // Hints here point at the first dirt or litter still there.
    setPhase(1, tapPhase({.targets = {&chair, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-90, chairPoint + Vec2{-80, 80})},
                         chairPoint));
    // Three items take phases 2 to 4, so the scrubbing starts at 5.
    setPhasesFrom(2, putBackPhases({messyItems, kItemHomes, placedItems, shadows}));
    setPhase(
        5, rubPhase(kScrubBrush,
                    {.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                    {blackDirt, kStains}, 6, Order::First));
    setPhase(
        6, litterPhase({.pieces = {litter, kLitter}, .homes = {kLitterHomes, kLitter}, .bin = bin},
                       Order::First, HintFrom::Home));
    setPhase(7, rubPhase(kMop, {.sprite = wiper, .home = wiperHome, .restingZ = 5},
                         {waterDirt, kPuddles}, 11, Order::First, -30));
    // The two repairs open from the room at 255 and drop to 254, so each opens once.
    setPhase(8,
             {.step = openPanel(
                  {.trigger = vase,
                   .ready = kAvailable,
                   .open = [] { return game::createLayer<LivingRoomCleaningView3_PortPopup>(); }}),
              .hint = Hint::press(vasePoint)});
    setPhase(
        9,
        {.step = openPanel(
             {.trigger = winChain,
              .ready = kAvailable,
              .open = [] { return game::createLayer<LivingRoomCleaningView3_WinchainPopup>(); }}),
         .hint = Hint::press(winChainPoint)});

    // The phase is set to 9 here, before the display call, so that the screen is refreshed for the
    // chain and no longer for the vase. The whole vase stands 30 higher, at {925, 494}, while the
    // particle stays at the old point.
    onReport(isFlowerPortDone, [this] {
        vase->setTexture("LVS_Vase.png");
        vase->setPosition(vasePoint + Vec2{0, 30});
        particleAt(vasePoint);
        phase = 9;
        LVRDisplayScreen();
    });
    // The lamp whole ends the level: no particle at the chain, only the celebration.
    onReport(isLampDone, [this] {
        winChain->setTexture("LVS_WinChain.png");
        complete();
    });
}
