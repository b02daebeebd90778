// Level 5: the kitchen (room points, y up).
#include "art/art_support.h"
#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

using namespace pack_support;

namespace {

// The room x of the leftmost and rightmost opaque columns of a sprite standing at `atX`.
std::pair<float, float> opaqueRun(const Image& img, float atX) {
    int first = img.w, last = -1;
    for (int x = 0; x < img.w; ++x)
        for (int y = 0; y < img.h; ++y)
            if (img.alphaAt(x, y) >= 64) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    const float left = atX - static_cast<float>(img.w) / 2;
    return {left + static_cast<float>(first), left + static_cast<float>(last + 1)};
}

} // namespace

TEST(AssetPack, KitchenThingsMatchTheirPlacesAndStandOnTheWorktopOrTheShelf) {
    const float places[9][2] = {{383, 512}, {426, 506}, {462, 505}, {504, 504}, {290, 438},
                                {370, 435}, {456, 430}, {553, 440}, {630, 449}};
    const auto bg = decode(bytesOf("KV_bg.png"));
    ASSERT_TRUE(bg);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("thing " + std::to_string(k));
        const auto placed = decode(bytesOf("KV_CleanTool" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("KV_Shadow" + std::to_string(k) + ".png"));
        ASSERT_TRUE(placed && outline);
        expectOutlineOf(*placed, *outline);
        const Foot foot = lowestPoint(*placed, places[k - 1][0], places[k - 1][1]);
        EXPECT_LE(outlineBelow(*bg, foot.x, foot.y), 6) << "at " << foot.x << "," << foot.y;
        // Side by side on the shelf and the worktop, none stands over the next one's place.
        if (k < 9 && k != 4) {
            const auto next = decode(bytesOf("KV_CleanTool" + std::to_string(k + 1) + ".png"));
            ASSERT_TRUE(next);
            EXPECT_LT(opaqueRun(*placed, places[k - 1][0]).second,
                      opaqueRun(*next, places[k][0]).first);
        }
    }
}

TEST(AssetPack, TheKitchenChairLiesUnderTheHintAndStandsUpOnTheFloor) {
    const auto chair = decode(bytesOf("KV_Chair.png"));
    ASSERT_TRUE(chair);
    // Fallen at (448, 154): the hand points 100 to the left of that, at the chair itself.
    const Pixel hint = pixelOf(*chair, 448, 154, 348, 154);
    EXPECT_GE(chair->alphaAt(hint.x, hint.y), 200);
    const Foot lying = lowestPoint(*chair, 448, 154);
    EXPECT_LT(lying.y, 215) << "on the floor";
    // A quarter turn clockwise and moved to (548, 204) it stands on two legs, on the floor.
    const Image up = quarterTurn(*chair, true);
    const Foot feet = lowestPoint(up, 548, 204);
    EXPECT_EQ(feet.runs, 2);
    EXPECT_LT(feet.y, 215);
    EXPECT_GT(feet.y, 0);
}
