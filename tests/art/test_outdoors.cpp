// Levels 7, 9 and 11: the garden, the playground and the flower bed (room points, y up; the
// backdrops are 1280 wide round x = 512).
#include "art/art_support.h"
#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace pack_support;

// A picture swapped for another while the game plays keeps its size, so what it is tested
// against does not move under the finger.
TEST(AssetPack, GardenAndPlaygroundPicturesSwappedInPlayKeepTheirSize) {
    const std::vector<std::vector<const char*>> sets = {
        {"GRV_Pakkad1.png", "GRV_Pakkad2.png"},
        {"PGV_UseTool4.png", "PGV_UseTool4_1.png"},
        {"PGV_Pipe1.png", "PGV_Pipe2.png", "PGV_Pipe3.png"},
        {"PGV_GrassMen1.png", "PGV_GrassMen2.png", "PGV_GrassMen3.png", "PGV_GrassMen4.png"},
        {"PGV_DirtyTool.png", "PGV_CleanTool.png"},
    };
    for (const auto& set : sets) {
        const auto first = decode(bytesOf(set.front()));
        ASSERT_TRUE(first) << set.front();
        for (const char* name : set) {
            const auto img = decode(bytesOf(name));
            ASSERT_TRUE(img) << name;
            EXPECT_EQ(img->w, first->w) << name;
            EXPECT_EQ(img->h, first->h) << name;
        }
    }
}

namespace {

// The dark inside of a hole in the bed: darker than any soil, its outline or a stone.
bool inHole(const Image& bed, float x, float y) {
    const std::uint8_t* p = backdropAt(bed, x, y);
    return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2] < 62;
}

} // namespace

TEST(AssetPack, FlowersGrowOutOfTheHolesTheyWereSownIn) {
    const float spots[6][2] = {{135, 73}, {288, 164}, {444, 70}, {581, 155}, {756, 77}, {915, 156}};
    const float flowers[6][2] = {{129, 23},  {286, 113}, {452, 39},
                                 {598, 124}, {758, 51},  {916, 121}};
    const auto bed = decode(bytesOf("PGF_bg.png"));
    ASSERT_TRUE(bed);
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE("spot " + std::to_string(s + 1));
        // The hand points at the spot: the seeds poured there lie in its hole.
        EXPECT_TRUE(inHole(*bed, spots[s][0], spots[s][1]));
        // Any kind may grow on any spot; its first picture is that of the spot's own number.
        for (int kind = 1; kind <= 6; ++kind)
            for (int stage = kind == s + 1 ? 1 : 2; stage <= 4; ++stage) {
                const std::string name =
                    "PGF_Flower" + std::to_string(kind) + "_" + std::to_string(stage) + ".png";
                SCOPED_TRACE(name);
                const auto img = decode(bytesOf(name));
                ASSERT_TRUE(img);
                // Anchored 10% up from its bottom, in the middle, at the flower's point.
                const float h = static_cast<float>(img->h);
                const Foot foot = lowestPoint(*img, flowers[s][0], flowers[s][1] + 0.4f * h);
                // The stem's foot is inside the hole's rim, with its dark on either side.
                for (float dx : {-3.0f, 0.0f, 3.0f})
                    EXPECT_TRUE(inHole(*bed, foot.x + dx, foot.y + 0.5f))
                        << "foot at " << foot.x << "," << foot.y;
                // Nothing of it stands where the Done button comes (163 x 130 round 1054, 350).
                int underDone = 0;
                for (int y = 0; y < img->h; ++y)
                    for (int x = 0; x < img->w; ++x) {
                        const float rx = flowers[s][0] - static_cast<float>(img->w) / 2 + x + 0.5f;
                        const float ry = flowers[s][1] + 0.9f * h - y - 0.5f;
                        underDone += img->alphaAt(x, y) >= 64 && rx > 972.5f && rx < 1135.5f &&
                                     ry > 285 && ry < 415;
                    }
                EXPECT_EQ(underDone, 0);
            }
    }
}

// Outdoors the Done button comes over the lawn, and the playground's dustbin stands on it: the
// backdrop keeps those boxes plain grass, so nothing drawn there (the sandpit and its bucket) is
// hidden or looks stood on.
TEST(AssetPack, TheDoneButtonAndThePlaygroundBinComeOverPlainLawn) {
    struct Area {
        const char* backdrop;
        float x, y, w, h; // the sprite's box: its position and its picture's size
        const char* what;
    };
    const Area areas[] = {
        {"PGV_Bg.png", 1054, 100, 163, 130, "the playground's Done button"},
        {"PGV_Bg.png", 775, 84, 188, 180, "the playground's dustbin"},
        {"GRV_Bg.png", 1054, 100, 163, 130, "the garden's Done button"},
        {"PGF_bg.png", 1054, 350, 163, 130, "the flower bed's Done button"},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.what);
        const auto bg = decode(bytesOf(a.backdrop));
        ASSERT_TRUE(bg);
        int other = 0;
        for (float y = std::max(0.0f, a.y - a.h / 2) + 0.5f; y < a.y + a.h / 2; ++y)
            for (float x = a.x - a.w / 2 + 0.5f; x < a.x + a.w / 2; ++x) {
                const std::uint8_t* p = backdropAt(*bg, x, y);
                other += !(p[1] > p[0] && p[1] > p[2]); // grass is green above all
            }
        EXPECT_EQ(other, 0);
    }
}

// The garden's dustbin, at (533, 480), stands on paving across the whole width of its foot: the
// path ends in a paved place for it, well in front of the hedge.
TEST(AssetPack, TheGardenBinStandsOnPavingAcrossItsFoot) {
    const auto garden = decode(bytesOf("GRV_Bg.png"));
    const auto bin = decode(bytesOf("Dustbin2.png"));
    ASSERT_TRUE(garden && bin);
    const Foot foot = lowestPoint(*bin, 533, 480);
    // The run of its lowest opaque row.
    const int row = static_cast<int>(480 + static_cast<float>(bin->h) / 2 - foot.y) - 1;
    int first = bin->w, last = -1;
    for (int x = 0; x < bin->w; ++x)
        if (bin->alphaAt(x, row) >= 128) first = std::min(first, x), last = x;
    ASSERT_LE(first, last);
    const float left = 533 - static_cast<float>(bin->w) / 2 + static_cast<float>(first);
    const float right = 533 - static_cast<float>(bin->w) / 2 + static_cast<float>(last + 1);
    auto paving = [&](float x, float y) {
        const std::uint8_t* p = backdropAt(*garden, x, y);
        return p[0] > 180 && p[0] >= p[1] && p[1] > p[2] && p[2] > 120;
    };
    for (float x = left; x <= right; x += 4)
        EXPECT_TRUE(paving(x, foot.y + 2)) << "at " << x << "," << foot.y + 2;
}
