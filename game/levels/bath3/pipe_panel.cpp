/*
 * Sets up the pipe puzzle, whose whole play is a single phase. init places the tray, the hidden
 * outlines and the loose pieces, then gives them to piecePuzzle, where piece i, outline i, home i
 * and target i belong together. isPipeDone is the flag by which the room learns that the panel is
 * done.
 */
#include "game/levels/bath3/pipe_panel.h"

#include "engine/director.h"
#include "game/levels/kinds/puzzle.h"
#include "game/shell/globals.h"

using engine::Vec2;
using namespace levels;

std::unique_ptr<engine::Scene> PipePopup::createScene() {
    return game::createSceneWith<PipePopup>();
}

bool PipePopup::init() {
    if (!setUpPanel({.className = "PipePopup", .reports = &isPipeDone})) return false;
    pickedPart = 0;
    const engine::Size w = engine::Director::instance().winSize();
    backdrop = add("Common_Transprent.png", windowCentre());
    // A 1024 by 768 window takes {582, 384}; a portrait or square one takes {454, 512}, since the
    // test is strict.
    panelSprite = add("BTC_Popup.png", w.width > w.height ? Vec2{582, 384} : Vec2{454, 512});
    sidePanel = add("BTC_SidePopup.png", {165, 380});
    addCast({{"BTC_PipeShadowPart%d.png", kTargets, partShadows, 1, Start::Hidden},
             {"BTC_PipePart%d.png", kHomes, parts}});
    // A piece snaps when its box meets its outline's, and stays there, spent.
    setPhase(1, {.step = piecePuzzle({.pieces = {parts, kParts},
                                      .targets = kTargets,
                                      .homes = kHomes,
                                      .guides = {partShadows, kParts},
                                      .guide = kAvailable,
                                      .fit = PiecePuzzle::Fit::MeetsGuide,
                                      .parkOnSnap = false,
                                      .snapped = kSpent,
                                      .picked = &pickedPart})});
    finishSetUp();
    return true;
}
