// A trigger, or a spot of the room, that opens a close-up panel.
#pragma once

#include "game/levels/task.h"

#include <functional>
#include <memory>
#include <optional>

namespace levels {

// A trigger in its ready state opens a panel on top of the layer at z 100 and drops one step,
// so it cannot open a second. The panel is made by `open`; the layer learns of its end from the
// panel's report.
// A room's spot may be no sprite: with `opened` given, a touch inside `spot` or inside any of
// `areas` opens the panel once, and the flag stays set.
struct OpenPanel {
    engine::Sprite* trigger = nullptr;
    unsigned char ready = kArmed;
    std::function<std::unique_ptr<engine::Node>()> open;
    bool* opened = nullptr;
    std::optional<engine::Rect> spot;
    Sprites areas;
};
// The 100 x 100 square centred on a point.
engine::Rect spotAround(engine::Vec2 p, float side = 100);
StepPtr openPanel(OpenPanel p);

} // namespace levels
