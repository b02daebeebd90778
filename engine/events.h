// Touch and key dispatch with scene-graph priority and one global on/off switch.
#pragma once

#include "engine/math.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

struct Touch {
    int id = 0;
    // Design-space point, origin at the lower left (y up).
    Vec2 location;
    Vec2 startLocation;
    Vec2 previousLocation;
    // The same point with the origin at the upper left, as a window reports it.
    Vec2 locationInView() const;
};

// The back key of a phone and Escape on a desktop are the same key.
enum class Key { Back, Other };

struct TouchListener {
    // Returning true claims the touch: its moves and end come to this listener.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
};

class EventDispatcher {
  public:
    void addTouchListener(Node* owner, TouchListener listener);
    void addKeyListener(Node* owner, std::function<void(Key)> released);
    void forget(Node* owner);
    void clear();

    // While off no listener gets anything; what arrives meanwhile is dropped. A touch that ends
    // meanwhile is heard cancelled at the next touch event once it is back on.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // While a node is modal only its listeners and those of the nodes under it hear touches and
    // keys (a question that must be answered before anything else); null for none. A touch
    // already claimed goes on to its listeners. The node's removal ends it.
    void setModal(Node* n) { modal_ = n; }
    Node* modal() const { return modal_; }
    // A finger is on the screen, as the platform last said, heard or not: a lift that arrives
    // while switched off reaches no listener, yet the finger is up.
    bool fingerDown() const { return !down_.empty(); }

    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatchTouch(Phase phase, int id, Vec2 location);
    void dispatchKeyReleased(Key key);

  private:
    struct TouchEntry {
        Node* owner;
        TouchListener listener;
        bool dead = false;
        unsigned long id = 0;
    };
    struct KeyEntry {
        Node* owner;
        std::function<void(Key)> released;
        bool dead = false;
        unsigned long id = 0;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<unsigned long> claimedBy;
        // Ended, cancelled or pressed again while input was off: only its cancel is left.
        bool lifted = false;
    };
    // Ids of the touch listeners of nodes in the running scene, front-most first.
    std::vector<unsigned long> touchOrder() const;
    std::vector<KeyEntry*> keyOrder() const;
    TouchEntry* find(unsigned long id);
    void cancelLifted();
    void compact();

    // Stable addresses: a listener may add listeners while it runs.
    std::vector<std::unique_ptr<TouchEntry>> touches_;
    std::vector<std::unique_ptr<KeyEntry>> keys_;
    std::vector<ActiveTouch> active_;
    // The ids of the fingers on the screen.
    std::vector<int> down_;
    unsigned long nextId_ = 1;
    bool enabled_ = true;
    int depth_ = 0;
    Node* modal_ = nullptr;
};

} // namespace engine
