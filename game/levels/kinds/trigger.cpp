/*
 * Plays a timed sequence when a carried tool hits a target, and puts the tool away after the last
 * one. A drag tests the open targets and calls strike(), which marks the target, holds touches
 * off, places the tool, starts the motion and schedules the outcome on the layer. `struck_` runs
 * parallel to the targets and is what ends the task, whatever the outcome does to their opacity.
 * timedStrike() adds no step of its own: it fills in a ToolTrigger with a knocking motion and an
 * outcome that hides the target.
 */
#include "game/levels/kinds/trigger.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"

#include <vector>

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

class TriggerStep : public CarryStep {
  public:
    // `struck_` is sized from `t_`, since `t` has already been moved from. This relies on `t_`
    // being declared before `struck_`.
    explicit TriggerStep(ToolTrigger t)
        : CarryStep(t.tool), t_(std::move(t)), struck_(t_.targets.size(), false) {}

  private:
    void dragged(TaskLayer& layer, Sprite& tool) override {
        // No stop at a hit: a tool over two targets sets off both.
        for (std::size_t k = 0; k < t_.targets.size(); ++k) {
            // The pose is read again for each target because strike() moves the tool.
            if (!open(k) || !t_.hit.hits(poseOf(tool), *t_.targets[k])) continue;
            strike(layer, tool, k);
            // Set down somewhere else, the tool may no longer be over the others.
            if (carry().sprite->opacity() != kHeld) return;
        }
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite& tool,
                            const Preference& pref) const override {
        std::vector<int> left;
        for (std::size_t k = 0; k < t_.targets.size(); ++k)
            if (open(k)) left.push_back(static_cast<int>(k));
        const int k = preferred(left, t_.targets, hinted(pref));
        if (k < 0) return std::nullopt;
        return Aim{.to = t_.hit.aim(tool, *t_.targets[static_cast<std::size_t>(k)]) - t_.tool.lift};
    }
    Vec2 toolReach() const override { return reachOf(t_.hit, *carry().moving()); }
    std::optional<engine::Rect> testedArea() const override {
        return testedAreaOf(t_.hit, *carry().moving());
    }
    bool worksThere(const Pose& tool, Vec2, const Sprite* on) const override {
        for (std::size_t k = 0; k < t_.targets.size(); ++k)
            if ((!on || on == t_.targets[k]) && open(k) && t_.hit.hits(tool, *t_.targets[k]))
                return true;
        return false;
    }
    // Two separate conditions: a struck target stays closed even if its opacity still passes
    // `ready`, and one that is not ready now may open later.
    bool open(std::size_t k) const { return !struck_[k] && t_.ready(*t_.targets[k]); }
    bool allStruck() const {
        for (bool s : struck_)
            if (!s) return false;
        return true;
    }
    void strike(TaskLayer& layer, Sprite& tool, std::size_t k) {
        // Marked at the hit, not at the outcome, so a drag heard before the outcome cannot start
        // the same target twice.
        struck_[k] = true;
        Sprite* target = t_.targets[k];
        const int n = static_cast<int>(k);
        layer.holdTouchOff(t_.hold);
        tool.stopAllActions();
        // With `fromTarget`, a target at (200, 100) and `at` (0, 320) put the tool at (200, 420).
        // A target past the end of `offsets` falls back to `at`, so the list may be short or
        // empty.
        Vec2 at = t_.at;
        if (t_.fromTarget)
            at = target->position() + (k < t_.offsets.size() ? t_.offsets[k] : t_.at);
        tool.setPosition(at);
        // The carried sprite shows the held state, while `tool` is what gets moved; the two need
        // not be the same object.
        Sprite* held = carry().sprite;
        if (t_.during) held->setOpacity(*t_.during);
        if (t_.plays) t_.plays(tool, n);
        // On the layer: whatever the sequence stops or starts, the outcome comes.
        layer.runAction(engine::Seq(engine::DelayTime(t_.lasts),
                                    engine::CallFunc([this, &layer, target, held, n] {
                                        // The order matters: the outcome may change the target
                                        // before the particle is shown for it, and the tool is
                                        // back at kHeld before it is put away or a lost lift is
                                        // looked for.
                                        if (t_.outcome) t_.outcome(n);
                                        t_.particle.show(layer, *target, n);
                                        if (t_.during) held->setOpacity(kHeld);
                                        if (allStruck()) {
                                            putAway(layer, carry(), t_.onDone, t_.after);
                                            return;
                                        }
                                        // A finger lifted while it played was never heard:
                                        // the tool goes home as if let go, not left held.
                                        layer.afterHold([&layer] { layer.hearLostLift(); });
                                    })));
    }
    ToolTrigger t_;
    std::vector<bool> struck_;
};

// Narrower than the default notHidden: a target at some opacity in between is not struck.
bool atFull(const Sprite& s) {
    return s.opacity() == kAvailable;
}

} // namespace

StepPtr toolTrigger(ToolTrigger t) {
    return std::make_unique<TriggerStep>(std::move(t));
}

StepPtr timedStrike(TimedStrike t) {
    // Copied into locals so that the lambdas below hold their own values; `t` is gone when they
    // run.
    engine::Node* dust = t.dust;
    const Vec2 from = t.knockFrom, to = t.knockTo;
    const int knocks = t.knocks;
    const float time = t.knockTime;
    Sprites targets = t.targets;
    // `hold` serves as both the touch lock and the time to the outcome, and the knocking should
    // fit inside it. By default 10 knocks of two 0.1 s moves take 2 s, exactly `hold`; with more,
    // the target would vanish while the tool still moves.
    return toolTrigger(
        {.tool = t.tool,
         .targets = targets,
         .ready = atFull,
         .hit = std::move(t.hit),
         .hold = t.hold,
         .at = from,
         .fromTarget = true,
         .plays =
             [=](Sprite& tool, int k) {
                 const Vec2 at = targets[static_cast<std::size_t>(k)]->position();
                 if (dust) {
                     dust->setOpacity(kAvailable);
                     dust->setPosition(at);
                 }
                 // For a target at (200, 100) the default knock starts at (200, 420), where
                 // strike() set the tool, rises to (200, 450) and returns, so each repeat begins
                 // where the last one ended.
                 tool.runAction(engine::Repeat(
                     engine::Seq(engine::MoveTo(time, at + to), engine::MoveTo(time, at + from)),
                     knocks));
             },
         .lasts = t.hold,
         .outcome =
             [targets, dust](int k) {
                 targets[static_cast<std::size_t>(k)]->setOpacity(kHidden);
                 if (dust) {
                     dust->setOpacity(kHidden);
                     park(dust);
                 }
             },
         .onDone = std::move(t.onDone),
         .after = t.after});
}

} // namespace levels
