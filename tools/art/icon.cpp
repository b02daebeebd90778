// The desktop icon: the splash's cottage on its lawn under the sun, on a rounded tile. Not part
// of the pack; packaging/icons.txt asks for it at each size a desktop looks for.
#include "tools/art/common.h"

#include <algorithm>

namespace art {
namespace {

// Drawn once in a 512-point square and zoomed to the picture's size. The tile's edge and the
// cottage's outline never get thinner than about a pixel, so the small sizes keep a shape.
void appIcon(Canvas& cv, const Args&) {
    cv.setShownScale(1);
    const float size = static_cast<float>(std::min(cv.width(), cv.height()));
    const float k = size / 512;
    cv.zoom(k);
    const float pixel = 1 / k;
    // The 512 square about the picture's middle, which the zoom keeps in place.
    const P o{cv.shownWidth() / 2 - 256, cv.shownHeight() / 2 - 256};
    auto at = [&](float x, float y) { return P{o.x + x, o.y + y}; };

    const float edge = std::max(10.0f, 0.9f * pixel);
    const float inset = std::max(20.0f, 0.5f * pixel) + edge;
    const Shape tile = rrect(o.x + inset, o.y + inset, o.x + 512 - inset, o.y + 512 - inset, 96);

    const float horizon = 360;
    cv.fill(tile, vgrad(o.y + inset, kSkyTop, o.y + horizon, kSky));
    sun(cv, at(392, 128), 40);
    cloudShape(cv, at(60, 100), 0.55f);
    const Shape hill = ellipse(at(150, horizon + 40), 230, 90);
    cv.fill(grow(hill, 3), withAlpha(kInk, 0.35f));
    cv.fill(hill, vgrad(o.y + horizon - 50, hex(0xb7e3a0), o.y + horizon + 60, hex(0x8fd07a)));
    const Shape grass = rrect(o.x, o.y + horizon, o.x + 512, o.y + 512, 0);
    cv.fill(moved(grass, 0, -3), withAlpha(kInk, 0.4f));
    cv.fill(grass, vgrad(o.y + horizon, kLeaf, o.y + 512, kGreen));

    // The cottage as the splash draws it, two and a half times the size, with an ink edge
    // behind it that holds at small sizes.
    const P base = at(256, 420);
    const float s = 2.5f;
    const Shape house =
        unite(rrect(base.x - 50 * s, base.y - 70 * s, base.x + 50 * s, base.y, 6 * s),
              grow(polygon({{base.x - 62 * s, base.y - 66 * s},
                            {base.x, base.y - 120 * s},
                            {base.x + 62 * s, base.y - 66 * s}}),
                   4 * s));
    shadow(cv, house, 10);
    cv.fill(grow(house, std::max(3.0f, pixel)), kInk);
    cottage(cv, base, s);
    flower(cv, at(96, 440), 16, kPink);
    flower(cv, at(410, 446), 16, kYellow);
    sparkle(cv, at(126, 196), 46);

    cv.keepOnly(tile);
    cv.fill(ring(tile, edge), kInk);
}

const Recipes kRecipes{
    {"app_icon", appIcon},
};

} // namespace
} // namespace art
