// The menus, the map and what every screen shows: pictures cover where the game counts on
// them, round buttons stay round on the squeezed screens, and the map's name by the flower bed
// is tapped as its flowers.
#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace pack_support;

TEST(AssetPack, PicturesCoverWhereTheGameCountsOnThem) {
    struct Probe {
        const char* name;
        float x, y;
        int minAlpha, maxAlpha;
        const char* why;
    };
    const Probe probes[] = {
        {"HandIndication.png", 0.01f, 0.5f, 200, 255, "finger tip at the middle of the left edge"},
        {"HandIndication.png", 0.01f, 0.1f, 0, 0, "nothing else on the left edge"},
        {"HandIndication.png", 0.01f, 0.9f, 0, 0, "nothing else on the left edge"},
        {"PlayBtn.png", 0.5f, 0.5f, 255, 255, "a solid button face"},
        {"Common_Done.png", 0.5f, 0.5f, 255, 255, "a solid button face"},
        {"Common_Transprent.png", 0.5f, 0.5f, 40, 200, "a veil the room shows through"},
        {"Common_Transprent.png", 0.0f, 0.0f, 40, 200, "a veil to the edges"},
        {"Level_BG1.png", 0.5f, 0.5f, 0, 0, "the front layer keeps the map visible"},
        {"Dustbin2.png", 0.5f, 0.6f, 255, 255, "the bin's front hides what falls in"},
    };
    for (const Probe& p : probes) {
        const auto img = decode(bytesOf(p.name));
        ASSERT_TRUE(img) << p.name;
        const int a = img->alpha(p.x, p.y);
        EXPECT_GE(a, p.minAlpha) << p.name << ": " << p.why;
        EXPECT_LE(a, p.maxAlpha) << p.name << ": " << p.why;
    }
}

TEST(AssetPack, RoundThingsLookRoundOnTheSqueezedScreens) {
    // Sprites there show 0.8 of their width; emitters draw each particle on a square that the
    // layer squeezes the same way, whatever its texture's size.
    struct Round {
        const char* name;
        bool particle;
    };
    const Round rounds[] = {
        {"PlayBtn.png", false},     {"SoundOnBtn.png", false},    {"ms_moreapps.png", false},
        {"HomeBtn.png", false},     {"LS_Next.png", false},       {"MenuBtn.png", false},
        {"Common_Done.png", false}, {"particle_spark.png", true},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        const auto img = decode(bytesOf(r.name));
        ASSERT_TRUE(img);
        // The solid extent through the middle, across and down.
        auto extent = [&](bool across) {
            const int n = across ? img->w : img->h;
            int first = -1, last = -1;
            for (int i = 0; i < n; ++i) {
                const int a = across ? img->alphaAt(i, img->h / 2) : img->alphaAt(img->w / 2, i);
                if (a >= 128) last = i, first = first < 0 ? i : first;
            }
            return static_cast<float>(last - first + 1);
        };
        const float shownPerPixel =
            r.particle ? 0.8f * static_cast<float>(img->h) / static_cast<float>(img->w) : 0.8f;
        const float across = extent(true) * shownPerPixel, down = extent(false);
        EXPECT_GT(down, 0.5f * static_cast<float>(img->h));
        EXPECT_NEAR(across, down, 0.04f * down + 1.5f);
    }
}

// The level map: the flower bed's name is lettered in the backdrop (white, the one pure white
// near the bed), and every letter of it lies in a flower's box, so a tap on it opens the bed.
TEST(AssetPack, TheFlowerBedsNameOnTheMapIsTappedAsItsFlowers) {
    const float flowers[4][2] = {{347, 100}, {440, 105}, {338, 58}, {440, 59}};
    const auto map = decode(bytesOf("Level_BG.png"));
    ASSERT_TRUE(map);
    // The boxes of the four flowers in the map's scrolling layer; each keeps its size as it
    // grows through its four pictures.
    std::vector<std::array<float, 4>> boxes;
    for (int k = 1; k <= 4; ++k) {
        const auto first = decode(bytesOf("LS_Flower" + std::to_string(k) + "_1.png"));
        ASSERT_TRUE(first);
        for (int stage = 2; stage <= 4; ++stage) {
            const auto img = decode(
                bytesOf("LS_Flower" + std::to_string(k) + "_" + std::to_string(stage) + ".png"));
            ASSERT_TRUE(img);
            EXPECT_TRUE(img->w == first->w && img->h == first->h) << k << " " << stage;
        }
        const float hw = static_cast<float>(first->w) / 2, hh = static_cast<float>(first->h) / 2;
        boxes.push_back({flowers[k - 1][0] - hw, flowers[k - 1][1] - hh, flowers[k - 1][0] + hw,
                         flowers[k - 1][1] + hh});
    }
    int letters = 0, untappable = 0;
    // The backdrop is drawn 238 to the right of the layer's origin, y up from its bottom.
    for (int py = 768 - 240; py < 768 - 60; ++py)
        for (int px = 200 + 238; px < 560 + 238; ++px) {
            const std::uint8_t* p = &map->rgba[(static_cast<std::size_t>(py) * map->w + px) * 4];
            if (p[0] < 250 || p[1] < 250 || p[2] < 250) continue;
            ++letters;
            const float x = static_cast<float>(px - 238) + 0.5f,
                        y = 768 - static_cast<float>(py) - 0.5f;
            untappable += std::none_of(boxes.begin(), boxes.end(), [&](const auto& b) {
                return x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3];
            });
        }
    EXPECT_GT(letters, 300) << "no name by the flower bed";
    EXPECT_EQ(untappable, 0);
}
