/*
 * Puts up a panel with loose pieces around a picture and hands them to a puzzle step. The global
 * isJigsawViewDone, given to setUpPanel, carries the result back to the room.
 */
#include "game/levels/room1/jigsaw_panel.h"

#include "game/levels/kinds/puzzle.h"
#include "game/shell/globals.h"

using namespace levels;

std::unique_ptr<engine::Scene> RoomCleaningView1_Jigsaw::createScene() {
    return game::createSceneWith<RoomCleaningView1_Jigsaw>();
}

bool RoomCleaningView1_Jigsaw::init() {
    if (!setUpPanel({.className = "RoomCleaningView1_Jigsaw", .reports = &isJigsawViewDone}))
        return false;
    pickedPiece = 0;
    backdrop = add("Common_Transprent.png", windowCentre());
    panelSprite = add("RC_JigsawPopup.png", windowCentre());
    // Each picture is made twice: a loose piece at its home, scaled down, and a hidden copy at its
    // target. kHomes and kTargets must keep the same order, and the counts below are kPieces
    // because the arrays have 20 slots.
    addCast({{"RC_JigsawPart%d.png", kHomes, pieces, 1, Start::Shown, kLooseScale},
             {"RC_JigsawPart%d.png", kTargets, placedPieces, 1, Start::Hidden}});
    setPhase(1, {.step = piecePuzzle({.pieces = {pieces, kPieces},
                                      .targets = kTargets,
                                      .homes = kHomes,
                                      .guides = {placedPieces, kPieces},
                                      .guide = kGuide,
                                      .grows = true,
                                      .looseScale = kLooseScale,
                                      .hold = 0.55f,
                                      .picked = &pickedPiece})});
    finishSetUp();
    return true;
}
