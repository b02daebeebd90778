// The moves every kind of task is made of: picking, dragging, sending home, putting away, and
// how a finger is aimed at one of several things. Shared by the kinds in kinds/ only.
#pragma once

#include "game/levels/task.h"
#include "game/levels/task_layer.h"

#include <functional>
#include <optional>
#include <vector>

namespace levels::moves {

inline constexpr float kFlightHome = 0.5f;
inline constexpr float kHoldAfterReturn = 0.55f;

engine::Vec2 centreOf(const engine::Node* n);
// Nothing is moving it: not flying home, not being animated.
bool still(const engine::Node* n);
// The indices of the sprites `keep` keeps, in order.
std::vector<int> which(Sprites sprites, const std::function<bool(const engine::Sprite&)>& keep);
// Of the candidates (indices into `sprites`), the one whose box holds the point, else the first.
int preferred(const std::vector<int>& candidates, Sprites sprites, std::optional<engine::Vec2> p);
// A point inside the node's box that no box of `avoid` holds: its centre when that is free.
std::optional<engine::Vec2> freePoint(const engine::Node* n,
                                      const std::vector<const engine::Node*>& avoid);
// Pressing the node at `at` (a tap when `tap`).
Aim pressOn(const engine::Node* n, engine::Vec2 at, bool tap = false);
// Pressing sprite k of a list where the highest-numbered of those under the finger is taken.
std::optional<Aim> pressOneOf(Sprites sprites, const std::vector<int>& candidates, int k);
// The carried thing can be picked: available and still, or an icon that shows.
bool ready(const Carry& c);
// A ready carry under the finger becomes held; its outline, if any, is shown; an icon hides and
// its body comes under the finger.
bool pick(TaskLayer& layer, const Carry& c);
void drag(TaskLayer& layer, engine::Sprite* s, engine::Vec2 lift, std::optional<int> z = 10);
// A held thing flies home over 0.5 s with touches off for 0.55 s; then the hint, its resting
// z and opacity 255 (an icon shown again, its body parked).
void sendHome(TaskLayer& layer, const Carry& c);
// A task done: its effect, then what follows.
void complete(TaskLayer& layer, const std::function<void()>& onDone, Then then,
              std::function<void()> first = {});
// A tool whose task is done, put away as its carry says, then the task completes. A park waits
// for `then`'s delay, if any.
void putAway(TaskLayer& layer, const Carry& c, const std::function<void()>& onDone, Then then);

// Picked when available, dragged while held, sent home when let go early; what a drag does
// is the kind's own.
class CarryStep : public Step {
  public:
    explicit CarryStep(const Carry& c) : carry_(c) {}
    void began(TaskLayer& layer) override { pick(layer, carry_); }
    void moved(TaskLayer& layer) override {
        if (carry_.sprite->opacity() != kHeld) return;
        drag(layer, carry_.moving(), carry_.lift, carry_.draggedZ);
        dragged(layer, *carry_.moving());
    }
    void ended(TaskLayer& layer) override { sendHome(layer, carry_); }
    std::optional<Aim> aim(const TaskLayer& layer, const Preference& pref) const override {
        const engine::Sprite* s = carry_.sprite;
        if (s->opacity() == kHeld) return goal(layer, *carry_.moving(), pref);
        if (!ready(carry_) || !goal(layer, *carry_.moving(), pref)) return std::nullopt;
        return pressOn(s, centreOf(s));
    }
    engine::Vec2 reach() const override { return carry_.lift + toolReach(); }
    std::optional<bool> worksAt(const TaskLayer&, const engine::Sprite*, engine::Vec2 finger,
                                const engine::Sprite* on) const override {
        return worksThere(poseAt(*carry_.moving(), finger + carry_.lift), finger, on);
    }

  protected:
    virtual void dragged(TaskLayer& layer, engine::Sprite& s) = 0;
    // Where the finger takes the held thing.
    virtual std::optional<Aim> goal(const TaskLayer& layer, const engine::Sprite& s,
                                    const Preference& pref) const = 0;
    // The point, from where the thing stands, that does its work.
    virtual engine::Vec2 toolReach() const { return {0, 0}; }
    // The thing standing at `thing` (the finger at `finger`) works there, on `on` if given.
    virtual bool worksThere(const Pose& thing, engine::Vec2 finger,
                            const engine::Sprite* on) const = 0;
    // What the hint's end points at: where its glide ends, moved on by the reach.
    std::optional<engine::Vec2> hinted(const Preference& pref) const {
        if (!pref.to) return std::nullopt;
        return *pref.to + reach();
    }
    const Carry& carry() const { return carry_; }

  private:
    Carry carry_;
};

} // namespace levels::moves
