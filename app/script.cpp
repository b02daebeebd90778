#include "app/script.h"

#include "app/launch.h"
#include "game/menus/level_registry.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace app {

namespace {

// What each number on a line may be. The bounds keep a mistyped line from running for ever or
// putting a finger where nothing can be.
enum class Arg {
    Coord,   // a design point's x or y
    Seconds, // game time
    Frames,  // a whole number of frames
    Moves,   // a drag's moves, a frame each
    Level,   // a level number
    Events,  // the monkey's events
};

constexpr double kReach = 10000;     // design points either side of the origin
constexpr double kMaxSeconds = 3600; // an hour of game time
constexpr double kMaxEvents = 100000000;

struct Syntax {
    const char* name;
    Command::Kind kind;
    std::vector<Arg> args;
};

// One row a command; a command with a file name or other words is read before this table.
const Syntax kCommands[] = {
    {"advance", Command::Kind::Advance, {Arg::Seconds}},
    {"frames", Command::Kind::Frames, {Arg::Frames}},
    {"down", Command::Kind::Down, {Arg::Coord, Arg::Coord}},
    {"move", Command::Kind::Move, {Arg::Coord, Arg::Coord}},
    {"up", Command::Kind::Up, {Arg::Coord, Arg::Coord}},
    {"cancel", Command::Kind::Cancel, {Arg::Coord, Arg::Coord}},
    {"tap", Command::Kind::Tap, {Arg::Coord, Arg::Coord}},
    {"drag", Command::Kind::Drag, {Arg::Coord, Arg::Coord, Arg::Coord, Arg::Coord, Arg::Moves}},
    {"back", Command::Kind::Back, {}},
    {"background", Command::Kind::Background, {}},
    {"foreground", Command::Kind::Foreground, {}},
    {"dump", Command::Kind::Dump, {}},
    {"state", Command::Kind::State, {}},
    {"calls", Command::Kind::Calls, {}},
    {"level", Command::Kind::Level, {Arg::Level}},
    {"levels", Command::Kind::Levels, {}},
    {"watch", Command::Kind::Watch, {}},
    {"monkey", Command::Kind::Monkey, {Arg::Events}},
};

bool whole(double v, double lo, double hi) {
    return v >= lo && v <= hi && v == std::floor(v);
}

// Empty when `v` may stand where `arg` is asked for; otherwise why not.
std::string refusal(Arg arg, const std::string& command, const std::string& word, double v) {
    switch (arg) {
    case Arg::Coord:
        if (std::fabs(v) <= kReach) return "";
        return "points go from -10000 to 10000, not " + word;
    case Arg::Seconds:
        if (v >= 0 && v <= kMaxSeconds) return "";
        return command + " takes 0 to 3600 seconds, not " + word;
    case Arg::Frames:
        if (whole(v, 0, kMaxFrames)) return "";
        return command + " takes a whole number of frames from 0 to 216000, not " + word;
    case Arg::Moves:
        if (whole(v, 1, kMaxFrames)) return "";
        return command + " takes a whole number of moves from 1 to 216000, not " + word;
    case Arg::Events:
        if (whole(v, 0, kMaxEvents)) return "";
        return command + " takes a whole number of events from 0 to 100000000, not " + word;
    case Arg::Level:
        if (!whole(v, 1, game::kLevelCount))
            return "a level is a whole number from 1 to 11, not " + word;
        if (!levelIsBuilt(static_cast<int>(v))) return "level " + word + " is not built";
        return "";
    }
    return "";
}

// A finite number written out in full: no spaces, nothing after it.
bool readNumber(const std::string& word, double* v) {
    const char* end = word.data() + word.size();
    const auto r = std::from_chars(word.data(), end, *v);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(*v);
}

} // namespace

std::string excerpt(const std::string& text) {
    constexpr std::size_t kShown = 80;
    if (text.size() <= kShown) return text;
    // Not into the middle of a character.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

std::optional<Command> parseCommand(const std::string& line, std::string* error) {
    std::istringstream s(line);
    std::vector<std::string> words;
    for (std::string w; s >> w;)
        words.push_back(w);
    if (error) error->clear();
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (words[0] == "autoplay") {
        // autoplay S [LEVEL] [record]: at most S game seconds; with a level, from wherever to
        // that level; with record, the touches it made go into its report as driver lines.
        const bool record = words.size() > 1 && words.back() == "record";
        const std::size_t n = words.size() - 1 - (record ? 1 : 0);
        if (n == 0)
            return fail("autoplay needs the most game seconds it may play, more than 0 and at "
                        "most 3600: autoplay SECONDS [LEVEL] [record]");
        if (n > 2)
            return fail("autoplay takes its seconds, a level and record, not \"" +
                        excerpt(words[3]) + '"');
        double v[2] = {0, 0};
        for (std::size_t i = 0; i < n; ++i)
            if (!readNumber(words[i + 1], &v[i]))
                return fail('"' + excerpt(words[i + 1]) + "\" is not a finite number");
        if (v[0] <= 0 || v[0] > kMaxSeconds)
            return fail("autoplay plays more than 0 and at most 3600 game seconds, not " +
                        excerpt(words[1]));
        if (n == 2) {
            const std::string why = refusal(Arg::Level, words[0], words[2], v[1]);
            if (!why.empty()) return fail(why);
        }
        Command c{
            Command::Kind::Autoplay, {v[0], n == 2 ? v[1] : 0, record ? 1.0 : 0.0}, {}, words[0]};
        for (std::size_t i = 1; i < words.size(); ++i)
            c.line += " " + words[i];
        return c;
    }
    if (words[0] == "screenshot") {
        if (words.size() != 2) return fail("screenshot takes one file name");
        return Command{Command::Kind::Screenshot, {}, words[1], words[0] + " " + words[1]};
    }
    for (const Syntax& syntax : kCommands) {
        if (words[0] != syntax.name) continue;
        const std::size_t n = syntax.args.size();
        if (words.size() - 1 != n)
            return fail(words[0] + " takes " + std::to_string(n) + " number" + (n == 1 ? "" : "s"));
        Command c{syntax.kind, {}, {}, words[0]};
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& word = words[i + 1];
            double v = 0;
            if (!readNumber(word, &v))
                return fail("\"" + excerpt(word) + "\" is not a finite number");
            if (std::string why = refusal(syntax.args[i], words[0], excerpt(word), v); !why.empty())
                return fail(why);
            c.args.push_back(v);
            c.line += " " + word;
        }
        return c;
    }
    return fail("unknown command \"" + excerpt(words[0]) + "\"");
}

void badLine(std::ostream& err, int n, const std::string& line, const std::string& why) {
    err << "mossgrove: script line " << n << " (\"" << excerpt(line) << "\"): " << why << '\n';
}

bool readScript(std::istream& in, std::vector<Command>* cmds, std::ostream& err) {
    std::string line, why;
    for (int n = 1; std::getline(in, line); ++n) {
        if (auto c = parseCommand(line, &why)) {
            cmds->push_back(*c);
        } else if (!why.empty()) {
            badLine(err, n, line, why);
            return false;
        }
    }
    return !in.bad();
}

} // namespace app
