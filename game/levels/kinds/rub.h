// A tool rubbed over dirt: where a tool meets a dirt (the hit tests, which the other tools
// share), what a hit does to it (the rules), and the rooms' usual scrubbing and mopping.
#pragma once

#include "game/levels/task.h"

#include <functional>

namespace levels {

// Where a tool meets a dirt: the hit test, and where a finger puts the tool to hit it.
struct HitTest {
    std::function<bool(const Pose& tool, const engine::Sprite& dirt)> hits;
    // The finger point, in the layer, that makes the tool hit the dirt.
    std::function<engine::Vec2(const engine::Sprite& tool, const engine::Sprite& dirt)> aim;
    // The point, from the tool's position, that hits a dirt whose point it lies on: the centre of
    // an offset square.
    engine::Vec2 reach{0, 0};
    // A test on the tool's own box reaches from the box's centre instead: a finger rubbing about
    // the hint's end keeps the box over the point, where the box's edge would lose it.
    bool onBox = false;
    // Where it looks, in the layer, with the tool standing so: an offset square or the box.
    std::function<engine::Rect(const Pose& tool)> area;
};
// A square at the tool's position plus `offset` (its lower-left corner) meets the dirt's box.
HitTest squareMeets(engine::Vec2 offset, engine::Size size = {50, 50});
// The same square contains the dirt's position.
HitTest squareContains(engine::Vec2 offset, engine::Size size = {50, 50});
// The tool's box contains a fixed point (the dirt lies there, whatever its box).
HitTest toolContains(engine::Vec2 point);
// The tool's box contains the dirt's position.
HitTest boxContains();
// The tool's box meets the dirt's box.
HitTest boxMeets();

// The point, from where `tool` stands, that does the work of `hit`: its reach, or for a test
// on the tool's box that box's centre.
engine::Vec2 reachOf(const HitTest& hit, const engine::Sprite& tool);
// Where `hit` looks with `tool` standing where it is; empty while the tool is out of view.
std::optional<engine::Rect> testedAreaOf(const HitTest& hit, const engine::Sprite& tool);

// The rubbing tools every room shares: the picture, the point of it under the finger, and where
// its rub square lies from there.
struct ToolKind {
    const char* file;
    engine::Vec2 anchor;
    engine::Vec2 square;
};
inline constexpr ToolKind kScrubBrush{"RC_CleanTool1.png", {1, 0}, {-50, 50}};
inline constexpr ToolKind kMop{"RC_CleanTool2.png", {0.1f, 1}, {-5, -200}};
inline constexpr ToolKind kFloorWiper{"RC_CleanTool3.png", {1, 1}, {-100, -150}};

// What a hit does to a dirt: true when it changed the dirt.
struct DirtRule {
    std::function<bool(TaskLayer&, engine::Sprite& dirt)> apply;
    // The dirt no longer needs the tool.
    std::function<bool(const engine::Sprite&)> cleared;
};
// Lowers the opacity by 5 while it is at `limit` or more; below, a particle and opacity 0.
DirtRule fade(int limit);
// One touch is enough: a dirt not yet touched is marked (tag 10, or with `byTag` false the
// `state` opacity) and runs `action`; with `particle`, a particle at once.
struct Once {
    bool byTag = true;
    unsigned char state = kHeld;
    std::function<engine::ActionPtr()> action;
    bool particle = false;
};
DirtRule once(Once o);
// One touch: a particle, tag 10, a fade to 0 over 0.3 s.
DirtRule wipeOnce();
// A meter that rises: each hit adds `step` to the opacity; at `full` or more it becomes 255,
// with a particle, and is done.
DirtRule fill(int step, int full);
// As fade(limit), and every hit also drains `drained` by 5 (to 0 below 6).
DirtRule fadeDraining(int limit, engine::Sprite* drained);

// A tool rubbed over dirt. Done on the move that clears the last of it: the tool is put away
// (a park waits for `after`'s delay, if any), then `after`.
struct RubDirt {
    Carry tool;
    Sprites dirt;
    HitTest hit;
    DirtRule rule;
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr rubDirt(RubDirt r);

// The tool shown and rubbed over its dirt; the hand glides from the tool's home to the first or
// the last dirt still there.
Phase rubPhase(RubDirt r, Order hint, float angle = 60);
// The same with one of the shared tools, its square meeting the dirt, the dirt fading below
// `limit`.
Phase rubPhase(const ToolKind& kind, Carry tool, Sprites dirt, int limit, Order hint,
               float angle = 60, Then after = Then::next());
// Stains scrubbed away below opacity 6, puddles mopped below 11; the hand glides to the first
// still there (at -30 for the mop).
Phase scrubPhase(Carry scrubber, Sprites stains, Then after = Then::next());
Phase mopPhase(Carry mop, Sprites puddles, Then after = Then::next());

} // namespace levels
