// Level 3: the bathroom and its panels (room points, y up; every panel sits on the room).
#include "art/art_support.h"
#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pack_support;

namespace {

// The panel's bare tiled wall: its tile colour, its grout colour and the blend of the two
// along the grout lines; a pipe, a nut or an outline is anything else.
bool plainWall(const std::uint8_t* p) {
    const float t = std::clamp((0xf4 - p[0]) / 59.0f, 0.0f, 1.0f);
    return p[3] == 255 && std::abs(p[0] - (0xf4 - 59 * t)) <= 2 &&
           std::abs(p[1] - (0xfb - 40 * t)) <= 2 && std::abs(p[2] - (0xfd - 31 * t)) <= 2;
}

bool isInk(const std::uint8_t* p) {
    return p && p[3] >= 200 &&
           std::abs(p[0] - 0x4a) + std::abs(p[1] - 0x3b) + std::abs(p[2] - 0x4f) <= 40;
}

} // namespace

TEST(AssetPack, BathroomBelongingsMatchTheirPlacesAndStandOnTheShelf) {
    const float places[6][2] = {{245, 591}, {127, 597}, {441, 592},
                                {181, 597}, {69, 550},  {346, 561}};
    // The shelf is the second part of the basin: the level shows it at (350, 520), first
    // untidy and, once the fifth belonging is back, tidied; both carry the same board.
    const auto untidy = decode(bytesOf("BTC_SinkPart2.png"));
    const auto tidy = decode(bytesOf("BTC_SinkPart3.png"));
    ASSERT_TRUE(untidy && tidy);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("belonging " + std::to_string(k));
        const auto placed = decode(bytesOf("BTC_CleanTool" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("BTC_Shadow" + std::to_string(k) + ".png"));
        ASSERT_TRUE(placed && outline);
        expectOutlineOf(*placed, *outline);
        const Foot foot = lowestPoint(*placed, places[k - 1][0], places[k - 1][1]);
        for (const Image* shelf : {&*untidy, &*tidy}) {
            float below = 99;
            for (float d = -4; d <= 10 && below == 99; d += 1)
                if (isInk(pixelAt(*shelf, 350, 520, foot.x, foot.y - d))) below = d;
            EXPECT_LE(below, 6) << "not on the shelf at " << foot.x << "," << foot.y;
        }
    }
}

TEST(AssetPack, PipePiecesFitTheGapsInThePipeWorkAndStartOnTheTray) {
    const float targets[5][2] = {{534, 340}, {342, 373}, {831, 455}, {613, 475}, {724, 216}};
    const float homes[5][2] = {{152, 202}, {167, 314}, {193, 413}, {135, 477}, {178, 537}};
    const auto board = decode(bytesOf("BTC_Popup.png"));
    const auto tray = decode(bytesOf("BTC_SidePopup.png"));
    ASSERT_TRUE(board && tray);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const auto piece = decode(bytesOf("BTC_PipePart" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("BTC_PipeShadowPart" + std::to_string(k) + ".png"));
        ASSERT_TRUE(piece && outline);
        const float tx = targets[k - 1][0], ty = targets[k - 1][1];
        // The grey place is the piece's own shape at the same spot.
        ASSERT_EQ(outline->w, piece->w);
        ASSERT_EQ(outline->h, piece->h);
        int uncovered = 0;
        for (int y = 0; y < piece->h; ++y)
            for (int x = 0; x < piece->w; ++x)
                uncovered += piece->alphaAt(x, y) >= 128 && outline->alphaAt(x, y) < 64;
        EXPECT_EQ(uncovered, 0);
        // Held by its middle, the finger is on the pipe.
        EXPECT_GE(piece->alphaAt(piece->w / 2, piece->h / 2), 200);
        // Put in place, it meets the fixed pipe work at its two ends and nowhere else: round
        // it, the board shows bare wall but for two joints.
        Layout around(static_cast<int>(tx) - piece->w / 2 - 8,
                      static_cast<int>(ty) - piece->h / 2 - 8, piece->w + 16, piece->h + 16);
        around.add(*piece, tx, ty);
        std::vector<int> near(around.alpha.size(), 0);
        for (int y = around.y0; y < around.y0 + around.h; ++y)
            for (int x = around.x0; x < around.x0 + around.w; ++x) {
                if (around.alpha[static_cast<std::size_t>(around.at(x, y))] >= 64) continue;
                bool close = false;
                for (int dy = -5; dy <= 5 && !close; ++dy)
                    for (int dx = -5; dx <= 5 && !close; ++dx) {
                        const int i = around.at(x + dx, y + dy);
                        close = i >= 0 && around.alpha[static_cast<std::size_t>(i)] >= 64;
                    }
                const std::uint8_t* b = pixelAt(*board, 582, 384, static_cast<float>(x) + 0.5f,
                                                static_cast<float>(y) + 0.5f);
                near[static_cast<std::size_t>(around.at(x, y))] = close && b && !plainWall(b);
            }
        int joints = 0;
        for (std::size_t i = 0; i < near.size(); ++i) {
            if (near[i] != 1) continue;
            ++joints;
            std::vector<std::size_t> stack{i};
            near[i] = 2;
            while (!stack.empty()) {
                const int j = static_cast<int>(stack.back());
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = j % around.w + dx, y = j / around.w + dy;
                        if (x < 0 || y < 0 || x >= around.w || y >= around.h) continue;
                        const std::size_t n = static_cast<std::size_t>(y * around.w + x);
                        if (near[n] == 1) near[n] = 2, stack.push_back(n);
                    }
            }
        }
        EXPECT_EQ(joints, 2);
        // On the tray, its box lies on the tray and clear of its own place, which it would
        // otherwise snap to as soon as it is picked.
        const float hx = homes[k - 1][0], hy = homes[k - 1][1];
        const float hw = static_cast<float>(piece->w) / 2, hh = static_cast<float>(piece->h) / 2;
        EXPECT_GE(hx - hw, 165 - static_cast<float>(tray->w) / 2);
        EXPECT_LE(hx + hw, 165 + static_cast<float>(tray->w) / 2);
        EXPECT_GE(hy - hh, 380 - static_cast<float>(tray->h) / 2);
        EXPECT_LE(hy + hh, 380 + static_cast<float>(tray->h) / 2);
        EXPECT_TRUE(std::abs(hx - tx) >= 2 * hw || std::abs(hy - ty) >= 2 * hh);
    }
}

TEST(AssetPack, WallChunksFillTheirHolesAndThePlasterCoversTheDamage) {
    const float targets[5][2] = {{327, 314}, {273, 386}, {376, 493}, {636, 546}, {597, 439}};
    const float checkpoints[15][2] = {{368, 309}, {266, 342}, {284, 421}, {330, 500}, {441, 541},
                                      {534, 556}, {629, 575}, {708, 529}, {654, 446}, {519, 441},
                                      {573, 411}, {623, 422}, {377, 529}, {294, 463}, {308, 305}};
    const auto wall = decode(bytesOf("WD_Bg.png"));
    const auto plaster = decode(bytesOf("WD_Plaster.png"));
    ASSERT_TRUE(wall && plaster);
    Layout chunks(-128, 0, 1280, 768);
    for (int k = 1; k <= 5; ++k) {
        const auto piece = decode(bytesOf("WD_Part" + std::to_string(k) + ".png"));
        ASSERT_TRUE(piece) << k;
        chunks.add(*piece, targets[k - 1][0], targets[k - 1][1]);
    }
    // The plaster is shown 1.15 times its size at (481, 437).
    auto plasterAlpha = [&](float x, float y) {
        return plaster->alphaAt(
            static_cast<int>(std::floor((x - 481) / 1.15f + static_cast<float>(plaster->w) / 2)),
            static_cast<int>(std::floor((437 - y) / 1.15f + static_cast<float>(plaster->h) / 2)));
    };
    int holes = 0, open = 0, damage = 0, bare = 0;
    for (int y = 276; y < 700; ++y)
        for (int x = -128; x < 1152; ++x) {
            const std::uint8_t* p =
                backdropAt(*wall, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The holes are brown; the paint is its blue-green on the way to white.
            const bool hole = p[0] - p[2] > 10 && p[0] < 160;
            const float t = std::clamp((p[0] - 0xc9) / 54.0f, 0.0f, 1.0f);
            const bool paint = std::abs(p[1] - (0xec + 19 * t)) <= 8 &&
                               std::abs(p[2] - (0xea + 21 * t)) <= 8 && p[0] >= 0xc0;
            holes += hole;
            open += hole && chunks.alpha[static_cast<std::size_t>(chunks.at(x, y))] < 250;
            damage += !paint;
            bare += !paint &&
                    plasterAlpha(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) < 200;
        }
    EXPECT_GT(holes, 5 * 2000);
    EXPECT_EQ(open, 0) << "hole left open by its chunk";
    EXPECT_GT(damage, holes);
    EXPECT_EQ(bare, 0) << "crack or hole outside the plaster";
    // Plastering shows where it has reached: every check point lies on the plaster.
    for (const auto& c : checkpoints)
        EXPECT_GE(plasterAlpha(c[0], c[1]), 200) << c[0] << "," << c[1];
}

TEST(AssetPack, NewFloorTilesFillTheCementedPatch) {
    const float targets[6][2] = {{439, 289}, {667, 292}, {417, 208},
                                 {677, 209}, {389, 103}, {696, 106}};
    const float checkpoints[15][2] = {{394, 307}, {508, 305}, {629, 304}, {737, 246}, {557, 214},
                                      {393, 209}, {338, 118}, {517, 132}, {756, 144}, {699, 82},
                                      {656, 175}, {450, 83},  {479, 214}, {567, 272}, {655, 230}};
    const auto old = decode(bytesOf("Floor_bg.png"));
    const auto cement = decode(bytesOf("FV_Cement.png"));
    ASSERT_TRUE(old && cement);
    ASSERT_EQ(old->w, cement->w);
    ASSERT_EQ(old->h, cement->h);
    Layout tiles(0, 0, 1024, 768);
    for (int k = 1; k <= 6; ++k) {
        const auto tile = decode(bytesOf("FloorTiles" + std::to_string(k) + ".png"));
        ASSERT_TRUE(tile) << k;
        tiles.add(*tile, targets[k - 1][0], targets[k - 1][1]);
    }
    // Where the two floors differ is the patch the cement goes on.
    auto changed = [&](float x, float y) {
        const std::uint8_t* a = pixelAt(*old, 512, 384, x, y);
        const std::uint8_t* b = pixelAt(*cement, 512, 384, x, y);
        return a && b && std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
    };
    int patch = 0, uncovered = 0, doubled = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const int a = tiles.alpha[static_cast<std::size_t>(tiles.at(x, y))];
            const bool p = changed(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            patch += p;
            uncovered += p && a < 200;
            doubled += a > 340; // slanting seams add up to a little over 255
        }
    EXPECT_GT(patch, 100000);
    EXPECT_EQ(uncovered, 0);
    // But for a point where the corners of four tiles meet in the middle of the patch.
    EXPECT_LE(doubled, 2);
    for (const auto& c : checkpoints)
        EXPECT_TRUE(changed(c[0], c[1])) << "check point off the patch at " << c[0] << "," << c[1];
}

TEST(AssetPack, LevelThreeToolsReachWhatTheyWorkOn) {
    // The cleaner bottle is held at its lower-right corner: its nozzle is in the pour square,
    // 150 .. 200 above the finger and up to 50 left of it.
    const auto bottle = decode(bytesOf("TV_UseTool1.png"));
    ASSERT_TRUE(bottle);
    int nozzle = 0;
    for (int dy = 150; dy < 200; ++dy)
        for (int dx = -50; dx < 0; ++dx)
            nozzle += bottle->alphaAt(bottle->w + dx, bottle->h - 1 - dy) >= 128;
    EXPECT_GE(nozzle, 50 * 50 / 4);
    // Where the hint leads the finger, the middle of the cleaner layer, the pour square still
    // meets the layer: it reaches 150 above its middle.
    const auto gel = decode(bytesOf("TV_Harpic.png"));
    ASSERT_TRUE(gel);
    EXPECT_GT(327 + static_cast<float>(gel->h) / 2, 327 + 150);
    // The hammer's band is a child at (80, 150) from its lower-left corner, on the handle.
    const auto hammer = decode(bytesOf("Floor_Tool1.png"));
    ASSERT_TRUE(hammer);
    EXPECT_GE(hammer->alphaAt(80, hammer->h - 150), 200);
    EXPECT_LE(hammer->w / 2, 80 + 4);
    EXPECT_GE(hammer->w / 2, 80 - 4);
}
