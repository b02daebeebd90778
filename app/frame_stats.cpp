/*
 * Measures frames from one presentation to the next, and how long each newly shown screen took.
 * framePresented does the measuring: it stores the interval, gives the frame's own length to
 * noteScreens, and clears the start mark for the next frame. report sorts a copy, so it can be
 * called at any time without disturbing the samples.
 */
#include "app/frame_stats.h"

#include "app/json.h"
#include "game/levels/panel.h"
#include "game/shell/screen.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Taken before main() runs: the launch is timed from here.
const FrameStats::Clock::time_point kProcessStart = FrameStats::Clock::now();

double msBetween(FrameStats::Clock::time_point a, FrameStats::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double hundredths(double ms) {
    return std::round(ms * 100) / 100;
}

// The nearest-rank percentile of sorted times.
double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    // Of 10 samples, p50 takes rank 5 and p95 takes rank 10, from 9.5 rounded up. The clamp keeps
    // the rank within the list.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

void FrameStats::frameStarted() {
    start_ = Clock::now();
    started_ = true;
}

void FrameStats::framePresented() {
    const Clock::time_point now = Clock::now();
    if (anyShown_)
        frames_.push_back(msBetween(shown_, now));
    else
        firstFrame_ = msBetween(kProcessStart, now);
    // Without a frameStarted call the frame begins at the last one shown, or at process start when
    // it is the first.
    const Clock::time_point began = started_ ? start_ : anyShown_ ? shown_ : kProcessStart;
    noteScreens(msBetween(began, now));
    shown_ = now;
    anyShown_ = true;
    started_ = false;
}

void FrameStats::noteScreens(double ms) {
    std::vector<Seen> now;
    if (const engine::Node* screen = game::runningScreen()) {
        now.push_back({screen, screen->className()});
        for (const engine::Node* c : screen->children())
            if (dynamic_cast<const levels::Panel*>(c)) now.push_back({c, c->className()});
    }
    // Node and name must both match, so a new screen that lands on a freed node's address still
    // counts if its name differs.
    for (const Seen& s : now)
        if (std::find(seen_.begin(), seen_.end(), s) == seen_.end())
            openings_.push_back({s.name, ms});
    // Replaced, not added to, so a panel that closes and later opens again is a new opening.
    seen_ = std::move(now);
}

std::string FrameStats::report() const {
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    const auto over = [&](double ms) {
        return static_cast<long long>(
            std::count_if(sorted.begin(), sorted.end(), [ms](double t) { return t > ms; }));
    };
    Json j;
    j.beginObject().key("frameStats").beginObject();
    j.key("frames").value(static_cast<long long>(sorted.size()));
    j.key("p50").value(hundredths(percentile(sorted, 50)));
    j.key("p95").value(hundredths(percentile(sorted, 95)));
    j.key("p99").value(hundredths(percentile(sorted, 99)));
    j.key("max").value(hundredths(sorted.empty() ? 0 : sorted.back()));
    // Strictly over the limit, so a steady 60 Hz frame of 16.67 ms does not count.
    j.key("over16_7ms").value(over(16.7));
    j.key("over700ms").value(over(700));
    j.key("firstFrame").value(hundredths(firstFrame_));
    j.key("openings").beginArray();
    for (const Opening& o : openings_)
        j.beginObject().key("screen").value(o.screen).key("ms").value(hundredths(o.ms)).endObject();
    j.endArray().endObject().endObject();
    return j.str();
}

} // namespace app
