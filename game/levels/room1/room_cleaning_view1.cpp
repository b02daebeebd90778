/*
 * Runs a cleaning room as ten phases of one task each, from tapping the flower pot to lighting the
 * lamp. init puts out the sprites; from then on the shared phase number decides what a touch does:
 * phaseBegan starts it, touchMoved drags and tests, and RCToolTouchEnd sends things home.
 * RCDisplayScreen readies the sprites of a phase and then shows its hint, so phase has to be
 * changed before it is called. Phases 9 and 10 open panels that answer through two flags, which
 * perFrame watches.
 */
#include "game/levels/room1/room_cleaning_view1.h"

#include "game/levels/room1/room_cleaning_view1_jigsaw.h"
#include "game/levels/room1/room_cleaning_view1_lamp_popup.h"
#include "game/shell/globals.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

using engine::Vec2;
using namespace levels;

std::unique_ptr<engine::Scene> RoomCleaningView1::createScene() {
    return game::createSceneWith<RoomCleaningView1>();
}

std::unique_ptr<RoomCleaningView1> RoomCleaningView1::create() {
    return game::createLayer<RoomCleaningView1>();
}

namespace {
// Puts k into a file name pattern: RC_WaterDirt%d.png with k = 2 gives RC_WaterDirt2.png. The
// pattern needs exactly one %d, and a result longer than 63 characters is cut, not written past
// the buffer.
std::string numbered(const char* pattern, int k) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, k);
    return buf;
}
} // namespace

// setUpRoom goes first, since a false from it ends init before a sprite is made. The tables are
// then copied into members, because the touch and hint methods read the homes from there and not
// from the constants.
bool RoomCleaningView1::init() {
    RoomSetup setup;
    setup.className = "RoomCleaningView1";
    setup.background = "RC_Bg.png";
    setup.layers = SharedLayers::StoryHintPause;
    setup.startPhase = 1;
    setup.mapEntry = 0;
    if (!setUpRoom(setup)) return false;

    std::copy(std::begin(kWaterDirtPoints), std::end(kWaterDirtPoints), waterDirtPoints);
    std::copy(std::begin(kBlackDirtPoints), std::end(kBlackDirtPoints), blackDirtPoints);
    std::copy(std::begin(kLitterHomes), std::end(kLitterHomes), litterHomes);
    std::copy(std::begin(kFramePartPoints), std::end(kFramePartPoints), framePartPoints);
    std::copy(std::begin(kFloorDirtPoints), std::end(kFloorDirtPoints), floorDirtPoints);
    flowerPotPoint = {254, 502};
    bookHome = {514, 214};
    horseHome = {722, 374};
    teddyHome = {334, 78};
    scrubberHome = {135, 147};
    wiperHome = {547, 260};
    floorToolHome = {602, 163};
    // The mouth has the same x as the bin and lies 72 further in y (280 - 208). The litter hint
    // leads to the mouth, so move both points together.
    dustbinMouth = {115, 280};
    dustbinPoint = {115, 208};

    for (int i = 0; i < kPuddles; ++i)
        waterDirt[i] = add(numbered("RC_WaterDirt%d.png", i + 1), waterDirtPoints[i]);
    flowerPot = add("RC_FlowerPort.png", flowerPotPoint);
    lamp = add("RC_LampOFF.png", {987, 330});
    // One loop fills five lists of different lengths. Each turn makes a stain, the first 10 turns
    // also a piece of litter, and the first 3 also a shadow, floor dirt and a frame part. At i =
    // 10 only RC_BlackDirt11.png is added.
    for (int i = 0; i < kStains; ++i) {
        if (i < 3) {
            shadows[i] = addHidden(numbered("RC_Shadow%d.png", i + 1), floorDirtPoints[i]);
            floorDirt[i] = add("RC_FloorDirt.png", floorDirtPoints[i]);
            frameParts[i] = add(numbered("RC_FramePart%d.png", i + 1), framePartPoints[i]);
        }
        blackDirt[i] = add(numbered("RC_BlackDirt%d.png", i + 1), blackDirtPoints[i]);
        if (i < kLitter) litter[i] = add(numbered("RC_DustbinDirt%d.png", i + 1), litterHomes[i]);
    }
    frameCrack = add("RC_FrameCrack.png", {524, 575});
    // The floor dirt points were only a starting position for the shadows. They now move to where
    // the teddy, book and horse belong: the first matches the placed teddy's point and 0.7 scale,
    // the others lie within 4 units of their placed copies on each axis.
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
    scrubber = addHidden("RC_CleanTool1.png", scrubberHome);
    scrubber->setAnchorPoint({1, 0});
    wiper = addHidden("RC_CleanTool2.png", wiperHome);
    wiper->setAnchorPoint({0.1f, 1});
    floorTool = addHidden("RC_CleanTool3.png", floorToolHome);
    floorTool->setAnchorPoint({1, 1});
    dustbinBack = addHidden("Dustbin1.png", dustbinPoint);
    dustbinFront = addHidden("Dustbin2.png", dustbinPoint);
    // The bin is two sprites so that something can be drawn between its halves; z 5 keeps the
    // front half over sprites with a lower z.
    dustbinFront->setLocalZOrder(5);

    finishSetUp();
    return true;
}

// Ties each phase to the one thing a touch may start, which is what keeps the tasks in order: an
// object of another phase is not offered to the touch at all.
void RoomCleaningView1::phaseBegan() {
    switch (phase) {
    case 1:
        tapToAnimate(flowerPot,
                     engine::Together(engine::RotateTo(0.5f, 90), engine::MoveTo(0.5f, {322, 547})),
                     false, [this] {
                         // Runs after the half-second turn and move, so the particle appears at
                         // the pot's new place, (322, 547). Until then the phase is still 1.
                         particleAt(flowerPot->position());
                         phase = 2;
                         RCDisplayScreen();
                     });
        break;
    case 2:
        pick(teddy, shadows[0]);
        break;
    case 3:
        pick(book, shadows[1]);
        break;
    case 4:
        pick(horse, shadows[2]);
        break;
    case 5:
        pick(scrubber);
        break;
    case 6:
        pick(wiper);
        break;
    case 7:
        pickLitter(litterPieces());
        break;
    case 8:
        pick(floorTool);
        break;
    case 9:
        // kHeld is also the opacity RCDisplayScreen gives the crack in phase 9, as it does the
        // lamp in phase 10. Change the value in both places or in neither.
        openPanel<RoomCleaningView1_Jigsaw>(frameCrack, kHeld);
        break;
    case 10:
        openPanel<RoomCleaningView1_LampPopup>(lamp, kHeld);
        break;
    default:
        break;
    }
}

void RoomCleaningView1::touchMoved() {
    // An object that is not held is left alone. The drag comes before the place test, so the test
    // sees the object where this move has put it.
    auto placeObject = [this](engine::Sprite* object, engine::Sprite* placed) {
        if (!held(object)) return;
        drag(object);
        place(object, placed, PlaceTest::Intersects);
    };
    switch (phase) {
    case 2:
        placeObject(teddy, placedTeddy);
        break;
    case 3:
        placeObject(book, placedBook);
        break;
    case 4:
        placeObject(horse, placedHorse);
        break;
    case 5:
        if (!held(scrubber)) break;
        // The tool is moved first, so rub compares the stains with its new position and not with
        // that of the previous move. The wiper and floor tool below keep the same order.
        drag(scrubber, {0, 0});
        if (rub(scrubber, {{-50, 50}}, stains())) toolDone(scrubber);
        break;
    case 6:
        if (!held(wiper)) break;
        drag(wiper, {0, 0});
        if (rub(wiper, {{-5, -200}}, puddles())) toolDone(wiper);
        break;
    case 7:
        dragLitter(litterPieces(), bin());
        break;
    case 8:
        if (!held(floorTool)) break;
        drag(floorTool, {0, 0});
        if (wipeOnce(floorTool, {{-100, -150}}, floorDirts())) toolDone(floorTool, 0.35f);
        break;
    default:
        break;
    }
}

// Returns what the phase carries to the home point set in init. Phases 2 to 4 pass the same shadow
// that phaseBegan gave to pick, so the pairs must agree in both switches. Phases 1, 9 and 10 carry
// nothing.
void RoomCleaningView1::RCToolTouchEnd() {
    switch (phase) {
    case 2:
        sendHome(teddy, teddyHome, 1, shadows[0]);
        break;
    case 3:
        sendHome(book, bookHome, 1, shadows[1]);
        break;
    case 4:
        sendHome(horse, horseHome, 1, shadows[2]);
        break;
    case 5:
        sendHome(scrubber, scrubberHome, 1);
        break;
    case 6:
        sendHome(wiper, wiperHome, 1);
        break;
    case 7:
        sendLitterHome(litterPieces(), {litterHomes, kLitter}, 1);
        break;
    case 8:
        sendHome(floorTool, floorToolHome, 1);
        break;
    default:
        break;
    }
}

// The tools and the bin are made hidden in init and appear here once their phase is reached. A
// phase change that skips this call would leave the player with no tool to pick up.
void RoomCleaningView1::RCDisplayScreen() {
    switch (phase) {
    case 5:
        scrubber->setOpacity(kAvailable);
        break;
    case 6:
        wiper->setOpacity(kAvailable);
        break;
    case 7:
        dustbinBack->setOpacity(kAvailable);
        dustbinFront->setOpacity(kAvailable);
        break;
    case 8:
        floorTool->setOpacity(kAvailable);
        break;
    case 9:
        frameCrack->setOpacity(kHeld);
        break;
    case 10:
        lamp->setOpacity(kHeld);
        break;
    default:
        break;
    }
    // Phases 1 to 4 change no sprite above but still need their hint, so the call stands outside
    // the switch.
    if (phase >= 1 && phase <= 10) RCDisplayIndication();
}

// Drag hints start at an object's home and end at its hidden placed copy, so they stay right while
// the object itself is elsewhere.
void RoomCleaningView1::RCDisplayIndication() {
    switch (phase) {
    case 1:
        tapHint(flowerPotPoint);
        break;
    case 2:
        dragHint(teddyHome, placedTeddy->position());
        break;
    case 3:
        dragHint(bookHome, placedBook->position());
        break;
    case 4:
        dragHint(horseHome, placedHorse->position());
        break;
    case 5:
        dirtHint(scrubberHome, stains(), HintOrder::LastRemaining);
        break;
    case 6:
        dirtHint(wiperHome, puddles(), HintOrder::LastRemaining);
        break;
    case 7:
        litterHint(litterPieces(), dustbinMouth, HintOrder::LastRemaining);
        break;
    case 8:
        dirtHint(floorToolHome, floorDirts(), HintOrder::LastRemaining);
        break;
    case 9:
        tapHint(frameCrack->position());
        break;
    case 10:
        // The lamp was put at (987, 330), so this hint lies 146 further in y, whereas the crack's
        // hint uses the sprite's own position.
        tapHint({990, 476}, 150);
        break;
    default:
        break;
    }
}

// The panels do not call the room; each sets its flag and removes itself, and the room finds the
// flag here. Clearing the flag before the work makes one solved panel count once.
void RoomCleaningView1::perFrame() {
    if (isJigsawViewDone) {
        isJigsawViewDone = false;
        particleAt(frameCrack->position());
        park(frameCrack);
        // The third frame part goes away together with the crack, while the first two stay in
        // place.
        park(frameParts[2]);
        phase = 10;
        RCDisplayScreen();
    }
    if (isWireViewDone) {
        isWireViewDone = false;
        particleAt(lamp->position());
        lamp->setTexture("RC_LampON.png");
        complete();
    }
}
