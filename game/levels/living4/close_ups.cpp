/*
 * Lays out the sheets the living room's close-ups share and gives their puzzles one common set of
 * drag rules.
 */
#include "game/levels/living4/close_ups.h"

#include "engine/director.h"
#include "game/levels/kinds/puzzle.h"

using engine::Vec2;
using namespace levels;

void LivingRoomPanel::addPapers() {
    const engine::Size w = engine::Director::instance().winSize();
    backdrop = add("Common_Transprent.png", windowCentre());
    leftPaper = add("LVS_PortPaper2.png", {161, 360});
    // The right sheet has one place for a window wider than tall and another otherwise; a square
    // window takes {444, 512}.
    rightPaper = add("LVS_PortPaper1.png", w.width > w.height ? Vec2{572, 384} : Vec2{444, 512});
}

StepPtr LivingRoomPanel::pieces(Sprites pieces, Points targets, Points homes, int* picked,
                                Then after) {
    // With parkOnSnap off, a fitted piece stays in view, marked kPlaced.
    return piecePuzzle({.pieces = pieces,
                        .targets = targets,
                        .homes = homes,
                        .parkOnSnap = false,
                        .snapped = kPlaced,
                        .lift = {0, 40},
                        .hold = 0.55f,
                        .picked = picked,
                        .after = after});
}
