#include "game/levels/study8/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

#include <algorithm>
#include <iterator>

using engine::Vec2;
using namespace levels;

bool StudyRoomCleaning_View4::init() {
    RoomSetup setup;
    setup.className = "StudyRoomCleaning_View4";
    setup.background = "STD_Bg.png";
    setup.layers = SharedLayers::HintPauseStory;
    setup.done.mapEntry = 6;
    if (!setUpRoom(setup)) return false;

    tvPoint = {868, 387};
    whiteboardPoint = {438, 207};
    penBoxPoint = {681, 339};
    framePoint = {774, 535};
    scrubberHome = {801, 32};
    wiperHome = {486, 266};
    dustbinMouth = {575, 154};
    dustbinPoint = {575, 84};

    tvSprite = add("STD_TVScreenOn.png", tvPoint, 1);
    whiteboard = add("STD_WhiteBoardImg.png", whiteboardPoint, 1);
    penBox = add("STD_PenBoxImg.png", penBoxPoint, 1);
    whiteFrame = add("STD_WhiteFrameImg.png", framePoint, 1);
    for (int i = 0; i < kStains; ++i) {
        if (i < kPuddles)
            waterDirt[i] = add(numbered("LVR_WaterDirt%d.png", i + 1), kWaterDirtPoints[i], 1);
        blackDirt[i] = add(numbered("STD_BlackDirt%d.png", i + 1), kBlackDirtPoints[i], 1);
        if (i < kLitter)
            litter[i] = add(numbered("STD_Dustbindirt%d.png", i + 1), kLitterHomes[i], 2);
        if (i < kItems) {
            messyItems[i] = add(numbered("STD_MessyItem%d.png", i + 1), kItemHomes[i], 2);
            shadows[i] = addHidden(numbered("STD_ItemShadow%d.png", i + 1), kParked, 1);
            placedItems[i] = addHidden(numbered("STD_Item%d.png", i + 1), kParked, 2);
        }
    }
    for (int i = 0; i < kItems; ++i) {
        shadows[i]->setPosition(kItemPlaces[i]);
        placedItems[i]->setPosition(kItemPlaces[i]);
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

void StudyRoomCleaning_View4::setPhases() {
    // Hints here point at the first dirt or litter still there.
    // 1: the television goes off at the tap; the next phase follows half a second later.
    setPhase(1, tapPhase({.targets = {&tvSprite, 1},
                          .leaves = kHeld,
                          .effect = [this](int) { tvSprite->setTexture("STD_TVScreenOff.png"); },
                          .after = Then::next(0.5f)},
                         tvPoint));
    setPhase(2, tapPhase({.targets = {&whiteboard, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-90, whiteboardPoint + Vec2{-50, 50})},
                         whiteboardPoint));
    setPhase(3, tapPhase({.targets = {&penBox, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-85, penBoxPoint + Vec2{-10, 10})},
                         penBoxPoint));
    setPhase(4, tapPhase({.targets = {&whiteFrame, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-40, framePoint)},
                         framePoint));
    for (int k = 0; k < kItems; ++k)
        setPhase(k + 5, placePhase({.object = {.sprite = messyItems[k],
                                               .home = kItemHomes[k],
                                               .lift = {0, 40},
                                               .outline = shadows[k],
                                               .stopOnReturn = true},
                                    .placed = placedItems[k],
                                    .test = PlaceTest::ContainsPosition,
                                    .after = Then::next(0.5f)}));
    setPhase(
        11,
        rubPhase(kScrubBrush,
                 {.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                 {blackDirt, kStains}, 6, Order::First));
    setPhase(12, litterPhase({.pieces = {litter, kLitter},
                              .homes = {kLitterHomes, kLitter},
                              .bin = {dustbinMouth, dustbinBack, dustbinFront}},
                             Order::First, HintFrom::Home));
    setPhase(13, rubPhase(kMop, {.sprite = wiper, .home = wiperHome, .restingZ = 5},
                          {waterDirt, kPuddles}, 11, Order::First, -30, Then::finish()));
}
