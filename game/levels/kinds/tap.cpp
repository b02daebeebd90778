/*
 * Turns a touch on ready targets into a state change, an effect, an animation and a particle, then
 * completes the task according to `completes`. began() does the tapping, and done() is the single
 * way out, reached either directly or from the callback that ends an animation. The targets'
 * opacity is the shared state: began() tests and changes it, while aim() and worksAt() read it to
 * tell where a tap would still count. Once `completed_` is set, all three turn the step off.
 */
#include "game/levels/kinds/tap.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

class TapStep : public Step {
  public:
    explicit TapStep(Tap t) : t_(std::move(t)) {}
    void began(TaskLayer& layer) override {
        using C = Tap::Completes;
        // A target left ready (no state to leave) must not finish the task twice.
        if (completed_) return;
        bool any = false;
        // No early stop: every target under the finger is tapped.
        for (std::size_t i = 0; i < t_.targets.size(); ++i) {
            Sprite* s = t_.targets[i];
            if (!layer.touched(s, t_.ready)) continue;
            const int k = static_cast<int>(i);
            TapSound();
            layer.hideHint();
            // Set before the effect and the animation start. A value other than `ready` keeps a
            // second touch from tapping the target again, and the effect may still override it.
            if (t_.leaves) s->setOpacity(*t_.leaves);
            if (t_.effect) t_.effect(k);
            any = true;
            if (t_.animation) {
                // Remembered so that the callback completes only the phase in which the tap was
                // made. The callback also holds `this` and the layer, so both must outlive the
                // animation.
                const int from = layer.phase;
                s->runAction(
                    engine::Seq(t_.animation(), engine::CallFunc([this, &layer, s, k, from] {
                                    t_.particle.show(layer, *s, k);
                                    // Tapped twice, the first ending moved the phase on.
                                    if (t_.completes == C::AfterAnimation && layer.phase == from)
                                        done(layer);
                                })));
            } else {
                t_.particle.show(layer, *s, k);
            }
            // The task is over at this point, so the loop ends and targets later in the list are
            // not looked at.
            if (t_.completes == C::AtOnce || (t_.completes == C::AfterAnimation && !t_.animation)) {
                done(layer);
                return;
            }
        }
        // A touch that hit nothing leaves the hint as it was; a tap hid it, so it is brought back
        // below while targets remain.
        if (!any || t_.completes != C::WhenAllDone) return;
        if (allDone()) {
            done(layer);
            return;
        }
        layer.displayIndication();
    }

    std::optional<Aim> aim(const TaskLayer&, const Preference& pref) const override {
        if (completed_) return std::nullopt;
        // A target may move of its own (an insect pulsing); only its tap's animation waits.
        const unsigned char ready = t_.ready;
        const bool animated = static_cast<bool>(t_.animation);
        const std::vector<int> left = which(t_.targets, [ready, animated](const Sprite& s) {
            return s.opacity() == ready && (!animated || still(&s));
        });
        const int k = preferred(left, t_.targets, pref.to);
        if (k < 0) return std::nullopt;
        const Sprite* s = t_.targets[static_cast<std::size_t>(k)];
        return pressOn(s, centreOf(s), true);
    }
    // With `on` null any ready target under the finger will do, otherwise only that one. Unlike
    // aim(), it does not ask an animated target to be still.
    std::optional<bool> worksAt(const TaskLayer&, const Sprite*, Vec2 finger,
                                const Sprite* on) const override {
        if (completed_) return false;
        for (const Sprite* s : t_.targets)
            if ((!on || on == s) && s->opacity() == t_.ready &&
                s->boundingBox().containsPoint(finger))
                return true;
        return false;
    }

  private:
    void done(TaskLayer& layer) {
        if (completed_) return;
        // Set before complete() runs, so that anything it calls, or a second animation ending
        // later, finds the step already finished.
        completed_ = true;
        complete(layer, t_.onDone, t_.after);
    }
    // Compares opacities right after the tap, without waiting for animations. With `leaves` empty
    // no target can pass, so WhenAllDone needs a value there.
    bool allDone() const {
        for (const Sprite* s : t_.targets)
            if (!t_.leaves || s->opacity() != *t_.leaves) return false;
        return true;
    }
    Tap t_;
    bool completed_ = false;
};

} // namespace

StepPtr tap(Tap t) {
    return std::make_unique<TapStep>(std::move(t));
}

// Both values are captured by copy and each call builds a new action, so one function can serve
// several targets.
std::function<engine::ActionPtr()> turnAndMove(float degrees, Vec2 to) {
    return [degrees, to] {
        return engine::Together(engine::RotateTo(0.5f, degrees), engine::MoveTo(0.5f, to));
    };
}

Phase tapPhase(Tap t, Spot at, float angle) {
    return {.step = tap(std::move(t)), .hint = Hint::press(at, angle)};
}

} // namespace levels
