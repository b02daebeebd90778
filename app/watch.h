// The faults the monkey looks for, watched from the driver's input path frame by frame: touch
// input left off too long, and an end of the process that the player did not ask for.
#pragma once

#include "engine/math.h"

#include <string>

namespace app {

class Watch {
  public:
    enum class Fault { None, InputOff, Exit };
    // Touch input may be off this long in a row (game time): the longest hold of a screen is
    // well under it.
    static constexpr double kLongestHold = 3.0;

    // Watches from now on.
    void start();
    bool on() const { return on_; }

    // Around every touch, key and hook the driver delivers; `phase` -1 for what is no touch.
    void beforeInput(int phase, engine::Vec2 point);
    void afterInput();
    // After every frame.
    void afterFrame();

    Fault fault() const { return fault_; }
    // What went wrong and where, in one line.
    const std::string& description() const { return description_; }
    double faultTime() const { return faultTime_; }
    // The fixed start of each fault's description, by which a replay is known to show it.
    static const char* name(Fault f);

  private:
    void raise(Fault f, const std::string& detail);
    void checkExit();
    // Whether touch input is off now, and since when.
    void noteInput();
    bool on_ = false;
    bool offSeen_ = false;
    double offSince_ = 0;
    bool exitSeen_ = false;
    // The touch being delivered lands on the main menu's exit popup's Yes.
    bool exitAsked_ = false;
    Fault fault_ = Fault::None;
    std::string description_;
    double faultTime_ = 0;
};

} // namespace app
