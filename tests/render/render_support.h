// What the drawing tests share: an offscreen window, a small asset pack of pictures made here,
// and golden pictures compared with a tolerance.
#pragma once

#include "support.h"

#include "engine/assets.h"
#include "engine/window.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace render_support {

// The GL drivers unload themselves when the window closes; kept loaded, what they leave behind
// at exit is reported under their own names, which the leak suppressions list.
void keepDriversLoaded();

// Pixels may differ by this much per channel, and this share of the drawn pixels (those that
// are not the black background in either picture) may differ by more.
constexpr int kChannelTolerance = 24;
constexpr double kAllowedShare = 0.01;

class Drawing : public testing_support::Stage {
  protected:
    void SetUp() override {
        // CI has no display: the offscreen driver draws with EGL.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Stage::SetUp();
        engine::WindowOptions o;
        o.hidden = true;
        std::string why;
        window = engine::Window::open({}, o, &why);
        if (!window) GTEST_SKIP() << "the offscreen video driver cannot start: " << why;
        window->installView();
        keepDriversLoaded();
        packRoot = engine::Assets::instance().root();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        window.reset();
        engine::Assets::instance().setRoot(packRoot);
        engine::Assets::instance().forgetReports();
        if (!testPack.empty()) std::filesystem::remove_all(testPack);
    }

    // Switches to a pack of test pictures: "arrow.png" (red left, blue right, yellow top
    // strip), "disc.png" (a soft white disc), "wall.png" (green and cream stripes),
    // "spark.png" (a soft dot), and the game's font as "teddybear.ttf".
    void useTestPack();
    engine::sdl::SurfacePtr capture(int width = 1024, int height = 768) {
        return window->renderer().capture(engine::Director::instance().runningScene(), width,
                                          height);
    }
    // Compares with tests/render/golden/NAME.png; MOSSGROVE_UPDATE_GOLDENS=1 rewrites it.
    void expectGolden(const std::string& name, SDL_Surface* shot);

    std::unique_ptr<engine::Window> window;
    std::filesystem::path packRoot;
    std::filesystem::path testPack;
};

// The RGBA bytes of one pixel.
SDL_Color pixel(SDL_Surface* s, int x, int y);

} // namespace render_support
