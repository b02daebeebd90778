/*
 * Builds the two-wire lamp panel from tables and hands the play to a joinWires step. init sets up
 * the panel, adds the sprites and emitters, gathers them by wire into one JoinWires and makes that
 * the only phase. The sprites must exist before they are gathered, since the step receives their
 * pointers.
 */
#include "game/levels/room1/wiring_panel.h"

#include "game/levels/kinds/puzzle.h"
#include "game/shell/globals.h"

#include <span>

using engine::Vec2;
using namespace levels;

namespace {
// Wires 1 and 2: their two loose halves, the whole wire, and the ends a finger joins.
constexpr Vec2 kLeftHalves[] = {{220, 285}, {270, 525}};
// Index 0 is wire 1 in all five tables, so an entry moved in one has to be moved in the others.
constexpr Vec2 kRightHalves[] = {{691, 446}, {721, 309}};
constexpr Vec2 kWholeWires[] = {{494, 411}, {507, 395}};
constexpr Vec2 kLeftEnds[] = {{270, 285}, {325, 500}};
constexpr Vec2 kRightEnds[] = {{563, 408}, {634, 303}};
// The sprite arrays count wires from 1; slot 0 stays empty.
std::span<engine::Sprite*> fromOne(std::span<engine::Sprite*> slots) {
    // Drops slot 0, so table entry 0 lands in slot 1. The span must not be empty, or subspan(1) is
    // undefined.
    return slots.subspan(1);
}
} // namespace

std::unique_ptr<engine::Scene> RoomCleaningView1_LampPopup::createScene() {
    return game::createSceneWith<RoomCleaningView1_LampPopup>();
}

bool RoomCleaningView1_LampPopup::init() {
    // Hands over the address of the flag through which the room learns that the wires are joined.
    if (!setUpPanel({.className = "RoomCleaningView1_LampPopup", .reports = &isWireViewDone}))
        return false;
    pickedWire = 0;
    backdrop = add("Common_Transprent.png", windowCentre());
    panelSprite = add("RC_LampPopup.png", windowCentre());
    addCast({{"RC_FullWire%d.png", kWholeWires, fromOne(fullWires), 1, Start::Hidden},
             {"RC_LeftWire%d.png", kLeftHalves, fromOne(leftWires)},
             {"RC_RightWire%d.png", kRightHalves, fromOne(rightWires)},
             {"MenuBtn.png", kLeftEnds, fromOne(leftEnds), 1, Start::Hidden, 0.5f},
             {"MenuBtn.png", kRightEnds, fromOne(rightEnds), 1, Start::Hidden, 0.5f}});

    pinkEmitter = addChild(engine::ParticleSystem::create("PinkWireParticle.plist"), 200);
    pinkEmitter->stopSystem();
    blueEmitter = addChild(engine::ParticleSystem::create("BlueWireParticle.plist"), 200);
    blueEmitter->stopSystem();

    JoinWires join{.picked = &pickedWire};
    // Gathers each wire's five sprites with its trail: pink for wire 1, blue for wire 2.
    for (int k = 1; k <= 2; ++k)
        join.wires.push_back({leftWires[k], rightWires[k], fullWires[k], leftEnds[k], rightEnds[k],
                              k == 1 ? pinkEmitter : blueEmitter});
    setPhase(1, {.step = joinWires(std::move(join))});
    finishSetUp();
    return true;
}
