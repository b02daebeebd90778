// The headless script driver: one command a line, one JSON line for each command that reports.
#pragma once

#include "app/options.h"
#include "engine/director.h"
#include "engine/window.h"
#include "game/autoplay/autoplay.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Command {
    enum class Kind {
        Advance,
        Frames,
        Down,
        Move,
        Up,
        Cancel,
        Tap,
        Drag,
        Back,
        Background,
        Foreground,
        Dump,
        State,
        Calls,
        Screenshot,
        Level,
        Autoplay
    };
    Kind kind;
    std::vector<double> args;
    std::string text;
};

// Reads one line; blank and # lines give an empty command list entry (nullopt with no error).
// A line that cannot be read gives nullopt and a reason.
std::optional<Command> parseCommand(const std::string& line, std::string* error);

class Driver {
  public:
    Driver(std::ostream& out, engine::Application* app);
    ~Driver();
    // Runs one command; false once the game has asked to end the process.
    bool run(const Command& c);
    // Game time in whole frames.
    void frames(long n);

    std::string dump() const;
    std::string state() const;
    std::string calls() const;

  private:
    void touch(int phase, double x, double y);
    void screenshot(const std::string& file);
    void autoplay(double seconds, int level);
    std::ostream& out_;
    engine::Application* app_;
    unsigned seed_ = 1;

  public:
    // The seed autoplay varies its gestures by.
    void setSeed(unsigned seed) { seed_ = seed; }

  private:
    // Opened at the first screenshot, drawing with no display.
    std::unique_ptr<engine::Window> offscreen_;
};

// Autoplay's report as one JSON line: {"autoplay": {...}}.
std::string autoplayReport(const game::AutoplayReport& r);

// The whole command line: returns the process's exit status.
int runMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

} // namespace app
