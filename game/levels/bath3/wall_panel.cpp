/*
 * Repairs the wall in two phases: a puzzle that snaps five pieces into place, then plaster brought
 * out by rubbing a canvas. init makes the canvas early, but its picture is taken when phase 2
 * begins, because it must show the wall with the pieces already in it. The puzzle leads on to
 * phase 2, the plaster step finishes the panel, and isWallPopupDone is the flag the room listens
 * to.
 */
#include "game/levels/bath3/wall_panel.h"

#include "engine/director.h"
#include "game/levels/kinds/puzzle.h"
#include "game/levels/kinds/scratch.h"
#include "game/shell/globals.h"

using namespace levels;

std::unique_ptr<engine::Scene> WallDamagePopup::createScene() {
    return game::createSceneWith<WallDamagePopup>();
}

std::unique_ptr<WallDamagePopup> WallDamagePopup::create() {
    return game::createLayer<WallDamagePopup>();
}

bool WallDamagePopup::init() {
    if (!setUpPanel({.className = "WallDamagePopup",
                     .reports = &isWallPopupDone,
                     .layers = SharedLayers::HintPause}))
        return false;
    pickedPiece = 0;
    bgSprite = add("WD_Bg.png", windowCentre(), 2);
    addDoneButton(atLeft({.delay = 1}));
    addCast({{"WD_Part%d.png", kHomes, pieces, 3}});
    plasterTool = addHidden("Floor_Tool2.png", plasterToolHome, 10);
    // The position is the picture's upper right corner, so the tool hangs down and to the left of
    // it.
    plasterTool->setAnchorPoint({1, 1});
    // Shown during the puzzle, the plaster at z 6 would cover the pieces at 3, so it stays hidden
    // until phase 2 shows it.
    plaster = addHidden("WD_Plaster.png", {481, 437}, 6, 1.15f);
    // No picture is passed for this canvas, unlike the floor panel's, as the wall is still broken
    // at this point.
    const ScratchCast cast = addScratchCanvas(*this, 7, 1.5f, checkpoints, kCheckpointPoints);
    wallCanvas = cast.canvas;
    probeBrush = cast.probe;

    // The pieces snap into the wall and stay; then the plaster.
    setPhase(1, {.step = piecePuzzle({.pieces = {pieces, kPieces},
                                      .targets = kTargets,
                                      .homes = kHomes,
                                      .parkOnSnap = false,
                                      .snapped = kPlaced,
                                      .snappedZ = 3,
                                      .hold = 0.5f,
                                      .restingZ = 3,
                                      .picked = &pickedPiece,
                                      .after = Then::next()})});
    setPhase(2, {.show = {{plasterTool}, {plaster}},
                 .step = scratchCanvas({.tool = {.sprite = plasterTool,
                                                 .home = plasterToolHome,
                                                 .restingZ = std::nullopt,
                                                 .stopOnReturn = true},
                                        .canvas = wallCanvas,
                                        .probe = probeBrush,
                                        .checkpoints = {checkpoints, kCheckpoints},
                                        .doneAt = {476, 538},
                                        .stamps = &stampSprites,
                                        .after = Then::finish()}),
                 // The hand shows where the tool plasters the first spot still bare.
                 .hint = Hint::glide(plasterToolHome, Spot::target())
                             .about({{checkpoints, kCheckpoints}, notHidden}),
                 // The mended wall goes into the canvas, above the plaster, to be rubbed away.
                 .begins = [this] {
                     // The wall comes first and its pieces after it, so the list runs from back to
                     // front. The pieces are named one by one, so a change to kPieces has to be
                     // made here too.
                     captureInto(wallCanvas,
                                 {bgSprite, pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]});
                 }});
    finishSetUp();
    return true;
}
