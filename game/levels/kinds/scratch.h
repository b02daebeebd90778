// A tool stroked over a canvas that is scratched away along the finger's path.
#pragma once

#include "engine/canvas.h"
#include "game/levels/task.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace levels {

// A tool stroked over a canvas: along the finger's way from its last point, one erasing stamp
// a point, and a probe `offset` from the finger clearing the check points it meets. When all
// are cleared the canvas is emptied, a particle shows at `doneAt`, the tool and the probe are
// put away, and `after`.
struct ScratchCanvas {
    Carry tool;
    engine::Canvas* canvas = nullptr;
    const char* brush = "RT_Brush.png";
    float brushScale = 1.5f;
    engine::Vec2 offset{-150, -150};
    engine::Sprite* probe = nullptr;
    // The probe is parked when the tool is let go (it stays where it was otherwise).
    bool parkProbeOnLetGo = false;
    Sprites checkpoints;
    engine::Vec2 doneAt;
    // The stamps of the last move, kept until the next.
    std::vector<std::unique_ptr<engine::Sprite>>* stamps = nullptr;
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr scratchCanvas(ScratchCanvas s);
// Draws the nodes into the canvas, in order, as they stand.
void captureInto(engine::Canvas* canvas, std::initializer_list<const engine::Node*> nodes);

// What a scratch canvas is made of, in the order a layer makes it: a canvas the window's size
// at its centre at `z`; the probe's brush parked under everything at `probeScale`; then `under`,
// if given, drawn into the canvas as it shows at full opacity and hidden again (from then on it
// is only in the canvas); then the check points (the brush, parked under the probe) at `points`.
struct ScratchCast {
    engine::Canvas* canvas = nullptr;
    engine::Sprite* probe = nullptr;
};
ScratchCast addScratchCanvas(engine::Node& layer, int z, float probeScale,
                             std::span<engine::Sprite*> checkpoints,
                             std::span<const engine::Vec2> points, engine::Sprite* under = nullptr);

} // namespace levels
