// What a frame costs: the game's per-frame work on the busiest screens, and drawing them.
// Run: build/mossgrove_bench (figures per frame; a frame has 16.7 ms at 60 frames a second).
#include "app/launch.h"
#include "app/windowed.h"
#include "engine/director.h"
#include "engine/window.h"
#include "game/levels/levels.h"
#include "game/menus/level_screen.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Director;

constexpr double kFrame = 1.0 / 60.0;

void frames(int n) {
    for (int i = 0; i < n; ++i)
        Director::instance().tick(kFrame);
}

// The state launch leaves, without the splash.
void freshGame() {
    Director& d = Director::instance();
    d.reset();
    game::resetGlobals();
    isIphone5 = true;
    d.settings().setFloat("adScaleRatio", 1.0f);
    game::setBridge(std::make_unique<game::RecordingBridge>(d.callLog()));
    game::registerLevels();
}

// Level 1 at its end: the lamp lit and nine celebration bursts going.
void level1Celebrating() {
    freshGame();
    app::openLevel(1);
    frames(static_cast<int>(StoryDelay * 60) + 6);
    isWireViewDone = true;
    frames(10);
}

// The level map with its scenery and ambient particles running.
void mapRunning() {
    freshGame();
    Director::instance().runWithScene(Level_screen::createScene());
    frames(300);
}

void BM_Level1CelebrationFrame(benchmark::State& state) {
    level1Celebrating();
    int n = 0;
    for (auto _ : state) {
        Director::instance().tick(kFrame);
        // The bursts are over after about a second: start them again off the clock.
        if (++n % 45 == 0) {
            state.PauseTiming();
            level1Celebrating();
            state.ResumeTiming();
        }
    }
    Director::instance().reset();
}
BENCHMARK(BM_Level1CelebrationFrame)->Unit(benchmark::kMicrosecond);

void BM_MapFrame(benchmark::State& state) {
    mapRunning();
    for (auto _ : state)
        Director::instance().tick(kFrame);
    Director::instance().reset();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

// Drawing through the offscreen renderer (software GL here, so an upper bound).
void drawing(benchmark::State& state, void (*screen)()) {
    app::useOffscreenVideo();
    std::string why;
    engine::WindowOptions wo;
    wo.hidden = true;
    auto window = engine::Window::open({}, wo, &why);
    if (!window) {
        state.SkipWithError(("no offscreen window: " + why).c_str());
        return;
    }
    screen();
    window->installView();
    for (auto _ : state)
        window->present();
    state.counters["drawCalls"] = window->renderer().drawCalls();
    Director::instance().reset();
}

void BM_DrawLevel1Celebration(benchmark::State& state) {
    drawing(state, level1Celebrating);
}
BENCHMARK(BM_DrawLevel1Celebration)->Unit(benchmark::kMillisecond);

void BM_DrawMap(benchmark::State& state) {
    drawing(state, mapRunning);
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
