// Litter dropped into the dustbin.
#pragma once

#include "game/levels/task.h"

#include <functional>

namespace levels {

// Litter: the higher-numbered of overlapping pieces is taken, dragged 40 above the finger, and
// over the bin's mouth it drops in. After the last piece the bins are parked 0.35 s later.
struct Dustbin {
    engine::Vec2 mouth;
    engine::Sprite* back = nullptr;
    engine::Sprite* front = nullptr;
    float depth = 100;
};
struct LitterIntoBin {
    Sprites pieces;
    Points homes;
    Dustbin bin;
    int droppedZ = 3;
    int restingZ = 1;
    std::function<void()> onDone;
    Then after = Then::next(0.35f);
};
StepPtr litterIntoBin(LitterIntoBin l);

// The bins shown and the litter dropped in; the hand glides from the first or last piece still
// there (from its home, or from where it lies) to the bin's mouth.
enum class HintFrom { Home, WhereItLies };
Phase litterPhase(LitterIntoBin l, Order hint, HintFrom from);

} // namespace levels
