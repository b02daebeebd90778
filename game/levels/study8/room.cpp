/*
 * Builds one cleaning room out of shared pieces: setOut puts the sprites, tools and bin on the
 * layer, and setPhases describes thirteen numbered tasks that work on them. The sprite fields are
 * the link between the two. The scrubber and wiper pointers are copied into their phases as these
 * are built, so setOut has to run before setPhases.
 */
#include "game/levels/study8/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"

using engine::Vec2;
using namespace levels;

RoomSetup StudyRoomCleaning_View4::setup() const {
    return {.background = "STD_Bg.png",
            .layers = SharedLayers::HintPauseStory,
            .done = {.mapEntry = 6}};
}

void StudyRoomCleaning_View4::setOut() {
    tvSprite = add("STD_TVScreenOn.png", tvPoint, 1);
    whiteboard = add("STD_WhiteBoardImg.png", whiteboardPoint, 1);
    penBox = add("STD_PenBoxImg.png", penBoxPoint, 1);
    whiteFrame = add("STD_WhiteFrameImg.png", framePoint, 1);
    // Outlines and placed items use the same kItemPlaces table, so item k lands exactly on outline
    // k. Both start hidden, while the messy copies wait at kItemHomes.
    addCast({{"LVR_WaterDirt%d.png", kWaterDirtPoints, waterDirt},
             {"STD_BlackDirt%d.png", kBlackDirtPoints, blackDirt},
             {"STD_Dustbindirt%d.png", kLitterHomes, litter, 2},
             {"STD_MessyItem%d.png", kItemHomes, messyItems, 2},
             {"STD_ItemShadow%d.png", kItemPlaces, shadows, 1, Start::Hidden},
             {"STD_Item%d.png", kItemPlaces, placedItems, 2, Start::Hidden}});
    // The 5 given to both tools is repeated as restingZ in phases 11 and 13; change them together.
    scrubber = addTool(kScrubBrush, scrubberHome, 5);
    wiper = addTool(kMop, wiperHome, 5);
    bin = addDustbin({575, 84}, {575, 154}, 3);
}

void StudyRoomCleaning_View4::setPhases() {
    // Hints here point at the first dirt or litter still there.
    // 1: the television goes off at the tap; the next phase follows half a second later.
    setPhase(1, tapPhase({.targets = {&tvSprite, 1},
                          .leaves = kHeld,
                          .effect = [this](int) { tvSprite->setTexture("STD_TVScreenOff.png"); },
                          .after = Then::next(0.5f)},
                         tvPoint));
    // The board turns and shifts in one animation, from (438, 207) to (388, 257).
    setPhase(2, tapPhase({.targets = {&whiteboard, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-90, whiteboardPoint + Vec2{-50, 50})},
                         whiteboardPoint));
    setPhase(3, tapPhase({.targets = {&penBox, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-85, penBoxPoint + Vec2{-10, 10})},
                         penBoxPoint));
    // The frame only turns: its end point is the point it already stands on.
    setPhase(4, tapPhase({.targets = {&whiteFrame, 1},
                          .leaves = kHeld,
                          .animation = turnAndMove(-40, framePoint)},
                         framePoint));
    // The four lists run in parallel, so index k must mean the same item in each of them.
    setPhasesFrom(5, putBackPhases({messyItems, kItemHomes, placedItems, shadows}));
    setPhase(
        11,
        rubPhase(kScrubBrush,
                 {.sprite = scrubber, .home = scrubberHome, .restingZ = 5, .stopOnReturn = true},
                 {blackDirt, kStains}, 6, Order::First));
    // kLitterHomes also placed the pieces in setOut, so a piece's home is the spot where it first
    // lay.
    setPhase(
        12, litterPhase({.pieces = {litter, kLitter}, .homes = {kLitterHomes, kLitter}, .bin = bin},
                        Order::First, HintFrom::Home));
    // Then::finish() ends the room's work here, as no phase 14 is set.
    setPhase(13, rubPhase(kMop, {.sprite = wiper, .home = wiperHome, .restingZ = 5},
                          {waterDirt, kPuddles}, 11, Order::First, -30, Then::finish()));
}
