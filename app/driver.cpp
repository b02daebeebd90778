/*
 * Plays the game without a visible window, turning command lines into calls on the Director and
 * reports into JSON lines. runHeadless sets up a fresh game and feeds each parsed command to run,
 * which goes through step for the history and the timing and then execute for the work itself.
 * Touches, keys and app events pass through input, so that the watch is told before and after
 * each. The Director is shared by the whole process, so one game exists at a time and a replay
 * ends the one in progress.
 */
#include "app/driver.h"

#include "app/autoplay_report.h"
#include "app/json.h"
#include "app/launch.h"
#include "app/scene_walk.h"
#include "app/windowed.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "game/autoplay/autoplay.h"
#include "game/menus/level_registry.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/read_aloud.h"
#include "game/shell/screen.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

using engine::Director;

Driver::Driver(std::ostream& out, engine::Application* app, unsigned seed)
    : out_(out), app_(app), seed_(seed) {}

Driver::~Driver() = default;

bool Driver::openOffscreen() {
    // Opened once and kept, so screenshots and timed frames share one window. A failed open leaves
    // the pointer null, and the next call tries again.
    if (offscreen_) return true;
    useOffscreenVideo();
    engine::WindowOptions wo;
    wo.hidden = true;
    std::string why;
    offscreen_ = engine::Window::open(
        app_ ? app_->surfaceAttributes() : engine::SurfaceAttributes{}, wo, &why);
    if (!offscreen_) std::cerr << "mossgrove: cannot draw without a display (" << why << ")\n";
    return offscreen_ != nullptr;
}

// The window comes first: drawn() takes a set stats_ as its sign that offscreen_ can be used, so
// stats_ must not exist without it.
bool Driver::timeFrames() {
    if (!openOffscreen()) return false;
    if (!stats_) stats_ = std::make_unique<FrameStats>();
    return true;
}

// The frame is stamped last, so that its time includes presenting and finishing the drawing.
// Nothing in the driver calls frameStarted, so a frame is measured from the one presented before
// it.
void Driver::drawn() {
    if (!stats_) return;
    offscreen_->present();
    offscreen_->finishDrawing();
    stats_->framePresented();
}

// When no window can be opened there is no JSON line, just the message on standard error. A window
// that opens but fails to save gives a line with "written" false.
void Driver::screenshot(const std::string& file) {
    Director& d = Director::instance();
    if (!openOffscreen()) return;
    // Frames do not update the inspector, so it is brought up to date here before its overlay is
    // drawn.
    if (inspect_) inspector_.update();
    const bool ok = offscreen_->screenshot(file, inspect_ ? inspector_.overlay() : nullptr);
    Json j;
    j.beginObject().key("screenshot").value(file).key("written").value(ok);
    j.key("drawCalls").value(static_cast<long long>(offscreen_->renderer().drawCalls()));
    j.key("t").value(std::round(d.time() * 1e6) / 1e6).endObject();
    out_ << j.str() << '\n';
}

// The exit request is tested before a tick and the watch after it, so the frame that shows a fault
// is the last one run. Zero or a negative count runs nothing.
void Driver::frames(long n) {
    Director& d = Director::instance();
    for (long i = 0; i < n && !d.platform().exitRequested(); ++i) {
        d.tick(d.animationInterval());
        drawn();
        watch_.afterFrame();
        if (watch_.fault() != Watch::Fault::None) break;
    }
}

// Events that are not touches keep the default phase of -1, which tells the watch that there is no
// finger position to go by.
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

// Autoplay's gestures go through touch(), the same path as script lines. When recording, the ticks
// between gestures are counted and written as one line: 12 ticks and then a press at (100, 50.5)
// give "frames 12" and "down 100.000 50.500".
void Driver::autoplay(double seconds, int level, bool record) {
    Director& d = Director::instance();
    game::Autoplay::Options o;
    o.seed = seed_;
    // Level 0 means none was chosen and leaves the default list in place.
    if (level) o.levels = {level};
    // What it did, as driver lines that play the same run again without it.
    std::vector<std::string> lines;
    long idle = 0;
    auto flushIdle = [&] {
        if (idle > 0) lines.push_back("frames " + std::to_string(idle));
        idle = 0;
    };
    game::Autoplay play(o, [&](game::Autoplay::Phase p, engine::Vec2 at) {
        touch(static_cast<int>(p), at.x, at.y);
        if (!record) return;
        // The waiting so far must be written ahead of the gesture, or a replay would touch too
        // early.
        flushIdle();
        // Indexed by the phase number, so the words must stay in the order of the phases.
        static constexpr const char* kWords[] = {"down", "move", "up", "cancel"};
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %.3f %.3f", kWords[static_cast<int>(p)],
                      static_cast<double>(at.x), static_cast<double>(at.y));
        lines.push_back(buf);
    });
    // Seconds become whole frames: 2.5 s at 1/60 s a frame is 150.
    const long frames = std::lround(seconds / d.animationInterval());
    for (long i = 0; i < frames && !play.over() && !d.platform().exitRequested(); ++i) {
        // Gestures are made before the tick and the tick is counted after it, so a recorded touch
        // stands ahead of the frame that first sees it.
        play.step();
        d.tick(d.animationInterval());
        drawn();
        ++idle;
    }
    // Stopped before the last flush, so any gesture sent while stopping is still recorded in its
    // place.
    play.stop();
    flushIdle();
    out_ << autoplayReport(play.report(), record ? &lines : nullptr) << '\n';
}

// A fault is reported once, since failed_ stays set from then on and later calls return false.
bool Driver::run(const Command& c) {
    step(c);
    if (watch_.fault() != Watch::Fault::None && !failed_) {
        failed_ = true;
        Json j;
        j.beginObject().key("watch").beginObject();
        j.key("fault").value(watch_.description());
        j.key("t").value(std::round(watch_.faultTime() * 1e6) / 1e6);
        // Counted from 1. The monkey's shrinking reads this number back from the replay's output
        // to cut the script after the line that showed the fault.
        j.key("command").value(static_cast<long long>(commands_));
        j.endObject().endObject();
        out_ << j.str() << '\n';
    }
    // A program driving the game through a pipe waits for this answer before it sends its next
    // line.
    out_.flush();
    return !failed_ && !Director::instance().platform().exitRequested();
}

// The line enters the history before it runs, so a command that sets off a fault is part of what
// replays it. Faults are not reported here, which lets the monkey run its own lines through step
// and print a single report.
void Driver::step(const Command& c) {
    using K = Command::Kind;
    ++commands_;
    // Commands that only report are left out of the history. A new kind falls to the default and
    // is kept, so one that does not act on the game has to be added to this list.
    switch (c.kind) {
    case K::Dump:
    case K::State:
    case K::Calls:
    case K::Screenshot:
    case K::Levels:
    case K::Monkey: // its own lines are kept as it runs them
        break;
    default:
        history_.push_back(c.line);
    }
    // Both clocks are read close around execute, so parsing and waiting for input do not count.
    const double t0 = Director::instance().time();
    const auto start = std::chrono::steady_clock::now();
    execute(c);
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds_ += Director::instance().time() - t0;
}

// The ratio is rounded to a whole number: 120 game seconds in 0.5 s gives 240. With no time
// measured it is 0, which avoids a division by zero.
std::string Driver::speed() const {
    Json j;
    j.beginObject().key("speed").beginObject();
    j.key("gameSeconds").value(std::round(gameSeconds_ * 1e3) / 1e3);
    j.key("seconds").value(std::round(seconds_ * 1e6) / 1e6);
    j.key("realTime").value(seconds_ > 0 ? std::round(gameSeconds_ / seconds_) : 0.0);
    j.endObject().endObject();
    return j.str();
}

// With no script file named, runHeadless reads its lines from the string given here. It resets the
// Director on the way in and out, so the caller's own game is gone afterwards. Messages meant for
// standard error are collected and dropped.
std::string Driver::replay(const std::string& script, unsigned seed) {
    Options o;
    o.headless = true;
    o.seed = seed;
    std::istringstream in(script);
    std::ostringstream out, err;
    runHeadless(o, in, out, err);
    return out.str();
}

void Driver::execute(const Command& c) {
    using K = Command::Kind;
    using P = engine::EventDispatcher::Phase;
    Director& d = Director::instance();
    const auto& a = c.args;
    switch (c.kind) {
    case K::Advance:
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
        // One frame passes with the finger down, so the game can see it held. The monkey's
        // framesOf counts a tap as one frame and has to agree with this.
        touch(static_cast<int>(P::Began), a[0], a[1]);
        frames(1);
        touch(static_cast<int>(P::Ended), a[0], a[1]);
        break;
    // Arguments are the start, the end and the number of steps. From x 0 to 100 in 4 steps the
    // moves land on 25, 50, 75 and 100, one frame each. The finger stays down at the end, so a
    // script lifts it with a line of its own.
    case K::Drag: {
        touch(static_cast<int>(P::Began), a[0], a[1]);
        const long n = std::lround(a[4]);
        for (long i = 1; i <= n; ++i) {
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
        // The monkey has printed its own report by now; setting failed_ keeps run() from adding a
        // watch line for the same fault.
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

// Entering a node opens its object and its children array, and leaving closes both, so the JSON
// nests just as the walk does. The two callbacks must stay balanced.
void node(Json& j, const engine::Node& root) {
    NodeVisitor v;
    v.enter = [&j](const engine::Node& n) {
        j.beginObject();
        j.key("type").value(n.typeName());
        // Left out when the class name is empty, so readers must not count on the key.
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
        // Hidden nodes are walked into as well; their "visible" value tells them apart.
        return true;
    };
    v.leave = [&j](const engine::Node&) { j.endArray().endObject(); };
    walk(root, v);
}

// Game seconds without the dust of adding up 1/60 s frames.
double roundedTime() {
    return std::round(Director::instance().time() * 1e6) / 1e6;
}

// Doubles are narrowed to float to get the short form: a float 0.1 widened to 0.10000000149 prints
// as 0.1 again.
void argValue(Json& j, const engine::Call::Arg& a) {
    std::visit(
        [&j](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>)
                j.value(static_cast<float>(v));
            else
                j.value(v);
        },
        a);
}

} // namespace

std::string Driver::dump() const {
    return dumpScene();
}

std::string dumpScene() {
    Json j;
    j.beginObject()
        .key("t")
        .value(roundedTime())
        .key("scene")
        .value(game::runningScreenName())
        .key("root");
    // With no scene running, root is an empty object, so the key is present either way.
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
        // The lambda is compiled for every type the variant can hold, so a new type needs a
        // fitting Json value() or a branch here.
        std::visit(
            [&j](const auto& x) {
                using T = std::decay_t<decltype(x)>;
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
    j.key("readAloud").value(game::readAloudOn());
    j.key("dispatchEnabled").value(d.events().isEnabled());
    j.endObject();
    return j.str();
}

std::string Driver::calls() const {
    Json j;
    j.beginObject().key("calls").beginArray();
    for (const engine::Call& c : Director::instance().callLog().take()) {
        j.beginObject().key("what").value(c.what).key("args").beginArray();
        for (const auto& a : c.args)
            argValue(j, a);
        j.endArray().endObject();
    }
    j.endArray().endObject();
    return j.str();
}

// Returns 2 for a script that cannot be read or a line that does not parse, 1 for a fault or when
// timed frames cannot be drawn, and otherwise the status the game asked for, or 0.
int runHeadless(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    Director& d = Director::instance();
    // The Director may still hold an earlier game, as it does in a replay, so it is cleared before
    // this run's seed, settings and bridge go in.
    d.reset();
    d.random().seed(o.seed);
    if (!o.settings.empty()) d.setSettings(std::make_unique<engine::SettingsStore>(o.settings));
    game::setBridge(std::make_unique<game::RecordingBridge>(d.callLog()));

    std::vector<Command> script;
    std::ifstream file;
    if (!o.script.empty()) {
        // A directory can open as a stream on some systems and fail only when read, so it is
        // caught first. With the error code, a path that does not exist gives false here and is
        // reported by the open below.
        std::error_code ec;
        if (std::filesystem::is_directory(o.script, ec)) {
            err << "mossgrove: the script \"" << o.script << "\" is a directory\n";
            return 2;
        }
        file.open(o.script);
        if (!file) {
            err << "mossgrove: cannot read the script \"" << o.script << "\"\n";
            return 2;
        }
        // The whole script is parsed before launch, so a mistake on its last line is found before
        // anything runs.
        if (!readScript(file, &script, err)) {
            if (file.bad()) err << "mossgrove: cannot read the script \"" << o.script << "\"\n";
            return 2;
        }
    }

    // Declared ahead of the driver, which keeps a pointer to it and so must be destroyed first.
    AppDelegate delegate;
    Driver driver(out, &delegate, o.seed);
    driver.inspectInScreenshots(o.inspect);
    if (o.frameStats && !driver.timeFrames()) return 1;
    launch(delegate);
    if (o.level) {
        openLevel(o.level);
        // A replay starts with default options, so the level has to be in the history as a line to
        // be opened again.
        driver.noteLine("level " + std::to_string(o.level));
    }

    if (!o.script.empty()) {
        for (const Command& c : script)
            if (!driver.run(c)) break;
    } else {
        // Line by line, so that another program can drive the game and read each answer.
        std::string line, why;
        for (int n = 1; std::getline(in, line); ++n) {
            auto c = parseCommand(line, &why);
            if (!c) {
                // No command and no reason means a line with nothing to run. It still counts in n,
                // so error messages give the right position in the input.
                if (why.empty()) continue;
                badLine(err, n, line, why);
                return 2;
            }
            if (!driver.run(*c)) break;
        }
    }
    int status = d.platform().exitRequested() ? d.platform().exitStatus() : 0;
    // A fault wins over whatever status the game asked for.
    if (driver.failed()) status = 1;
    if (const FrameStats* stats = driver.frameStats()) out << stats->report() << '\n';
    if (o.speed) out << driver.speed() << '\n';
    // The status, the reports and the settings are all dealt with before the reset, which clears
    // the game they come from.
    d.settings().flush();
    d.reset();
    return status;
}

} // namespace app
