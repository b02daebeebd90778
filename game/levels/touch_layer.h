// The touch pipeline that every level scene and close-up panel shares: one listener feeding
// four handlers, the pause gate, and the timed hold-off of all touch input.
#pragma once

#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"
#include "game/shell/screen.h"

#include <functional>
#include <vector>

namespace levels {

// Sprite opacity doubles as the state of the things in a room; compared exactly. Several
// meanings share a number, but each has its own name.
inline constexpr unsigned char kHidden = 0;      // not shown yet, or dirt cleaned away
inline constexpr unsigned char kSpent = 253;     // its task is done (tools are parked too)
inline constexpr unsigned char kHeld = 254;      // under the finger
inline constexpr unsigned char kArmed = 254;     // a panel trigger made tappable
inline constexpr unsigned char kPlaced = 254;    // a panel's piece put in its place
inline constexpr unsigned char kAvailable = 255; // ready to be picked; untouched dirt
// The tag of litter in the bin and of dirt wiped once.
inline constexpr int kBinnedTag = 10;
// Where things taken out of play are kept: far off the screen, never removed.
inline constexpr engine::Vec2 kParked{100000, 100000};

inline constexpr const char* kToolParticle = "ToolCompleteParticle.plist";

void park(engine::Node* n);
bool isParked(const engine::Node* n);

class TouchLayer : public game::Screen {
  public:
    bool onTouchBegan(engine::Touch& t) final;
    void onTouchMoved(engine::Touch& t) final;
    void onTouchEnded(engine::Touch& t) final;
    void onTouchCancelled(engine::Touch& t) final;
    void onExit() override;

    // The listener (not swallowing, scene-graph priority for this layer), then dispatch on.
    void setTouchRegister();
    void EnableTouch();
    void DisableTouch();
    // Dispatch off; a pending EnableTouch is cancelled and scheduled again after `t` seconds.
    void holdTouchOff(float t);
    // Runs `f` once touches are back on after the hold now running, before any touch can come
    // in; at once when none is running.
    void afterHold(std::function<void()> f);
    // A finger this layer heard go down was lifted while touches were off, so its end never
    // came: the end is heard now. Nothing when it was heard, or the finger is still down.
    void hearLostLift();

    // The touch point is inside the node's box.
    bool touched(const engine::Node* n) const;
    // The same, for a sprite in the given state.
    bool touched(const engine::Node* n, unsigned char state) const;

    engine::Vec2 touchPoint;
    // Where the finger was before this touch event (the same point on touch-began), for strokes.
    engine::Vec2 previousTouchPoint;
    float xOffset = 0;

  protected:
    // Each handler stores the touch in `touchPoint` first; while the pause panel is open
    // nothing else happens (touch-began still claims the touch).
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    // Touch-cancelled does what touch-ended does.
    virtual void touchEnded() {}

  private:
    void store(const engine::Touch& t, bool began);
    // Nothing acts while the pause popup is up, nor once the scene is on its way out (a touch
    // that made the scene change is still being handed to the listeners behind).
    bool gated() const;
    bool holding_ = false;
    std::vector<std::function<void()>> afterHold_;
    // A touch this layer heard begin and not yet end.
    bool touching_ = false;
};

} // namespace levels
