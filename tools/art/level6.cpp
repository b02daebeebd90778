// Level 6, the wash basin: the pieces its three scenes share (see level6.h). Each scene's own
// pictures are in level6_washing.cpp, level6_drying.cpp and level6_decorating.cpp.
#include "tools/art/level6.h"

#include <algorithm>

namespace art::basin {

void plateAt(Canvas& cv, P c, float r) {
    const float line = std::clamp(r / 40, 2.0f, 4.0f);
    const Shape outer = circle(c, r - line);
    cv.fill(moved(outer, 0, r * 0.04f + 1), withAlpha(kInk, 0.2f), 4);
    outlined(cv, outer, radial({c.x - r * 0.4f, c.y - r * 0.4f}, r * 1.8f, kWhite, kPlateEdge),
             line);
    const float well = r * 0.64f;
    // The well is lightest towards the lower right, the reverse of the rim, which makes it look
    // sunk.
    cv.fill(circle(c, well),
            radial({c.x + r * 0.15f, c.y + r * 0.15f}, well * 1.2f, hex(0xfbfdff), hex(0xe3ecf3)));
    cv.fill(ring(circle(c, well), std::max(1.2f, r / 70)), withAlpha(hex(0xa7bbcb), 0.75f));
    // The highlight is a ring cut down to its upper left part by the square; uncut, it would run
    // all the way round.
    cv.fill(
        intersect(ring(circle({c.x + well * 0.08f, c.y + well * 0.08f}, well * 0.8f), well * 0.09f),
                  rrect(c.x - well, c.y - well, c.x - well * 0.1f, c.y - well * 0.1f, 0)),
        withAlpha(kWhite, 0.9f));
}

// The shorter side decides, so a frame of 400 by 336 gives 336 / 2 - 8 = 160.
float plateRadius(Canvas& cv) {
    return std::min(cv.shownWidth(), static_cast<float>(cv.height())) / 2 - 8;
}
P frameMiddle(Canvas& cv) {
    return {cv.shownWidth() / 2, static_cast<float>(cv.height()) / 2 - 2};
}

void planks(Canvas& cv, Color wood, bool down) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    cv.fill(rrect(-2, -2, W + 2, H + 2, 0), wood);
    const float width = 96, length = down ? H : W;
    for (int i = 0; static_cast<float>(i) * width < (down ? W : H) + width; ++i) {
        const float a = static_cast<float>(i) * width;
        // `p` runs across the planks and `q` along them, so the drawing below serves both
        // directions unchanged.
        auto box = [&](float p0, float p1, float q0, float q1) {
            return down ? rrect(p0, q0, p1, q1, 0) : rrect(q0, p0, q1, p1, 0);
        };
        cv.fill(box(a, a + width, -2, length + 2),
                i % 2 ? mix(wood, kWhite, 0.12f) : mix(wood, kWoodDark, 0.06f));
        cv.fill(box(a - 1.5f, a + 1.5f, -2, length + 2), withAlpha(kWoodDark, 0.45f));
        // Grain: long soft strokes, and a knot now and then.
        for (int k = 0; k < 3; ++k) {
            const float q0 = length * scatter(i, k + 100) - 120;
            const float p = a + width * (0.25f + 0.5f * scatter(i, k + 110));
            cv.fill(down ? segment({p, q0}, {p + 4, q0 + 260}, 2)
                         : segment({q0, p}, {q0 + 260, p + 4}, 2),
                    withAlpha(kWoodDark, 0.16f));
        }
        const float q = length * scatter(i, 120);
        const P knot = down ? P{a + width * 0.6f, q} : P{q, a + width * 0.6f};
        cv.fill(ring(ellipse(knot, down ? 6.0f : 12.0f, down ? 12.0f : 6.0f), 2),
                withAlpha(kWoodDark, 0.25f));
    }
}

void wovenMat(Canvas& cv, P c, float r, Color straw) {
    cv.fill(moved(circle(c, r), 0, 5), withAlpha(kInk, 0.18f), 5);
    body(cv, circle(c, r), straw, 3);
    // At a radius of 190 the rings run from 176 in to 22; the next would be 8, and the loop stops
    // above 10.
    for (float k = r - 14; k > 10; k -= 14)
        cv.fill(ring(circle(c, k), 2.5f), withAlpha(kWoodDark, 0.35f));
    for (int i = 0; i < 24; ++i)
        cv.fill(intersect(segment(polar(c, 12, 15.0f * i), polar(c, r - 6, 15.0f * i), 1.5f),
                          circle(c, r - 4)),
                withAlpha(kWoodDark, 0.18f));
}

} // namespace art::basin
