// The headless driver's script: one command a line, read and checked before anything runs.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The most frames one `frames` line may run: an hour of game time.
inline constexpr long kMaxFrames = 216000;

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
        Autoplay,
        Levels,
        Watch,
        Monkey
    };
    Kind kind;
    std::vector<double> args;
    std::string text;
    // The line as read, its words one space apart.
    std::string line;
};

// The start of `text` for a message: a long line or word is cut, and says so, so that a huge
// bad line does not flood stderr.
std::string excerpt(const std::string& text);

// Reads one line; blank and # lines give an empty command list entry (nullopt with no error).
// A line that cannot be read gives nullopt and a reason.
std::optional<Command> parseCommand(const std::string& line, std::string* error);

// Says on `err` why line `n` of a script cannot be read.
void badLine(std::ostream& err, int n, const std::string& line, const std::string& why);

// Reads every line first, so that a script with a bad line runs nothing.
bool readScript(std::istream& in, std::vector<Command>* cmds, std::ostream& err);

} // namespace app
