// The pointing hand over a level or panel: a press on one spot, or a glide from one point to
// another, again and again until hidden or replaced.
#pragma once

#include "engine/math.h"
#include "engine/node.h"

class HintHelper : public engine::Layer {
  public:
    static constexpr int kHandCount = 20;

    const char* className() const override { return "HintHelper"; }
    bool init() override;

    // Tap hint: after `delay`, `repeats` presses at `position`.
    void ShowHand(float delay, float angle, int repeats, engine::Vec2 position, int index);
    // Drag hint: after `delay`, `repeats` glides from `from` to `to`, each `duration` * 0.5 s.
    void ShowHandOneDirectional(float delay, float angle, int repeats, float duration,
                                engine::Vec2 from, engine::Vec2 to, int index);
    // Stops and hides the hand, at once or after `delay`.
    void HideHand(float delay, int index);

    engine::Sprite* hands[kHandCount] = {};
    // What each hand was last asked to show, in this layer's points: a press shows from == to.
    struct Shown {
        bool glide = false;
        engine::Vec2 from, to;
    };
    Shown shown[kHandCount] = {};

  private:
    // The hand to show, made ready: nothing when the index is outside the pool.
    engine::Sprite* prepare(int index, float angle);
};
