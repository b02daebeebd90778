// The desktop icon at every size it is drawn: a whole tile filling its square, the same at 16
// pixels as at 512, so a desktop's small icons show the same picture as its large ones.
#include "pack_support.h"
#include "tools/manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace pack_support;

TEST(DesktopIcon, AWholeTileCentredInItsSquareAtEverySize) {
    std::string error;
    const auto icons =
        manifest::read(std::string(MOSSGROVE_SOURCE_DIR) + "/packaging/icons.txt", error);
    ASSERT_TRUE(icons) << error;
    ASSERT_FALSE(icons->empty());
    for (const manifest::Entry& e : *icons) {
        const int size = std::stoi(e.fields[0]);
        std::ifstream in(std::filesystem::path(MOSSGROVE_BUILD_DIR) / "packaging/icons" / e.name,
                         std::ios::binary);
        const auto img =
            decode({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        ASSERT_TRUE(img) << e.name;
        EXPECT_EQ(img->w, size) << e.name;
        EXPECT_EQ(img->h, size) << e.name;
        // Round corners, clear of the square's corners; solid in the middle.
        EXPECT_EQ(img->alphaAt(0, 0), 0) << e.name;
        EXPECT_EQ(img->alphaAt(size - 1, size - 1), 0) << e.name;
        EXPECT_EQ(img->alphaAt(size / 2, size / 2), 255) << e.name;
        // The tile's box: a small margin, the same on every side.
        int x0 = size, y0 = size, x1 = -1, y1 = -1, solid = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (img->alphaAt(x, y) >= 128) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                    ++solid;
                }
        EXPECT_NEAR(x0, size - 1 - x1, 1) << e.name << ": left and right margins";
        EXPECT_NEAR(y0, size - 1 - y1, 1) << e.name << ": top and bottom margins";
        EXPECT_LE(x0, std::max(1, size / 16)) << e.name << ": the tile fills its square";
        // Rounded corners take a little of its box; nothing else is missing.
        EXPECT_GT(solid, (x1 - x0 + 1) * (y1 - y0 + 1) * 9 / 10) << e.name << ": a whole tile";
    }
}
