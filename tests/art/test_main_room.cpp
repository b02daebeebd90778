// Level 1's pictures against the places the level puts them (design points, y up): the jigsaw
// and its loose pieces, the wires' ends.
#include "art/art_support.h"
#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace pack_support;

TEST(AssetPack, JigsawPiecesPutOnTheirTargetsMakeOneWholePicture) {
    const float targets[9][2] = {{311, 475}, {521, 500}, {729, 479}, {342, 358}, {521, 358},
                                 {696, 358}, {311, 239}, {519, 217}, {728, 238}};
    constexpr int W = 1024, H = 768;
    std::vector<int> sum(static_cast<std::size_t>(W) * H, 0);
    for (int k = 0; k < 9; ++k) {
        const auto img = decode(bytesOf("RC_JigsawPart" + std::to_string(k + 1) + ".png"));
        ASSERT_TRUE(img) << k + 1;
        // The held piece (scale 1) dropped on its target must cover the target point.
        const Pixel c = pixelOf(*img, targets[k][0], targets[k][1], targets[k][0], targets[k][1]);
        EXPECT_GT(img->alphaAt(c.x, c.y), 0) << "piece " << k + 1 << " is clear at its target";
        const Pixel origin = pixelOf(*img, targets[k][0], targets[k][1], 0, H);
        for (int y = 0; y < img->h; ++y)
            for (int x = 0; x < img->w; ++x) {
                const int sx = x - origin.x, sy = y - origin.y;
                ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < W && sy < H);
                sum[static_cast<std::size_t>(sy) * W + sx] += img->alphaAt(x, y);
            }
    }
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (sum[static_cast<std::size_t>(y) * W + x] > 0)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                y1 = std::max(y1, y);
    ASSERT_GT(x1 - x0, 500);
    ASSERT_GT(y1 - y0, 350);
    // Inside the assembled picture no gap and no double cover, but for the anti-aliased seams.
    int gaps = 0, overlaps = 0;
    for (int y = y0 + 2; y <= y1 - 2; ++y)
        for (int x = x0 + 2; x <= x1 - 2; ++x) {
            const int a = sum[static_cast<std::size_t>(y) * W + x];
            gaps += a < 200;
            overlaps += a > 310;
        }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(overlaps, 0);
}

namespace {

// The pause button, shown over every panel at the top right of the squeezed layer.
bool underPauseButton(const Image& button, float x, float y) {
    const Pixel p = pixelOf(button, 924 + 130, 618, x, y);
    return button.alphaAt(p.x, p.y) >= 64;
}

} // namespace

TEST(AssetPack, LooseJigsawPiecesLieOnTheScreenClearOfTheFrameAndOfEachOther) {
    const float homes[9][2] = {{97, 546}, {141, 69}, {945, 501}, {391, 63}, {98, 379},
                               {614, 62}, {99, 209}, {876, 66},  {942, 301}};
    const auto board = decode(bytesOf("RC_JigsawPopup.png"));
    const auto button = decode(bytesOf("MenuBtn.png"));
    ASSERT_TRUE(board && button);
    Spread spread;
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const auto piece = decode(bytesOf("RC_JigsawPart" + std::to_string(k) + ".png"));
        ASSERT_TRUE(piece);
        int offScreen = 0, onFrame = 0, underButton = 0;
        spread.add(k, *piece, homes[k - 1][0], homes[k - 1][1], 0.78f, [&](float x, float y) {
            // 10 pixels in from the screen's edges, the layer showing 0.8 of the width.
            offScreen += x < -128 + 12.5f || x > 1152 - 12.5f || y < 10 || y > 758;
            const Pixel b = pixelOf(*board, 512, 384, x, y);
            onFrame += board->alphaAt(b.x, b.y) >= 64;
            underButton += underPauseButton(*button, x, y);
        });
        EXPECT_EQ(offScreen, 0);
        EXPECT_EQ(onFrame, 0);
        EXPECT_EQ(underButton, 0);
    }
    EXPECT_EQ(spread.overlaps, 0);
}

TEST(AssetPack, WireEndsLieOnTheWirePictures) {
    struct Probe {
        const char* name;
        float atX, atY;   // the sprite's position
        float endX, endY; // the touch spot it must show a wire under
    };
    const Probe probes[] = {
        {"RC_LeftWire1.png", 220, 285, 270, 285}, {"RC_RightWire1.png", 691, 446, 563, 408},
        {"RC_FullWire1.png", 494, 411, 270, 285}, {"RC_FullWire1.png", 494, 411, 563, 408},
        {"RC_LeftWire2.png", 270, 525, 325, 500}, {"RC_RightWire2.png", 721, 309, 634, 303},
        {"RC_FullWire2.png", 507, 395, 325, 500}, {"RC_FullWire2.png", 507, 395, 634, 303},
    };
    for (const Probe& p : probes) {
        const auto img = decode(bytesOf(p.name));
        ASSERT_TRUE(img) << p.name;
        const Pixel px = pixelOf(*img, p.atX, p.atY, p.endX, p.endY);
        EXPECT_GE(img->alphaAt(px.x, px.y), 200) << p.name << " at " << p.endX << "," << p.endY;
    }
}
