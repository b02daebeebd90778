/*
 * Keeps timers and per-frame steps in one list, told apart by whether `step` is set, and runs them
 * from update(). Removal only marks an entry dead; the list shrinks when no update() is running,
 * so callbacks may schedule and unschedule freely during a pass.
 */
#include "engine/scheduler.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/node.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(Node* owner, const std::string& key, std::function<void()> fn,
                         double delay, bool repeat) {
    unschedule(owner, key);
    auto e = std::make_unique<Entry>();
    e->owner = owner;
    e->key = key;
    e->fn = std::move(fn);
    e->interval = delay < 0 ? 0 : delay;
    e->repeat = repeat;
    // An entry made inside a frame is held back until the outermost update() ends and clears the
    // mark.
    e->fresh = Director::instance().inFrame();
    entries_.push_back(std::move(e));
}

void Scheduler::scheduleUpdate(Node* owner, std::function<void(float)> fn) {
    unscheduleUpdate(owner);
    auto e = std::make_unique<Entry>();
    e->owner = owner;
    e->step = std::move(fn);
    e->fresh = Director::instance().inFrame();
    entries_.push_back(std::move(e));
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
    for (auto& e : entries_)
        if (e->owner == owner && !e->step && e->key == key) e->dead = true;
    // Inside update() erasing would shift the indices and could destroy the function now being
    // called.
    if (depth_ == 0) compact();
}

void Scheduler::unscheduleUpdate(Node* owner) {
    for (auto& e : entries_)
        if (e->owner == owner && e->step) e->dead = true;
    if (depth_ == 0) compact();
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& e) {
        return !e->dead && e->owner == owner && !e->step && e->key == key;
    });
}

void Scheduler::forget(Node* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->dead = true;
    if (depth_ == 0) compact();
}

void Scheduler::update(double dt) {
    ++depth_;
    // Per-frame steps run before timers.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry* e = entries_[i].get();
            // A stopped owner's timers gain no time, so they resume where they paused. Entries
            // with a null owner always count as running.
            if (e->dead || e->fresh || (e->owner && !e->owner->isRunning())) continue;
            if (pass == 0) {
                if (e->step) e->step(static_cast<float>(dt));
                continue;
            }
            if (e->step) continue;
            e->elapsed += dt;
            if (e->elapsed < e->interval - kTimeEpsilon) continue;
            if (e->repeat) {
                // Keeps the overshoot so the rhythm does not drift: interval 0.5 with steps of 0.2
                // fires at 0.6 and carries 0.1 over. A timer fires at most once per update.
                e->elapsed = std::max(0.0, e->elapsed - e->interval);
            } else {
                e->dead = true;
            }
            // The state is settled before the call, so the callback can schedule the same key
            // again.
            e->fn();
        }
    }
    --depth_;
    if (depth_ == 0) {
        compact();
        for (auto& e : entries_) e->fresh = false;
    }
}

void Scheduler::compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void Scheduler::clear() { entries_.clear(); }

} // namespace engine
