// What the living room's two close-ups share: the veil over the room and the two sheets, the
// loose pieces lying on the left one; and pieces that are dragged 40 above the finger and, once
// their box covers their place, stay there.
#pragma once

#include "game/levels/panel.h"

class LivingRoomPanel : public levels::Panel {
  public:
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* leftPaper = nullptr;
    engine::Sprite* rightPaper = nullptr;

  protected:
    void addPapers();
    // The outlines are sprites of their own that stay in view, so the puzzle shows no guide.
    static levels::StepPtr pieces(levels::Sprites pieces, levels::Points targets,
                                  levels::Points homes, int* picked, levels::Then after);
};
