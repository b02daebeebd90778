#include "game/levels/living4/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/open_panel.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/levels/living4/lamp_panel.h"
#include "game/levels/living4/vase_panel.h"
#include "game/shell/globals.h"

#include <algorithm>
#include <iterator>

using engine::Vec2;
using namespace levels;

bool LivingRoomCleaningView3::init() {
    RoomSetup setup;
    setup.className = "LivingRoomCleaningView3";
    setup.background = "LVR_Bg.png";
    setup.layers = SharedLayers::HintPauseStory;
    setup.done.mapEntry = 3;
    if (!setUpRoom(setup)) return false;

    vasePoint = {925, 464};
    winChainPoint = {588, 692};
    chairPoint = {647, 367};
    scrubberHome = {801, 32};
    wiperHome = {686, 266};
    dustbinMouth = {775, 154};
    dustbinPoint = {775, 84};

    for (int i = 0; i < kStains; ++i) {
        if (i < kPuddles)
            waterDirt[i] = add(numbered("LVR_WaterDirt%d.png", i + 1), kWaterDirtPoints[i], 1);
        blackDirt[i] = add(numbered("LVR_BlackDirt%d.png", i + 1), kBlackDirtPoints[i], 1);
        if (i < kLitter)
            litter[i] = add(numbered("LVR_Dustbindirt%d.png", i + 1), kLitterHomes[i], 2);
        if (i < kItems) {
            messyItems[i] = add(numbered("LVS_MessyItem%d.png", i + 1), kItemHomes[i], 2);
            shadows[i] = addHidden(numbered("LVS_Shadow%d.png", i + 1), kParked, 1);
            placedItems[i] = addHidden(numbered("LVS_Item%d.png", i + 1), kParked, 2);
        }
    }
    for (int i = 0; i < kItems; ++i)
        placedItems[i]->setPosition(kItemPlaces[i]);
    for (int i = 0; i < kItems; ++i)
        shadows[i]->setPosition(kItemPlaces[i]);
    vase = add("LVS_BrokenVase.png", vasePoint, 1);
    winChain = add("LVS_BrokenWinChain.png", winChainPoint, 1);
    chair = add("LVS_Chair.png", chairPoint, 1);
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    wiper = addTool(kMop, wiperHome, 5);
    const Dustbin bin = addDustbin(dustbinPoint, dustbinMouth, 3);
    dustbinBack = bin.back;
    dustbinFront = bin.front;

    setPhases();
    finishSetUp();
    return true;
}

void LivingRoomCleaningView3::setPhases() {
    // Hints here point at the first dirt or litter still there.
    setPhase(1, tapPhase({.targets = {&chair, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-90, chairPoint + Vec2{-80, 80})},
                         chairPoint));
    for (int k = 0; k < kItems; ++k)
        setPhase(k + 2, placePhase({.object = {.sprite = messyItems[k],
                                               .home = kItemHomes[k],
                                               .lift = {0, 40},
                                               .outline = shadows[k],
                                               .stopOnReturn = true},
                                    .placed = placedItems[k],
                                    .test = PlaceTest::ContainsPosition,
                                    .after = Then::next(0.5f)}));
    setPhase(
        5, rubPhase(kScrubBrush,
                    {.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                    {blackDirt, kStains}, 6, Order::First));
    setPhase(6, litterPhase({.pieces = {litter, kLitter},
                             .homes = {kLitterHomes, kLitter},
                             .bin = {dustbinMouth, dustbinBack, dustbinFront}},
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
