/*
 * Runs a jigsaw panel in which loose pieces are dragged onto their places. Every piece has two
 * sprites with the same picture: a small loose one to drag and a full-size placed one, hidden
 * until needed. touchBegan picks a piece, touchMoved carries it and swaps it for its placed copy,
 * and touchEnded flies a missed piece home. When the last copy is shown, the panel sets
 * isJigsawViewDone and removes itself.
 */
#include "game/levels/room1/room_cleaning_view1_jigsaw.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

#include <cstdio>

using namespace levels;

std::unique_ptr<engine::Scene> RoomCleaningView1_Jigsaw::createScene() {
    return game::createSceneWith<RoomCleaningView1_Jigsaw>();
}

bool RoomCleaningView1_Jigsaw::init() {
    if (!Layer::init()) return false;
    pickedPiece = 0;
    game::reportScreen("RoomCleaningView1_Jigsaw");
    const engine::Size w = engine::Director::instance().winSize();
    const engine::Vec2 centre =
        w.width > w.height ? engine::Vec2{512, 384} : engine::Vec2{384, 512};
    backdrop = createSprite(true, this, "Common_Transprent.png", centre, 1, 1);
    panelSprite = createSprite(true, this, "RC_JigsawPopup.png", centre, 1, 1);
    for (int k = 0; k < kPieces; ++k) {
        pieceTargets[k] = kTargets[k];
        pieceHomes[k] = kHomes[k];
        char file[32];
        std::snprintf(file, sizeof file, "RC_JigsawPart%d.png", k + 1);
        pieces[k] = createSprite(true, this, file, pieceHomes[k], kLooseScale, 1);
        placedPieces[k] = createSprite(true, this, file, pieceTargets[k], 1, 1);
        placedPieces[k]->setOpacity(kHidden);
    }
    // Touches are registered from the scheduler and not inside init, so the pieces above exist
    // before the first touch arrives.
    scheduleOnce([this] { setTouchRegister(); }, 0, "setTouchRegister");
    scheduleUpdate();
    return true;
}

void RoomCleaningView1_Jigsaw::touchBegan() {
    // No early stop: of overlapping pieces the highest-numbered one is held.
    for (int k = 0; k < kPieces; ++k) {
        if (!touched(pieces[k], kAvailable)) continue;
        TapSound();
        // Stored as index plus one, because 0 means that no piece is held; piece 0 is kept as 1.
        pickedPiece = k + 1;
        placedPieces[k]->setOpacity(kGuide);
        pieces[k]->runAction(engine::ScaleTo(0.2f, 1));
    }
}

void RoomCleaningView1_Jigsaw::touchMoved() {
    if (pickedPiece == 0) return;
    const int k = pickedPiece - 1;
    engine::Sprite* piece = pieces[k];
    piece->setLocalZOrder(10);
    piece->setPosition(touchPoint);
    // The piece's box has only to cover the target point, so a piece let into place need not be
    // centred on it.
    if (!piece->boundingBox().containsPoint(pieceTargets[k])) return;
    // Stops the growing begun in touchBegan, which may still be running after a quick drag.
    piece->stopAllActions();
    park(piece);
    placedPieces[k]->setOpacity(kAvailable);
    addParticle(kToolParticle, this, placedPieces[k]->position(), 100);
    pickedPiece = 0;
    // The opacity of the placed copies is the record of progress: one that is still hidden or only
    // a guide means the puzzle goes on.
    for (int i = 0; i < kPieces; ++i)
        if (placedPieces[i]->opacity() != kAvailable) return;
    // The solved picture stays up for a second. The flag is set before the removal, which may
    // destroy this panel, so nothing should follow removeFromParent.
    runAction(engine::Seq(engine::DelayTime(1), engine::CallFunc([this] {
                              isJigsawViewDone = true;
                              removeFromParent();
                          })));
}

void RoomCleaningView1_Jigsaw::touchEnded() {
    if (pickedPiece == 0) return;
    const int k = pickedPiece - 1;
    // 0.55 s outlasts the 0.5 s flight, so the callback can reset pickedPiece before the next
    // touch picks another piece.
    holdTouchOff(0.55f);
    pieces[k]->stopAllActions();
    placedPieces[k]->setOpacity(kHidden);
    pieces[k]->runAction(engine::Seq(
        engine::Together(engine::MoveTo(0.5f, pieceHomes[k]), engine::ScaleTo(0.5f, kLooseScale)),
        engine::CallFunc([this, k] {
            pieces[k]->setLocalZOrder(1);
            pickedPiece = 0;
        })));
}
