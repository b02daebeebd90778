/*
 * Turns script lines into input, game time and reports for a running game. parseCommand checks the
 * words and their bounds up front, so execute can index the arguments without checking them again.
 * Driver::run wraps step, which counts a line, records it if it acts on the game, and executes it.
 * Touches, keys and app events pass through input, which brackets them for the watch, while frames
 * ticks the Director until the count, an exit or a fault ends it. Reports are built with Json and
 * written one to a line.
 */
#include "app/driver.h"

#include "app/json.h"
#include "app/launch.h"
#include "app/monkey.h"
#include "app/scene_walk.h"
#include "app/windowed.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "game/autoplay/autoplay.h"
#include "game/menus/level_registry.h"
#include "game/shell/app_delegate.h"
#include "game/shell/asset_list.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

using engine::Director;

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

// The texts in refusal, and the autoplay check in parseCommand, repeat these bounds as plain
// numbers, so they have to change together.
constexpr double kReach = 10000;     // design points either side of the origin
constexpr double kMaxSeconds = 3600; // an hour of game time
// An hour at 60 frames a second: 3600 x 60 = 216000. The monkey joins its frames lines up to the
// same figure, so a lower limit here would refuse lines that it writes.
constexpr double kMaxFrames = 216000;
constexpr double kMaxEvents = 100000000;

struct Syntax {
    const char* name;
    Command::Kind kind;
    // In the order the words come on the line, which is also the order in which execute reads them
    // from Command::args.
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

// 2.5 fails because its floor is 2. What passes is a whole number within the bounds, so turning it
// into an integer later loses nothing.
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
        // At least 1, because a drag with no moves would never reach its end point.
        if (whole(v, 1, kMaxFrames)) return "";
        return command + " takes a whole number of moves from 1 to 216000, not " + word;
    case Arg::Events:
        if (whole(v, 0, kMaxEvents)) return "";
        return command + " takes a whole number of events from 0 to 100000000, not " + word;
    case Arg::Level:
        // The range is tested first, so that the conversion and the lookup below only meet a whole
        // number from 1 to the level count.
        if (!whole(v, 1, game::kLevelCount))
            return "a level is a whole number from 1 to 11, not " + word;
        if (!levelIsBuilt(static_cast<int>(v))) return "level " + word + " is not built";
        return "";
    }
    return "";
}

// A finite number written out in full: no spaces, nothing after it.
bool readNumber(const std::string& word, double* v) {
    // from_chars skips no leading spaces and ignores the locale. "12x" stops before `end` and is
    // refused, and so is "1e999" as out of range. "inf" and "nan" do parse, which is why the
    // finite test is needed.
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
    // In UTF-8 a byte of the form 10xxxxxx continues a character. If a three-byte character starts
    // at byte 79, text[80] is such a byte, so the cut moves back to 79 and the whole character is
    // left out.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

std::optional<Command> parseCommand(const std::string& line, std::string* error) {
    std::istringstream s(line);
    std::vector<std::string> words;
    for (std::string w; s >> w;)
        words.push_back(w);
    // Cleared on every call, because callers tell a blank line from a bad one by whether the
    // reason is empty.
    if (error) error->clear();
    // The stream never yields an empty word, so words[0][0] exists. A # starts a comment only at
    // the front of the line: "back # x" is refused for its word count.
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (words[0] == "autoplay") {
        // autoplay S [LEVEL] [record]: at most S game seconds; with a level, from wherever to
        // that level; with record, the touches it made go into its report as driver lines.
        const bool record = words.size() > 2 && words.back() == "record";
        // "autoplay 60 3 record" has 4 words, so n is 4 - 1 - 1 = 2. In "autoplay record" the last
        // word is not taken as the option, because there are only 2 words; n is 1 and "record" is
        // then refused as a number.
        const std::size_t n = words.size() - 1 - (record ? 1 : 0);
        double v[2] = {0, 0};
        bool ok = n == 1 || n == 2;
        for (std::size_t i = 0; ok && i < n; ++i)
            ok = readNumber(words[i + 1], &v[i]);
        // The tests run left to right, so the level is known to be whole and from 1 to 11 before
        // it is converted and looked up.
        if (!ok || v[0] <= 0 || v[0] > 3600 ||
            (n == 2 && (v[1] < 1 || v[1] > 11 || v[1] != std::floor(v[1]) ||
                        !levelIsBuilt(static_cast<int>(v[1])))))
            return fail("autoplay takes game seconds (more than 0, at most 3600), a built level "
                        "and record");
        // Seconds, then the level with 0 for none, then 1 or 0 for record: the layout that execute
        // reads.
        Command c{
            Command::Kind::Autoplay, {v[0], n == 2 ? v[1] : 0, record ? 1.0 : 0.0}, {}, words[0]};
        for (std::size_t i = 1; i < words.size(); ++i)
            c.line += " " + words[i];
        return c;
    }
    if (words[0] == "screenshot") {
        // Words are split at spaces, so a file name with a space in it counts as two and is
        // refused.
        if (words.size() != 2) return fail("screenshot takes one file name");
        return Command{Command::Kind::Screenshot, {}, words[1], words[0] + " " + words[1]};
    }
    for (const Syntax& syntax : kCommands) {
        if (words[0] != syntax.name) continue;
        const std::size_t n = syntax.args.size();
        if (words.size() - 1 != n)
            return fail(words[0] + " takes " + std::to_string(n) + " number" + (n == 1 ? "" : "s"));
        // The line is rebuilt from the words as typed, not from the parsed values, so a replay
        // reads the very same numbers. "tap   10  20" is kept as "tap 10 20".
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

// Keeps a reference to the stream and a pointer to the application and owns neither, so both must
// outlive the driver. The application may be null: background and foreground then deliver nothing,
// and a screenshot uses default surface attributes.
Driver::Driver(std::ostream& out, engine::Application* app, unsigned seed)
    : out_(out), app_(app), seed_(seed) {}

Driver::~Driver() = default;

void Driver::screenshot(const std::string& file) {
    Director& d = Director::instance();
    // The window is kept for later screenshots. If it cannot be opened, offscreen_ stays null and
    // the next screenshot tries again; the reason goes to stderr and no JSON line is written.
    if (!offscreen_) {
        useOffscreenVideo();
        engine::WindowOptions wo;
        wo.hidden = true;
        std::string why;
        offscreen_ = engine::Window::open(
            app_ ? app_->surfaceAttributes() : engine::SurfaceAttributes{}, wo, &why);
        if (!offscreen_) {
            std::cerr << "mossgrove: cannot draw without a display (" << why << ")\n";
            return;
        }
    }
    const bool ok = offscreen_->screenshot(file);
    Json j;
    j.beginObject().key("screenshot").value(file).key("written").value(ok);
    j.key("drawCalls").value(static_cast<long long>(offscreen_->renderer().drawCalls()));
    // Rounded to a millionth of a second, so that 0.5000000001 is written as 0.5.
    j.key("t").value(std::round(d.time() * 1e6) / 1e6).endObject();
    out_ << j.str() << '\n';
}

void Driver::frames(long n) {
    Director& d = Director::instance();
    // The exit is tested before each tick, so no frame runs after the game has asked to end. The
    // watch looks after each tick, so the frame that shows a fault is the last one run.
    for (long i = 0; i < n && !d.platform().exitRequested(); ++i) {
        d.tick(d.animationInterval());
        watch_.afterFrame();
        if (watch_.fault() != Watch::Fault::None) break;
    }
}

// The watch has to see the game on both sides of the delivery. Input that is not a touch comes
// with the default phase of -1.
void Driver::input(const std::function<void()>& deliver, int phase, engine::Vec2 at) {
    watch_.beforeInput(phase, at);
    deliver();
    watch_.afterInput();
}

void Driver::touch(int phase, double x, double y) {
    const engine::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
    input(
        [&] {
            Director::instance().events().dispatchTouch(
                static_cast<engine::EventDispatcher::Phase>(phase), 0, at);
        },
        phase, at);
}

std::string autoplayReport(const game::AutoplayReport& r, const std::vector<std::string>* touches) {
    Json j;
    j.beginObject().key("autoplay").beginObject();
    j.key("scene").value(r.scene).key("finished").value(r.finished);
    j.key("t").value(std::round(r.t * 1e6) / 1e6).key("gestures").value(r.gestures);
    j.key("stuck");
    if (r.stuck.empty())
        j.null();
    else
        j.value(r.stuck);
    j.key("hintMismatches").beginArray();
    for (const auto& m : r.hintMismatches) {
        j.beginObject().key("scene").value(m.scene).key("phase").value(m.phase);
        j.key("shown").value(m.shown).key("done").value(m.done).endObject();
    }
    j.endArray();
    // A null pointer leaves the key out, while an empty list still writes an empty array.
    if (touches) {
        j.key("touches").beginArray();
        for (const std::string& l : *touches)
            j.value(l);
        j.endArray();
    }
    j.endObject().endObject();
    return j.str();
}

void Driver::autoplay(double seconds, int level, bool record) {
    Director& d = Director::instance();
    game::Autoplay::Options o;
    o.seed = seed_;
    // Level 0 means none was given, and the options then keep their own default.
    if (level) o.levels = {level};
    // What it did, as driver lines that play the same run again without it.
    std::vector<std::string> lines;
    long idle = 0;
    auto flushIdle = [&] {
        if (idle > 0) lines.push_back("frames " + std::to_string(idle));
        idle = 0;
    };
    // Called for each touch the player makes. The touch is delivered first; when recording, the
    // frames that passed before it are written ahead of it. After 12 ticks, a press at (100, 200)
    // adds "frames 12" and then "down 100.000 200.000".
    game::Autoplay play(o, [&](game::Autoplay::Phase p, engine::Vec2 at) {
        touch(static_cast<int>(p), at.x, at.y);
        if (!record) return;
        flushIdle();
        // Indexed by the number of the phase, so the words must stay in the order of
        // Autoplay::Phase. They must also be command names that parseCommand knows, or the
        // recorded lines could not be run.
        static constexpr const char* kWords[] = {"down", "move", "up", "cancel"};
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %.3f %.3f", kWords[static_cast<int>(p)],
                      static_cast<double>(at.x), static_cast<double>(at.y));
        lines.push_back(buf);
    });
    const long frames = std::lround(seconds / d.animationInterval());
    for (long i = 0; i < frames && !play.over() && !d.platform().exitRequested(); ++i) {
        // The player acts before the tick, so its touch belongs to the frame that follows, just as
        // a touch line comes before its frames line in a replay.
        play.step();
        d.tick(d.animationInterval());
        ++idle;
    }
    play.stop();
    // Writes the frames that ran after the last touch; without this a replay would end too early.
    flushIdle();
    out_ << autoplayReport(play.report(), record ? &lines : nullptr) << '\n';
}

bool Driver::run(const Command& c) {
    step(c);
    // failed_ stays set once it is true, so a fault is reported a single time.
    if (watch_.fault() != Watch::Fault::None && !failed_) {
        failed_ = true;
        Json j;
        j.beginObject().key("watch").beginObject();
        j.key("fault").value(watch_.description());
        j.key("t").value(std::round(watch_.faultTime() * 1e6) / 1e6);
        // Counted from 1. replayFault reads this number back to cut a script after the line that
        // showed the fault.
        j.key("command").value(static_cast<long long>(commands_));
        j.endObject().endObject();
        out_ << j.str() << '\n';
    }
    // A program that drives the game through a pipe waits for this answer before it sends the next
    // line.
    out_.flush();
    return !failed_ && !Director::instance().platform().exitRequested();
}

void Driver::step(const Command& c) {
    using K = Command::Kind;
    // Counts every line, also those the history leaves out, so the two can differ in a live run. A
    // replay is fed from the history alone, and there the count is the line's place in it.
    ++commands_;
    switch (c.kind) {
    case K::Dump:
    case K::State:
    case K::Calls:
    case K::Screenshot:
    case K::Levels:
    case K::Monkey: // its own lines are kept as it runs them
        break;
    default:
        // Recorded before it is executed, so that a line that brings on a fault is already in the
        // history when the monkey starts to shrink it.
        history_.push_back(c.line);
    }
    execute(c);
}

void Driver::execute(const Command& c) {
    using K = Command::Kind;
    using P = engine::EventDispatcher::Phase;
    Director& d = Director::instance();
    const auto& a = c.args;
    switch (c.kind) {
    case K::Advance:
        // Rounded, not cut off: half a second at 1/60 s a frame is 30 frames, even if the division
        // comes out a hair below.
        frames(std::lround(a[0] / d.animationInterval()));
        break;
    case K::Frames:
        frames(std::lround(a[0]));
        break;
    case K::Down:
        touch(static_cast<int>(P::Began), a[0], a[1]);
        break;
    case K::Move:
        touch(static_cast<int>(P::Moved), a[0], a[1]);
        break;
    case K::Up:
        touch(static_cast<int>(P::Ended), a[0], a[1]);
        break;
    case K::Cancel:
        touch(static_cast<int>(P::Cancelled), a[0], a[1]);
        break;
    case K::Tap:
        touch(static_cast<int>(P::Began), a[0], a[1]);
        // Gives the game one frame with the finger down; down and up lines in a row give it none.
        frames(1);
        touch(static_cast<int>(P::Ended), a[0], a[1]);
        break;
    case K::Drag: {
        touch(static_cast<int>(P::Began), a[0], a[1]);
        const long n = std::lround(a[4]);
        for (long i = 1; i <= n; ++i) {
            // The share of the way covered. From x 0 to 100 in 4 moves the finger visits 25, 50,
            // 75 and 100, with one frame after each. No release is sent, so the finger stays down
            // until an up or cancel line.
            const double f = static_cast<double>(i) / static_cast<double>(n);
            touch(static_cast<int>(P::Moved), a[0] + (a[2] - a[0]) * f, a[1] + (a[3] - a[1]) * f);
            frames(1);
        }
        break;
    }
    case K::Back:
        input([&] { d.events().dispatchKeyReleased(engine::Key::Back); });
        break;
    case K::Background:
        input([&] {
            if (app_) app_->applicationDidEnterBackground();
        });
        break;
    case K::Foreground:
        input([&] {
            if (app_) app_->applicationWillEnterForeground();
        });
        break;
    case K::Dump:
        out_ << dump() << '\n';
        break;
    case K::State:
        out_ << state() << '\n';
        break;
    case K::Calls:
        out_ << calls() << '\n';
        break;
    case K::Screenshot:
        screenshot(c.text);
        break;
    case K::Level:
        // The result is not looked at, because parseCommand has already refused a level that is
        // not built.
        input([&] { openLevel(static_cast<int>(a[0])); });
        break;
    case K::Levels: {
        Json j;
        j.beginObject().key("levels").beginArray();
        for (int level = 1; level <= game::kLevelCount; ++level)
            if (levelIsBuilt(level)) j.value(level);
        j.endArray().endObject();
        out_ << j.str() << '\n';
        break;
    }
    case K::Watch:
        watch_.start();
        break;
    case K::Monkey:
        // The monkey writes the fault into its own report. Setting failed_ here keeps run from
        // adding a watch line for it, and still ends the script.
        if (!runMonkey(*this, std::lround(a[0]), out_)) failed_ = true;
        break;
    case K::Autoplay:
        autoplay(a[0], static_cast<int>(a[1]), a[2] != 0);
        break;
    }
}

namespace {

void rect(Json& j, const engine::Rect& r) {
    j.beginArray()
        .value(r.origin.x)
        .value(r.origin.y)
        .value(r.size.width)
        .value(r.size.height)
        .endArray();
}

void node(Json& j, const engine::Node& root) {
    NodeVisitor v;
    // Leaves the object and its children array open, so that the children are written inside it,
    // and `leave` closes both in turn. A new key has to go before "children". Hidden nodes are
    // entered as well and show up with "visible" false.
    v.enter = [&j](const engine::Node& n) {
        j.beginObject();
        j.key("type").value(n.typeName());
        if (*n.className()) j.key("class").value(n.className());
        if (const auto* s = dynamic_cast<const engine::Sprite*>(&n))
            j.key("texture").value(s->texture());
        if (const auto* l = dynamic_cast<const engine::Label*>(&n)) j.key("text").value(l->text());
        if (const auto* p = dynamic_cast<const engine::ParticleSystem*>(&n))
            j.key("file").value(p->file());
        j.key("x").value(n.position().x).key("y").value(n.position().y);
        j.key("z").value(n.localZOrder()).key("order").value(n.orderOfArrival());
        j.key("anchor").beginArray().value(n.anchorPoint().x).value(n.anchorPoint().y).endArray();
        j.key("size")
            .beginArray()
            .value(n.contentSize().width)
            .value(n.contentSize().height)
            .endArray();
        j.key("scale").beginArray().value(n.scaleX()).value(n.scaleY()).endArray();
        j.key("rotation").value(n.rotation());
        j.key("opacity").value(static_cast<int>(n.opacity()));
        j.key("visible").value(n.isVisible());
        j.key("tag").value(n.tag());
        j.key("color")
            .beginArray()
            .value(int(n.color().r))
            .value(int(n.color().g))
            .value(int(n.color().b))
            .endArray();
        j.key("box");
        rect(j, n.boundingBox());
        j.key("screen");
        rect(j, n.worldBoundingBox());
        j.key("actions").value(static_cast<long long>(n.numberOfRunningActions()));
        j.key("children").beginArray();
        return true;
    };
    v.leave = [&j](const engine::Node&) { j.endArray().endObject(); };
    walk(root, v);
}

// Game seconds without the dust of adding up 1/60 s frames.
double roundedTime() {
    return std::round(Director::instance().time() * 1e6) / 1e6;
}

void argValue(Json& j, const engine::Call::Arg& a) {
    std::visit(
        [&j](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Narrowing to float gives the short text: 0.1f held in a double would print as
            // 0.10000000149011612, but as a float it prints as 0.1.
            if constexpr (std::is_same_v<T, double>)
                j.value(static_cast<float>(v));
            else
                j.value(v);
        },
        a);
}

} // namespace

std::string Driver::dump() const {
    Json j;
    j.beginObject()
        .key("t")
        .value(roundedTime())
        .key("scene")
        .value(game::runningScreenName())
        .key("root");
    // With no scene running the root is an empty object, so the key still has a value and the line
    // stays valid JSON.
    if (const engine::Scene* s = Director::instance().runningScene())
        node(j, *s);
    else
        j.beginObject().endObject();
    j.endObject();
    return j.str();
}

std::string Driver::state() const {
    Director& d = Director::instance();
    Json j;
    j.beginObject().key("globals").beginObject();
    for (const auto& [name, v] : game::globalsSnapshot()) {
        j.key(name);
        std::visit(
            [&j](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                // A list of ints becomes an array. Any other type a global can hold needs a
                // Json::value overload that takes it.
                if constexpr (std::is_same_v<T, std::vector<int>>) {
                    j.beginArray();
                    for (int e : x)
                        j.value(e);
                    j.endArray();
                } else {
                    j.value(x);
                }
            },
            v);
    }
    j.endObject().key("settings").beginObject();
    for (const auto& [k, v] : d.settings().values()) {
        j.key(k);
        std::visit([&j](const auto& x) { j.value(x); }, v);
    }
    j.endObject();
    j.key("musicVolume").value(d.audio().backgroundMusicVolume());
    j.key("effectsVolume").value(d.audio().effectsVolume());
    j.key("dispatchEnabled").value(d.events().isEnabled());
    j.endObject();
    return j.str();
}

std::string Driver::calls() const {
    Json j;
    j.beginObject().key("calls").beginArray();
    for (const engine::Call& c : Director::instance().callLog().take()) {
        j.beginObject().key("what").value(c.what).key("args").beginArray();
        // The arguments keep their order, and each is written in the JSON form of its own type.
        for (const auto& a : c.args)
            argValue(j, a);
        j.endArray().endObject();
    }
    j.endArray().endObject();
    return j.str();
}

} // namespace app
