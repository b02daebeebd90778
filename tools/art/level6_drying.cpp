// Level 6, the wash basin's second scene: a washed plate dried with a tea towel on the kitchen
// table, between the dish drainer and the plate rack.
#include "tools/art/level6.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace art {
namespace {

using namespace basin;

// Room points (y up), the same the level puts its sprites at.
constexpr P kDryAt{537, 311};

const Color kTable = hex(0xe9bf88);

void dryingBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    planks(cv, kTable, false);
    // The dish drainer on the left, where the wet plates wait.
    const Shape drainer = box(20, 624, 206, 166, 26);
    cv.fill(moved(drainer, 0, 6), withAlpha(kInk, 0.2f), 6);
    body(cv, drainer, kBlue);
    const Shape well = grow(drainer, -12);
    cv.fill(well, vgrad(well.box.y0, hex(0x8fcaf0), well.box.y1, hex(0x74b8e6)));
    cv.fill(ring(well, 2.5f), withAlpha(kInk, 0.5f));
    for (float x = well.box.x0 + 16; x < well.box.x1 - 8; x += 18)
        body(cv, rrect(x - 2.5f, well.box.y0 + 8, x + 2.5f, well.box.y1 - 8, 2.5f), kWhite, 2);
    body(cv, box(60, 180, 160, 170, 5), hex(0x3f8fc8), 2.5f);
    // The round mat the plate is dried on.
    wovenMat(cv, r.at(kDryAt.x, kDryAt.y), 138, hex(0xf3d58f));
    // The wooden plate rack on the right, where the dried plates go: two rails full of pegs
    // with round bars across between them. Three plates already stand in it between the pegs,
    // seen from above by their rims, in the gap between the two places the dried ones go to.
    {
        const float x0 = 846, x1 = 990, y0 = 22, y1 = 438, rail = 20;
        cv.fill(moved(box(x0, y1, x1, y0, 10), 0, 6), withAlpha(kInk, 0.2f), 6);
        for (float y = y0 + 30; y < y1 - 20; y += 26)
            body(cv, box(x0 + rail - 4, y + 4, x1 - rail + 4, y - 4, 4), kWood, 2.5f);
        for (auto [a, b] : {std::pair{y0, y0 + 20}, std::pair{y1 - 20, y1}})
            body(cv, box(x0, b, x1, a, 6), kWood, 3);
        for (float x : {x0, x1 - rail}) {
            const Shape side = box(x, y1, x + rail, y0, 6);
            body(cv, side, kWood, 3);
            cv.fill(intersect(segment(r.at(x + rail * 0.35f, y1 - 8),
                                      r.at(x + rail * 0.35f, y0 + 8), 1.6f),
                              side),
                    withAlpha(kWoodDark, 0.4f));
            // The pegs stand up out of the rail: round tops, each with its shadow on the rail.
            for (float y = y0 + 34; y < y1 - 24; y += 26) {
                const P peg = r.at(x + rail / 2, y);
                cv.fill(circle({peg.x + 3, peg.y + 4}, 6), withAlpha(kInk, 0.25f), 2);
                body(cv, circle(peg, 6), mix(kWood, kWhite, 0.15f), 2);
                cv.fill(circle({peg.x - 1.8f, peg.y - 1.8f}, 2), withAlpha(kWhite, 0.6f));
            }
        }
        for (float y : {186.0f + 13, 212.0f + 13, 238.0f + 13}) {
            const P c = r.at((x0 + x1) / 2, y);
            cv.fill(ellipse({c.x, c.y + 6}, 40, 7), withAlpha(kInk, 0.2f), 3);
            body(cv, ellipse(c, 40, 7), kWhite, 2);
            cv.fill(ellipse({c.x, c.y - 1.5f}, 32, 2), withAlpha(kPlateEdge, 0.9f));
        }
    }
    // A bowl of fruit at the back of the table: two apples and an orange.
    const P bowl = r.at(744, 648);
    cv.fill(moved(circle(bowl, 74), 0, 6), withAlpha(kInk, 0.2f), 6);
    body(cv, circle(bowl, 74), kWhite, 3);
    cv.fill(ring(circle(bowl, 62), 4), withAlpha(kSky, 0.9f));
    const std::tuple<P, Color, bool> fruit[] = {{{bowl.x - 24, bowl.y + 8}, kRed, true},
                                                {{bowl.x + 22, bowl.y + 14}, kOrange, false},
                                                {{bowl.x + 2, bowl.y - 26}, kLeaf, true}};
    for (const auto& [p, col, apple] : fruit) {
        body(cv, circle(p, 22), col, 3);
        cv.fill(circle({p.x - 7, p.y - 7}, 5), withAlpha(kWhite, 0.5f));
        if (!apple) {
            cv.fill(circle(p, 3), withAlpha(kGreenDark, 0.8f));
        } else {
            cv.fill(segment(p, {p.x + 3, p.y - 6}, 3), kWoodDark);
            leaf(cv, {p.x + 3, p.y - 5}, 14, -30, kGreen, 2);
        }
    }
}

// wet_plate side|overlay|dry: a washed plate waiting on the drainer, the wet look laid over the
// dry plate in the middle (see-through so the dry plate shows as it fades), and that plate dry.
void wetPlate(Canvas& cv, const Args& a) {
    const std::string kind = a.empty() ? "side" : a[0];
    const P c = frameMiddle(cv);
    const float r = plateRadius(cv);
    if (kind == "dry") {
        plateAt(cv, c, r);
        sparkle(cv, polar(c, r * 0.7f, 220), r * 0.16f);
        return;
    }
    if (kind == "side") plateAt(cv, c, r);
    const Shape face = circle(c, r - 4);
    if (kind == "overlay") {
        cv.fill(face, radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.6f,
                             withAlpha(hex(0xd8f0fc), 0.35f), withAlpha(hex(0x8fc8e8), 0.45f)));
        cv.fill(ring(circle(c, r * 0.64f), 2.5f), withAlpha(hex(0x6fa8cc), 0.5f));
    }
    // Streaks of water and drops all over.
    for (int i = 0; i < 3; ++i) {
        const float from = 190 + 40 * static_cast<float>(i), rr = r * (0.78f - 0.2f * i);
        cv.fill(intersect(polyline(arcPoints(c, rr, rr, from, from + 45, 10), r * 0.05f), face),
                withAlpha(kWhite, 0.8f));
    }
    const int drops = kind == "side" ? 7 : 18;
    for (int i = 0; i < drops; ++i) {
        const P p =
            polar(c, r * (0.15f + 0.72f * std::sqrt(scatter(i, 131))), 360 * scatter(i, 132));
        const float s = r * (0.035f + 0.04f * scatter(i, 133));
        if (i % 4 == 1) { // a drop running down
            const Shape run =
                unite(circle({p.x, p.y + s * 1.6f}, s), polygon({{p.x - s * 0.6f, p.y + s},
                                                                 {p.x, p.y - s * 1.2f},
                                                                 {p.x + s * 0.6f, p.y + s}}));
            cv.fill(grow(run, 1.2f), withAlpha(hex(0x4f9fd0), 0.55f));
            cv.fill(run, withAlpha(hex(0xbfe6fa), 0.75f));
            cv.fill(circle({p.x - s * 0.3f, p.y + s * 1.2f}, s * 0.3f), kWhite);
        } else {
            waterDrop(cv, p, s);
        }
    }
}

// A folded tea towel with blue checks and a hanging loop.
void teaTowel(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    const float t = -8;
    auto rot = [&](const Shape& s) { return rotated(s, c, t); };
    const Shape cloth = rot(rrect(c.x - 44, c.y - 36, c.x + 44, c.y + 38, 8));
    cv.fill(moved(cloth, 0, 4), withAlpha(kInk, 0.2f), 4);
    body(cv, rot(polyline(arcPoints({c.x - 36, c.y - 38}, 8, 10, 180, 360, 10), 4)), kBlue, 2);
    outlined(cv, cloth, solid(kWhite), 3);
    const Shape inner = grow(cloth, -1);
    for (float k = -44; k <= 44; k += 16) {
        cv.fill(intersect(rot(rrect(c.x + k - 4, c.y - 40, c.x + k + 4, c.y + 40, 0)), inner),
                withAlpha(kBlue, 0.45f));
        cv.fill(
            intersect(rot(rrect(c.x - 48, c.y + k * 0.85f - 4, c.x + 48, c.y + k * 0.85f + 4, 0)),
                      inner),
            withAlpha(kBlue, 0.45f));
    }
    // The fold: the top half lies over the bottom, its edge shadowed.
    const Shape top = intersect(inner, rot(rrect(c.x - 50, c.y - 40, c.x + 50, c.y + 2, 0)));
    cv.fill(intersect(inner, rot(rrect(c.x - 50, c.y + 2, c.x + 50, c.y + 44, 0))),
            withAlpha(kInk, 0.08f));
    cv.fill(intersect(inner, rot(rrect(c.x - 44, c.y + 1, c.x + 44, c.y + 9, 0))),
            withAlpha(kInk, 0.15f), 3);
    cv.fill(intersect(rot(segment({c.x - 44, c.y + 1}, {c.x + 44, c.y + 1}, 3)), inner), kInk);
    cv.fill(intersect(rot(rrect(c.x - 40, c.y - 32, c.x + 40, c.y - 26, 3)), top),
            withAlpha(kWhite, 0.5f));
}

const Recipes kRecipes{
    {"drying_background", dryingBackground},
    {"wet_plate", wetPlate},
    {"tea_towel", teaTowel},
};

} // namespace
} // namespace art
