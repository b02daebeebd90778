// The game in a browser page. The browser calls one frame at a time (its animation frame), so
// the window's own loop, which waits between frames, is replaced by the same steps done once a
// call: events, the owed 1/60 s steps of game time, the drawing.
//
// The page passes its address's query as the command line (?level=1&autoplay&seed=3 reads as
// --level 1 --autoplay --seed 3); with --at S, game time stops at S seconds from launch, the
// moment a desktop --screenshot --at S shows. The page's checks read mossgrove_state(), the
// headless driver's dump of the running scene. The settings store lives in the browser's storage,
// under /persist, which the page loads before the game starts and saves after each write.
#include "app/autoplay_report.h"
#include "app/driver.h"
#include "app/launch.h"
#include "app/options.h"

#include "engine/director.h"
#include "engine/sdl_audio.h"
#include "engine/window.h"
#include "game/autoplay/autoplay.h"
#include "game/menus/level_registry.h"
#include "game/menus/level_screen.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"
#include "game/shell/helpers.h"
#include "web/platform.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Director;

constexpr int kMaxCatchUp = 4;
const char* const kSettings = "/persist/mossgrove/settings";

// Everything the frames need, alive for as long as the page.
struct Game {
    app::Options options;
    AppDelegate delegate;
    std::unique_ptr<engine::Window> window;
    std::optional<game::Autoplay> autoplay;
    engine::Node overlay;
    engine::Sprite* mark = nullptr;
    bool reported = false;
    double last = 0, owed = 0;
    // Frames of game time so far, and where --at stops them (none when negative).
    long frames = 0, lastFrame = -1;
    std::filesystem::file_time_type saved{};
    // The touches the game heard since the page last asked (mossgrove_touches), in design
    // points: what a finger on the page reached the game as.
    std::vector<std::pair<engine::EventDispatcher::Phase, engine::Vec2>> heard;
};

Game& theGame() {
    static Game g;
    return g;
}

double seconds() {
    return emscripten_get_now() / 1000.0;
}

// The browser's storage takes what the settings store wrote, once a write has happened.
void saveSettings(Game& g) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(kSettings, ec);
    if (ec || t == g.saved) return;
    g.saved = t;
    EM_ASM({ FS.syncfs(false, function(err){}); });
}

void stop(Game& g) {
    Director::instance().settings().flush();
    saveSettings(g);
    emscripten_cancel_main_loop();
}

// The window playing itself, a fingertip mark where its finger is, as on the desktop.
void startAutoplay(Game& g) {
    game::Autoplay::Options ao;
    ao.seed = g.options.seed;
    if (g.options.level) {
        ao.levels = {g.options.level};
    } else {
        for (int n : kMapOrder)
            if (app::levelIsBuilt(n)) ao.levels.push_back(n);
    }
    engine::Window& window = *g.window;
    g.autoplay.emplace(ao, [&window, &g](game::Autoplay::Phase p, engine::Vec2 at) {
        window.synthesize(p, at, g.delegate);
    });
    const unsigned long arrivals = engine::Node::arrivalCounter();
    g.mark = createSprite(true, &g.overlay, "AutoplayFinger.png", {512, 384}, 1, 0);
    engine::Node::setArrivalCounter(arrivals);
    window.addOverlay(&g.overlay);
    window.onPlayerInput = [&g] { g.autoplay->stop(); };
    window.beforeFrame = [&g] {
        game::Autoplay& play = *g.autoplay;
        play.step();
        if (play.over() && !g.reported) {
            g.reported = true;
            std::cout << app::autoplayReport(play.report()) << std::endl;
        }
        g.mark->setVisible(!play.over());
        g.mark->setPosition(play.fingertip());
        g.mark->setScale(play.touching() ? 0.8f : 1.0f);
        g.mark->setOpacity(play.touching() ? 255 : 170);
    };
}

void frame() {
    Game& g = theGame();
    Director& d = Director::instance();
    const double dt = d.animationInterval() > 0 ? d.animationInterval() : 1.0 / 60.0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!g.window->handle(e, g.delegate)) {
            stop(g);
            return;
        }
    }
    if (d.platform().exitRequested()) {
        stop(g);
        return;
    }
    const double now = seconds();
    if (g.window->inBackground()) {
        // No game time passes while the tab is hidden.
        g.last = now;
        g.owed = 0;
        saveSettings(g);
        return;
    }
    g.owed += now - g.last;
    g.last = now;
    int steps = 0;
    while (g.owed >= dt && steps < kMaxCatchUp && !d.platform().exitRequested() &&
           (g.lastFrame < 0 || g.frames < g.lastFrame)) {
        if (g.window->beforeFrame) g.window->beforeFrame();
        d.tick(dt);
        g.owed -= dt;
        ++steps;
        ++g.frames;
    }
    if (steps == kMaxCatchUp) g.owed = 0;
    g.window->present();
    saveSettings(g);
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* mossgrove_state() {
    static std::string state;
    state = app::dumpScene();
    return state.c_str();
}

// [["began", x, y], ...]: the touches heard since the last call, which it forgets.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mossgrove_touches() {
    using P = engine::EventDispatcher::Phase;
    static std::string out;
    out = "[";
    for (const auto& [phase, at] : theGame().heard) {
        const char* name = phase == P::Began   ? "began"
                           : phase == P::Moved ? "moved"
                           : phase == P::Ended ? "ended"
                                               : "cancelled";
        if (out.size() > 1) out += ',';
        out += "[\"" + std::string(name) + "\"," + std::to_string(at.x) + ',' +
               std::to_string(at.y) + ']';
    }
    out += ']';
    theGame().heard.clear();
    return out.c_str();
}

// The page calls this as it goes away or is hidden: the browser may not run another frame.
extern "C" EMSCRIPTEN_KEEPALIVE void mossgrove_save() {
    Director::instance().settings().flush();
    saveSettings(theGame());
}

int main(int argc, char** argv) {
    Game& g = theGame();
    std::vector<std::string> args(argv, argv + argc);
    // --at is the page's own here: the desktop takes it only with --screenshot.
    double at = 0;
    for (std::size_t i = 1; i + 1 < args.size(); ++i) {
        if (args[i] != "--at") continue;
        at = std::atof(args[i + 1].c_str());
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        break;
    }
    if (!app::parseOptions(args, &g.options, std::cerr)) return 2;

    Director& d = Director::instance();
    d.reset();
    d.random().seed(g.options.seed);
    d.setSettings(std::make_unique<engine::SettingsStore>(kSettings));
    d.setPlatform(std::make_unique<web::WebPlatform>());
    game::setBridge(std::make_unique<game::DesktopBridge>());

    std::string why;
    engine::WindowOptions wo;
    wo.hidden = true;
    g.window = engine::Window::open(g.delegate.surfaceAttributes(), wo, &why);
    if (!g.window) {
        std::cerr << "mossgrove: cannot draw in this page (" << why << ")\n";
        return 1;
    }
    SDL_ShowWindow(g.window->sdlWindow());
    d.setAudio(std::make_unique<engine::SdlAudio>());
    g.window->installView();
    g.window->touchHeard = [&g](engine::EventDispatcher::Phase p, engine::Vec2 at) {
        // A page left open a long time keeps no more than a screenful of them.
        if (g.heard.size() < 256) g.heard.emplace_back(p, at);
    };
    app::launch(g.delegate);
    if (g.options.level) app::openLevel(g.options.level);
    if (g.options.autoplay) startAutoplay(g);
    if (at > 0) g.lastFrame = std::lround(at / d.animationInterval());
    g.last = seconds();
    // The browser calls frame() at its own rate; main returns into the page, which keeps the
    // game (all of it static) alive.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
