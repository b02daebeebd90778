#include "app/monkey.h"

#include "app/json.h"
#include "app/scene_walk.h"
#include "engine/director.h"
#include "game/guidance/hint_helper.h"
#include "game/shell/globals.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>

namespace app {

using engine::Director;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kWidth = 1024, kHeight = 768;
// How long a found fault is shrunk for.
constexpr double kShrinkSeconds = 60;

class Monkey {
  public:
    Monkey(MonkeyHost& host, unsigned seed) : host_(host), rng_(mix(seed)) {}

    // Events until `events` are done, the watch sees a fault or the game ends the process.
    long run(long events) {
        long done = 0;
        while (done < events && !stopped()) {
            event();
            ++done;
            if (!stopped()) line("frames " + std::to_string(1 + below(10)));
        }
        look();
        return done;
    }
    const std::set<std::string>& screens() const { return screens_; }

  private:
    // What a hint hand on the screen shows, on the design screen: a press where `from` is, or
    // a glide from `from` to `to`. Kept in the order the tree is walked, so that the same seed
    // picks the same hand in every run.
    struct Hand {
        Vec2 from, to;
        bool glide = false;
        bool glides() const { return glide; }
    };

    static std::uint64_t mix(unsigned seed) {
        // Its own stream: the game's random source has the same seed.
        std::uint64_t z = seed + 0x9e3779b97f4a7c15ull;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    float within(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(rng_() >> 11) * 0x1.0p-53f;
    }

    bool stopped() const {
        return host_.watch().fault() != Watch::Fault::None ||
               Director::instance().platform().exitRequested();
    }
    // One driver line, unless the run has already stopped.
    void line(const std::string& text) {
        if (stopped()) return;
        std::string why;
        if (const auto c = parseCommand(text, &why)) host_.step(*c);
    }
    static std::string at(Vec2 p) {
        return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
    }

    // What is on the screen now: the boxes of the sprites drawn, and where hint hands are.
    void look() {
        boxes_.clear();
        hands_.clear();
        const engine::Scene* scene = Director::instance().runningScene();
        if (!scene) return;
        NodeVisitor v;
        v.enter = [&](const engine::Node& n) {
            if (!n.isVisible()) return false;
            if (const auto* hint = dynamic_cast<const HintHelper*>(&n)) {
                // What each hand that shows was asked to show.
                for (int i = 0; i < HintHelper::kHandCount; ++i) {
                    const HintHelper::Shown& shown = hint->shown[i];
                    const Vec2 from = hint->convertToWorldSpace(shown.from);
                    if (hint->hands[i]->isVisible() && onScreen(from))
                        hands_.push_back({from, hint->convertToWorldSpace(shown.to), shown.glide});
                }
            }
            if (*n.className()) screens_.insert(n.className());
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
            if (!sprite || n.opacity() == 0) return true;
            const Rect b = n.worldBoundingBox();
            const float x0 = std::max(b.origin.x, 0.0f), y0 = std::max(b.origin.y, 0.0f);
            const float x1 = std::min(b.origin.x + b.size.width, kWidth);
            const float y1 = std::min(b.origin.y + b.size.height, kHeight);
            if (x1 - x0 >= 1 && y1 - y0 >= 1) boxes_.push_back(Rect(x0, y0, x1 - x0, y1 - y0));
            return true;
        };
        walk(*scene, v);
    }
    static bool onScreen(Vec2 p) {
        return p.x >= -20 && p.x <= kWidth + 20 && p.y >= -20 && p.y <= kHeight + 20;
    }

    Vec2 anywhere() { return {within(-20, kWidth + 20), within(-20, kHeight + 20)}; }
    // Mostly somewhere on a sprite that shows, now and then the hint hand, or anywhere.
    Vec2 aim() {
        const int r = below(100);
        if (r < 8 && !hands_.empty()) return hand().from;
        if (r < 88 && !boxes_.empty()) {
            const Rect& b = boxes_[below(static_cast<int>(boxes_.size()))];
            return {within(b.origin.x, b.origin.x + b.size.width),
                    within(b.origin.y, b.origin.y + b.size.height)};
        }
        return anywhere();
    }
    const Hand& hand() { return hands_[below(static_cast<int>(hands_.size()))]; }
    Vec2 near(Vec2 p, float reach) {
        return {std::clamp(p.x + within(-reach, reach), -20.0f, kWidth + 20),
                std::clamp(p.y + within(-reach, reach), -20.0f, kHeight + 20)};
    }
    // A finger lifted, slid off (cancelled), or left down for a later event.
    void letGo(Vec2 p, int upShare) {
        const int r = below(100);
        if (r < upShare)
            line("up " + at(p));
        else if (r < upShare + 10)
            line("cancel " + at(p));
    }

    // What the hint hand shows, as a finger does it, not quite on the point: a press where it
    // points, or the thing at the start of its glide taken to the end and rubbed about there.
    void followHint() {
        const Hand& h = hand();
        const Vec2 from = near(h.from, 20);
        if (!h.glides()) {
            line("tap " + at(from));
            return;
        }
        line("drag " + at(from) + " " + at(h.to) + " " + std::to_string(between(10, 30)));
        Vec2 last = h.to;
        for (int i = between(0, 150); i > 0; --i) {
            last = near(h.to, 60);
            line("move " + at(last));
            line("frames 1");
        }
        letGo(last, 90);
    }

    void event() {
        look();
        if (!hands_.empty() && below(100) < 25) {
            followHint();
            return;
        }
        const int r = below(100);
        if (r < 30) {
            line("tap " + at(aim()));
        } else if (r < 40) {
            // Down and up in the same frame.
            const Vec2 p = aim();
            line("down " + at(p));
            line("up " + at(p));
        } else if (r < 64) {
            const Vec2 from = aim(), to = below(2) ? aim() : near(from, 150);
            line("drag " + at(from) + " " + at(to) + " " + std::to_string(between(2, 30)));
            letGo(to, 70);
        } else if (r < 81) {
            // A rub: many small moves about one point.
            const Vec2 p = aim();
            line("down " + at(p));
            Vec2 last = p;
            for (int i = between(8, 60); i > 0; --i) {
                last = near(p, 35);
                line("move " + at(last));
                line("frames 1");
            }
            letGo(last, 85);
        } else if (r < 87) {
            line("up " + at(aim()));
        } else if (r < 92) {
            line("cancel " + at(aim()));
        } else if (r < 93) {
            line("back");
        } else if (r < 96) {
            line("background");
            line("frames " + std::to_string(between(1, 10)));
            line("foreground");
        } else {
            // Hands off for a while: timers, hints and holds run out.
            line("frames " + std::to_string(between(60, 300)));
        }
    }

    MonkeyHost& host_;
    std::mt19937_64 rng_;
    std::vector<Rect> boxes_;
    std::vector<Hand> hands_;
    std::set<std::string> screens_;
};

std::string script(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines)
        s += l + '\n';
    return s;
}

// Runs of frames one after another are one run: the same game, fewer lines.
std::vector<std::string> joinFrames(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    long pending = 0;
    const auto flush = [&] {
        if (pending > 0) out.push_back("frames " + std::to_string(pending));
        pending = 0;
    };
    for (const std::string& l : lines) {
        if (l.rfind("frames ", 0) == 0) {
            const long n = std::stol(l.substr(7));
            if (pending + n > 216000) flush();
            pending += n;
        } else {
            flush();
            out.push_back(l);
        }
    }
    flush();
    return out;
}

} // namespace

long replayFault(MonkeyHost& host, const std::vector<std::string>& lines, unsigned seed,
                 Watch::Fault f) {
    game::resetGlobals();
    const std::string o = host.replay(script(lines), seed);
    game::resetGlobals();
    const auto found = o.find(std::string(R"({"watch":{"fault":")") + Watch::name(f));
    if (found == std::string::npos) return 0;
    const std::string key = R"("command":)";
    const auto k = o.find(key, found);
    return k == std::string::npos ? 0 : std::stol(o.substr(k + key.size()));
}

namespace {

// The frames a tap or a drag runs, as the plain time that would stand in for it; 0 for others.
long framesOf(const std::string& line) {
    if (line.rfind("tap ", 0) == 0) return 1;
    if (line.rfind("drag ", 0) == 0) return std::stol(line.substr(line.rfind(' ') + 1));
    return 0;
}

} // namespace

Shrunk shrink(MonkeyHost& host, std::vector<std::string> lines, unsigned seed, Watch::Fault f,
              double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(seconds));
    const auto timeLeft = [&] { return Clock::now() < end; };
    Shrunk s;
    // Keeps `candidate` when it shows the fault, cut after the line that shows it.
    const auto keep = [&](std::vector<std::string> candidate) {
        const long at = replayFault(host, candidate, seed, f);
        if (at <= 0 || at > static_cast<long>(candidate.size())) return false;
        candidate.resize(static_cast<std::size_t>(at));
        lines = std::move(candidate);
        return true;
    };
    s.replayed = keep(lines);
    if (!s.replayed) {
        s.lines = std::move(lines);
        return s;
    }
    for (bool progress = true; progress && timeLeft();) {
        progress = false;
        keep(joinFrames(lines));
        // Halves, then quarters, ... down to single lines.
        for (std::size_t chunk = std::max<std::size_t>(lines.size() / 2, 1); timeLeft();
             chunk /= 2) {
            for (std::size_t i = 0; i < lines.size() && timeLeft();) {
                std::vector<std::string> candidate(lines.begin(),
                                                   lines.begin() + static_cast<long>(i));
                candidate.insert(candidate.end(),
                                 lines.begin() +
                                     static_cast<long>(std::min(i + chunk, lines.size())),
                                 lines.end());
                if (keep(std::move(candidate)))
                    progress = true;
                else
                    i += chunk;
            }
            if (chunk == 1) break;
        }
        // A touch that only passes time becomes that time.
        for (std::size_t i = 0; i < lines.size() && timeLeft(); ++i) {
            if (const long n = framesOf(lines[i])) {
                std::vector<std::string> candidate = lines;
                candidate[i] = "frames " + std::to_string(n);
                if (keep(std::move(candidate))) progress = true;
            }
        }
    }
    keep(joinFrames(lines));
    s.lines = std::move(lines);
    return s;
}

bool runMonkey(MonkeyHost& host, long events, std::ostream& out) {
    Director& d = Director::instance();
    // From here on the watch is on, in the run and in every replay of it.
    if (!host.watch().on()) {
        std::string why;
        host.step(*parseCommand("watch", &why));
    }
    const unsigned long startFrames = d.frames();
    Monkey monkey(host, host.seed());
    const long done = monkey.run(events);

    const long long frames = static_cast<long long>(d.frames() - startFrames);

    Json j;
    j.beginObject().key("monkey").beginObject();
    j.key("events").value(static_cast<long long>(done)).key("frames").value(frames);
    const Watch& w = host.watch();
    if (w.fault() == Watch::Fault::None) {
        j.key("ok").value(true).key("seed").value(static_cast<long long>(host.seed()));
        j.key("exited").value(d.platform().exitRequested());
        j.key("screens").beginArray();
        for (const std::string& s : monkey.screens())
            j.value(s);
        j.endArray().endObject().endObject();
        out << j.str() << '\n';
        return true;
    }
    j.key("ok").value(false).key("fault").value(w.description());
    j.key("seed").value(static_cast<long long>(host.seed()));
    // Replaying starts a fresh game: this one is over.
    const Shrunk s = shrink(host, host.history(), host.seed(), w.fault(), kShrinkSeconds);
    j.key("replayed").value(s.replayed);
    j.key("repro").beginArray();
    for (const std::string& l : s.lines)
        j.value(l);
    j.endArray().endObject().endObject();
    out << j.str() << '\n';
    return false;
}

} // namespace app
