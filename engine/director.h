// The director: the running scene, the frame, the design resolution and the services.
#pragma once

#include "engine/actions.h"
#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "engine/settings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the game asks of the drawing surface before the window opens.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

// The drawing view; the headless backend has one with no window behind it.
class View {
  public:
    explicit View(std::string name) : name_(std::move(name)) {}
    virtual ~View() = default;
    const std::string& name() const { return name_; }
    // The window's size in pixels.
    virtual Size frameSize() const { return frame_; }
    virtual void setFrameSize(Size s) { frame_ = s; }

  private:
    std::string name_;
    Size frame_{1024, 768};
};

// The game's side of the application: the engine calls these hooks.
class Application {
  public:
    virtual ~Application() = default;
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

class Director {
  public:
    static Director& instance();

    // Back to a fresh state: no scene, no view, empty managers, time 0, dispatch on.
    void reset();

    // --- the view and the design area ------------------------------------------------------
    View* openGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<View> view) { view_ = std::move(view); }
    // Exact fit: the design area is stretched over the whole window in both directions.
    void setDesignResolution(Size design) { design_ = design; }
    Size designSize() const { return design_; }
    // What screens read as the window's size: always the design size.
    Size winSize() const { return design_; }
    // A window pixel (origin top left) to a design point (origin bottom left), and back.
    Vec2 windowToDesign(Vec2 pixel) const;
    Vec2 designToWindow(Vec2 point) const;
    // A point with the origin at the upper left to one at the lower left.
    Vec2 convertToGL(Vec2 viewPoint) const { return {viewPoint.x, design_.height - viewPoint.y}; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }

    // --- scenes ----------------------------------------------------------------------------
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene once the current frame's work has returned.
    void replaceScene(std::unique_ptr<Scene> scene);
    // Between frames: makes a pending replacement now instead of after the next frame.
    void commitSceneChange();
    Scene* runningScene() const { return running_.get(); }
    // True from a replacement's request until it is made: the running scene is on its way out.
    bool sceneChangePending() const { return pending_ != nullptr; }

    // --- the frame -------------------------------------------------------------------------
    // One frame of dt seconds of game time: actions, then timers and per-frame steps, then the
    // deferred removals and the scene replacement. Does nothing while the loop is stopped.
    void tick(double dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Game seconds so far.
    double time() const { return time_; }
    unsigned long frames() const { return frames_; }
    // Keeps a removed node alive until the work that removed it has returned.
    void deferDestroy(std::unique_ptr<Node> node);
    // Destroys what was removed, unless a frame is still running.
    void collectGarbage();
    bool inFrame() const { return inFrame_; }

    ActionManager& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& events() { return events_; }
    Random& random() { return random_; }

    // --- services --------------------------------------------------------------------------
    AudioEngine& audio() { return *audio_; }
    Platform& platform() { return *platform_; }
    SettingsStore& settings() { return *settings_; }
    void setAudio(std::unique_ptr<AudioEngine> a) { audio_ = std::move(a); }
    void setPlatform(std::unique_ptr<Platform> p) { platform_ = std::move(p); }
    void setSettings(std::unique_ptr<SettingsStore> s) { settings_ = std::move(s); }
    // Where the recording services write; the script driver reads it.
    CallLog& callLog() { return log_; }

    ~Director();

  private:
    Director();
    void installDefaultServices();

    std::unique_ptr<View> view_;
    Size design_{1024, 768};
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    bool animating_ = true;
    bool inFrame_ = false;
    double time_ = 0;
    unsigned long frames_ = 0;
    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
    Random random_;
    CallLog log_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<SettingsStore> settings_;
};

} // namespace engine
