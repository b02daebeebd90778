// Levels 4 and 8: the living room and its panels, and the study (room points, y up).
#include "art/art_support.h"
#include "pack_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace pack_support;

// Levels 4 and 8: the cushions go back on the sofa, the study's things on the bookcase and the
// desk, and what is stood up stands on the floor or the desk drawn under it.
TEST(AssetPack, LivingRoomAndStudyThingsStandOnWhatIsUnderThem) {
    struct Thing {
        const char *placed, *outline, *backdrop;
        float x, y;
        bool rests; // the clock hangs from its nail
    };
    const Thing things[] = {
        {"LVS_Item1.png", "LVS_Shadow1.png", "LVR_Bg.png", 369, 622, false},
        {"LVS_Item2.png", "LVS_Shadow2.png", "LVR_Bg.png", 81, 456, true},
        {"LVS_Item3.png", "LVS_Shadow3.png", "LVR_Bg.png", 362, 456, true},
        {"STD_Item1.png", "STD_ItemShadow1.png", "STD_Bg.png", 193, 624, true},
        {"STD_Item2.png", "STD_ItemShadow2.png", "STD_Bg.png", 78, 476, true},
        {"STD_Item3.png", "STD_ItemShadow3.png", "STD_Bg.png", 54, 341, true},
        {"STD_Item4.png", "STD_ItemShadow4.png", "STD_Bg.png", 187, 488, true},
        {"STD_Item5.png", "STD_ItemShadow5.png", "STD_Bg.png", 81, 594, true},
        {"STD_Item6.png", "STD_ItemShadow6.png", "STD_Bg.png", 963, 369, true},
        {"STD_TVScreenOn.png", "STD_TVScreenOff.png", "STD_Bg.png", 868, 387, true},
    };
    for (const Thing& t : things) {
        SCOPED_TRACE(t.placed);
        const auto placed = decode(bytesOf(t.placed));
        const auto outline = decode(bytesOf(t.outline));
        const auto bg = decode(bytesOf(t.backdrop));
        ASSERT_TRUE(placed && outline && bg);
        if (std::string(t.outline).find("Shadow") != std::string::npos)
            expectOutlineOf(*placed, *outline);
        if (!t.rests) continue;
        const Foot foot = lowestPoint(*placed, t.x, t.y);
        EXPECT_LE(outlineBelow(*bg, foot.x, foot.y), 6) << "at " << foot.x << "," << foot.y;
    }
    // Turned a quarter back (anticlockwise) where the tap moves them, the chair and the
    // whiteboard stand on their feet, on the floor in front of the wall.
    struct Standing {
        const char* name;
        float x, y, wall;
    };
    for (const Standing& s : {Standing{"LVS_Chair.png", 567, 447, 345},
                              Standing{"STD_WhiteBoardImg.png", 388, 257, 250}}) {
        SCOPED_TRACE(s.name);
        const auto img = decode(bytesOf(s.name));
        ASSERT_TRUE(img);
        const Foot feet = lowestPoint(quarterTurn(*img, false), s.x, s.y);
        EXPECT_EQ(feet.runs, 2) << "legs at the bottom";
        EXPECT_LE(feet.y, s.wall + 8);
        EXPECT_GE(feet.y, 100);
    }
}

// The living room's two panels lay their loose pieces on the same tray at (161, 360): the
// vase's shards, then its flowers, and the lamp's parts. Each lies on the tray, 8 points in
// from its edge, and clear of the others shown with it.
TEST(AssetPack, TrayPiecesLieOnTheTrayClearOfEachOther) {
    struct Group {
        const char* pattern;
        std::vector<std::pair<float, float>> homes;
    };
    const Group groups[] = {
        {"LVR_PortParts%d.png", {{132, 265}, {191, 385}, {119, 462}, {176, 528}}},
        {"LVR_FlowerParts%d.png", {{164, 299}, {155, 511}, {162, 186}, {160, 408}}},
        {"LVS_LampParts%d.png", {{182, 527}, {143, 469}, {138, 344}, {130, 219}, {180, 183}}},
    };
    const auto tray = decode(bytesOf("LVS_PortPaper2.png"));
    ASSERT_TRUE(tray);
    auto onTray = [&](float x, float y) {
        for (auto [dx, dy] : {std::pair{-8, 0}, {8, 0}, {0, -8}, {0, 8}}) {
            const Pixel p =
                pixelOf(*tray, 161, 360, x + static_cast<float>(dx), y + static_cast<float>(dy));
            if (tray->alphaAt(p.x, p.y) < 128) return false;
        }
        return true;
    };
    for (const Group& g : groups) {
        Spread spread;
        for (std::size_t k = 1; k <= g.homes.size(); ++k) {
            char name[64];
            std::snprintf(name, sizeof name, g.pattern, static_cast<int>(k));
            SCOPED_TRACE(name);
            const auto piece = decode(bytesOf(name));
            ASSERT_TRUE(piece);
            int off = 0;
            spread.add(static_cast<int>(k), *piece, g.homes[k - 1].first, g.homes[k - 1].second, 1,
                       [&](float x, float y) { off += !onTray(x, y); });
            EXPECT_EQ(off, 0) << "off the tray";
        }
        EXPECT_EQ(spread.overlaps, 0) << g.pattern;
    }
}
