// The headless script driver: one command a line, one JSON line for each command that reports.
#pragma once

#include "app/frame_stats.h"
#include "app/monkey.h"
#include "app/options.h"
#include "app/script.h"
#include "app/watch.h"
#include "engine/director.h"
#include "engine/window.h"
#include "game/inspect/inspector.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The `dump` command's line: the game time, the running screen and the node tree.
std::string dumpScene();

class Driver : public MonkeyHost {
  public:
    Driver(std::ostream& out, engine::Application* app, unsigned seed = 1);
    ~Driver();
    // Runs one command; false once the game has asked to end the process or the watch has
    // seen a fault (reported in one line).
    bool run(const Command& c);
    // Runs one command as part of a larger one (the monkey's): a fault is left to the caller.
    void step(const Command& c) override;
    // Game time in whole frames.
    void frames(long n);

    std::string dump() const;
    std::string state() const;
    std::string calls() const;

    // Every line that acted on the game since launch, in order: what replays this run.
    const std::vector<std::string>& history() const override { return history_; }
    // A line run before the driver started (the command line's --level).
    void noteLine(const std::string& line) { history_.push_back(line); }
    Watch& watch() override { return watch_; }
    unsigned seed() const override { return seed_; }
    // The monkey's replay: a fresh game through runHeadless, this one over.
    std::string replay(const std::string& script, unsigned seed) override;
    std::ostream& out() { return out_; }
    // The `screenshot` lines draw the inspector over the scene.
    void inspectInScreenshots(bool on) { inspect_ = on; }
    // A fault was seen: the run's exit status is 1.
    bool failed() const { return failed_; }
    // Commands run so far, counting every line a larger command ran.
    long commands() const { return commands_; }
    // From here on every frame is drawn with no display and timed; false when it cannot draw.
    bool timeFrames();
    // The figures so far; null unless frames are timed.
    const FrameStats* frameStats() const { return stats_.get(); }
    // {"speed": {"gameSeconds", "seconds", "realTime"}}: the game time the commands ran, the
    // time they took, and the one over the other.
    std::string speed() const;

  private:
    void execute(const Command& c);
    void touch(int phase, double x, double y);
    void input(const std::function<void()>& deliver, int phase = -1, engine::Vec2 at = {});
    void screenshot(const std::string& file);
    void autoplay(double seconds, int level, bool record);
    bool openOffscreen();
    // After each frame of game time: drawn and timed, when frames are.
    void drawn();
    std::ostream& out_;
    engine::Application* app_;
    unsigned seed_;
    // Opened at the first screenshot, drawing with no display.
    std::unique_ptr<engine::Window> offscreen_;
    std::unique_ptr<FrameStats> stats_;
    std::vector<std::string> history_;
    Watch watch_;
    bool inspect_ = false;
    game::Inspector inspector_;
    bool failed_ = false;
    long commands_ = 0;
    double gameSeconds_ = 0, seconds_ = 0;
};

// The game with no window from launch, driven by the script o.script or else by the lines of
// `in` as they come; the exit status.
int runHeadless(const Options& o, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace app
