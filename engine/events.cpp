#include "engine/events.h"

#include "engine/director.h"
#include "engine/node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

Vec2 Touch::locationInView() const {
    // With a design height of 768, y = 700 from the bottom reads as 68 from the top.
    return {location.x, Director::instance().designSize().height - location.y};
}

void EventDispatcher::addTouchListener(Node* owner, TouchListener listener) {
    auto e = std::make_unique<TouchEntry>();
    e->owner = owner;
    e->listener = std::move(listener);
    e->id = nextId_++;
    touches_.push_back(std::move(e));
}

void EventDispatcher::addKeyListener(Node* owner, std::function<void(Key)> released) {
    auto e = std::make_unique<KeyEntry>();
    e->owner = owner;
    e->released = std::move(released);
    e->id = nextId_++;
    keys_.push_back(std::move(e));
}

void EventDispatcher::forget(Node* owner) {
    if (owner == modal_) modal_ = nullptr;
    for (auto& e : touches_)
        if (e->owner == owner) e->dead = true;
    for (auto& e : keys_)
        if (e->owner == owner) e->dead = true;
    if (depth_ == 0) compact();
}

void EventDispatcher::clear() {
    touches_.clear();
    keys_.clear();
    active_.clear();
    down_.clear();
    enabled_ = true;
    modal_ = nullptr;
}

void EventDispatcher::compact() {
    std::erase_if(touches_, [](const std::unique_ptr<TouchEntry>& e) { return e->dead; });
    std::erase_if(keys_, [](const std::unique_ptr<KeyEntry>& e) { return e->dead; });
}

namespace {

// Drawing order of the running scene: children below z 0, the node, then the rest.
void visit(const Node* n, std::unordered_map<const Node*, std::size_t>& order) {
    const std::vector<Node*> kids = n->sortedChildren();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        visit(kids[i], order);
    order.emplace(n, order.size());
    for (; i < kids.size(); ++i)
        visit(kids[i], order);
}

std::unordered_map<const Node*, std::size_t> drawOrder() {
    std::unordered_map<const Node*, std::size_t> order;
    // Without a running scene the map stays empty, and prioritised then finds no listener at all.
    if (const Scene* s = Director::instance().runningScene()) visit(s, order);
    return order;
}

// Front-most first; listeners of one node in the order they were added.
template <class Entry>
std::vector<Entry*> prioritised(const std::vector<std::unique_ptr<Entry>>& list) {
    const auto order = drawOrder();
    std::vector<std::pair<std::size_t, Entry*>> found;
    for (const auto& e : list) {
        if (e->dead) continue;
        auto it = order.find(e->owner);
        if (it != order.end()) found.emplace_back(it->second, e.get());
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Entry*> out;
    for (auto& f : found)
        out.push_back(f.second);
    return out;
}

// `n` is `top` or under it; everything is under no node.
bool within(const Node* n, const Node* top) {
    for (; top && n; n = n->parent())
        if (n == top) return true;
    return !top;
}

} // namespace

std::vector<unsigned long> EventDispatcher::touchOrder() const {
    std::vector<unsigned long> ids;
    for (TouchEntry* e : prioritised(touches_))
        if (within(e->owner, modal_)) ids.push_back(e->id);
    return ids;
}

std::vector<EventDispatcher::KeyEntry*> EventDispatcher::keyOrder() const {
    std::vector<KeyEntry*> keys = prioritised(keys_);
    std::erase_if(keys, [this](const KeyEntry* e) { return !within(e->owner, modal_); });
    return keys;
}

EventDispatcher::TouchEntry* EventDispatcher::find(unsigned long id) {
    // Ids are unique within touches_, so the search can stop at the first match, even when that
    // entry is dead.
    for (auto& e : touches_)
        if (e->id == id) return e->dead ? nullptr : e.get();
    return nullptr;
}

void EventDispatcher::dispatchTouch(Phase phase, int id, Vec2 location) {
    // Where the fingers are counts whether or not anyone hears it.
    if (phase == Phase::Began) {
        if (std::find(down_.begin(), down_.end(), id) == down_.end()) down_.push_back(id);
    } else if (phase != Phase::Moved) {
        std::erase(down_, id);
    }
    if (!enabled_) {
        // The touch its listeners hold is over, unheard: they hear it cancelled once input is
        // back, before anything else comes.
        for (ActiveTouch& a : active_)
            if (a.touch.id == id && phase != Phase::Moved) a.lifted = true;
        return;
    }
    ++depth_;
    cancelLifted();
    auto active = std::find_if(active_.begin(), active_.end(),
                               [id](const ActiveTouch& a) { return a.touch.id == id; });
    if (phase == Phase::Began) {
        // A second press with the id of one still held (the mouse and a finger share it): the
        // first is cancelled for those that hold it, so none is left holding it for ever.
        if (active != active_.end()) {
            active->lifted = true;
            cancelLifted();
        }
        ActiveTouch t;
        t.touch.id = id;
        t.touch.location = t.touch.startLocation = t.touch.previousLocation = location;
        for (unsigned long lid : touchOrder()) {
            TouchEntry* e = find(lid);
            if (!e || !e->listener.began || !e->owner->isRunning()) continue;
            if (e->listener.began(t.touch)) t.claimedBy.push_back(lid);
        }
        // Re-find: a listener may have started another touch meanwhile.
        active = std::find_if(active_.begin(), active_.end(),
                              [id](const ActiveTouch& a) { return a.touch.id == id; });
        if (active != active_.end())
            *active = std::move(t);
        else
            active_.push_back(std::move(t));
    } else if (active != active_.end()) {
        Touch touch = active->touch;
        touch.previousLocation = touch.location;
        touch.location = location;
        active->touch = touch;
        const std::vector<unsigned long> claimed = active->claimedBy;
        if (phase != Phase::Moved) active_.erase(active);
        for (unsigned long lid : claimed) {
            TouchEntry* e = find(lid);
            if (!e || !e->owner->isRunning()) continue;
            auto& fn = phase == Phase::Moved   ? e->listener.moved
                       : phase == Phase::Ended ? e->listener.ended
                                               : e->listener.cancelled;
            if (fn) fn(touch);
        }
    }
    --depth_;
    if (depth_ == 0) compact();
    Director::instance().collectGarbage();
}

void EventDispatcher::cancelLifted() {
    // One at a time, looked up afresh: a listener may start or end touches as it hears this.
    for (;;) {
        auto it = std::find_if(active_.begin(), active_.end(),
                               [](const ActiveTouch& a) { return a.lifted; });
        if (it == active_.end()) return;
        const ActiveTouch gone = std::move(*it);
        active_.erase(it);
        for (unsigned long lid : gone.claimedBy) {
            TouchEntry* e = find(lid);
            if (!e || !e->owner->isRunning() || !e->listener.cancelled) continue;
            Touch touch = gone.touch;
            e->listener.cancelled(touch);
        }
    }
}

void EventDispatcher::dispatchKeyReleased(Key key) {
    if (!enabled_) return;
    ++depth_;
    for (KeyEntry* e : keyOrder()) {
        // Re-check: an earlier listener may have removed this one.
        bool alive = false;
        // The pointer is compared with the current entries before it is dereferenced, since its
        // entry may be gone. Unlike touches, keys are not claimed: each live listener in the order
        // gets the release.
        for (auto& k : keys_)
            if (k.get() == e && !k->dead) alive = true;
        if (alive && e->released && e->owner->isRunning()) e->released(key);
    }
    --depth_;
    if (depth_ == 0) compact();
    Director::instance().collectGarbage();
}

} // namespace engine
