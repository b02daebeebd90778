/*
 * Sets out an indoor room and scripts it as ten phases: eight of cleaning and putting away in the
 * room itself, then two that open panels. setOut creates the sprites and setPhases wires them to
 * steps, so setOut has to come first. The panel phases move on through global flags that the
 * panels set, and the two onReport handlers at the end act on them.
 */
#include "game/levels/room1/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/open_panel.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/levels/room1/jigsaw_panel.h"
#include "game/levels/room1/wiring_panel.h"
#include "game/shell/globals.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

RoomSetup RoomCleaningView1::setup() const {
    return {.background = "RC_Bg.png",
            .layers = SharedLayers::StoryHintPause,
            .startPhase = 1,
            .done = {.mapEntry = 0}};
}

void RoomCleaningView1::setOut() {
    addCast({{"RC_WaterDirt%d.png", kWaterDirtPoints, waterDirt}});
    flowerPot = add("RC_FlowerPort.png", flowerPotPoint);
    lamp = add("RC_LampOFF.png", {987, 330});
    // The outlines of the teddy (drawn smaller), the book and the horse.
    static constexpr Vec2 kShadowPlaces[3] = {{65, 455}, {30, 531}, {73, 554}};
    addCast({{"RC_Shadow%d.png", kShadowPlaces, shadows, 1, Start::Hidden},
             {"RC_FloorDirt.png", kFloorDirtPoints, floorDirt},
             {"RC_FramePart%d.png", kFramePartPoints, frameParts},
             {"RC_BlackDirt%d.png", kBlackDirtPoints, blackDirt},
             {"RC_DustbinDirt%d.png", kLitterHomes, litter}});
    frameCrack = add("RC_FrameCrack.png", {524, 575});
    // The same 0.7 as placedTeddy, which also shares the position {65, 455}, so the outline and
    // the teddy put there match.
    shadows[0]->setScale(0.7f);
    book = add("RC_Book.png", bookHome);
    placedBook = addHidden("RC_FinalBook.png", {28, 535});
    horse = add("RC_Horse.png", horseHome);
    placedHorse = addHidden("RC_FinalHorse.png", {73, 555});
    teddy = add("RC_Teddy.png", teddyHome);
    placedTeddy = addHidden("RC_FinalTeddy.png", {65, 455}, 1, 0.7f);
    scrubber = addTool(kScrubBrush, scrubberHome);
    wiper = addTool(kMop, wiperHome);
    floorTool = addTool(kFloorWiper, floorToolHome);
    bin = addDustbin({115, 208}, {115, 280}, 1);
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
    // Outlines are paired by index with kShadowPlaces: 0 for the teddy, 1 for the book, 2 for the
    // horse.
    const Belonging belongings[] = {{teddy, teddyHome, placedTeddy, shadows[0]},
                                    {book, bookHome, placedBook, shadows[1]},
                                    {horse, horseHome, placedHorse, shadows[2]}};
    // The three belongings take phases 2, 3 and 4. A fourth row would take 5 and clash with the
    // scrubbing phase, so the numbers after it would have to move up.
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
    setPhase(
        7, litterPhase({.pieces = {litter, kLitter}, .homes = {kLitterHomes, kLitter}, .bin = bin},
                       Order::Last, HintFrom::WhereItLies));
    setPhase(8, rubPhase({.tool = {.sprite = floorTool, .home = floorToolHome},
                          .dirt = floorDirts,
                          .hit = squareMeets(kFloorWiper.square),
                          .rule = wipeOnce(),
                          .after = Then::next(0.35f)},
                         Order::Last));
    // The panel is made when the open function is called, not here, and each call makes a new one.
    // The step names no next phase: the handler for isJigsawViewDone sets it.
    setPhase(9, {.show = {{frameCrack, kArmed}},
                 .step = openPanel(
                     {.trigger = frameCrack,
                      .open = [] { return game::createLayer<RoomCleaningView1_Jigsaw>(); }}),
                 .hint = Hint::press(frameCrack)});
    // The hint presses at y 476, 146 above the lamp's own position, and is a fixed point, so it
    // must be changed by hand if the lamp is moved.
    setPhase(10, {.show = {{lamp, kArmed}},
                  .step = openPanel(
                      {.trigger = lamp,
                       .open = [] { return game::createLayer<RoomCleaningView1_LampPopup>(); }}),
                  .hint = Hint::press(Vec2{990, 476}, 150)});

    onReport(isJigsawViewDone, [this] {
        particleAt(frameCrack->position());
        park(frameCrack);
        park(frameParts[2]);
        // Set before the call below, so that it works on phase 10 and not on 9.
        phase = 10;
        RCDisplayScreen();
    });
    // Phase 10 is the last, so this handler completes the level instead of setting another phase.
    onReport(isWireViewDone, [this] {
        particleAt(lamp->position());
        lamp->setTexture("RC_LampON.png");
        complete();
    });
}
