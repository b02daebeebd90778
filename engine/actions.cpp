/*
 * Changes node properties over time and runs call-backs at set points in that time. The manager
 * starts an action when it is added and steps it on each update. The base step() turns elapsed
 * seconds into progress from 0 to 1 and hands it to update(), where simple actions write to their
 * target. Sequences, spawns and repeats replace step() and deal out the time through feed(). Start
 * values are read in start(), so it must run before any step or update. A per-node epoch tells a
 * composite that a call-back has stopped it.
 */
#include "engine/actions.h"

#include "engine/director.h"
#include "engine/node.h"

#include <cmath>
#include <limits>

namespace engine {

// Resets everything step() changes, so a repeat can start the same action again. The epoch noted
// here is what cancelled() compares, so overrides have to call this.
void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    epoch_ = Director::instance().actions().epochOf(target);
}

void Action::step(double dt) {
    elapsed_ += dt;
    float t = 1;
    // The last update gets exactly 1, however far the frame went past the end. A duration of 0
    // also ends here, which keeps it out of the division below.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        done_ = true;
    } else {
        t = static_cast<float>(elapsed_ / duration_);
    }
    update(t);
}

bool Action::cancelled() const {
    return target_ && Director::instance().actions().epochOf(target_) != epoch_;
}

namespace {

constexpr double kPi = 3.14159265358979323846;

class Interval : public Action {
  public:
    using Action::Action;
};

// Relative moves add up when repeated, because each start() reads the position again: from x = 10,
// MoveBy 5 run twice ends at 20. Two moves running at once don't add up, since each writes an
// absolute position and the one stepped later wins.
class MoveToAction : public Interval {
  public:
    MoveToAction(float d, Vec2 to, bool relative) : Interval(d), to_(to), relative_(relative) {}
    void start(Node* t) override {
        Interval::start(t);
        from_ = t->position();
        delta_ = relative_ ? to_ : to_ - from_;
    }
    void update(float t) override { target_->setPosition(from_ + delta_ * t); }

  private:
    Vec2 to_, from_, delta_;
    bool relative_;
};

class RotateAction : public Interval {
  public:
    RotateAction(float d, float angle, bool relative)
        : Interval(d), angle_(angle), relative_(relative) {}
    void start(Node* t) override {
        Interval::start(t);
        from_ = t->rotation();
        if (relative_) {
            delta_ = angle_;
        } else {
            // The short way round.
            delta_ = std::fmod(angle_ - from_, 360.0f);
            // From 350 to 10 the difference is -340, which becomes +20; the node ends at 370, the
            // same heading as 10.
            if (delta_ > 180) delta_ -= 360;
            if (delta_ < -180) delta_ += 360;
        }
    }
    void update(float t) override { target_->setRotation(from_ + delta_ * t); }

  private:
    float angle_, from_ = 0, delta_ = 0;
    bool relative_;
};

class ScaleToAction : public Interval {
  public:
    ScaleToAction(float d, float sx, float sy) : Interval(d), toX_(sx), toY_(sy) {}
    void start(Node* t) override {
        Interval::start(t);
        fromX_ = t->scaleX();
        fromY_ = t->scaleY();
    }
    void update(float t) override {
        target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
    }

  private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class FadeToAction : public Interval {
  public:
    FadeToAction(float d, unsigned char to) : Interval(d), to_(to) {}
    void start(Node* t) override {
        Interval::start(t);
        from_ = t->opacity();
    }
    void update(float t) override {
        // Easing can push t past 1: from 0 to 255 at t = 1.08 gives 275, which must be clamped
        // before the cast to a byte. Fractions are cut off, so halfway is 127.
        const float v = static_cast<float>(from_) + (static_cast<float>(to_) - from_) * t;
        target_->setOpacity(static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f)));
    }

  private:
    unsigned char to_, from_ = 255;
};

class TintToAction : public Interval {
  public:
    TintToAction(float d, Color3 to) : Interval(d), to_(to) {}
    void start(Node* t) override {
        Interval::start(t);
        from_ = t->color();
    }
    void update(float t) override {
        auto mix = [t](unsigned char a, unsigned char b) {
            const float v = static_cast<float>(a) + (static_cast<float>(b) - a) * t;
            return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f));
        };
        target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

  private:
    Color3 to_, from_;
};

class DelayAction : public Interval {
  public:
    using Interval::Interval;
    void update(float) override {}
};

class JumpToAction : public Interval {
  public:
    JumpToAction(float d, Vec2 to, float height, int jumps)
        : Interval(d), to_(to), height_(height), jumps_(jumps) {}
    void start(Node* t) override {
        Interval::start(t);
        from_ = t->position();
    }
    void update(float t) override {
        const Vec2 delta = to_ - from_;
        // frac is the progress within the current hop, and 4 * frac * (1 - frac) is a parabola, 0
        // at both ends and 1 in the middle. With 2 jumps of height 40, t = 0.25 gives frac = 0.5
        // and the full 40; at t = 1 frac is 0 again, so the node lands on to_.
        const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        const float y = height_ * 4 * frac * (1 - frac) + delta.y * t;
        target_->setPosition(from_.x + delta.x * t, from_.y + y);
    }

  private:
    Vec2 to_, from_;
    float height_;
    int jumps_;
};

// Runs its work once, the moment it is reached.
class Instant : public Action {
  public:
    Instant() : Action(0) {}
    void start(Node* t) override {
        Action::start(t);
        // Each start arms it again, so a repeated instant fires once per round.
        fired_ = false;
    }
    void update(float) override {
        if (fired_) return;
        fired_ = true;
        run();
    }
    virtual void run() = 0;

  private:
    bool fired_ = false;
};

class CallFuncAction : public Instant {
  public:
    explicit CallFuncAction(std::function<void()> fn) : fn_(std::move(fn)) {}
    void run() override {
        if (fn_) fn_();
    }

  private:
    std::function<void()> fn_;
};

class PlaceAction : public Instant {
  public:
    explicit PlaceAction(Vec2 at) : at_(at) {}
    void run() override { target_->setPosition(at_); }

  private:
    Vec2 at_;
};

class VisibleAction : public Instant {
  public:
    explicit VisibleAction(bool v) : visible_(v) {}
    void run() override { target_->setVisible(visible_); }

  private:
    bool visible_;
};

class TextureAction : public Instant {
  public:
    explicit TextureAction(std::string file) : file_(std::move(file)) {}
    void run() override {
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setTexture(file_);
    }

  private:
    std::string file_;
};

double sumDurations(const std::vector<ActionPtr>& v) {
    double d = 0;
    for (const auto& a : v)
        d += a->duration();
    return d;
}

double maxDuration(const std::vector<ActionPtr>& v) {
    double d = 0;
    for (const auto& a : v)
        d = std::max(d, a->duration());
    return d;
}

// Steps `inner` with at most `budget` seconds; returns the time it used. An inner action that
// finishes gets exactly the time it had left, so the rest goes to what follows.
double feed(Action& inner, double budget) {
    const double need = inner.remaining();
    // With 0.1 s to spend on an action that needs 0.04 s, the action is stepped by 0.04 and 0.06
    // is left over. An instant needs 0, so it completes even on an empty budget. A forever-repeat
    // has infinite time left and takes the whole budget.
    if (budget >= need - kTimeEpsilon) {
        inner.step(need);
        // Rounding dust is not time for the next action.
        return budget - need < kTimeEpsilon ? budget : need;
    }
    inner.step(budget);
    return budget;
}

// Starts each item only when it is reached, so a move reads the position that the item before it
// left. An empty sequence is done at its first step.
class SequenceAction : public Action {
  public:
    // The base is initialised before items_, so the durations are summed while v still holds the
    // actions.
    explicit SequenceAction(std::vector<ActionPtr> v)
        : Action(sumDurations(v)), items_(std::move(v)) {}
    void start(Node* t) override {
        Action::start(t);
        current_ = 0;
        started_ = false;
    }
    void step(double dt) override {
        elapsed_ += dt;
        double budget = dt;
        while (current_ < items_.size()) {
            Action& a = *items_[current_];
            if (!started_) {
                a.start(target_);
                started_ = true;
            }
            budget -= feed(a, budget);
            // A call-back inside the item may have stopped this target; the next item must then
            // not start.
            if (cancelled()) return;
            if (!a.isDone()) return;
            ++current_;
            started_ = false;
        }
        done_ = true;
    }
    // Progress given from outside (easing) becomes a step to that point of the timeline.
    void update(float t) override {
        const double to = t * duration_;
        // With duration 2 and 0.6 s elapsed, t = 0.5 steps by 0.4. Time only moves forward here,
        // so a curve that swings back from above 1 changes nothing.
        if (to > elapsed_) step(to - elapsed_);
    }

  private:
    std::vector<ActionPtr> items_;
    std::size_t current_ = 0;
    bool started_ = false;
};

// Runs its items side by side and is done when all of them are. They start together, so each
// captures the node's state before any has been stepped.
class SpawnAction : public Action {
  public:
    explicit SpawnAction(std::vector<ActionPtr> v) : Action(maxDuration(v)), items_(std::move(v)) {}
    void start(Node* t) override {
        Action::start(t);
        for (auto& a : items_)
            a->start(t);
    }
    void step(double dt) override {
        elapsed_ += dt;
        bool all = true;
        for (auto& a : items_) {
            // Each item gets the whole dt, not a share of it; finished ones are left alone.
            if (!a->isDone()) feed(*a, dt);
            if (cancelled()) return;
            all = all && a->isDone();
        }
        done_ = all;
    }
    void update(float t) override {
        const double to = t * duration_;
        if (to > elapsed_) step(to - elapsed_);
    }

  private:
    std::vector<ActionPtr> items_;
};

class RepeatAction : public Action {
  public:
    // times < 0 repeats forever.
    RepeatAction(ActionPtr inner, int times)
        : Action(times < 0 ? std::numeric_limits<double>::infinity() : inner->duration() * times),
          inner_(std::move(inner)), times_(times) {}
    void start(Node* t) override {
        Action::start(t);
        count_ = 0;
        inner_->start(t);
        // Zero rounds are finished before they begin, and step() then returns without touching the
        // inner action.
        if (times_ == 0) done_ = true;
    }
    void step(double dt) override {
        if (done_) return;
        elapsed_ += dt;
        double budget = dt;
        // An instant inner action runs once a frame when repeated forever.
        const bool instantForever = times_ < 0 && inner_->duration() <= kTimeEpsilon;
        // Time left over from one round goes into the next: an inner action of 0.4 s stepped by
        // 0.5 s finishes once and begins its second round with 0.1 s.
        for (;;) {
            budget -= feed(*inner_, budget);
            if (cancelled()) return;
            if (!inner_->isDone()) return;
            ++count_;
            if (times_ >= 0 && count_ >= times_) {
                done_ = true;
                return;
            }
            inner_->start(target_);
            // Such an inner action uses no time, so without this return the loop would never end.
            if (instantForever) return;
        }
    }
    void update(float t) override {
        const double to = t * duration_;
        if (to > elapsed_) step(to - elapsed_);
    }

  private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
};

// Reshapes progress, not time: the base step() works out t, and the inner action gets only
// update(), never step(). Inner composites turn that back into steps, so under backOut they reach
// their end early, when the curve first passes 1.
class EaseAction : public Action {
  public:
    EaseAction(ActionPtr inner, float (*curve)(float))
        : Action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    void start(Node* t) override {
        Action::start(t);
        inner_->start(t);
    }
    void update(float t) override { inner_->update(curve_(t)); }

  private:
    ActionPtr inner_;
    float (*curve_)(float);
};

// Fast at first, then slowing: halfway through the time it is already at about 0.71.
float sineOut(float t) {
    return static_cast<float>(std::sin(t * kPi / 2));
}

// Overshoots and then settles: 0 gives 0, 0.5 gives about 1.09, and 1 gives 1.
float backOut(float t) {
    constexpr float s = 1.70158f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

} // namespace

ActionPtr MoveTo(float d, Vec2 to) {
    return std::make_unique<MoveToAction>(d, to, false);
}
ActionPtr MoveBy(float d, Vec2 by) {
    return std::make_unique<MoveToAction>(d, by, true);
}
ActionPtr RotateTo(float d, float deg) {
    return std::make_unique<RotateAction>(d, deg, false);
}
ActionPtr RotateBy(float d, float deg) {
    return std::make_unique<RotateAction>(d, deg, true);
}
ActionPtr ScaleTo(float d, float s) {
    return std::make_unique<ScaleToAction>(d, s, s);
}
ActionPtr ScaleTo(float d, float sx, float sy) {
    return std::make_unique<ScaleToAction>(d, sx, sy);
}
ActionPtr FadeTo(float d, unsigned char o) {
    return std::make_unique<FadeToAction>(d, o);
}
ActionPtr TintTo(float d, Color3 c) {
    return std::make_unique<TintToAction>(d, c);
}
ActionPtr DelayTime(float d) {
    return std::make_unique<DelayAction>(d);
}
ActionPtr JumpTo(float d, Vec2 to, float height, int jumps) {
    return std::make_unique<JumpToAction>(d, to, height, jumps);
}
ActionPtr CallFunc(std::function<void()> fn) {
    return std::make_unique<CallFuncAction>(std::move(fn));
}
ActionPtr Place(Vec2 at) {
    return std::make_unique<PlaceAction>(at);
}
ActionPtr Show() {
    return std::make_unique<VisibleAction>(true);
}
ActionPtr Hide() {
    return std::make_unique<VisibleAction>(false);
}
ActionPtr SetTexture(std::string file) {
    return std::make_unique<TextureAction>(std::move(file));
}
ActionPtr Sequence(std::vector<ActionPtr> v) {
    return std::make_unique<SequenceAction>(std::move(v));
}
ActionPtr Spawn(std::vector<ActionPtr> v) {
    return std::make_unique<SpawnAction>(std::move(v));
}
ActionPtr Repeat(ActionPtr a, int times) {
    // RepeatAction takes a negative count as forever, so one is raised to 0 here; RepeatForever()
    // is the way to ask for that.
    return std::make_unique<RepeatAction>(std::move(a), times < 0 ? 0 : times);
}
ActionPtr RepeatForever(ActionPtr a) {
    return std::make_unique<RepeatAction>(std::move(a), -1);
}
ActionPtr EaseSineOut(ActionPtr a) {
    return std::make_unique<EaseAction>(std::move(a), sineOut);
}
ActionPtr EaseBackOut(ActionPtr a) {
    return std::make_unique<EaseAction>(std::move(a), backOut);
}

// --- manager -----------------------------------------------------------------------------------

Action* ActionManager::add(Node* target, ActionPtr action) {
    if (!target || !action) return nullptr;
    // The list owns the action; the returned pointer is good only until the entry is removed.
    // Start values are captured now, not at the first step.
    Action* raw = action.get();
    epochs_.try_emplace(target, 0);
    raw->start(target);
    entries_.push_back({target, std::move(action)});
    return raw;
}

// During update() entries are only marked, since one of them may be the action whose call-back
// made this call. The new epoch makes the composites around that call-back stop once it returns.
void ActionManager::stopAll(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.dead = true;
    ++epochs_[target];
    if (depth_ == 0) compact();
}

void ActionManager::forget(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.dead = true;
    // A later node at the same address then starts from epoch 0 again.
    epochs_.erase(target);
    if (depth_ == 0) compact();
}

// Actions waiting on a node outside the running scene count too.
std::size_t ActionManager::runningCount(const Node* target) const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (e.target == target && !e.dead) ++n;
    return n;
}

unsigned long ActionManager::epochOf(const Node* target) const {
    auto it = epochs_.find(target);
    return it == epochs_.end() ? 0 : it->second;
}

void ActionManager::update(double dt) {
    ++depth_;
    // Fixing the count keeps actions added by call-backs out of this pass. Such an add can also
    // move the vector's storage, so the loop indexes entries_ afresh and holds on only to the
    // action, which stays where it is.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The dead test comes first, because the target of a dead entry may be gone.
        if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
        Action* a = entries_[i].action.get();
        a->step(dt);
        if (a->isDone()) entries_[i].dead = true;
    }
    --depth_;
    // A nested update() leaves removal to the outermost one, whose indices rely on entries staying
    // in place.
    if (depth_ == 0) compact();
}

void ActionManager::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void ActionManager::clear() {
    entries_.clear();
    epochs_.clear();
}

} // namespace engine
