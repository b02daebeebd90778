/*
 * Runs the game through SDL either in a live window, played by hand or by autoplay, or for a set
 * number of fixed steps that end in a screenshot. Both ways reset and seed the director, install a
 * bridge, open the window and its view, then launch the game and open a level if one was asked
 * for. The live way then hands control to the window's loop, which calls back through hooks set
 * here; the screenshot way ticks the director itself. Hooks and overlays borrow local objects, so
 * they are taken off the window before those objects go.
 */
#include "app/windowed.h"

#include "app/autoplay_report.h"
#include "app/frame_stats.h"
#include "app/launch.h"
#include "app/record.h"

#include "engine/director.h"
#include "engine/sdl_audio.h"
#include "engine/window.h"
#include "game/autoplay/autoplay.h"
#include "game/inspect/inspector.h"
#include "game/menus/level_registry.h"
#include "game/menus/level_screen.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"
#include "game/shell/helpers.h"
#include "game/shell/preload.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace app {

using engine::Director;

void useOffscreenVideo() {
    // The last argument overwrites a value already set. SDL reads the variable when its video
    // starts, so this has to come before a window is opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

namespace {

// The director is emptied before the window goes, so that canvases and labels leave the
// renderer while it still exists.
struct Session {
    // The destructor's body runs before members are destroyed, so the director is reset first and
    // the window closes after it.
    std::unique_ptr<engine::Window> window;
    ~Session() { Director::instance().reset(); }
};

} // namespace

// The window playing itself, a fingertip mark where its finger is, until the player takes over.
int runAutoplay(const Options& o, engine::Window& window, AppDelegate& delegate,
                std::ostream& out) {
    game::Autoplay::Options ao;
    ao.seed = o.seed;
    // Level 0 means no single level was chosen.
    if (o.level) {
        ao.levels = {o.level};
    } else {
        // The whole game, level by level as the map shows them.
        for (int n : kMapOrder)
            if (levelIsBuilt(n)) ao.levels.push_back(n);
    }
    game::Autoplay play(
        ao, [&](game::Autoplay::Phase p, engine::Vec2 at) { window.synthesize(p, at, delegate); });
    engine::Node overlay;
    // Making the mark would move the arrival counter on; putting the old value back leaves the
    // count as if the mark had never been made.
    const unsigned long arrivals = engine::Node::arrivalCounter();
    engine::Sprite* mark = createSprite(true, &overlay, "AutoplayFinger.png", {512, 384}, 1, 0);
    engine::Node::setArrivalCounter(arrivals);
    window.addOverlay(&overlay);
    window.onPlayerInput = [&] { play.stop(); };
    bool reported = false;
    window.beforeFrame = [&] {
        play.step();
        // The hook goes on running after play is over, so the flag keeps the report to one
        // printing.
        if (play.over() && !reported) {
            reported = true;
            out << autoplayReport(play.report()) << std::endl;
        }
        mark->setVisible(!play.over());
        mark->setPosition(play.fingertip());
        // Smaller and darker while it touches.
        mark->setScale(play.touching() ? 0.8f : 1.0f);
        mark->setOpacity(play.touching() ? 255 : 170);
    };
    const int status = window.run(delegate);
    // The overlay, the mark and both hooks refer to locals of this function, while the window
    // lives on in the caller.
    window.removeOverlay(&overlay);
    window.beforeFrame = nullptr;
    window.onPlayerInput = nullptr;
    return status;
}

namespace {

// A desktop session names its display in the environment. Without one, the video layer would
// print its own complaint about a runtime folder before finding nothing, so this is asked first.
bool displayNamed() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
    // A variable that is set but empty counts as no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
#else
    return true;
#endif
}

// SDL falls back on a driver that draws into nothing when it finds no display; unless that was
// asked for, a window there would run unseen until killed.
bool noDisplay(bool driverAsked) {
    // SDL gives null here until its video has started, so this check means something only after
    // the window is opened.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driverAsked || !driver) return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

} // namespace

constexpr const char* kNoDisplay = "mossgrove: no display found; the window needs a desktop "
                                   "session (--screenshot and --headless need none)\n";

int runWindowed(const Options& o, std::ostream& out, std::ostream& err) {
    // Asking for a driver by name skips both display checks, so an offscreen run can be had on
    // purpose.
    const bool driverAsked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverAsked && !displayNamed()) {
        err << kNoDisplay;
        return 1;
    }
    Director& d = Director::instance();
    d.reset();
    d.random().seed(o.seed);
    std::string note;
    // The default path is looked up only when no settings file was given; a note from that lookup
    // is printed and the run goes on.
    d.setSettings(std::make_unique<engine::SettingsStore>(
        o.settings.empty() ? engine::SettingsStore::defaultPath("mossgrove", &note)
                           : std::filesystem::path(o.settings)));
    if (!note.empty()) err << "mossgrove: " << note << '\n';
    d.setPlatform(std::make_unique<engine::DesktopPlatform>());
    game::setBridge(std::make_unique<game::DesktopBridge>());

    // Declared before the session, so it is destroyed after it and still exists while the director
    // is emptied.
    AppDelegate delegate;
    Session s;
    std::string why;
    game::launching();
    s.window = engine::Window::open(delegate.surfaceAttributes(), {}, &why);
    if (!s.window) {
        err << "mossgrove: cannot open a window (" << why << "); try --headless\n";
        return 1;
    }
    if (noDisplay(driverAsked)) {
        err << kNoDisplay;
        return 1;
    }
    d.setAudio(std::make_unique<engine::SdlAudio>());
    s.window->installView();
    Recording recording;
    // Opened before launch, so a record that cannot be written ends the run before the game
    // starts; it is attached only once the level is open.
    if (!o.record.empty() && !recording.open(o.record, o.seed, o.level, &why)) {
        err << "mossgrove: " << why << "\n";
        return 1;
    }
    launch(delegate);
    if (o.level) openLevel(o.level);
    if (!o.record.empty()) recording.attach(*s.window);
    // F1 shows and hides the inspector over the scene.
    game::Inspector inspector;
    bool inspecting = false;
    // Keeps the flag and the overlay in step. With the inspector off at the start, this removes an
    // overlay that was never added, so removeOverlay has to accept that.
    auto showInspector = [&](bool on) {
        inspecting = on;
        if (on)
            s.window->addOverlay(inspector.overlay());
        else
            s.window->removeOverlay(inspector.overlay());
    };
    showInspector(o.inspect);
    s.window->ownKey = [&](SDL_Scancode key) {
        if (key != SDL_SCANCODE_F1) return false;
        showInspector(!inspecting);
        return true;
    };
    s.window->beforeDraw = [&] {
        if (inspecting) inspector.update();
    };
    FrameStats stats;
    if (o.frameStats) {
        s.window->frameStarted = [&] { stats.frameStarted(); };
        s.window->framePresented = [&] { stats.framePresented(); };
    }
    const int status =
        o.autoplay ? runAutoplay(o, *s.window, delegate, out) : s.window->run(delegate);
    if (o.frameStats) out << stats.report() << std::endl;
    if (!o.record.empty()) recording.finish(*s.window);
    // The inspector is destroyed before the session's window, so its overlay must come off here,
    // shown or not.
    s.window->removeOverlay(inspector.overlay());
    s.window->ownKey = nullptr;
    s.window->beforeDraw = nullptr;
    return status;
}

int runScreenshot(const Options& o, std::ostream& out, std::ostream& err) {
    useOffscreenVideo();
    Director& d = Director::instance();
    d.reset();
    d.random().seed(o.seed);
    // Without a settings file the default path is not looked up here, unlike in the window.
    if (!o.settings.empty()) d.setSettings(std::make_unique<engine::SettingsStore>(o.settings));
    game::setBridge(std::make_unique<game::RecordingBridge>(d.callLog()));

    AppDelegate delegate;
    Session s;
    std::string why;
    engine::WindowOptions wo;
    wo.hidden = true;
    s.window = engine::Window::open(delegate.surfaceAttributes(), wo, &why);
    if (!s.window) {
        err << "mossgrove: cannot draw without a display (" << why << ")\n";
        return 1;
    }
    s.window->installView();
    launch(delegate);
    if (o.level) openLevel(o.level);
    // Rounds to the nearest whole frame: with an interval of 1/60 s, 0.99 s is 59.4 and gives 59
    // frames. Zero seconds runs none and shows the state launch left.
    const long frames = std::lround(o.at / d.animationInterval());
    FrameStats stats;
    // A game that asks to exit stops the ticking early, and the screenshot is still taken of where
    // it stopped.
    for (long i = 0; i < frames && !d.platform().exitRequested(); ++i) {
        d.tick(d.animationInterval());
        if (!o.frameStats) continue;
        s.window->present();
        s.window->finishDrawing();
        stats.framePresented();
    }
    game::Inspector inspector;
    // No hook refreshes the inspector here, so it is updated once, after the last tick, to match
    // the frame being written.
    if (o.inspect) inspector.update();
    const bool ok = s.window->screenshot(o.screenshot, o.inspect ? inspector.overlay() : nullptr);
    d.settings().flush();
    if (o.frameStats) out << stats.report() << std::endl;
    return ok ? 0 : 1;
}

} // namespace app
