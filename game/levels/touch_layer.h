// The touch pipeline that every level scene and close-up panel shares: one listener feeding
// four handlers, the pause gate, and the timed hold-off of all touch input.
#pragma once

#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"
#include "game/shell/screen.h"

namespace levels {

// Sprite opacity doubles as the state of the things in a room; compared exactly.
inline constexpr unsigned char kHidden = 0;
inline constexpr unsigned char kSpent = 253;
inline constexpr unsigned char kHeld = 254;
inline constexpr unsigned char kAvailable = 255;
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

    // The listener (not swallowing, scene-graph priority for this layer), then dispatch on.
    void setTouchRegister();
    void EnableTouch();
    void DisableTouch();
    // Dispatch off; a pending EnableTouch is cancelled and scheduled again after `t` seconds.
    void holdTouchOff(float t);

    engine::Vec2 touchPoint;
    float xOffset = 0;

  protected:
    // Each handler stores the touch in `touchPoint` first; while the pause panel is open
    // nothing else happens (touch-began still claims the touch).
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    // Touch-cancelled does what touch-ended does.
    virtual void touchEnded() {}

    // The touch point is inside the sprite's box.
    bool touched(const engine::Node* n) const;
    // The same, for a sprite in the given state.
    bool touched(const engine::Node* n, unsigned char state) const;

  private:
    void store(const engine::Touch& t);
};

} // namespace levels
