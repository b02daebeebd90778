// Pieces onto their places, and wires joined end to end.
#pragma once

#include "engine/particles.h"
#include "game/levels/task.h"

#include <functional>
#include <optional>
#include <vector>

namespace levels {

// Pieces from a tray onto their places. The higher-numbered of overlapping loose pieces is
// taken and dragged `lift` from the finger; its guide (a faint copy, an outline), if any, shows
// while it is held. At its place it snaps during the drag: either the loose piece is parked and
// its guide shown in full, or the piece itself stays at its target in the `snapped` state; a
// snapped piece is never picked again. Let go short, it flies back (touches off for `hold`).
// When all are snapped, `after`.
struct PiecePuzzle {
    Sprites pieces;
    Points targets;
    Points homes;
    Sprites guides;
    unsigned char guide = 100;
    enum class Fit { ContainsTarget, MeetsGuide };
    Fit fit = Fit::ContainsTarget;
    bool parkOnSnap = true;
    unsigned char snapped = kPlaced;
    std::optional<int> snappedZ;
    engine::Vec2 lift{0, 0};
    // A held piece grows to full size over 0.2 s and shrinks back to `looseScale` going home.
    bool grows = false;
    float looseScale = 1;
    float hold = 0.55f;
    int restingZ = 1;
    // The layer's count of the piece being held (from 1; 0 = none).
    int* picked = nullptr;
    std::function<void()> onDone;
    Then after = Then::finish(1);
};
StepPtr piecePuzzle(PiecePuzzle p);

// Wires joined by a drag from one cut end to the other, a trail of sparks under the finger.
struct Wire {
    engine::Sprite* leftPiece = nullptr;
    engine::Sprite* rightPiece = nullptr;
    engine::Sprite* whole = nullptr;
    engine::Sprite* leftEnd = nullptr;
    engine::Sprite* rightEnd = nullptr;
    engine::ParticleSystem* trail = nullptr;
};
struct JoinWires {
    std::vector<Wire> wires;
    // The layer's count of the wire being joined (from 1; 0 = none).
    int* picked = nullptr;
    std::function<void()> onDone;
    Then after = Then::finish(1);
};
StepPtr joinWires(JoinWires j);

} // namespace levels
