// Taps on targets in their ready state, and the rooms' usual tap phase.
#pragma once

#include "game/levels/task.h"

#include <functional>
#include <optional>

namespace levels {

// Taps on targets in their `ready` state. A tap leaves the target in `leaves` (unchanged when
// empty) and runs its `effect`; with an animation the particle shows when it ends, else at once.
// Every target under the finger is tapped. It completes after the animation (at once when there
// is none), at once even while an animation runs, or when every target is in its `leaves`
// state (the hint coming back after each tap until then).
struct Tap {
    Sprites targets;
    unsigned char ready = kAvailable;
    std::optional<unsigned char> leaves;
    std::function<engine::ActionPtr()> animation;
    std::function<void(int k)> effect;
    ParticleAt particle = ParticleAt::target();
    enum class Completes { AfterAnimation, AtOnce, WhenAllDone };
    Completes completes = Completes::AfterAnimation;
    // Runs once when the task completes, before what follows (also before a finish).
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr tap(Tap t);

// The animation of a thing set right with a tap: it turns to `degrees` while it moves to `to`,
// both over 0.5 s.
std::function<engine::ActionPtr()> turnAndMove(float degrees, engine::Vec2 to);

// A tap; the hand presses on `at`.
Phase tapPhase(Tap t, Spot at, float angle = 60);

} // namespace levels
