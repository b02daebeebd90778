// An object dragged onto its place, and the rooms' belongings put back.
#pragma once

#include "game/levels/task.h"

#include <functional>
#include <optional>
#include <vector>

namespace levels {

// An object dragged onto its place: it is put there when the test passes during the drag.
enum class PlaceTest {
    Intersects,       // its box meets the placed copy's box
    ContainsPosition, // its box contains the placed copy's position
};
struct PlaceObject {
    Carry object;
    engine::Sprite* placed = nullptr;
    PlaceTest test = PlaceTest::Intersects;
    // Without a placed copy: the object's box holding `target` puts the object itself there,
    // spent, at `snapScale`.
    std::optional<engine::Vec2> target;
    float snapScale = 1;
    // What else changes in the room the moment it is placed.
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr placeObject(PlaceObject p);

// An object onto its place; the hand glides from its home to its placed copy (or target point).
Phase placePhase(PlaceObject p);
// A belonging put back, the rooms' usual tidying, written once for all of them: it is carried
// 40 above the finger with its outline showing and goes in when its box holds its placed copy's
// point, the next phase half a second later; let go early it flies home, its actions stopped, to
// `restingZ`. The hand glides from its home to its placed copy.
struct PutBack {
    engine::Sprite* object = nullptr;
    engine::Vec2 home;
    engine::Sprite* placed = nullptr;
    engine::Sprite* outline = nullptr;
    std::optional<int> restingZ = 1;
    std::function<void()> onDone;
};
Phase putBackPhase(PutBack b);
// A room's belongings by index, each its own phase in order: the thing at its home, its placed
// copy and its outline; `onDone(i)` is what else changes as the i-th goes in.
struct Belongings {
    Sprites things;
    Points homes;
    Sprites placed;
    Sprites outlines;
    std::optional<int> restingZ = 1;
    std::function<void(int)> onDone;
};
std::vector<Phase> putBackPhases(const Belongings& b);

} // namespace levels
