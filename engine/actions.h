// Timed actions on nodes. Each frame the director steps every running action by the frame's
// time; an action that ends inside a step finishes in that same frame, so a call-back after it
// runs in the frame that completes the step before it.
#pragma once

#include "engine/math.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Action {
public:
    explicit Action(double duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    double duration() const { return duration_; }
    Node* target() const { return target_; }
    bool isDone() const { return done_; }

    // Begins the action on `target`, capturing start values from its current state.
    virtual void start(Node* target);
    // Advances by dt seconds; finishes the action when its time is used up.
    virtual void step(double dt);
    // Puts the action at progress t in [0, 1] (easing may pass values a little outside).
    virtual void update(float t) = 0;
    // Time still to run; infinite for a forever-repeat.
    double remaining() const { return duration_ - elapsed_; }

protected:
    // True once someone stopped the actions of the target while this one was running.
    bool cancelled() const;

    Node* target_ = nullptr;
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
    unsigned long epoch_ = 0;
};

// Times closer than this count as equal, so sums of 1/60 s frames land on whole seconds.
inline constexpr double kTimeEpsilon = 1e-6;

using ActionPtr = std::unique_ptr<Action>;

// --- intervals ---------------------------------------------------------------------------------
ActionPtr MoveTo(float duration, Vec2 to);
ActionPtr MoveBy(float duration, Vec2 by);
ActionPtr RotateTo(float duration, float degrees);
ActionPtr RotateBy(float duration, float degrees);
ActionPtr ScaleTo(float duration, float s);
ActionPtr ScaleTo(float duration, float sx, float sy);
ActionPtr FadeTo(float duration, unsigned char opacity);
ActionPtr TintTo(float duration, Color3 color);
ActionPtr DelayTime(float duration);
ActionPtr JumpTo(float duration, Vec2 to, float height, int jumps);

// --- instants ----------------------------------------------------------------------------------
ActionPtr CallFunc(std::function<void()> fn);
ActionPtr Place(Vec2 at);
ActionPtr Show();
ActionPtr Hide();
// Changes a sprite's picture (and so its size); does nothing on other nodes.
ActionPtr SetTexture(std::string file);

// --- composition -------------------------------------------------------------------------------
ActionPtr Sequence(std::vector<ActionPtr> actions);
ActionPtr Spawn(std::vector<ActionPtr> actions);
ActionPtr Repeat(ActionPtr action, int times);
ActionPtr RepeatForever(ActionPtr action);
ActionPtr EaseSineOut(ActionPtr action);
ActionPtr EaseBackOut(ActionPtr action);

// Builds a vector of actions from arguments (move-only types cannot use an initializer list).
template <class... A> std::vector<ActionPtr> actions(A&&... a) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(a)), ...);
    return v;
}
template <class... A> ActionPtr Seq(A&&... a) { return Sequence(actions(std::forward<A>(a)...)); }
template <class... A> ActionPtr Together(A&&... a) {
    return Spawn(actions(std::forward<A>(a)...));
}

// The director's list of running actions.
class ActionManager {
public:
    Action* add(Node* target, ActionPtr action);
    void stopAll(Node* target);
    // Drops every entry of a node that is going away.
    void forget(Node* target);
    std::size_t runningCount(const Node* target) const;
    // Steps every action whose target is in the running scene. Actions added meanwhile start
    // stepping in the next frame.
    void update(double dt);
    void clear();
    // Bumped by stopAll, so composites notice that they were stopped under a call-back.
    unsigned long epochOf(const Node* target) const;

private:
    struct Entry {
        Node* target;
        ActionPtr action;
        bool dead = false;
    };
    std::vector<Entry> entries_;
    std::unordered_map<const Node*, unsigned long> epochs_;
    int depth_ = 0;
    void compact();
};

} // namespace engine
