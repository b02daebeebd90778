#include "game/levels/room1/wiring_panel.h"

#include "game/levels/kinds/puzzle.h"
#include "game/shell/globals.h"

#include <string>

using engine::Vec2;
using namespace levels;

namespace {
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
    if (!setUpPanel({.className = "RoomCleaningView1_LampPopup", .reports = &isWireViewDone}))
        return false;
    pickedWire = 0;
    backdrop = add("Common_Transprent.png", windowCentre());
    panelSprite = add("RC_LampPopup.png", windowCentre());
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        fullWires[k] = addHidden("RC_FullWire" + n + ".png", kParked);
        leftWires[k] = add("RC_LeftWire" + n + ".png", kParked);
        rightWires[k] = add("RC_RightWire" + n + ".png", kParked);
        leftEnds[k] = addHidden("MenuBtn.png", kParked, 1, 0.5f);
        rightEnds[k] = addHidden("MenuBtn.png", kParked, 1, 0.5f);
    }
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

    JoinWires join{.picked = &pickedWire};
    for (int k = 1; k <= 2; ++k)
        join.wires.push_back({leftWires[k], rightWires[k], fullWires[k], leftEnds[k], rightEnds[k],
                              k == 1 ? pinkEmitter : blueEmitter});
    setPhase(1, {.step = joinWires(std::move(join))});
    finishSetUp();
    return true;
}
