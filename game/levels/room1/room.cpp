#include "game/levels/room1/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/open_panel.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/levels/room1/jigsaw_panel.h"
#include "game/levels/room1/wiring_panel.h"
#include "game/shell/globals.h"

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

bool RoomCleaningView1::init() {
    RoomSetup setup;
    setup.className = "RoomCleaningView1";
    setup.background = "RC_Bg.png";
    setup.layers = SharedLayers::StoryHintPause;
    setup.startPhase = 1;
    setup.done.mapEntry = 0;
    if (!setUpRoom(setup)) return false;

    flowerPotPoint = {254, 502};
    bookHome = {514, 214};
    horseHome = {722, 374};
    teddyHome = {334, 78};
    scrubberHome = {135, 147};
    wiperHome = {547, 260};
    floorToolHome = {602, 163};
    dustbinMouth = {115, 280};
    dustbinPoint = {115, 208};

    for (int i = 0; i < kPuddles; ++i)
        waterDirt[i] = add(numbered("RC_WaterDirt%d.png", i + 1), kWaterDirtPoints[i]);
    flowerPot = add("RC_FlowerPort.png", flowerPotPoint);
    lamp = add("RC_LampOFF.png", {987, 330});
    for (int i = 0; i < kStains; ++i) {
        if (i < 3) {
            shadows[i] = addHidden(numbered("RC_Shadow%d.png", i + 1), kFloorDirtPoints[i]);
            floorDirt[i] = add("RC_FloorDirt.png", kFloorDirtPoints[i]);
            frameParts[i] = add(numbered("RC_FramePart%d.png", i + 1), kFramePartPoints[i]);
        }
        blackDirt[i] = add(numbered("RC_BlackDirt%d.png", i + 1), kBlackDirtPoints[i]);
        if (i < kLitter) litter[i] = add(numbered("RC_DustbinDirt%d.png", i + 1), kLitterHomes[i]);
    }
    frameCrack = add("RC_FrameCrack.png", {524, 575});
    shadows[0]->setScale(0.7f);
    shadows[0]->setPosition(65, 455);
    shadows[1]->setPosition(30, 531);
    shadows[2]->setPosition(73, 554);
    book = add("RC_Book.png", bookHome);
    placedBook = addHidden("RC_FinalBook.png", {28, 535});
    horse = add("RC_Horse.png", horseHome);
    placedHorse = addHidden("RC_FinalHorse.png", {73, 555});
    teddy = add("RC_Teddy.png", teddyHome);
    placedTeddy = addHidden("RC_FinalTeddy.png", {65, 455}, 1, 0.7f);
    scrubber = addTool(kScrubBrush, scrubberHome);
    wiper = addTool(kMop, wiperHome);
    floorTool = addTool(kFloorWiper, floorToolHome);
    const Dustbin bin = addDustbin(dustbinPoint, dustbinMouth, 1);
    dustbinBack = bin.back;
    dustbinFront = bin.front;

    setPhases();
    finishSetUp();
    return true;
}

void RoomCleaningView1::setPhases() {
    const Sprites stains{blackDirt, kStains};
    const Sprites puddles{waterDirt, kPuddles};
    const Sprites floorDirts{floorDirt, kFloorDirts};
    // Every dirt and litter hint here ends on the last one still there.
    setPhase(1, tapPhase({.targets = {&flowerPot, 1}, .animation = turnAndMove(90, {322, 547})},
                         flowerPotPoint));

    struct Belonging {
        Sprite* object;
        Vec2 home;
        Sprite* placed;
        Sprite* outline;
    };
    const Belonging belongings[] = {{teddy, teddyHome, placedTeddy, shadows[0]},
                                    {book, bookHome, placedBook, shadows[1]},
                                    {horse, horseHome, placedHorse, shadows[2]}};
    int n = 2;
    for (const Belonging& b : belongings)
        setPhase(n++, placePhase({.object = {.sprite = b.object,
                                             .home = b.home,
                                             .lift = {0, 40},
                                             .outline = b.outline},
                                  .placed = b.placed}));

    setPhase(5, rubPhase(kScrubBrush, {.sprite = scrubber, .home = scrubberHome}, stains, 11,
                         Order::Last));
    setPhase(6, rubPhase(kMop, {.sprite = wiper, .home = wiperHome}, puddles, 11, Order::Last));
    setPhase(7, litterPhase({.pieces = {litter, kLitter},
                             .homes = {kLitterHomes, kLitter},
                             .bin = {dustbinMouth, dustbinBack, dustbinFront}},
                            Order::Last, HintFrom::WhereItLies));
    setPhase(8, rubPhase({.tool = {.sprite = floorTool, .home = floorToolHome},
                          .dirt = floorDirts,
                          .hit = squareMeets(kFloorWiper.square),
                          .rule = wipeOnce(),
                          .after = Then::next(0.35f)},
                         Order::Last));
    setPhase(9, {.show = {{frameCrack, kArmed}},
                 .step = openPanel(
                     {.trigger = frameCrack,
                      .open = [] { return game::createLayer<RoomCleaningView1_Jigsaw>(); }}),
                 .hint = Hint::press(frameCrack)});
    setPhase(10, {.show = {{lamp, kArmed}},
                  .step = openPanel(
                      {.trigger = lamp,
                       .open = [] { return game::createLayer<RoomCleaningView1_LampPopup>(); }}),
                  .hint = Hint::press(Vec2{990, 476}, 150)});

    onReport(isJigsawViewDone, [this] {
        particleAt(frameCrack->position());
        park(frameCrack);
        park(frameParts[2]);
        phase = 10;
        RCDisplayScreen();
    });
    onReport(isWireViewDone, [this] {
        particleAt(lamp->position());
        lamp->setTexture("RC_LampON.png");
        complete();
    });
}
