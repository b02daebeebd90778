// Every tool's working part is drawn where its hit test looks, and meets what it works on where
// the game sets it; the stamp that wipes the canvases has a crisp edge.
#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

using namespace pack_support;

// A tool is dragged by its anchor point, and its hit test looks at a box (or a point) at a
// fixed offset from there, in the tool's own pixels: that is where its head, bristles, blade or
// nozzle must be drawn. The working part is told apart from the handle by its colours.

namespace {

// A family of colours: clearly coloured pixels whose hue (degrees) lies in a band (which may
// wrap past 360), the pale ones (the whites and light greys of steel and bristle), or any
// opaque pixel, for a tool that works with all of itself.
struct Tint {
    float from = 0, to = 0;
    enum Kind { Hue, Pale, Opaque } kind = Hue;
};
constexpr Tint kPale{0, 0, Tint::Pale};
constexpr Tint kOpaque{0, 0, Tint::Opaque};
constexpr Tint kYellowish{36, 56};
constexpr Tint kPinkish{318, 352};
constexpr Tint kGreenish{90, 140};
constexpr Tint kBluish{190, 215};
constexpr Tint kReddish{350, 14};

bool ofTint(const std::uint8_t* p, Tint t) {
    if (p[3] < 160) return false;
    if (t.kind == Tint::Opaque) return true;
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const float sat = hi > 0 ? (hi - lo) / hi : 0;
    if (t.kind == Tint::Pale) return sat < 0.2f && hi > 0.6f;
    if (sat < 0.25f || hi < 0.45f) return false;
    float hue = 0;
    if (hi == r)
        hue = 60 * std::fmod((g - b) / (hi - lo) + 6, 6.0f);
    else if (hi == g)
        hue = 60 * ((b - r) / (hi - lo) + 2);
    else
        hue = 60 * ((r - g) / (hi - lo) + 4);
    return t.from <= t.to ? hue >= t.from && hue <= t.to : hue >= t.from || hue <= t.to;
}

// A tool's picture seen from its anchor point: offsets in its own pixels, y up, as the game
// adds them to the tool's position.
struct ToolPicture {
    Image img;
    float ax = 0, ay = 0; // the anchor, in pixels from the bottom left
    ToolPicture(Image i, float anchorX, float anchorY)
        : img(std::move(i)), ax(anchorX * static_cast<float>(img.w)),
          ay(anchorY * static_cast<float>(img.h)) {}
    // Whether the pixel at this offset from the anchor (off the picture: no) has the tint.
    bool tinted(float dx, float dy, Tint t) const {
        const int x = static_cast<int>(std::floor(ax + dx));
        const int y = img.h - 1 - static_cast<int>(std::floor(ay + dy));
        if (x < 0 || y < 0 || x >= img.w || y >= img.h) return false;
        return ofTint(&img.rgba[(static_cast<std::size_t>(y) * img.w + x) * 4], t);
    }
};

} // namespace

TEST(AssetPack, ToolsAreDrawnWorkingWhereTheirHitTestsLook) {
    // The box is where the hit test looks, from the anchor (lower-left corner, size). A rub
    // square is 50 x 50; a canvas probe is "RT_Brush.png" (100 x 100) at its scale, centred on
    // the finger plus the erase offset; a tool tested with its own box looks at all of it.
    struct Tool {
        const char* name;
        float anchorX, anchorY;
        float x, y, w, h;
        Tint tint;
        float minCover;  // share of the box drawn in the working part's colours
        float minWithin; // share of those pixels within 25 of the box (0: not asked)
        const char* what;
    };
    const Tool tools[] = {
        // The rooms' scrubber, mop and floor wiper.
        {"RC_CleanTool1.png", 1, 0, -50, 50, 50, 50, kYellowish, 0.6f, 0.75f, "the bristles"},
        {"RC_CleanTool2.png", 0.1f, 1, -5, -200, 50, 50, kYellowish, 0.6f, 0.75f, "the mop head"},
        {"RC_CleanTool3.png", 1, 1, -100, -150, 50, 50, kPinkish, 0.6f, 0.75f, "the wiper's pad"},
        // The bathroom's panels: the hammer, the trowel (probe at 1.5, 150 left of and below
        // the finger), the cleaner's nozzle and the toilet brush.
        {"Floor_Tool1.png", 0.5f, 1, 0, -350, 50, 50, kPale, 0.6f, 0.6f, "the hammer's head"},
        {"Floor_Tool2.png", 1, 1, -225, -225, 150, 150, kPale, 0.3f, 0.9f, "the trowel's blade"},
        {"TV_UseTool1.png", 1, 0, -50, 150, 50, 50, kReddish, 0.08f, 0.75f, "the nozzle's tip"},
        {"TV_UseTool2.png", 0.5f, 1, 0, -200, 50, 50, kPale, 0.5f, 0.75f, "the brush's head"},
        // The wash basin's sponge, rinser and towel count while their box holds a point.
        {"WS1_Tool2.png", 0.5f, 0, -60, 0, 120, 90, kOpaque, 0.7f, 0, "the sponge"},
        {"WS1_Tool3.png", 0.5f, 0, -55, 0, 110, 160, kOpaque, 0.4f, 0, "the rinser"},
        {"WS2_Towel.png", 0.5f, 0.5f, -75, -60, 150, 120, kOpaque, 0.5f, 0, "the towel"},
        // The garden: the rake's square, the deck scrubber's stamps (1.5, 20 left of and 300
        // below the finger), the hose gun's probe (at 1, 50 left and 160 up), the towel's box.
        {"GRV_LeafRemover.png", 0.85f, 1, -100, -300, 100, 100, kGreenish, 0.3f, 0.75f,
         "the rake's tines"},
        {"GRV_FloorDirtRemoveIMG.png", 0.65f, 0.8f, -95, -375, 150, 150, kYellowish, 0.1f, 0.9f,
         "the scrubber's head"},
        {"GRV_Spray1.png", 0.7f, 0.1f, -100, 110, 100, 100, kBluish, 0.05f, 0.75f, "the spray"},
        {"GRV_Towel.png", 0.5f, 0.2f, -65, -24, 130, 120, kOpaque, 0.6f, 0, "the towel"},
        // The playground's mower, blower, shears and broom.
        {"PGV_UseTool2.png", 0.85f, 1, -100, -160, 90, 120, kGreenish, 0.5f, 0.75f,
         "the mower's body"},
        {"PGV_UseTool3.png", 0, 1, 100, -200, 100, 120, kPale, 0.1f, 0.6f, "the blower's nozzle"},
        {"PGV_UseTool4.png", 0, 0, 50, 50, 100, 100, kPale, 0.12f, 0.75f, "the open blades"},
        {"PGV_UseTool4_1.png", 0, 0, 50, 50, 100, 100, kPale, 0.08f, 0.75f, "the closed blades"},
        // Held at 0.95 across, the broom's square reaches 67 past the picture's right edge:
        // only its left third can be drawn on.
        {"PGV_UseTool6.png", 0.95f, 1, -20, -300, 100, 100, kYellowish, 0.16f, 0.75f,
         "the bristles"},
    };
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.name);
        const auto img = decode(bytesOf(t.name));
        ASSERT_TRUE(img);
        const ToolPicture tool(*img, t.anchorX, t.anchorY);
        int inBox = 0, near = 0, all = 0;
        for (int y = 0; y < img->h; ++y)
            for (int x = 0; x < img->w; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - tool.ax;
                const float dy = static_cast<float>(img->h - 1 - y) + 0.5f - tool.ay;
                if (!tool.tinted(dx, dy, t.tint)) continue;
                ++all;
                inBox += dx >= t.x && dx < t.x + t.w && dy >= t.y && dy < t.y + t.h;
                near +=
                    dx >= t.x - 25 && dx < t.x + t.w + 25 && dy >= t.y - 25 && dy < t.y + t.h + 25;
            }
        EXPECT_GE(static_cast<float>(inBox), t.minCover * t.w * t.h) << t.what << " misses it";
        if (t.minWithin > 0) {
            EXPECT_GE(static_cast<float>(near), t.minWithin * static_cast<float>(all))
                << t.what << " reaches far beyond it";
        }
    }
}

TEST(AssetPack, ToolsMeetWhatTheyWorkOnAtThePointTheGameSetsThemTo) {
    // Where the game puts the target against the tool as it acts, from the tool's anchor: the
    // tile the hammer knocks (320 below), the bushes the clippers cut (the tool set at the bush
    // plus (130, -70) or (50, -100)), the pipe the spanner turns (the spanner set at (632, 183),
    // the leak at (730, 344)), the leaf the blower blows (its puffs at (200, 30) in the picture),
    // the bear the shears trim (the shears at (332, 147), the bear at (437, 220)) and the spout
    // the oil can drips from (the can at (716, 160), the oil at (905, 269)).
    struct Point {
        const char* name;
        float anchorX, anchorY;
        float dx, dy;
        Tint tint;
        float reach; // the working part is drawn this near
        const char* what;
    };
    const Point points[] = {
        {"Floor_Tool1.png", 0.5f, 1, 0, -320, kPale, 4, "the hammer's head"},
        {"GRV_Pakkad2.png", 0.85f, 0.2f, -130, 70, kPale, 12, "the open blades, bush 1"},
        {"GRV_Pakkad2.png", 0.85f, 0.2f, -50, 100, kPale, 12, "the open blades, bush 2"},
        {"PGV_UseTool1.png", 0.4f, 0.1f, 98, 161, kPale, 12, "the spanner's jaws"},
        {"PGV_UseTool3.png", 0, 1, 200, -140, kPale, 14, "the blower's nozzle"},
        {"PGV_UseTool4.png", 0, 0, 105, 73, kPale, 14, "the open shears' blades"},
        {"PGV_UseTool5.png", 0, 0, 189, 109, kPale, 10, "the oil can's spout"},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        const auto img = decode(bytesOf(p.name));
        ASSERT_TRUE(img) << p.name;
        const ToolPicture tool(*img, p.anchorX, p.anchorY);
        bool found = false;
        for (float y = -p.reach; y <= p.reach && !found; ++y)
            for (float x = -p.reach; x <= p.reach && !found; ++x)
                found =
                    x * x + y * y <= p.reach * p.reach && tool.tinted(p.dx + x, p.dy + y, p.tint);
        EXPECT_TRUE(found) << p.name << " has nothing there";
    }
}

// The stamp that wipes the canvases is solid to a crisp edge: a soft rim, stamped once a
// point along a stroke, leaves the picture half wiped along both sides of it.
TEST(AssetPack, TheWipingBrushIsSolidToACrispEdge) {
    const auto brush = decode(bytesOf("RT_Brush.png"));
    ASSERT_TRUE(brush);
    int solid = 0, partial = 0;
    for (int y = 0; y < brush->h; ++y)
        for (int x = 0; x < brush->w; ++x) {
            const int a = brush->alphaAt(x, y);
            solid += a >= 250;
            partial += a > 5 && a < 250;
        }
    // A round stamp nearly as wide as its picture, its edge one pixel wide.
    const float r = std::sqrt(static_cast<float>(solid) / 3.14159f);
    EXPECT_GT(r, 0.45f * static_cast<float>(brush->w));
    EXPECT_LT(static_cast<float>(partial), 2 * 3.14159f * r * 1.5f);
}
