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
    for (int k = 0; k < kPieces; ++k) {
        pieceTargets[k] = kTargets[k];
        pieceHomes[k] = kHomes[k];
        const std::string file = numbered("RC_JigsawPart%d.png", k + 1);
        pieces[k] = add(file, pieceHomes[k], 1, kLooseScale);
        placedPieces[k] = addHidden(file, pieceTargets[k]);
    }
    setPhase(1, {.step = piecePuzzle({.pieces = {pieces, kPieces},
                                      .targets = {pieceTargets, kPieces},
                                      .homes = {pieceHomes, kPieces},
                                      .guides = {placedPieces, kPieces},
                                      .guide = kGuide,
                                      .grows = true,
                                      .looseScale = kLooseScale,
                                      .hold = 0.55f,
                                      .picked = &pickedPiece})});
    finishSetUp();
    return true;
}
