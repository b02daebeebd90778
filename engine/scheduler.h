// Timers and per-frame steps, owned by nodes and paused while their node is off the stage.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    // A call after `delay` seconds (0 = next frame), repeated every `interval` when `repeat`.
    // The same owner and key replaces the earlier timer.
    void schedule(Node* owner, const std::string& key, std::function<void()> fn, double delay,
                  bool repeat);
    // A call every frame with the frame's time.
    void scheduleUpdate(Node* owner, std::function<void(float)> fn);
    void unschedule(Node* owner, const std::string& key);
    void unscheduleUpdate(Node* owner);
    bool isScheduled(const Node* owner, const std::string& key) const;
    void forget(Node* owner);
    // Per-frame steps first, then timers, each in the order they were scheduled. Entries added
    // meanwhile wait for the next frame.
    void update(double dt);
    void clear();

private:
    struct Entry {
        Node* owner;
        std::string key;
        std::function<void()> fn;
        std::function<void(float)> step;
        double interval = 0;
        double elapsed = 0;
        bool repeat = false;
        bool dead = false;
        // Added during the frame being run: waits for the next one.
        bool fresh = false;
    };
    // Stable addresses: a call-back may schedule more while it runs.
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
    void compact();
};

} // namespace engine
