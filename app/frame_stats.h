// --frame-stats: what each drawn frame took, and how long each new screen took to show.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace app {

class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;

    // The frame's work begins (its input, game time and drawing). Without this call a frame
    // begins where the one before it was shown.
    void frameStarted();
    // The frame has been shown: its time is taken, and a screen or close-up panel that was not
    // on the last frame is an opening, timed from the start of this frame. The game's own wait
    // before it (a loading overlay, the pause between scenes) lies in earlier frames, so it
    // never counts.
    void framePresented();

    struct Opening {
        std::string screen;
        double ms = 0;
    };
    const std::vector<Opening>& openings() const { return openings_; }
    // Milliseconds from one frame shown to the next.
    const std::vector<double>& frameTimes() const { return frames_; }
    // Milliseconds from the start of the process to the first frame shown; negative before it.
    double firstFrame() const { return firstFrame_; }

    // One JSON line: {"frameStats": {"frames", "p50", "p95", "p99", "max", "over16_7ms",
    // "over700ms", "firstFrame", "openings": [{"screen", "ms"}]}}, times in milliseconds.
    std::string report() const;

  private:
    void noteScreens(double ms);

    Clock::time_point start_{}, shown_{};
    bool started_ = false, anyShown_ = false;
    std::vector<double> frames_;
    std::vector<Opening> openings_;
    double firstFrame_ = -1;
    // What the last frame showed: the running screen and the panels open on it.
    struct Seen {
        const engine::Node* node;
        std::string name;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen_;
};

} // namespace app
