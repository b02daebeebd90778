// The SDL2 window backend: one window with its renderer, input turned into touches and keys,
// and the frame loop that runs the director at a fixed 1/60 s of game time a frame.
#pragma once

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/sdl_handles.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
    std::string title = "Mossgrove";
    // The size of a hidden window; a shown one is sized to the desktop (see fitToDesktop).
    int width = 1024, height = 768;
    // Never shown: for screenshots and tests.
    bool hidden = false;
};

// The largest 4:3 window, frame included, that fits in a desktop's usable area: a window too
// tall for a small screen would hide its bottom edge, where the Done button is. Never smaller
// than 320 x 240.
struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};
WindowSize fitToDesktop(int usableW, int usableH, int frameW, int frameH);

// The view the game finds at launch: reports the window's size.
class WindowView : public View {
  public:
    explicit WindowView(std::string name, Size frame) : View(std::move(name)) {
        setFrameSize(frame);
    }
};

class Window {
  public:
    // Opens the video system, the window (asking for `surface`) and an OpenGL-family renderer.
    // What the display cannot give is said once on stderr and done without; null (with the
    // reason in `error`) only when there is no window at all.
    static std::unique_ptr<Window> open(const SurfaceAttributes& surface,
                                        const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Installs a view of this window in the director.
    void installView();
    // Runs frames until the window is closed or the platform asks to exit; flushes the
    // settings store and returns the exit status.
    int run(Application& app);
    // Handles one event; false when it asks the loop to end.
    bool handle(const SDL_Event& event, Application& app);
    // Draws the running scene and shows it.
    void present();
    // Waits until what was drawn is done (drawing may run on after present() returns).
    void finishDrawing();
    // The running scene as a 1024 x 768 PNG, with `over` drawn over it when given.
    bool screenshot(const std::filesystem::path& file, const Node* over = nullptr);
    void toggleFullscreen();
    bool inBackground() const { return background_; }

    Renderer& renderer() { return *renderer_; }
    SDL_Window* sdlWindow() const { return window_.get(); }
    // The renderer driver in use, e.g. "opengl".
    std::string driverName() const;

    // Input the program makes itself (a player's stand-in): a left-button mouse event at a
    // design point, through the same conversion as the player's mouse, handled at once.
    void synthesize(EventDispatcher::Phase phase, Vec2 designPoint, Application& app);
    // Called before a touch or key of the player's is handled.
    std::function<void()> onPlayerInput;
    // Called before each frame of game time.
    std::function<void()> beforeFrame;
    // What the game is given, the player's and the stand-in's alike, as it is given: a touch at
    // a design point, the back key, a trip to the background (true) or back. For a recording.
    std::function<void(EventDispatcher::Phase, Vec2)> touchHeard;
    std::function<void()> backHeard;
    std::function<void(bool)> tripHeard;
    // Called as each turn of the loop begins (before its input) and after its frame is shown.
    std::function<void()> frameStarted, framePresented;
    // Drawn over the scene, in design points, in the order added; not part of it.
    void addOverlay(const Node* overlay);
    void removeOverlay(const Node* overlay);
    // Called just before each drawing (what is drawn over the scene made up to date).
    std::function<void()> beforeDraw;
    // Called when a key goes down; true when it was the program's own (the inspector's F1),
    // which then is not the player taking over from the stand-in.
    std::function<bool(SDL_Scancode)> ownKey;

    // The mouse id of synthesized input.
    static constexpr Uint32 kSyntheticMouse = 0x4D475256;

  private:
    Window() = default;
    // `onlyAsAsked`: null, saying nothing, where the surface asked for or OpenGL drawing
    // cannot be had.
    static std::unique_ptr<Window> openWith(const SurfaceAttributes& surface,
                                            const WindowOptions& options, std::string* error,
                                            bool onlyAsAsked);
    void playerInput();
    Size size() const;
    void touch(int phase, Vec2 windowPixel);
    void toBackground(Application& app);
    void toForeground(Application& app);
    // The window manager's frame has come: the window is fitted again to hold it.
    void refitWhenFramed();

    std::unique_ptr<sdl::Subsystem> video_;
    sdl::WindowPtr window_;
    sdl::RendererPtr sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;
    bool background_ = false;
    bool mouseDown_ = false;
    bool syntheticDown_ = false;
    std::vector<const Node*> overlays_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    // The size the window was fitted to, and whether a window manager's frame may still come.
    WindowSize fitted_;
    bool awaitingFrame_ = false;
};

} // namespace engine
