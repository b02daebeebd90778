/*
 * Builds a folder of generated pictures, makes it the asset root, and compares captured frames
 * with stored PNG files. Everything is read and written as four bytes a pixel, so both sides of a
 * comparison go through the same arithmetic. The fixture has to record the earlier asset root
 * before useTestPack replaces it, because teardown restores that root and deletes the folder.
 */
#include "render/render_support.h"

#include <cmath>
#include <dlfcn.h>
#include <fstream>
#include <unistd.h>

namespace render_support {

namespace {

using engine::sdl::SurfacePtr;

SurfacePtr make(int w, int h, auto&& colour) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = colour(x, y);
            // pitch is the row length in bytes and may be more than w * 4, so rows can't be found
            // from the width alone.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return s;
}

// Alpha falls from 255 to 0 over the last pixel before the radius, measured from the pixel's
// middle. With centre 24 and radius 20, pixel (43, 24) is 19.506 away and gets 125. The clamp
// comes before the cast because a float outside the range of Uint8 has no defined conversion.
Uint8 softEdge(int x, int y, float centre, float radius) {
    const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
    return static_cast<Uint8>(std::clamp((radius - d) * 255.0f, 0.0f, 255.0f));
}

} // namespace

void keepDriversLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        // Anonymous mappings have no path, and other mapped files are not libraries. A library
        // with several mappings comes up several times, which only repeats the same mark.
        if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
        // Already loaded: this only marks the library never to be unloaded.
        if (void* h = dlopen(line.substr(slash).c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(h);
    }
}

// Does no bounds or format check: the surface must hold R, G, B, A bytes and the point must lie
// inside it, with y counted from the top.
SDL_Color pixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Drawing::useTestPack() {
    // Looked up while the earlier root is still set; the new folder gets only the font's path,
    // written in its index.
    const auto font = engine::Assets::instance().locate("teddybear.ttf");
    testPack = std::filesystem::path(testing::TempDir()) /
               ("mossgrove-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(testPack);
    const auto save = [&](const char* name, const SurfacePtr& s) {
        ASSERT_EQ(IMG_SavePNG(s.get(), (testPack / name).c_str()), 0) << SDL_GetError();
    };
    save("arrow.png", make(96, 64, [](int x, int y) {
             if (y < 16) return SDL_Color{250, 220, 40, 255};
             return x < 48 ? SDL_Color{220, 40, 40, 255} : SDL_Color{40, 80, 220, 255};
         }));
    save("disc.png", make(48, 48, [](int x, int y) {
             return SDL_Color{255, 255, 255, softEdge(x, y, 24, 20)};
         }));
    save("wall.png", make(200, 150, [](int, int y) {
             return (y / 15) % 2 ? SDL_Color{90, 170, 90, 255} : SDL_Color{245, 235, 200, 255};
         }));
    save("spark.png", make(16, 16, [](int x, int y) {
             return SDL_Color{255, 255, 255, softEdge(x, y, 8, 7)};
         }));
    {
        // The inner block closes the stream, so the index is complete on disk before the root
        // changes.
        std::ofstream index(testPack / "pack.index");
        if (font) index << "teddybear.ttf\t" << font->string() << '\n';
    }
    engine::Assets::instance().setRoot(testPack);
}

void Drawing::expectGolden(const std::string& name, SDL_Surface* shot) {
    ASSERT_NE(shot, nullptr) << SDL_GetError();
    const std::filesystem::path golden =
        std::filesystem::path(MOSSGROVE_SOURCE_DIR) / "tests/render/golden" / (name + ".png");
    const char* update = std::getenv("MOSSGROVE_UPDATE_GOLDENS");
    if (update && std::string(update) == "1") {
        ASSERT_EQ(IMG_SavePNG(shot, golden.c_str()), 0) << SDL_GetError();
        return;
    }
    SurfacePtr loaded(IMG_Load(golden.c_str()));
    ASSERT_NE(loaded, nullptr) << "no golden picture " << golden;
    // A PNG may load in another pixel layout, and pixel() reads only this one.
    SurfacePtr want(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(want->w, shot->w);
    ASSERT_EQ(want->h, shot->h);
    // Measured against what is drawn, not the whole frame: a few small sprites or sparks
    // missing from a mostly empty frame would be lost in a share of all of it.
    const auto background = [](SDL_Color c) {
        return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255;
    };
    long differing = 0, drawn = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) {
            const SDL_Color a = pixel(shot, x, y), b = pixel(want.get(), x, y);
            // Counting a pixel drawn in either picture means a sprite missing from the shot still
            // counts.
            if (!background(a) || !background(b)) ++drawn;
            if (std::abs(a.r - b.r) > kChannelTolerance ||
                std::abs(a.g - b.g) > kChannelTolerance ||
                std::abs(a.b - b.b) > kChannelTolerance || std::abs(a.a - b.a) > kChannelTolerance)
                ++differing;
        }
    // Two wholly black pictures give 0 instead of a division by zero. With 5000 drawn pixels, 50
    // may differ and 51 fail.
    const double share = drawn > 0 ? static_cast<double>(differing) / drawn : 0;
    if (share > kAllowedShare) {
        const auto seen = std::filesystem::path(testing::TempDir()) / (name + "-seen.png");
        IMG_SavePNG(shot, seen.c_str());
        ADD_FAILURE() << name << ": " << differing << " of the " << drawn
                      << " drawn pixels differ from the golden picture (" << share * 100
                      << "%); what was drawn is in " << seen;
    }
}

} // namespace render_support
