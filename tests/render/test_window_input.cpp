/*
 * Feeds hand-made SDL events to an offscreen window and checks the touches, keys, application
 * hooks and loop endings that result. The fixture puts a touch listener and a key listener on one
 * node, and both append short texts to one log that the tests compare. Window points count y down
 * from the top left, while logged points are in the 1024 by 768 design space with y counted up.
 * The window size test is plain arithmetic and opens no window.
 */
#include "render/render_support.h"

#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

// The window opens at the largest 4:3 size that fits the desktop with its frame, so a laptop's
// short screen still shows the bottom of the picture.
TEST(WindowSize, TheLargestFourByThreeThatFitsTheUsableAreaWithItsFrame) {
    // The frame is taken off first, and the rest is filled with whole steps of 4 by 3. For the
    // laptop, 740 - 30 = 710 leaves 236 steps of height, so 944 x 708, though the width would
    // allow 341 steps. The sliver would come to 92 x 69 and is raised to the least size, 320 x
    // 240.
    const struct {
        const char* what;
        int usableW, usableH, frameW, frameH;
        WindowSize want;
    } cases[] = {
        {"a 768-high laptop with a panel and a title bar", 1366, 740, 2, 30, {944, 708}},
        {"exactly room for the design size", 1030, 798, 6, 30, {1024, 768}},
        {"a wide screen, where height decides", 1920, 1040, 0, 28, {1348, 1011}},
        {"a tall screen, where width decides", 800, 1280, 0, 0, {800, 600}},
        {"no frame reported", 1024, 768, 0, 0, {1024, 768}},
        {"a sliver of a desktop", 200, 100, 0, 30, {320, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowSize s = fitToDesktop(c.usableW, c.usableH, c.frameW, c.frameH);
        EXPECT_EQ(s.width, c.want.width);
        EXPECT_EQ(s.height, c.want.height);
    }
}

// Counts the hooks the window calls.
class Hooks : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        ++background;
        // The minimising test relies on this call for game time to stand still.
        Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foreground;
        Director::instance().startAnimation();
    }
    int background = 0, foreground = 0;
};

class WindowInput : public render_support::Drawing {
  protected:
    void SetUp() override {
        render_support::Drawing::SetUp();
        if (IsSkipped()) return;
        Node* n = add(scene);
        TouchListener l;
        l.began = [this](Touch& t) {
            note("began", t);
            // Accepts the touch; the tests need its later moves and its end to reach this listener
            // too.
            return true;
        };
        l.moved = [this](Touch& t) { note("moved", t); };
        l.ended = [this](Touch& t) { note("ended", t); };
        Director::instance().events().addTouchListener(n, l);
        Director::instance().events().addKeyListener(
            n, [this](Key k) { log.push_back(k == Key::Back ? "back" : "other key"); });
    }
    // Rounds to whole points, so small float errors from scaling can't break the comparison of
    // texts.
    void note(const char* phase, const Touch& t) {
        log.push_back(std::string(phase) + " " + std::to_string(std::lround(t.location.x)) + "," +
                      std::to_string(std::lround(t.location.y)));
    }
    // Expects true, the window's answer for going on. An event that ends the loop returns false
    // and has to be passed to handle directly.
    void send(SDL_Event e) { EXPECT_TRUE(window->handle(e, hooks)); }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0,
                           Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union in which motion and button events keep these fields in different
        // places, so the type decides which member to fill.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    Hooks hooks;
    std::vector<std::string> log;
};

TEST_F(WindowInput, LeftButtonIsOneFingerInDesignPoints) {
    send(mouse(SDL_MOUSEMOTION, 10, 10)); // not held: nothing
    send(mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    send(mouse(SDL_MOUSEMOTION, 512, 384));
    // Another button pressed during the drag must neither start a second touch nor end the first.
    send(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT));
    send(mouse(SDL_MOUSEBUTTONUP, 1024, 768));
    send(mouse(SDL_MOUSEMOTION, 20, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"began 0,768", "moved 512,384", "ended 1024,0"}));
}

TEST_F(WindowInput, FirstFingerPlaysAndMouseMadeFromTouchIsIgnored) {
    send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // SDL can also report a touch as mouse events, marked with this id. If they were taken, one
    // finger would count twice.
    send(mouse(SDL_MOUSEBUTTONDOWN, 512, 384, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)); // a second finger waits
    send(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    // 0.25 * 1024 = 256 across, and 0.75 down leaves 0.25 * 768 = 192 up from the bottom.
    send(finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f));
    send(finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
    send(mouse(SDL_MOUSEBUTTONUP, 512, 384, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(log, (std::vector<std::string>{"began 512,384", "moved 256,192", "ended 256,192"}));
}

TEST_F(WindowInput, PointsFollowAResizedWindow) {
    struct Case {
        int width, height, x, y;
        const char* seen;
    };
    // The middle of the 600 x 800 window, (300, 400), must still be the middle of the design,
    // (512, 384), and the lower left corner of the doubled window must be (0, 0).
    const Case cases[] = {
        {1920, 1080, 1920, 0, "began 1024,768"}, // 16:9
        {600, 800, 300, 400, "began 512,384"},   // portrait
        {2048, 1536, 0, 1536, "began 0,0"},      // 4:3, twice the size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        SDL_Event resized = windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        // Only the event tells of the new size; the SDL window itself is not resized, so the
        // mapping has to follow data1 and data2.
        resized.window.data1 = c.width;
        resized.window.data2 = c.height;
        send(resized);
        // Drops the case before, so the first entry is this case's press.
        log.clear();
        send(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        send(mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), c.seen);
    }
}

// Escape going down logs nothing, so a press and release give one "back". Releasing A logs nothing
// either, though the listener would have written "other key".
TEST_F(WindowInput, EscapeAndTheBackKeyAreBackWhenReleased) {
    send(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    send(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    send(key(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
    send(key(SDL_KEYUP, SDL_SCANCODE_A));
    EXPECT_EQ(log, (std::vector<std::string>{"back", "back"}));
}

TEST_F(WindowInput, MinimisingCallsTheBackgroundHookOnceAndGameTimeStops) {
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // A window can be reported both minimised and hidden, and the second event must not call the
    // hook again. The same holds for restored and shown on the way back.
    send(windowEvent(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(window->inBackground());
    const double before = Director::instance().time();
    frames(10);
    EXPECT_EQ(Director::instance().time(), before);
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    send(windowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_EQ(hooks.background, 1);
    EXPECT_EQ(hooks.foreground, 1);
    frames(1);
    EXPECT_GT(Director::instance().time(), before);
}

TEST_F(WindowInput, ClosingEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(window->handle(quit, hooks));
}

} // namespace

namespace {

TEST_F(WindowInput, PlatformExitEndsTheLoopWithItsStatusAndFlushesTheSettings) {
    const auto file = std::filesystem::path(testing::TempDir()) /
                      ("mossgrove-window-settings-" + std::to_string(getpid()));
    Director& d = Director::instance();
    // A store on a temporary file of its own keeps the test away from other settings.
    d.setSettings(std::make_unique<SettingsStore>(file));
    d.settings().setInt("totalHint", 2);
    // The exit is asked for before the loop starts, so run has to notice the waiting request and
    // return its status.
    d.platform().exit(3);
    EXPECT_EQ(window->run(hooks), 3);
    // A new store reads the file afresh, so the value can only come from what was written to disk.
    EXPECT_EQ(SettingsStore(file).getInt("totalHint"), 2);
    std::filesystem::remove(file);
}

} // namespace
