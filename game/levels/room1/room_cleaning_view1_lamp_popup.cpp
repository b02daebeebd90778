/*
 * Runs a panel where two cut wires are mended by dragging from one end of a wire to its other end.
 * Each wire has two loose halves, a hidden whole wire and two end sprites whose opacity records
 * their state. touchBegan marks the end a drag starts from, touchMoved leads that wire's particle
 * trail to the opposite end and swaps the halves for the whole wire, and touchEnded cancels an
 * unfinished drag. With both wires joined, the panel sets isWireViewDone and removes itself.
 */
#include "game/levels/room1/room_cleaning_view1_lamp_popup.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

#include <string>

using engine::Vec2;
using namespace levels;

namespace {
// Points for one wire. The ends are separate from the halves because they are small touch spots:
// wire 1's left half is centred at x = 220 but its end at x = 270.
struct WirePlaces {
    Vec2 left, right, full, leftEnd, rightEnd;
};
// Slots 1 and 2 of the sprite arrays; slot 0 stays empty.
constexpr WirePlaces kPlaces[3] = {{},
                                   {{220, 285}, {691, 446}, {494, 411}, {270, 285}, {563, 408}},
                                   {{270, 525}, {721, 309}, {507, 395}, {325, 500}, {634, 303}}};
} // namespace

std::unique_ptr<engine::Scene> RoomCleaningView1_LampPopup::createScene() {
    return game::createSceneWith<RoomCleaningView1_LampPopup>();
}

bool RoomCleaningView1_LampPopup::init() {
    if (!Layer::init()) return false;
    pickedWire = 0;
    game::reportScreen("RoomCleaningView1_LampPopup");
    const engine::Size w = engine::Director::instance().winSize();
    const Vec2 centre = w.width > w.height ? Vec2{512, 384} : Vec2{384, 512};
    backdrop = createSprite(true, this, "Common_Transprent.png", centre, 1, 1);
    panelSprite = createSprite(true, this, "RC_LampPopup.png", centre, 1, 1);
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        fullWires[k] = createSprite(true, this, "RC_FullWire" + n + ".png", kParked, 1, 1);
        fullWires[k]->setOpacity(kHidden);
        leftWires[k] = createSprite(true, this, "RC_LeftWire" + n + ".png", kParked, 1, 1);
        rightWires[k] = createSprite(true, this, "RC_RightWire" + n + ".png", kParked, 1, 1);
        leftEnds[k] = createSprite(true, this, "MenuBtn.png", kParked, 0.5f, 1);
        leftEnds[k]->setOpacity(kFree);
        rightEnds[k] = createSprite(true, this, "MenuBtn.png", kParked, 0.5f, 1);
        rightEnds[k]->setOpacity(kFree);
    }
    // The sprites were created at kParked, and isParked later serves as the test for a joined
    // wire, so the halves must be given their real places before play starts.
    for (int k = 1; k <= 2; ++k)
        fullWires[k]->setPosition(kPlaces[k].full);
    for (int k = 1; k <= 2; ++k)
        leftWires[k]->setPosition(kPlaces[k].left);
    for (int k = 1; k <= 2; ++k)
        rightWires[k]->setPosition(kPlaces[k].right);
    for (int k = 1; k <= 2; ++k)
        leftEnds[k]->setPosition(kPlaces[k].leftEnd);
    for (int k = 1; k <= 2; ++k)
        rightEnds[k]->setPosition(kPlaces[k].rightEnd);

    pinkEmitter = addChild(engine::ParticleSystem::create("PinkWireParticle.plist"), 200);
    pinkEmitter->stopSystem();
    blueEmitter = addChild(engine::ParticleSystem::create("BlueWireParticle.plist"), 200);
    blueEmitter->stopSystem();

    scheduleOnce([this] { setTouchRegister(); }, 0, "setTouchRegister");
    scheduleUpdate();
    return true;
}

void RoomCleaningView1_LampPopup::touchBegan() {
    // Both wires are tested; a touch on ends of both starts the second.
    for (int w = 1; w <= 2; ++w) {
        // Both ends are tested before anything changes, as a drag may start from either side. An
        // end counts only while its opacity is kFree, which is 0.
        const bool onLeft = touched(leftEnds[w], kFree);
        const bool onRight = touched(rightEnds[w], kFree);
        if (!onLeft && !onRight) continue;
        TapSound();
        trail(w)->resetSystem();
        trail(w)->setPosition(touchPoint);
        pickedWire = w;
        // If the finger is on both ends at once, the left one becomes the start and the right one
        // the goal.
        if (touched(leftEnds[w]))
            leftEnds[w]->setOpacity(kStart);
        else
            rightEnds[w]->setOpacity(kStart);
    }
}

void RoomCleaningView1_LampPopup::touchMoved() {
    const int w = pickedWire;
    if (w == 0) return;
    engine::ParticleSystem* e = trail(w);
    // The trail moves first because its box, not the finger point, is what must meet the goal's
    // box below.
    e->setPosition(touchPoint);
    // The goal is the end the drag did not start from.
    engine::Sprite* goal = leftEnds[w]->opacity() == kStart ? rightEnds[w] : leftEnds[w];
    if (!e->boundingBox().intersectsRect(goal->boundingBox())) return;
    e->stopSystem();
    leftEnds[w]->setOpacity(kJoined);
    rightEnds[w]->setOpacity(kJoined);
    park(leftWires[w]);
    park(rightWires[w]);
    fullWires[w]->setOpacity(kAvailable);
    addParticle(kToolParticle, this, fullWires[w]->position(), 100);
    pickedWire = 0;
    // The two halves of a wire are always parked together, so testing the left ones is enough. The
    // wire just joined is already parked here, which lets the second join finish the panel at
    // once.
    if (isParked(leftWires[1]) && isParked(leftWires[2])) {
        runAction(engine::Seq(engine::DelayTime(1), engine::CallFunc([this] {
                                  // Set before the removal, which may destroy the panel; the room
                                  // reads this flag in its perFrame.
                                  isWireViewDone = true;
                                  removeFromParent();
                              })));
    }
}

void RoomCleaningView1_LampPopup::touchEnded() {
    // A join has already set pickedWire to 0, so lifting the finger right after it changes nothing
    // and both ends keep kJoined.
    if (pickedWire == 0) return;
    for (int w = 1; w <= 2; ++w) {
        leftEnds[w]->setOpacity(kFree);
        rightEnds[w]->setOpacity(kFree);
    }
    pinkEmitter->stopSystem();
    blueEmitter->stopSystem();
    pickedWire = 0;
}
