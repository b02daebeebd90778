#include "engine/window.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <thread>

namespace engine {

namespace {

// After a stall the game catches up this many frames at most, then goes on from now.
constexpr int kMaxCatchUp = 4;

void setSurface(const SurfaceAttributes& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamples);
}

#if defined(__SANITIZE_ADDRESS__)
#define MOSSGROVE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOSSGROVE_LEAK_CHECKED 1
#endif
#endif

// The GL driver unloads itself as the window closes; what it leaves behind would reach the
// leak check at exit with no name, so that tools/lsan.supp could not tell it from ours. Under
// the sanitizers every library loaded by now stays until the process ends.
void keepLibrariesForTheLeakCheck() {
#ifdef MOSSGROVE_LEAK_CHECKED
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
        // Already loaded: this only marks the library never to be unloaded.
        if (void* h = dlopen(line.substr(slash).c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(h);
    }
#endif
}

// Returns the index SDL_CreateRenderer expects. The caller must skip -1, because SDL takes that as
// "choose any driver".
int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

} // namespace

WindowSize fitToDesktop(int usableW, int usableH, int frameW, int frameH) {
    // Whole units of 4 x 3 keep the ratio exact. A usable area of 1920 x 1040 with a frame of 2 x
    // 32 gives min(479, 336) = 336, so 1344 x 1008; the floor of 80 units applies even when the
    // desktop is smaller.
    const int k = std::max(80, std::min((usableW - frameW) / 4, (usableH - frameH) / 3));
    return {4 * k, 3 * k};
}

namespace {

struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool known() const { return top + left + bottom + right > 0; }
};

// The frame the window manager has put round the window so far; none where the display cannot
// tell (`told` false) or where nothing frames it (yet).
Frame frameOf(SDL_Window* window, bool* told = nullptr) {
    Frame f;
    const bool ok = SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) == 0;
    if (!ok) f = {};
    if (told) *told = ok;
    return f;
}

// Sizes a shown window to the display it opens on and centres it, with its frame.
WindowSize fitWindow(SDL_Window* window, const Frame& f) {
    SDL_Rect usable;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
    const WindowSize s = fitToDesktop(usable.w, usable.h, f.left + f.right, f.top + f.bottom);
    SDL_SetWindowSize(window, s.width, s.height);
    SDL_SetWindowPosition(window, usable.x + f.left + (usable.w - f.left - f.right - s.width) / 2,
                          usable.y + f.top + (usable.h - f.top - f.bottom - s.height) / 2);
    return s;
}

} // namespace

std::unique_ptr<Window> Window::open(const SurfaceAttributes& surface, const WindowOptions& options,
                                     std::string* error) {
    // A desktop window opens sooner drawing through EGL than through GLX: tried first, quietly,
    // unless the choice was made in the environment; where it cannot draw in OpenGL, GLX.
    if (!options.hidden && !SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL)) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (auto w = openWith(surface, options, nullptr, true)) return w;
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    }
    return openWith(surface, options, error, false);
}

std::unique_ptr<Window> Window::openWith(const SurfaceAttributes& surface,
                                         const WindowOptions& options, std::string* error,
                                         bool onlyAsAsked) {
    std::unique_ptr<Window> w(new Window());
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->video_ = std::make_unique<sdl::Subsystem>(SDL_INIT_VIDEO);
    if (!w->video_->ok()) {
        if (error) *error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    setSurface(surface);
    // A first guess without the frame, so the window never opens larger than the screen.
    WindowSize size{options.width, options.height};
    if (SDL_Rect usable; !options.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fitToDesktop(usable.w, usable.h, 0, 0);
    w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (!w->window_) {
        if (onlyAsAsked) return nullptr;
        std::fprintf(stderr,
                     "mossgrove: the display cannot give the drawing surface asked for (%s); "
                     "using its default\n",
                     SDL_GetError());
        SDL_GL_ResetAttributes();
        w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    }
    if (!w->window_) {
        if (error) *error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    if (!options.hidden) {
        // A window manager frames the window a moment after it is shown, and where there is
        // none nothing ever comes: the window is fitted at once with what is known, and again
        // when a frame shows up (see handle()).
        SDL_PumpEvents();
        bool told = false;
        const Frame f = frameOf(w->window_.get(), &told);
        w->fitted_ = fitWindow(w->window_.get(), f);
        w->awaitingFrame_ = told && !f.known();
    }

    const Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    for (const char* name : {"opengl", "opengles2"}) {
        const int index = driverIndex(name);
        if (index < 0) continue;
        w->sdlRenderer_.reset(
            SDL_CreateRenderer(w->window_.get(), index, rflags | SDL_RENDERER_PRESENTVSYNC));
        if (!w->sdlRenderer_)
            w->sdlRenderer_.reset(SDL_CreateRenderer(w->window_.get(), index, rflags));
        if (w->sdlRenderer_) break;
    }
    if (!w->sdlRenderer_) {
        if (onlyAsAsked) return nullptr;
        std::fprintf(stderr,
                     "mossgrove: no OpenGL drawing on this display (%s); drawing in "
                     "software\n",
                     SDL_GetError());
        w->sdlRenderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    }
    if (!w->sdlRenderer_) {
        if (error) *error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_.get());
    return w;
}

Window::~Window() {
    // The director may outlive the window: its view must not speak for a closed one.
    Director& d = Director::instance();
    if (dynamic_cast<WindowView*>(d.openGLView())) d.setOpenGLView(nullptr);
    keepLibrariesForTheLeakCheck();
}

std::string Window::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_.get(), &info) != 0) return "";
    return info.name;
}

// Measured in window coordinates, the units of mouse events. On a high-DPI display the drawing
// area can have more pixels, so present() asks the renderer instead.
Size Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::installView() {
    Director::instance().setOpenGLView(std::make_unique<WindowView>("Mossgrove", size()));
}

void Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::touch(int phase, Vec2 pixel) {
    Director& d = Director::instance();
    const auto p = static_cast<EventDispatcher::Phase>(phase);
    const Vec2 at = d.windowToDesign(pixel);
    if (touchHeard) touchHeard(p, at);
    d.events().dispatchTouch(p, 0, at);
}

void Window::toBackground(Application& app) {
    if (background_) return;
    background_ = true;
    if (tripHeard) tripHeard(true);
    app.applicationDidEnterBackground();
}

void Window::toForeground(Application& app) {
    if (!background_) return;
    background_ = false;
    if (tripHeard) tripHeard(false);
    app.applicationWillEnterForeground();
}

bool Window::handle(const SDL_Event& e, Application& app) {
    using P = EventDispatcher::Phase;
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return false;
    case SDL_APP_WILLENTERBACKGROUND:
        toBackground(app);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        toForeground(app);
        break;
    case SDL_WINDOWEVENT:
        if (awaitingFrame_) refitWhenFramed();
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (View* v = Director::instance().openGLView())
                v->setFrameSize(
                    {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            toBackground(app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            toForeground(app);
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const bool synthetic = e.button.which == kSyntheticMouse;
        if (!synthetic) playerInput();
        (synthetic ? syntheticDown_ : mouseDown_) = true;
        touch(static_cast<int>(P::Began),
              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID ||
            !(e.motion.which == kSyntheticMouse ? syntheticDown_ : mouseDown_))
            break;
        touch(static_cast<int>(P::Moved),
              {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        bool& down = e.button.which == kSyntheticMouse ? syntheticDown_ : mouseDown_;
        if (!down) break;
        down = false;
        touch(static_cast<int>(P::Ended),
              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    }
    case SDL_FINGERDOWN:
        if (!fingerDown_) playerInput();
        [[fallthrough]];
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Only the first finger down plays; the others wait until it is lifted.
        if (e.type == SDL_FINGERDOWN && !fingerDown_) {
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
        } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
            break;
        } else if (e.type == SDL_FINGERDOWN) {
            break;
        }
        const Size s = size();
        const Vec2 at{e.tfinger.x * s.width, e.tfinger.y * s.height};
        const P phase = e.type == SDL_FINGERDOWN ? P::Began
                        : e.type == SDL_FINGERUP ? P::Ended
                                                 : P::Moved;
        if (e.type == SDL_FINGERUP) fingerDown_ = false;
        touch(static_cast<int>(phase), at);
        break;
    }
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (ownKey && ownKey(e.key.keysym.scancode)) break;
        playerInput();
        if (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
            ((e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
              e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
             (e.key.keysym.mod & KMOD_ALT)))
            toggleFullscreen();
        break;
    case SDL_KEYUP:
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
            if (backHeard) backHeard();
            Director::instance().events().dispatchKeyReleased(Key::Back);
        }
        break;
    default:
        break;
    }
    return true;
}

void Window::refitWhenFramed() {
    const Frame f = frameOf(window_.get());
    if (!f.known()) return;
    awaitingFrame_ = false;
    // Unless the player has sized the window already.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    if (WindowSize{w, h} == fitted_) fitted_ = fitWindow(window_.get(), f);
}

void Window::playerInput() {
    // Taken once: the stand-in hands the finger back and goes.
    if (auto hook = std::move(onPlayerInput)) {
        // A moved-from std::function has no guaranteed state, so it is cleared explicitly. Doing
        // so before the call lets the hook install a new one or cause more input without running
        // again.
        onPlayerInput = nullptr;
        hook();
    }
}

// Calls handle() directly, bypassing the SDL queue, so the touch has been dispatched on return.
// Began must come first: handle() drops a Moved or Ended while no synthesized press is held.
void Window::synthesize(EventDispatcher::Phase phase, Vec2 designPoint, Application& app) {
    const Vec2 px = Director::instance().designToWindow(designPoint);
    SDL_Event e{};
    const Sint32 x = static_cast<Sint32>(std::lround(px.x));
    const Sint32 y = static_cast<Sint32>(std::lround(px.y));
    if (phase == EventDispatcher::Phase::Moved) {
        e.type = SDL_MOUSEMOTION;
        e.motion.which = kSyntheticMouse;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = phase == EventDispatcher::Phase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = kSyntheticMouse;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    handle(e, app);
}

void Window::addOverlay(const Node* overlay) {
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void Window::removeOverlay(const Node* overlay) {
    std::erase(overlays_, overlay);
}

void Window::present() {
    if (beforeDraw) beforeDraw();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
    renderer_->drawFrame(Director::instance().runningScene(), w, h);
    for (const Node* o : overlays_)
        renderer_->drawOver(o, w, h);
    SDL_RenderPresent(sdlRenderer_.get());
}

void Window::finishDrawing() {
    // Reading a pixel back can only answer once the drawing before it is done.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdlRenderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

bool Window::screenshot(const std::filesystem::path& file, const Node* over) {
    return renderer_->screenshot(Director::instance().runningScene(), file, 1024, 768, over);
}

int Window::run(Application& app) {
    using Clock = std::chrono::steady_clock;
    Director& d = Director::instance();
    const double dt = d.animationInterval() > 0 ? d.animationInterval() : 1.0 / 60.0;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
    auto last = Clock::now();
    double owed = 0;
    bool running = true;
    while (running && !d.platform().exitRequested()) {
        if (frameStarted) frameStarted();
        SDL_Event e;
        while (running && SDL_PollEvent(&e))
            running = handle(e, app);
        if (!running || d.platform().exitRequested()) break;
        if (background_) {
            // No game time passes while hidden.
            SDL_WaitEventTimeout(nullptr, 100);
            last = Clock::now();
            owed = 0;
            continue;
        }
        const auto now = Clock::now();
        owed += std::chrono::duration<double>(now - last).count();
        last = now;
        int steps = 0;
        while (owed >= dt && steps < kMaxCatchUp && !d.platform().exitRequested()) {
            if (beforeFrame) beforeFrame();
            d.tick(dt);
            owed -= dt;
            ++steps;
        }
        if (steps == kMaxCatchUp) owed = 0;
        // Not every manager's frame comes with an event of its own.
        if (awaitingFrame_) refitWhenFramed();
        present();
        if (framePresented) framePresented();
        // Not every display that says it waits for its refresh does (some draw through EGL
        // without waiting): a frame shown sooner than the game's own frame would show nothing
        // new, so the loop keeps to it itself. Where the display waits, this wait is all but
        // nothing.
        const auto next = now + frame;
        if (Clock::now() < next) std::this_thread::sleep_until(next);
    }
    d.settings().flush();
    return d.platform().exitRequested() ? d.platform().exitStatus() : 0;
}

} // namespace engine
