// Levels 2 and 10: things that are put back or stood up must end up on the furniture or the
// deck drawn in the backdrop (room points, y up; the backdrops are 1280 wide around x = 512).
#include "art/art_support.h"
#include "pack_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace pack_support;

namespace {

// The pool deck's tiles are warm; water, fence, hedge and sky are not.
bool onDeck(const Image& bg, float x, float y) {
    const std::uint8_t* p = backdropAt(bg, x, y - 2);
    return p[0] - p[2] > 15 && p[1] > 150;
}

} // namespace

TEST(AssetPack, BelongingsMatchTheirPlacesAndStandOnTheBedroomFurniture) {
    struct Belonging {
        float outlineX, outlineY, placedX, placedY;
    };
    const Belonging items[] = {{987, 324, 987, 325}, {896, 350, 896, 346}, {792, 343, 792, 344},
                               {378, 314, 380, 315}, {692, 338, 691, 339}, {326, 481, 327, 483},
                               {414, 496, 414, 501}, {741, 581, 739, 583}};
    const auto bg = decode(bytesOf("BRV_Bg.png"));
    ASSERT_TRUE(bg);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("belonging " + std::to_string(k));
        const Belonging& b = items[k - 1];
        const auto placed = decode(bytesOf("BRC_Item" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("BRC_Shadow" + std::to_string(k) + ".png"));
        const auto messy = decode(bytesOf("BRC_MessyItem" + std::to_string(k) + ".png"));
        ASSERT_TRUE(placed && outline && messy);
        expectOutlineOf(*placed, *outline);
        // Dropped on its outline, the belonging's box holds the place it is tested against.
        EXPECT_LT(std::abs(b.placedX - b.outlineX), static_cast<float>(messy->w) / 2);
        EXPECT_LT(std::abs(b.placedY - b.outlineY), static_cast<float>(messy->h) / 2);
        // Put back, it rests on the shelf, bed or desk under it.
        const Foot foot = lowestPoint(*placed, b.placedX, b.placedY);
        EXPECT_LE(outlineBelow(*bg, foot.x, foot.y), 6) << "at " << foot.x << "," << foot.y;
    }
}

TEST(AssetPack, TheBedsideLampAndThePoolChairStandUpOnWhatIsUnderThem) {
    const auto bedroom = decode(bytesOf("BRV_Bg.png"));
    const auto pool = decode(bytesOf("SWC_Bg.png"));
    const auto lamp = decode(bytesOf("BRC_Lamp.png"));
    const auto chair = decode(bytesOf("SWC_Chair.png"));
    ASSERT_TRUE(bedroom && pool && lamp && chair);
    {
        SCOPED_TRACE("lamp");
        // Knocked over at (590, 313) it lies on the bedside table; a quarter turn clockwise
        // and 30 points up and right it stands there on its base, the shade on top.
        const Foot lying = lowestPoint(*lamp, 590, 313);
        EXPECT_LE(outlineBelow(*bedroom, lying.x, lying.y), 6) << lying.x << "," << lying.y;
        const Image up = quarterTurn(*lamp, true);
        const Foot base = lowestPoint(up, 620, 343);
        EXPECT_LE(outlineBelow(*bedroom, base.x, base.y), 6) << base.x << "," << base.y;
        EXPECT_LE(std::abs(base.x - 620), 6) << "the base is under the middle";
        double mass = 0, moment = 0;
        for (int y = 0; y < up.h; ++y)
            for (int x = 0; x < up.w; ++x)
                mass += up.alphaAt(x, y), moment += static_cast<double>(up.alphaAt(x, y)) * y;
        EXPECT_LT(moment / mass, 0.5 * up.h) << "upside down: the shade is below";
    }
    {
        SCOPED_TRACE("chair");
        // Fallen at (711, 559) it lies on the deck; turned a quarter back and 10 points right
        // it stands on two legs, on the deck too.
        const Foot lying = lowestPoint(*chair, 711, 559);
        EXPECT_TRUE(onDeck(*pool, lying.x, lying.y)) << lying.x << "," << lying.y;
        const Image up = quarterTurn(*chair, false);
        const Foot feet = lowestPoint(up, 721, 559);
        EXPECT_EQ(feet.runs, 2) << "legs at the bottom";
        EXPECT_TRUE(onDeck(*pool, feet.x, feet.y)) << feet.x << "," << feet.y;
    }
}
