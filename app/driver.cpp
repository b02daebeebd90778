#include "app/driver.h"

#include "app/json.h"
#include "app/launch.h"
#include "app/windowed.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "game/autoplay/autoplay.h"
#include "game/shell/app_delegate.h"
#include "game/shell/asset_list.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

using engine::Director;

namespace {

struct Syntax {
    const char* name;
    Command::Kind kind;
    int numbers;
};

constexpr Syntax kCommands[] = {
    {"advance", Command::Kind::Advance, 1},
    {"frames", Command::Kind::Frames, 1},
    {"down", Command::Kind::Down, 2},
    {"move", Command::Kind::Move, 2},
    {"up", Command::Kind::Up, 2},
    {"cancel", Command::Kind::Cancel, 2},
    {"tap", Command::Kind::Tap, 2},
    {"drag", Command::Kind::Drag, 5},
    {"back", Command::Kind::Back, 0},
    {"background", Command::Kind::Background, 0},
    {"foreground", Command::Kind::Foreground, 0},
    {"dump", Command::Kind::Dump, 0},
    {"state", Command::Kind::State, 0},
    {"calls", Command::Kind::Calls, 0},
    {"level", Command::Kind::Level, 1},
};

bool readNumber(const std::string& word, double* v) {
    std::istringstream s(word);
    s >> *v;
    return !s.fail() && s.eof() && std::isfinite(*v);
}

} // namespace

std::optional<Command> parseCommand(const std::string& line, std::string* error) {
    std::istringstream s(line);
    std::vector<std::string> words;
    for (std::string w; s >> w;)
        words.push_back(w);
    if (error) error->clear();
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    if (words[0] == "autoplay") {
        // autoplay S [LEVEL]: at most S game seconds; with a level, from wherever to that level.
        double v[2] = {0, 0};
        const std::size_t n = words.size() - 1;
        bool ok = n == 1 || n == 2;
        for (std::size_t i = 0; ok && i < n; ++i)
            ok = readNumber(words[i + 1], &v[i]);
        if (!ok || v[0] <= 0 || v[0] > 3600 || (n == 2 && !levelIsBuilt(static_cast<int>(v[1])))) {
            if (error) *error = "autoplay takes game seconds (0 to 3600) and a built level";
            return std::nullopt;
        }
        Command c{Command::Kind::Autoplay, {v[0]}, {}};
        if (n == 2) c.args.push_back(v[1]);
        return c;
    }
    if (words[0] == "screenshot") {
        if (words.size() != 2) {
            if (error) *error = "screenshot takes one file name";
            return std::nullopt;
        }
        return Command{Command::Kind::Screenshot, {}, words[1]};
    }
    for (const Syntax& syntax : kCommands) {
        if (words[0] != syntax.name) continue;
        if (static_cast<int>(words.size()) - 1 != syntax.numbers) {
            if (error)
                *error = words[0] + " takes " + std::to_string(syntax.numbers) + " number" +
                         (syntax.numbers == 1 ? "" : "s");
            return std::nullopt;
        }
        Command c{syntax.kind, {}, {}};
        for (std::size_t i = 1; i < words.size(); ++i) {
            double v = 0;
            if (!readNumber(words[i], &v)) {
                if (error) *error = "\"" + words[i] + "\" is not a number";
                return std::nullopt;
            }
            c.args.push_back(v);
        }
        if ((c.kind == Command::Kind::Advance || c.kind == Command::Kind::Frames) &&
            c.args[0] < 0) {
            if (error) *error = "time cannot go backwards";
            return std::nullopt;
        }
        if (c.kind == Command::Kind::Level && !levelIsBuilt(static_cast<int>(c.args[0]))) {
            if (error) *error = "level " + words[1] + " is not built";
            return std::nullopt;
        }
        if (c.kind == Command::Kind::Drag &&
            (c.args[4] < 1 || c.args[4] != std::floor(c.args[4]))) {
            if (error) *error = "drag needs a whole number of moves, at least 1";
            return std::nullopt;
        }
        return c;
    }
    if (error) *error = "unknown command \"" + words[0] + "\"";
    return std::nullopt;
}

Driver::Driver(std::ostream& out, engine::Application* app) : out_(out), app_(app) {}

Driver::~Driver() = default;

void Driver::screenshot(const std::string& file) {
    Director& d = Director::instance();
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
    j.key("t").value(std::round(d.time() * 1e6) / 1e6).endObject();
    out_ << j.str() << '\n';
}

void Driver::frames(long n) {
    Director& d = Director::instance();
    for (long i = 0; i < n && !d.platform().exitRequested(); ++i)
        d.tick(d.animationInterval());
}

void Driver::touch(int phase, double x, double y) {
    Director::instance().events().dispatchTouch(static_cast<engine::EventDispatcher::Phase>(phase),
                                                0, {static_cast<float>(x), static_cast<float>(y)});
}

std::string autoplayReport(const game::AutoplayReport& r) {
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
    j.endArray().endObject().endObject();
    return j.str();
}

void Driver::autoplay(double seconds, int level) {
    Director& d = Director::instance();
    game::Autoplay::Options o;
    o.seed = seed_;
    if (level) o.levels = {level};
    game::Autoplay play(o, [this](game::Autoplay::Phase p, engine::Vec2 at) {
        touch(static_cast<int>(p), at.x, at.y);
    });
    const long frames = std::lround(seconds / d.animationInterval());
    for (long i = 0; i < frames && !play.over() && !d.platform().exitRequested(); ++i) {
        play.step();
        d.tick(d.animationInterval());
    }
    play.stop();
    out_ << autoplayReport(play.report()) << '\n';
}

bool Driver::run(const Command& c) {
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
        touch(static_cast<int>(P::Began), a[0], a[1]);
        frames(1);
        touch(static_cast<int>(P::Ended), a[0], a[1]);
        break;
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
        d.events().dispatchKeyReleased(engine::Key::Back);
        break;
    case K::Background:
        if (app_) app_->applicationDidEnterBackground();
        break;
    case K::Foreground:
        if (app_) app_->applicationWillEnterForeground();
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
        openLevel(static_cast<int>(a[0]));
        break;
    case K::Autoplay:
        autoplay(a[0], a.size() > 1 ? static_cast<int>(a[1]) : 0);
        break;
    }
    out_.flush();
    return !d.platform().exitRequested();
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

void node(Json& j, const engine::Node& n) {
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
    for (const engine::Node* c : n.sortedChildren())
        node(j, *c);
    j.endArray();
    j.endObject();
}

// Game seconds without the dust of adding up 1/60 s frames.
double roundedTime() {
    return std::round(Director::instance().time() * 1e6) / 1e6;
}

std::string sceneClass() {
    const engine::Scene* s = Director::instance().runningScene();
    if (!s) return "";
    for (const engine::Node* c : s->children())
        if (*c->className()) return c->className();
    return "";
}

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
    Json j;
    j.beginObject().key("t").value(roundedTime()).key("scene").value(sceneClass()).key("root");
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
        for (const auto& a : c.args)
            argValue(j, a);
        j.endArray().endObject();
    }
    j.endArray().endObject();
    return j.str();
}

} // namespace app
