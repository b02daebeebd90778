// Level 6: the wash basin in its three scenes. Plates are washed at the kitchen sink (the tap,
// the dirty plates, foam, the sponge and the rinse sprayer), dried with a tea towel on the
// kitchen table, and one is decorated on a table cloth with a border, flowers and a sticker
// chosen from the panel at the left.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// A point at `deg` degrees from `c` (0 to the right, 90 straight down, as arcPoints).
P polar(P c, float r, float deg) {
    return {c.x + r * std::cos(deg * kPi / 180), c.y + r * std::sin(deg * kPi / 180)};
}

int number(const Args& a, std::size_t i, int fallback = 1) {
    return i < a.size() ? std::stoi(a[i]) : fallback;
}

// Room points (y up), the same the level puts its sprites at.
constexpr P kSinkAt{507, 228};
constexpr P kTapAt{494, 509};
constexpr float kWorktopBack = 400; // where the worktop meets the wall
constexpr P kDryAt{537, 311};
constexpr P kDecorAt{647, 264};
// The cloth leaves the table bare to the left of this, where the panel stands.
constexpr float kClothLeft = 34;

const Color kSteel = hex(0xdfe7ee);
const Color kSteelDeep = hex(0xa3b4c3);
const Color kPlateEdge = hex(0xd3dfe9);
const Color kTable = hex(0xe9bf88);

// --- Small shapes shared by the pictures ----------------------------------------------------

Shape starShape(P c, float r, float inner, int points = 5, float turn = -90) {
    std::vector<P> pts;
    for (int i = 0; i < 2 * points; ++i)
        pts.push_back(polar(c, i % 2 ? r * inner : r,
                            turn + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    return polygon(pts);
}

// A heart about 2s wide, its point down.
Shape heartShape(P c, float s) {
    const float r = s * 0.52f;
    return unite({circle({c.x - s * 0.46f, c.y - s * 0.28f}, r),
                  circle({c.x + s * 0.46f, c.y - s * 0.28f}, r),
                  polygon({{c.x - s * 0.96f, c.y - s * 0.16f},
                           {c.x + s * 0.96f, c.y - s * 0.16f},
                           {c.x, c.y + s * 0.92f}})});
}

// A pointed leaf from `base`, `len` long, turned `deg` (0 points right).
Shape leafShape(P base, float len, float deg, float width = 0.45f) {
    const float w = len * width;
    const float rr = (len * len / 4 + w * w / 4) / w;
    const P m{base.x + len / 2, base.y};
    return rotated(
        intersect(circle({m.x, m.y + rr - w / 2}, rr), circle({m.x, m.y - rr + w / 2}, rr)), base,
        deg);
}

void leaf(Canvas& cv, P base, float len, float deg, Color c, float line) {
    const Shape l = leafShape(base, len, deg);
    body(cv, l, c, line);
    cv.fill(intersect(segment(base, polar(base, len * 0.8f, deg), std::max(1.0f, line * 0.4f)), l),
            withAlpha(kGreenDark, 0.6f));
}

// A flower head of separate petals round a heart.
void bloom(Canvas& cv, P c, float r, int petals, Color petal, Color heart, float line,
           float turn = -90, float petalWidth = 0.27f) {
    for (int i = 0; i < petals; ++i) {
        const float a = turn + 360.0f * static_cast<float>(i) / static_cast<float>(petals);
        const P pc = polar(c, r * 0.6f, a);
        body(cv, rotated(ellipse(pc, r * 0.42f, r * petalWidth), pc, a), petal, line);
    }
    body(cv, circle(c, r * 0.32f), heart, line);
    cv.fill(circle({c.x - r * 0.1f, c.y - r * 0.1f}, r * 0.1f), withAlpha(kWhite, 0.6f));
}

// A round water drop with its light.
void waterDrop(Canvas& cv, P c, float r, float alpha = 1) {
    cv.fill(circle(c, r + 1.2f), withAlpha(hex(0x4f9fd0), 0.55f * alpha));
    cv.fill(circle(c, r), radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.4f,
                                 withAlpha(hex(0xe4f6ff), 0.75f * alpha),
                                 withAlpha(hex(0x8fd0f0), 0.7f * alpha)));
    cv.fill(circle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.28f),
            withAlpha(kWhite, 0.95f * alpha));
}

// A four-pointed sparkle.
void sparkle(Canvas& cv, P c, float r) {
    const Shape s = starShape(c, r, 0.28f, 4, -90);
    cv.fill(circle(c, r * 0.9f),
            radial(c, r * 0.9f, withAlpha(kWhite, 0.7f), withAlpha(kWhite, 0)));
    cv.fill(grow(s, 1.6f), hex(0x6fb8e6));
    cv.fill(s, kWhite);
}

// --- The plate --------------------------------------------------------------------------------

// The plate every scene shows, seen from above and round on screen: a broad white rim round a
// shallow well. `r` is its radius in shown units, outline included.
void plateAt(Canvas& cv, P c, float r) {
    const float line = std::clamp(r / 40, 2.0f, 4.0f);
    const Shape outer = circle(c, r - line);
    cv.fill(moved(outer, 0, r * 0.04f + 1), withAlpha(kInk, 0.2f), 4);
    outlined(cv, outer, radial({c.x - r * 0.4f, c.y - r * 0.4f}, r * 1.8f, kWhite, kPlateEdge),
             line);
    const float well = r * 0.64f;
    cv.fill(circle(c, well),
            radial({c.x + r * 0.15f, c.y + r * 0.15f}, well * 1.2f, hex(0xfbfdff), hex(0xe3ecf3)));
    cv.fill(ring(circle(c, well), std::max(1.2f, r / 70)), withAlpha(hex(0xa7bbcb), 0.75f));
    cv.fill(
        intersect(ring(circle({c.x + well * 0.08f, c.y + well * 0.08f}, well * 0.8f), well * 0.09f),
                  rrect(c.x - well, c.y - well, c.x - well * 0.1f, c.y - well * 0.1f, 0)),
        withAlpha(kWhite, 0.9f));
}

// The food left on a dirty plate: a wipe of tomato sauce, egg yolk, gravy, peas and crumbs.
// Drawn from the plate's middle and radius so every picture of the dirty plate matches.
void foodOn(Canvas& cv, P c, float r) {
    auto at = [&](float x, float y) { return P{c.x + x * r, c.y + y * r}; };
    const float u = r / 100;
    // A wipe of tomato sauce round the top, pooled at its left end.
    const P wc = at(0.02f, 0.12f);
    const std::vector<P> wipe = arcPoints(wc, 0.5f * r, 0.44f * r, 195, 325, 16);
    cv.fill(polyline(wipe, 22 * u), withAlpha(hex(0xe0583f), 0.45f), 3);
    for (auto [k, w, a0, a1] : {std::tuple{0.9f, 6.0f, 200.0f, 318.0f},
                                {1.0f, 8.0f, 195.0f, 325.0f},
                                {1.1f, 5.0f, 205.0f, 300.0f}})
        cv.fill(polyline(arcPoints(wc, 0.5f * r * k, 0.44f * r * k, a0, a1, 16), w * u),
                withAlpha(hex(0xc8432d), 0.85f), 1.5f);
    const Shape pool =
        unite(ellipse(at(-0.46f, -0.02f), 15 * u, 12 * u), circle(at(-0.36f, 0.06f), 8 * u));
    cv.fill(pool, withAlpha(hex(0xc8432d), 0.95f), 1.5f);
    cv.fill(grow(pool, -4 * u), withAlpha(hex(0xea6447), 0.95f), 3);
    for (P p : {at(0.55f, -0.02f), at(-0.2f, -0.5f), at(0.1f, -0.16f)})
        cv.fill(circle(p, 4 * u), withAlpha(hex(0xc8432d), 0.95f));
    // Egg yolk.
    const Shape yolk = unite({ellipse(at(0.3f, 0.28f), 20 * u, 14 * u),
                              circle(at(0.45f, 0.2f), 9 * u), circle(at(0.16f, 0.38f), 8 * u)});
    cv.fill(yolk, withAlpha(hex(0xe9a526), 0.95f), 1.5f);
    cv.fill(grow(yolk, -4 * u), withAlpha(hex(0xffc94a), 0.95f), 3);
    cv.fill(ellipse(at(0.26f, 0.24f), 6 * u, 3.5f * u), withAlpha(kWhite, 0.6f));
    // Gravy.
    const Shape gravy =
        unite({ellipse(at(-0.3f, 0.36f), 22 * u, 15 * u), circle(at(-0.46f, 0.28f), 10 * u),
               circle(at(-0.16f, 0.48f), 7 * u)});
    cv.fill(gravy, withAlpha(hex(0x8a5a3c), 0.85f), 1.5f);
    cv.fill(grow(gravy, -5 * u), withAlpha(hex(0x6e452c), 0.6f), 4);
    // Peas and crumbs.
    for (P p : {at(0.04f, 0.3f), at(0.14f, 0.06f), at(0.56f, 0.42f)}) {
        body(cv, circle(p, 6 * u), kGreen, std::max(1.2f, 2 * u));
        cv.fill(circle({p.x - 2 * u, p.y - 2 * u}, 1.8f * u), withAlpha(kWhite, 0.7f));
    }
    for (int i = 0; i < 9; ++i) {
        const P p = polar(c, r * (0.2f + 0.62f * scatter(i, 61)), 360 * scatter(i, 62));
        cv.fill(circle(p, (1.8f + 1.6f * scatter(i, 63)) * u), withAlpha(hex(0xa0683f), 0.9f));
    }
}

// The plate pictures share one size: the plate fills its frame but for a margin.
float plateRadius(Canvas& cv) {
    return std::min(cv.shownWidth(), static_cast<float>(cv.height())) / 2 - 8;
}
P frameMiddle(Canvas& cv) {
    return {cv.shownWidth() / 2, static_cast<float>(cv.height()) / 2 - 2};
}

// washing_plate dirty|sink|clean|dirt: a dirty plate waiting, the plate lying in the sink, the
// same plate washed and shiny, and only its food (to fade as it is scrubbed).
void washingPlate(Canvas& cv, const Args& a) {
    const std::string kind = a.empty() ? "dirty" : a[0];
    const P c = frameMiddle(cv);
    const float r = plateRadius(cv);
    if (kind != "dirt") plateAt(cv, c, r);
    if (kind == "dirty" || kind == "dirt") foodOn(cv, c, r);
    if (kind == "sink") // a little wet from the tap
        for (int i = 0; i < 5; ++i)
            waterDrop(cv, polar(c, r * (0.72f + 0.12f * scatter(i, 71)), 360 * scatter(i, 72)),
                      r * 0.035f, 0.8f);
    if (kind == "clean") {
        cv.fill(intersect(ring(circle(c, r * 0.8f), r * 0.06f),
                          rrect(c.x - r, c.y - r, c.x, c.y - r * 0.2f, 0)),
                withAlpha(kWhite, 0.95f));
        sparkle(cv, polar(c, r * 0.62f, 225), r * 0.22f);
        sparkle(cv, polar(c, r * 0.74f, 20), r * 0.14f);
        sparkle(cv, polar(c, r * 0.3f, 110), r * 0.1f);
    }
}

// --- Washing: the kitchen sink ----------------------------------------------------------------

void sinkBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float back = r.at(0, kWorktopBack).y;
    // The tiled wall, with one row of blue tiles.
    cv.fill(rrect(-2, -2, W + 2, back + 2, 0), vgrad(0, hex(0xf1f9f5), back, hex(0xe4f2ec)));
    const float step = 48;
    int row = 0;
    for (float y = back - 14; y > -step; y -= step, ++row) {
        if (row == 1)
            for (float x = 4; x < W; x += step) {
                cv.fill(rrect(x, y - step, x + step, y, 0), hex(0xcfe8f6));
                cv.fill(starShape({x + step / 2, y - step / 2}, 12, 0.35f, 4, -90),
                        withAlpha(kWhite, 0.85f));
            }
        cv.fill(rrect(-2, y - 1.2f, W + 2, y + 1.2f, 0), hex(0xcde2d9));
    }
    for (float x = 4; x < W; x += step)
        cv.fill(rrect(x - 1.2f, -2, x + 1.2f, back, 0), hex(0xcde2d9));
    // The window, with a short curtain and a pot of herbs on the sill.
    const Shape glass = box(640, 716, 890, 486);
    cv.fill(glass, vgrad(glass.box.y0, kSkyTop, glass.box.y1, kSky));
    cloudShape(cv, {glass.box.x0 + 22, glass.box.y0 + 70}, 0.35f);
    cv.fill(intersect(circle({glass.box.x1 - 30, glass.box.y1 + 40}, 80), glass), kGreen);
    cv.fill(intersect(circle({glass.box.x0 + 40, glass.box.y1 + 50}, 70), glass), kLeaf);
    const float midX = (glass.box.x0 + glass.box.x1) / 2;
    outlined(cv,
             unite(subtract(grow(glass, 10), glass),
                   rrect(midX - 4, glass.box.y0, midX + 4, glass.box.y1, 0)),
             solid(kWhite), 3);
    std::vector<P> hem{{glass.box.x0 - 14, glass.box.y0 - 12},
                       {glass.box.x1 + 14, glass.box.y0 - 12}};
    for (int i = 0; i <= 12; ++i) {
        const float x = glass.box.x1 + 14 - (glass.box.x1 - glass.box.x0 + 28) * i / 12.0f;
        hem.push_back({x, glass.box.y0 + 34 + (i % 2 ? 8.0f : 0.0f)});
    }
    body(cv, polygon(hem), kCoral, 3);
    for (float x = glass.box.x0 + 6; x < glass.box.x1; x += 36)
        cv.fill(circle({x, glass.box.y0 + 14}, 4), withAlpha(kWhite, 0.8f));
    body(cv, rrect(glass.box.x0 - 20, glass.box.y0 - 20, glass.box.x1 + 20, glass.box.y0 - 10, 5),
         kWoodDark, 3);
    body(cv, rrect(glass.box.x0 - 22, glass.box.y1 + 6, glass.box.x1 + 22, glass.box.y1 + 18, 5),
         kWhite, 3);
    const P pot{glass.box.x1 - 52, glass.box.y1 + 6};
    for (float ang : {-120.0f, -90.0f, -60.0f, -105.0f, -75.0f})
        leaf(cv, {pot.x, pot.y - 26}, 30, ang, ang == -90.0f ? kGreen : kLeaf, 2.5f);
    body(cv,
         polygon({{pot.x - 20, pot.y - 30},
                  {pot.x + 20, pot.y - 30},
                  {pot.x + 15, pot.y},
                  {pot.x - 15, pot.y}}),
         kCoral, 3);
    // A rail of kitchen tools between the plate rack and the tap.
    const float railY = r.at(0, 650).y;
    body(cv, rrect(r.at(196, 0).x, railY - 4, r.at(404, 0).x, railY + 4, 4), kSteel, 2.5f);
    for (float x : {196.0f, 404.0f})
        body(cv, circle({r.at(x, 0).x, railY}, 7), kSteelDeep, 2.5f);
    const float hook = 14;
    for (int i = 0; i < 4; ++i) {
        const float x = r.at(230 + 52 * static_cast<float>(i), 0).x;
        cv.fill(polyline(arcPoints({x, railY + 4}, 5, 5, -180, 90, 10), 2.5f), kInk);
        const float top = railY + hook;
        if (i == 0) { // a ladle
            body(cv, segment({x, top}, {x, top + 70}, 6), kSteel, 2.5f);
            body(cv,
                 intersect(circle({x, top + 76}, 16), rrect(x - 20, top + 74, x + 20, top + 96, 0)),
                 kSteel, 2.5f);
        } else if (i == 1) { // a spatula
            body(cv, segment({x, top}, {x, top + 50}, 6), kWoodDark, 2.5f);
            body(cv, rrect(x - 13, top + 50, x + 13, top + 90, 6), kOrange, 2.5f);
            for (float dx : {-5.0f, 5.0f})
                cv.fill(rrect(x + dx - 1.5f, top + 58, x + dx + 1.5f, top + 82, 1.5f),
                        withAlpha(kInk, 0.5f));
        } else if (i == 2) { // a whisk
            body(cv, segment({x, top}, {x, top + 34}, 7), kGreen, 2.5f);
            const Shape loops = unite(ring(ellipse({x, top + 64}, 15, 30), 2.5f),
                                      ring(ellipse({x, top + 64}, 7, 30), 2.5f));
            cv.fill(grow(loops, 1.5f), kInk);
            cv.fill(loops, kSteel);
        } else { // a wooden spoon
            body(cv, segment({x, top}, {x, top + 60}, 6), kWood, 2.5f);
            body(cv, ellipse({x, top + 72}, 12, 17), kWood, 2.5f);
        }
    }
    // The worktop: light wood strips, seen from above, with its front edge at the bottom.
    cv.fill(rrect(-2, back, W + 2, H + 2, 0), vgrad(back, hex(0xf6dcb2), H, hex(0xeec592)));
    for (float y = back + 70; y < H; y += 74) {
        cv.fill(rrect(-2, y - 1.2f, W + 2, y + 1.2f, 0), withAlpha(kWoodDark, 0.3f));
        for (int k = 0; k < 5; ++k) {
            const float x0 = std::fmod(97.0f * static_cast<float>(k) + y * 3.1f, W - 120);
            const float gy = y + 26 + 10 * scatter(k, static_cast<int>(y));
            cv.fill(segment({x0, gy}, {x0 + 90, gy}, 2), withAlpha(kWoodDark, 0.18f));
        }
    }
    cv.fill(rrect(-2, H - 16, W + 2, H + 2, 0), withAlpha(kWoodDark, 0.35f));
    // The upstand between wall and worktop.
    body(cv, rrect(-8, back - 16, W + 8, back, 0), kWhite, 3);
    // The sink: a steel basin in the worktop, the drain under the plate.
    const P sc = r.at(kSinkAt.x, kSinkAt.y);
    const Shape rim = rrect(sc.x - 154, sc.y - 132, sc.x + 154, sc.y + 128, 44);
    cv.fill(moved(rim, 0, 5), withAlpha(kInk, 0.18f), 5);
    outlined(cv, rim, vgrad(rim.box.y0, hex(0xf2f6f9), rim.box.y1, hex(0xd3dee7)));
    const Shape basin = rrect(sc.x - 134, sc.y - 112, sc.x + 134, sc.y + 110, 34);
    outlined(cv, basin, vgrad(basin.box.y0, hex(0x9aacbc), basin.box.y1, hex(0xd6e0e9)), 3);
    const Shape floor = rrect(sc.x - 116, sc.y - 84, sc.x + 116, sc.y + 98, 28);
    cv.fill(floor, radial({sc.x, sc.y + 10}, 150, hex(0xe3eaf0), hex(0xc4d1dc)), 3);
    cv.fill(circle(sc, 16), kInk);
    cv.fill(circle(sc, 13), hex(0x8d9fb0));
    for (int i = 0; i < 4; ++i)
        cv.fill(rotated(rrect(sc.x - 9, sc.y - 1.5f, sc.x + 9, sc.y + 1.5f, 1), sc, 45.0f * i),
                kInk);
    for (float x : {-110.0f, -88.0f})
        cv.fill(segment({sc.x + x, sc.y - 122}, {sc.x + x + 30, sc.y - 122}, 3),
                withAlpha(kWhite, 0.9f));
    // A bottle of washing-up liquid behind the sink on the right.
    const Shape bottle = box(742, 420, 794, 318, 14);
    shadow(cv, bottle, 4);
    body(cv, bottle, kGreen);
    body(cv, box(758, 440, 778, 420, 3), kWhite, 2.5f);
    body(cv, box(764, 454, 796, 444, 3), kWhite, 2.5f);
    body(cv, circle(r.at(768, 362), 13), kWhite, 2.5f);
    cv.fill(heartShape(r.at(768, 363), 7), kCoral);
    cv.fill(rrect(bottle.box.x0 + 8, bottle.box.y0 + 12, bottle.box.x0 + 14, bottle.box.y1 - 14, 3),
            withAlpha(kWhite, 0.45f));
    // The plate rack at the far left: two tiers of wire slots on a drip tray.
    const Color wire = hex(0xf7f9fb);
    for (float x : {40.0f, 160.0f})
        body(cv, box(x - 5, 500, x + 5, 196, 4), wire, 2.5f);
    for (float tier : {206.0f, 386.0f}) {
        for (float x = 52; x <= 148; x += 16)
            body(cv, box(x - 2, tier + 64, x + 2, tier, 2), wire, 2);
        body(cv, box(30, tier + 8, 170, tier - 4, 4), wire, 2.5f);
    }
    body(cv, box(30, 504, 170, 494, 4), wire, 2.5f);
    const Shape tray = box(22, 198, 178, 176, 8);
    shadow(cv, tray, 4);
    body(cv, tray, kBlue);
    cv.fill(rrect(tray.box.x0 + 10, tray.box.y0 + 6, tray.box.x1 - 10, tray.box.y0 + 10, 2),
            withAlpha(kWhite, 0.5f));
}

// tap handle|front: the wall tap the player turns, and the front of its spout drawn again over
// the running water so the stream comes out of it. The mouth is at (60, 98) shown, which is
// room (509, 466).
void tap(Canvas& cv, const Args& a) {
    const bool front = !a.empty() && a[0] == "front";
    const P mouth{60, 98};
    const Shape collar = rrect(mouth.x - 9, mouth.y - 14, mouth.x + 9, mouth.y - 1, 4);
    if (front) {
        body(cv, collar, kSteel, 3);
        cv.fill(
            rrect(collar.box.x0 + 3, collar.box.y0 + 3, collar.box.x0 + 6, collar.box.y1 - 3, 1.5f),
            withAlpha(kWhite, 0.9f));
        return;
    }
    const P rose{38, 42};
    std::vector<P> pipe{rose, {46, 42}};
    for (const P& p : arcPoints({46, 56}, 14, 14, -90, 0, 10))
        pipe.push_back(p);
    pipe.push_back({60, mouth.y - 10});
    const Shape spout = polyline(pipe, 14);
    cv.fill(moved(spout, 0, 4), withAlpha(kInk, 0.15f), 4);
    body(cv, spout, kSteel, 3);
    cv.fill(polyline({{46, 38}, {51, 39}, {55, 44}}, 3), withAlpha(kWhite, 0.9f));
    body(cv, circle(rose, 15), kSteel, 3);
    cv.fill(ring(circle(rose, 9), 2), withAlpha(kSteelDeep, 0.7f));
    body(cv, collar, kSteel, 3);
    // The cross handle on top, a blue cap in its middle.
    body(cv, rrect(rose.x - 5, 20, rose.x + 5, 32, 2), kSteel, 2.5f);
    const Shape bar = rrect(rose.x - 22, 13, rose.x + 22, 23, 5);
    body(cv, bar, kSteel, 3);
    for (float s : {-1.0f, 1.0f})
        body(cv, circle({rose.x + s * 22, 18}, 6.5f), kSteel, 3);
    body(cv, circle({rose.x, 17}, 9), kBlue, 3);
    cv.fill(circle({rose.x - 3, 14}, 3), withAlpha(kWhite, 0.7f));
}

void soapFoam(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2 + 12};
    struct Bubble {
        float x, y, r;
    };
    // A heap, drawn from the back (top) to the front (bottom) so the front bubbles overlap.
    const Bubble heap[] = {{-2, -70, 20}, {-58, -34, 14}, {58, -42, 14}, {-26, -40, 26},
                           {20, -40, 28}, {-80, 14, 14},  {84, 10, 12},  {-52, 0, 28},
                           {-8, -2, 34},  {40, 0, 30},    {74, 22, 20},  {-68, 36, 24},
                           {-28, 38, 30}, {16, 38, 32},   {56, 40, 26}};
    std::vector<Shape> all;
    for (const Bubble& b : heap)
        all.push_back(circle({c.x + b.x, c.y + b.y}, b.r));
    cv.fill(moved(unite(all), 0, 5), withAlpha(kInk, 0.15f), 5);
    for (const Bubble& b : heap) {
        const P p{c.x + b.x, c.y + b.y};
        cv.fill(circle(p, b.r + 2.5f), withAlpha(kInk, 0.6f));
        cv.fill(circle(p, b.r),
                radial({p.x - b.r * 0.3f, p.y - b.r * 0.35f}, b.r * 1.5f, kWhite, hex(0xcfe6f5)));
        cv.fill(polyline(arcPoints(p, b.r * 0.72f, b.r * 0.72f, 100, 150, 6), 2),
                withAlpha(kPink, 0.55f));
        cv.fill(ellipse({p.x - b.r * 0.36f, p.y - b.r * 0.4f}, b.r * 0.24f, b.r * 0.15f), kWhite);
    }
    // A few loose bubbles rising from the heap.
    const Bubble loose[] = {{-70, -80, 9}, {50, -84, 7}, {82, -60, 5}, {-90, -44, 6}};
    for (const Bubble& b : loose) {
        const P p{c.x + b.x, c.y + b.y};
        cv.fill(ring(circle(p, b.r), 2.5f), withAlpha(kInk, 0.55f));
        cv.fill(circle(p, b.r - 1), withAlpha(hex(0xeaf6ff), 0.6f));
        cv.fill(circle({p.x - b.r * 0.35f, p.y - b.r * 0.35f}, b.r * 0.28f), kWhite);
    }
}

// A yellow sponge with a green scouring pad on top and a little foam; it rests on its bottom edge.
void sponge(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    cv.fill(ellipse({W / 2, H - 8}, W / 2 - 8, 4), withAlpha(kInk, 0.2f), 4);
    const Shape foam = rrect(8, 36, W - 8, H - 7, 12);
    body(cv, foam, kYellow);
    for (int i = 0; i < 10; ++i) {
        const P p{14 + (W - 28) * scatter(i, 91), 46 + (H - 62) * scatter(i, 92)};
        cv.fill(ellipse(p, 3 + 2 * scatter(i, 93), 2 + 1.5f * scatter(i, 94)),
                withAlpha(hex(0xd9a62e), 0.8f));
    }
    const Shape pad = rrect(8, 20, W - 8, 42, 9);
    body(cv, pad, kGreen);
    for (float x = 16; x < W - 12; x += 9)
        cv.fill(intersect(segment({x, 24}, {x + 6, 38}, 1.5f), pad), withAlpha(kGreenDark, 0.6f));
    for (auto [x, y, s] :
         {std::tuple{W - 26, 16.0f, 9.0f}, {W - 40, 12.0f, 6.0f}, {W - 14, 10.0f, 5.0f}}) {
        cv.fill(circle({x, y}, s + 2), withAlpha(kInk, 0.6f));
        cv.fill(circle({x, y}, s), hex(0xf4fbff));
        cv.fill(circle({x - s * 0.35f, y - s * 0.35f}, s * 0.3f), kWhite);
    }
}

// A rinse sprayer held by its grip: the hose stub at the top, the shower head pointing down.
void rinseSprayer(Canvas& cv, const Args&) {
    const float x = cv.shownWidth() / 2;
    const Shape hose = rrect(x - 9, 6, x + 9, 46, 5);
    body(cv, hose, kGrey, 3);
    for (float y = 12; y < 44; y += 6)
        cv.fill(intersect(segment({x - 10, y}, {x + 10, y + 2}, 1.5f), hose),
                withAlpha(kInk, 0.45f));
    cv.fill(ellipse({x, 9}, 6, 2.2f), withAlpha(kInk, 0.6f));
    body(cv, rrect(x - 13, 44, x + 13, 54, 4), kSteel, 3);
    const Shape grip = rrect(x - 12, 54, x + 12, 110, 10);
    body(cv, grip, kBlue);
    cv.fill(rrect(x - 7, 60, x - 3, 104, 2), withAlpha(kWhite, 0.45f));
    body(cv, rrect(x + 2, 68, x + 9, 86, 3), kYellow, 2.5f);
    const Shape head =
        grow(polygon({{x - 12, 106}, {x + 12, 106}, {x + 30, 136}, {x - 30, 136}}), 4);
    body(cv, head, kSteel);
    body(cv, ellipse({x, 141}, 33, 8), kSteelDeep, 3);
    for (int i = -3; i <= 3; ++i)
        cv.fill(circle({x + 8.0f * static_cast<float>(i), 141 + (i % 2 ? 2.0f : -1.0f)}, 1.7f),
                kInk);
    cv.fill(polyline({{x - 16, 116}, {x - 25, 132}}, 3), withAlpha(kWhite, 0.9f));
}

// The Next button, the Done button's round green face with an arrow pointing right.
void nextButton(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kGreen);
    const float u = b.r / 40;
    const P c{b.c.x + 2 * u, b.c.y};
    icon(cv,
         grow(polygon({{c.x - 18 * u, c.y - 7 * u},
                       {c.x, c.y - 7 * u},
                       {c.x, c.y - 18 * u},
                       {c.x + 19 * u, c.y},
                       {c.x, c.y + 18 * u},
                       {c.x, c.y + 7 * u},
                       {c.x - 18 * u, c.y + 7 * u}}),
              2 * u),
         4);
}

// The Close button, the same round face in red with a white cross.
void closeButton(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kRed);
    const float u = b.r / 40, k = 14 * u;
    icon(cv,
         unite(segment({b.c.x - k, b.c.y - k}, {b.c.x + k, b.c.y + k}, 10 * u),
               segment({b.c.x + k, b.c.y - k}, {b.c.x - k, b.c.y + k}, 10 * u)),
         std::max(2.5f, 4 * u));
}

// --- Drying: the kitchen table ----------------------------------------------------------------

// A table top of planks seen from above, running across (or down) the picture.
void planks(Canvas& cv, Color wood, bool down) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    cv.fill(rrect(-2, -2, W + 2, H + 2, 0), wood);
    const float width = 96, length = down ? H : W;
    for (int i = 0; static_cast<float>(i) * width < (down ? W : H) + width; ++i) {
        const float a = static_cast<float>(i) * width;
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

// A round woven mat.
void wovenMat(Canvas& cv, P c, float r, Color straw) {
    cv.fill(moved(circle(c, r), 0, 5), withAlpha(kInk, 0.18f), 5);
    body(cv, circle(c, r), straw, 3);
    for (float k = r - 14; k > 10; k -= 14)
        cv.fill(ring(circle(c, k), 2.5f), withAlpha(kWoodDark, 0.35f));
    for (int i = 0; i < 24; ++i)
        cv.fill(intersect(segment(polar(c, 12, 15.0f * i), polar(c, r - 6, 15.0f * i), 1.5f),
                          circle(c, r - 4)),
                withAlpha(kWoodDark, 0.18f));
}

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

// --- Decorating: the plate and what goes on it ------------------------------------------------

void decoratingBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    planks(cv, hex(0xf0cd9a), true);
    wovenMat(cv, r.at(kDecorAt.x, kDecorAt.y), 190, hex(0xf6e0a6));
}

void decorPlate(Canvas& cv, const Args&) {
    plateAt(cv, frameMiddle(cv), plateRadius(cv));
}

// The border round the rim, for a plate of radius `r` at `c`.
void borderOn(Canvas& cv, int k, P c, float r) {
    const float u = r / 160, line = std::max(1.2f, 2.5f * u);
    const float ri = 118 * u, ro = 150 * u, rm = (ri + ro) / 2;
    const Shape band = subtract(circle(c, ro), circle(c, ri));
    auto edged = [&](const Shape& s, const Paint& p) { outlined(cv, s, p, line); };
    switch (k) {
    case 1: // a blue band with white dots
        edged(band, solid(kBlue));
        for (int i = 0; i < 28; ++i)
            cv.fill(circle(polar(c, rm, 360.0f * i / 28), 5.5f * u), kWhite);
        break;
    case 2: { // a pink scalloped edge, a dot in each scallop
        std::vector<Shape> s{subtract(circle(c, ro - 8 * u), circle(c, ri + 4 * u))};
        for (int i = 0; i < 30; ++i)
            s.push_back(circle(polar(c, ro - 8 * u, 12.0f * i), 9 * u));
        edged(subtract(unite(s), circle(c, ri + 4 * u)), solid(kPink));
        for (int i = 0; i < 30; ++i)
            cv.fill(circle(polar(c, ro - 6 * u, 12.0f * i), 3 * u), kWhite);
        break;
    }
    case 3: { // two gold lines with little teal diamonds between
        const Color gold = hex(0xe9b949);
        for (float rr : {ri + 2 * u, ro - 2 * u})
            edged(ring(circle(c, rr), 4 * u), solid(gold));
        for (int i = 0; i < 24; ++i) {
            const float ang = 15.0f * i;
            const P p = polar(c, rm, ang);
            edged(rotated(polygon({{p.x - 8 * u, p.y},
                                   {p.x, p.y - 6 * u},
                                   {p.x + 8 * u, p.y},
                                   {p.x, p.y + 6 * u}}),
                          p, ang + 90),
                  solid(i % 2 ? hex(0x5ccfc0) : gold));
        }
        break;
    }
    case 4: { // a green vine with leaves and red berries
        std::vector<P> vine;
        for (int i = 0; i <= 240; ++i) {
            const float ang = 1.5f * static_cast<float>(i);
            vine.push_back(polar(c, rm + 8 * u * std::sin(ang * 12 * kPi / 180), ang));
        }
        cv.fill(polyline(vine, 4.5f * u + 2 * line), kInk);
        cv.fill(polyline(vine, 4.5f * u), kGreenDark);
        for (int i = 0; i < 24; ++i) {
            const float ang = 15.0f * i + 3.75f;
            const bool out = i % 2 == 0;
            const P base = polar(c, rm + (out ? 7.0f : -7.0f) * u, ang);
            leaf(cv, base, 13 * u, ang + (out ? 40.0f : 220.0f), out ? kGreen : kLeaf, line);
        }
        for (int i = 0; i < 12; ++i)
            body(cv, circle(polar(c, rm, 30.0f * i + 11), 4 * u), kRed, line);
        break;
    }
    case 5: { // a red and white checked band
        const Paint check = [=](P p) {
            const float ang = std::atan2(p.y - c.y, p.x - c.x) * 180 / kPi + 360;
            const float d = std::hypot(p.x - c.x, p.y - c.y);
            const int seg = static_cast<int>(ang / 10), row = d < rm ? 0 : 1;
            return (seg + row) % 2 ? kRed : kWhite;
        };
        edged(band, check);
        cv.fill(ring(circle(c, rm), std::max(1.0f, 1.2f * u)), withAlpha(kInk, 0.35f));
        break;
    }
    case 6: { // rainbow rings
        const Color rings[] = {kRed, kOrange, kYellow, kGreen, kBlue};
        cv.fill(grow(band, line), kInk);
        for (int i = 0; i < 5; ++i) {
            const float r0 = ri + (ro - ri) * static_cast<float>(i) / 5;
            cv.fill(subtract(circle(c, r0 + (ro - ri) / 5), circle(c, r0)), rings[i]);
        }
        break;
    }
    case 7: { // a purple zigzag with yellow dots in its points
        std::vector<P> zig;
        for (int i = 0; i <= 48; ++i)
            zig.push_back(polar(c, i % 2 ? ro - 6 * u : ri + 6 * u, 7.5f * i));
        cv.fill(polyline(zig, 6 * u + 2 * line), kInk);
        cv.fill(polyline(zig, 6 * u), kPurple);
        for (int i = 0; i < 48; ++i)
            body(cv, circle(polar(c, i % 2 ? ri + 8 * u : ro - 8 * u, 7.5f * i), 3.2f * u), kYellow,
                 std::max(1.0f, line * 0.7f));
        break;
    }
    default: { // a ring of orange hearts on a dotted line
        for (int i = 0; i < 48; ++i)
            if (i % 3) cv.fill(circle(polar(c, rm, 7.5f * i), 1.8f * u), withAlpha(kOrange, 0.9f));
        for (int i = 0; i < 16; ++i) {
            const float ang = 22.5f * i;
            const P p = polar(c, rm, ang);
            body(cv, rotated(heartShape(p, 11 * u), p, ang + 90), i % 2 ? kOrange : kCoral, line);
        }
        break;
    }
    }
}

// A tulip's head: a cup with three points.
void tulip(Canvas& cv, P head, float s, float turn, Color col, float line) {
    const Shape cup = unite(ellipse({head.x, head.y + s * 0.25f}, s * 0.62f, s * 0.6f),
                            polygon({{head.x - s * 0.62f, head.y + s * 0.2f},
                                     {head.x - s * 0.55f, head.y - s * 0.8f},
                                     {head.x - s * 0.2f, head.y - s * 0.3f},
                                     {head.x, head.y - s * 0.9f},
                                     {head.x + s * 0.2f, head.y - s * 0.3f},
                                     {head.x + s * 0.55f, head.y - s * 0.8f},
                                     {head.x + s * 0.62f, head.y + s * 0.2f}}));
    body(cv, rotated(cup, head, turn), col, line);
    cv.fill(rotated(segment({head.x, head.y - s * 0.2f}, {head.x, head.y + s * 0.6f}, s * 0.12f),
                    head, turn),
            withAlpha(kWhite, 0.45f));
}

// A stem with its ink edge.
void stem(Canvas& cv, const std::vector<P>& pts, float w, float line, Color c = kGreenDark) {
    cv.fill(polyline(pts, w + 2 * line), kInk);
    cv.fill(polyline(pts, w), c);
}

// The flowers decorating the plate, round the sticker's place in the middle.
void flowersOn(Canvas& cv, int k, P c, float r) {
    const float u = r / 160, line = std::max(1.2f, 2.5f * u);
    switch (k) {
    case 1: // a ring of daisies
        for (int i = 0; i < 8; ++i) {
            const float ang = 45.0f * i - 90;
            for (float s : {-1.0f, 1.0f})
                leaf(cv, polar(c, 92 * u, ang + 22.5f), 16 * u, ang + 22.5f + s * 70, kGreen, line);
            bloom(cv, polar(c, 92 * u, ang), 22 * u, 10, kWhite, kYellow, line, ang);
        }
        break;
    case 2: // pink roses at the four corners
        for (int i = 0; i < 4; ++i) {
            const float ang = 45 + 90.0f * i;
            const P p = polar(c, 94 * u, ang);
            for (float s : {-1.0f, 1.0f})
                leaf(cv, polar(p, 14 * u, ang + s * 90), 24 * u, ang + s * 80, kGreen, line);
            body(cv, circle(p, 22 * u), hex(0xf27ca0), line);
            for (int j = 0; j < 3; ++j) {
                const float rr = (16 - 5 * static_cast<float>(j)) * u;
                cv.fill(polyline(arcPoints({p.x + j * u, p.y}, rr, rr, 40 + 90.0f * j,
                                           300 + 90.0f * j, 14),
                                 2.2f * u),
                        withAlpha(hex(0xb8406a), 0.8f));
            }
            cv.fill(circle({p.x - 8 * u, p.y - 9 * u}, 4 * u), withAlpha(kWhite, 0.5f));
        }
        break;
    case 3: { // a bunch of tulips at the bottom, tied with a bow
        const P tie{c.x, c.y + 128 * u};
        const P heads[] = {
            {c.x - 46 * u, c.y + 74 * u}, {c.x, c.y + 70 * u}, {c.x + 46 * u, c.y + 74 * u}};
        const Color cols[] = {kRed, kYellow, kPink};
        for (int i = 0; i < 3; ++i) {
            const float s = static_cast<float>(i - 1);
            stem(cv, {heads[i], tie}, 4 * u, line);
            leaf(cv, {tie.x + s * 6 * u, tie.y - 18 * u}, 30 * u,
                 -90 + s * 50 + (i == 1 ? 30.0f : 0.0f), kGreen, line);
        }
        for (int i = 0; i < 3; ++i)
            tulip(cv, heads[i], 20 * u, static_cast<float>(i - 1) * 18, cols[i], line);
        for (float s : {-1.0f, 1.0f})
            body(cv, rotated(ellipse({tie.x + s * 10 * u, tie.y}, 10 * u, 6 * u), tie, s * 20),
                 kBlue, line);
        body(cv, circle(tie, 4.5f * u), kBlue, line);
        break;
    }
    case 4: { // a garland of leaves and blue flowers along the top
        stem(cv, arcPoints(c, 100 * u, 100 * u, 195, 345, 40), 3 * u, line);
        for (int i = 0; i < 14; ++i) {
            const float ang = 199 + 10.7f * i;
            leaf(cv, polar(c, 100 * u, ang), 20 * u, ang + (i % 2 ? 60.0f : -120.0f),
                 i % 2 ? kGreen : kLeaf, line);
        }
        for (int i = 0; i < 7; ++i)
            bloom(cv, polar(c, 100 * u, 205 + 22.5f * i), 14 * u, 5, kBlue, kYellow, line, 0,
                  0.36f);
        break;
    }
    case 5: // three sunflowers
        for (float ang : {210.0f, 330.0f, 90.0f}) {
            const P p = polar(c, 92 * u, ang);
            for (float s : {-1.0f, 1.0f})
                leaf(cv, polar(p, 20 * u, ang + s * 60), 22 * u, ang + s * 60, kGreen, line);
            bloom(cv, p, 30 * u, 12, kYellow, hex(0x8a5a3c), line, ang, 0.22f);
            for (int i = 0; i < 5; ++i)
                cv.fill(circle(polar(p, 5 * u, 72.0f * i), 1.6f * u), withAlpha(kInk, 0.7f));
        }
        break;
    case 6: { // a blossom branch up the left side
        stem(cv,
             smooth({polar(c, 126 * u, 120), polar(c, 96 * u, 160), polar(c, 92 * u, 200),
                     polar(c, 104 * u, 245)},
                    10),
             7 * u, line, kWoodDark);
        for (auto [a0, a1] : {std::pair{150.0f, 135.0f}, {215.0f, 232.0f}})
            stem(cv, {polar(c, 93 * u, a0), polar(c, 72 * u, a1)}, 4 * u, line, kWoodDark);
        const P blossoms[] = {polar(c, 120 * u, 128), polar(c, 98 * u, 172),
                              polar(c, 72 * u, 135),  polar(c, 94 * u, 205),
                              polar(c, 72 * u, 232),  polar(c, 106 * u, 242)};
        for (int i = 0; i < 6; ++i)
            bloom(cv, blossoms[i], 17 * u, 5, hex(0xfbc3d8), kPink, line, 20.0f * i, 0.36f);
        for (float ang : {185.0f, 255.0f, 112.0f})
            body(cv, circle(polar(c, 100 * u, ang), 5 * u), kPink, line);
        break;
    }
    case 7: { // a bunch of lavender at the bottom right, tied with a ribbon
        const P tie = polar(c, 112 * u, 48);
        for (int i = 0; i < 5; ++i) {
            const float ang = 225 + 15.0f * static_cast<float>(i);
            const P tip = polar(tie, 56 * u, ang + 25);
            stem(cv, {tie, tip}, 3 * u, line);
            for (int j = 0; j < 6; ++j) {
                const float t = 0.45f + 0.1f * static_cast<float>(j);
                const P p{tie.x + (tip.x - tie.x) * t, tie.y + (tip.y - tie.y) * t};
                for (float s : {-1.0f, 1.0f})
                    body(cv,
                         rotated(ellipse({p.x + s * 3.5f * u, p.y}, 4.5f * u, 3 * u), p,
                                 ang + 25 + s * 30),
                         j % 2 ? kPurple : hex(0x9d74d6), std::max(1.0f, line * 0.7f));
            }
        }
        for (float s : {-1.0f, 1.0f})
            body(cv, rotated(ellipse({tie.x + s * 10 * u, tie.y}, 10 * u, 6 * u), tie, s * 20 + 48),
                 kPink, line);
        body(cv, circle(tie, 4.5f * u), kPink, line);
        break;
    }
    default: // red poppies left and right, buds between
        for (float ang : {180.0f, 0.0f}) {
            const P p = polar(c, 96 * u, ang);
            for (float s : {-1.0f, 1.0f}) {
                stem(cv, {polar(p, 22 * u, ang + s * 70), polar(c, 108 * u, ang + s * 34)}, 3 * u,
                     line);
                body(cv, circle(polar(c, 110 * u, ang + s * 36), 6 * u), kRed, line);
                leaf(cv, polar(p, 20 * u, ang + s * 100), 22 * u, ang + s * 120, kGreen, line);
            }
            for (int i = 0; i < 4; ++i)
                body(cv, circle(polar(p, 12 * u, 45 + 90.0f * i), 15 * u), hex(0xf25a4a), line);
            body(cv, circle(p, 8 * u), kInk, line);
            for (int i = 0; i < 6; ++i)
                cv.fill(circle(polar(p, 11 * u, 60.0f * i), 1.8f * u), kInk);
        }
        break;
    }
}

// A sticker: its motif on a white die-cut edge with a soft shadow.
void stickerEdge(Canvas& cv, const Shape& motif, float u, float line) {
    const Shape cut = grow(motif, 7 * u);
    cv.fill(moved(cut, 0, 4 * u), withAlpha(kInk, 0.2f), 4);
    outlined(cv, cut, solid(kWhite), line);
}

void smile(Canvas& cv, P c, float u) {
    for (float s : {-1.0f, 1.0f})
        cv.fill(ellipse({c.x + s * 9 * u, c.y - 3 * u}, 3 * u, 4 * u), kInk);
    cv.fill(polyline(arcPoints({c.x, c.y + 2 * u}, 8 * u, 6 * u, 20, 160, 10), 2.5f * u), kInk);
    for (float s : {-1.0f, 1.0f})
        cv.fill(ellipse({c.x + s * 16 * u, c.y + 5 * u}, 4 * u, 2.5f * u), withAlpha(kCoral, 0.7f));
}

// The sticker in the plate's middle, about 110 shown across at u = 1 (a plate of radius 160).
void stickerAt(Canvas& cv, int k, P c, float u) {
    const float line = std::max(1.2f, 2.5f * u);
    auto q = [&](float x, float y) { return P{c.x + x * u, c.y + y * u}; };
    switch (k) {
    case 1: { // a smiling star
        const Shape s = grow(starShape(c, 52 * u, 0.5f), 4 * u);
        stickerEdge(cv, s, u, line);
        body(cv, s, kYellow, line);
        smile(cv, q(0, 4), u);
        break;
    }
    case 2: { // a heart
        const Shape h = heartShape(q(0, -2), 52 * u);
        stickerEdge(cv, h, u, line);
        body(cv, h, kRed, line);
        cv.fill(ellipse(q(-26, -24), 9 * u, 6 * u), withAlpha(kWhite, 0.6f));
        break;
    }
    case 3: { // a fish
        const Shape fish = unite(ellipse(q(-8, 0), 40 * u, 27 * u),
                                 polygon({q(22, 0), q(52, -24), q(46, 0), q(52, 24)}));
        stickerEdge(cv, grow(fish, 2 * u), u, line);
        body(cv, fish, kOrange, line);
        for (float x : {-20.0f, -6.0f})
            cv.fill(
                intersect(polyline(arcPoints(q(x, 0), 16 * u, 26 * u, -60, 60, 10), 4 * u), fish),
                withAlpha(kWhite, 0.7f));
        body(cv, polygon({q(-10, -24), q(8, -36), q(10, -22)}), kOrange, line);
        body(cv, circle(q(-30, -6), 6 * u), kWhite, line);
        cv.fill(circle(q(-31, -6), 3 * u), kInk);
        cv.fill(polyline(arcPoints(q(-42, 6), 5 * u, 4 * u, -60, 60, 6), 2 * u), kInk);
        break;
    }
    case 4: { // a smiling sun
        stickerEdge(cv, grow(sunShape(c, 33 * u), 4 * u), u, line);
        sun(cv, c, 33 * u);
        smile(cv, c, u);
        break;
    }
    case 5: { // a butterfly
        stickerEdge(
            cv,
            unite({ellipse(q(-24, -14), 24 * u, 22 * u), ellipse(q(24, -14), 24 * u, 22 * u),
                   circle(q(-18, 20), 16 * u), circle(q(18, 20), 16 * u)}),
            u, line);
        for (float s : {-1.0f, 1.0f}) {
            body(cv, ellipse(q(s * 24, -14), 24 * u, 22 * u), kPurple, line);
            body(cv, circle(q(s * 18, 20), 16 * u), kPink, line);
            body(cv, circle(q(s * 26, -16), 8 * u), kYellow, line);
            cv.fill(circle(q(s * 18, 22), 5 * u), withAlpha(kWhite, 0.8f));
            cv.fill(polyline({q(s * 2, -30), q(s * 10, -44)}, 2.5f * u), kInk);
            cv.fill(circle(q(s * 10, -44), 3 * u), kInk);
        }
        body(cv, ellipse(c, 6 * u, 30 * u), kInk, line);
        break;
    }
    case 6: { // a cat's face
        const Shape head =
            unite({ellipse(q(0, 4), 42 * u, 36 * u), polygon({q(-40, -6), q(-34, -48), q(-8, -28)}),
                   polygon({q(40, -6), q(34, -48), q(8, -28)})});
        stickerEdge(cv, head, u, line);
        body(cv, head, hex(0xffb86b), line);
        for (float s : {-1.0f, 1.0f}) {
            cv.fill(polygon({q(s * 32, -14), q(s * 32, -38), q(s * 16, -26)}), kPink);
            cv.fill(ellipse(q(s * 15, -2), 5 * u, 7 * u), kInk);
            cv.fill(circle(q(s * 13.5f, -5), 1.8f * u), kWhite);
            for (float dy : {-3.0f, 4.0f})
                cv.fill(segment(q(s * 20, 12 + dy), q(s * 40, 10 + dy * 2), 1.8f * u), kInk);
        }
        cv.fill(polygon({q(-5, 8), q(5, 8), q(0, 13)}), kCoral);
        for (float s : {-1.0f, 1.0f})
            cv.fill(polyline(arcPoints(q(s * 4, 14), 4 * u, 3.5f * u, 0, 180, 8), 2 * u), kInk);
        for (float dx : {-6.0f, 0.0f, 6.0f})
            cv.fill(segment(q(dx, -30), q(dx, -20), 3 * u), withAlpha(hex(0xd9823a), 0.9f));
        break;
    }
    case 7: { // a rainbow between two clouds
        const Color bands[] = {kRed, kOrange, kYellow, kGreen, kBlue};
        const P base = q(0, 16);
        const Shape bow = intersect(subtract(circle(base, 50 * u), circle(base, 20 * u)),
                                    rrect(c.x - 60 * u, c.y - 60 * u, c.x + 60 * u, base.y, 0));
        const Shape clouds = unite({circle(q(-38, 18), 14 * u), circle(q(-52, 24), 10 * u),
                                    circle(q(-24, 24), 10 * u), circle(q(38, 18), 14 * u),
                                    circle(q(52, 24), 10 * u), circle(q(24, 24), 10 * u)});
        stickerEdge(cv, unite(bow, clouds), u, line);
        cv.fill(grow(bow, line), kInk);
        for (int i = 0; i < 5; ++i) {
            const float r1 = 50 * u - 6 * u * static_cast<float>(i);
            cv.fill(intersect(subtract(circle(base, r1), circle(base, r1 - 6 * u)), bow), bands[i]);
        }
        body(cv, clouds, kWhite, line);
        break;
    }
    default: { // a strawberry
        const Shape berry =
            grow(unite(circle(q(0, -2), 34 * u), polygon({q(-33, 4), q(33, 4), q(0, 50)})), 2 * u);
        const Shape top = starShape(q(0, -34), 22 * u, 0.4f, 5, -90);
        stickerEdge(cv, unite(berry, grow(top, 2 * u)), u, line);
        body(cv, berry, kRed, line);
        for (int i = 0; i < 11; ++i) {
            const P p = q(-24 + 48 * scatter(i, 141), -18 + 44 * scatter(i, 142));
            if (std::abs(p.x - c.x) < (34 - (p.y - c.y) / u * 0.6f) * u)
                cv.fill(ellipse(p, 2 * u, 3 * u), kYellow);
        }
        body(cv, top, kGreen, line);
        cv.fill(ellipse(q(-14, -12), 6 * u, 8 * u), withAlpha(kWhite, 0.45f));
        break;
    }
    }
}

// The table cloths: each pattern painted over `area`, the pattern's scale `s` (1 on the table).
void clothIn(Canvas& cv, int k, const Shape& area, float s) {
    switch (k) {
    case 1: { // red gingham
        const float cell = 36 * s;
        cv.fill(area, [=](P p) {
            const bool a = std::fmod(p.x + 1000 * cell, 2 * cell) < cell;
            const bool b = std::fmod(p.y + 1000 * cell, 2 * cell) < cell;
            return a && b ? hex(0xe06060) : a || b ? hex(0xf4aaa4) : hex(0xfff8f4);
        });
        break;
    }
    case 2: { // blue with white dots
        const float gap = 54 * s, dot = 10 * s;
        cv.fill(area, [=](P p) {
            const float row = std::floor(p.y / gap);
            const float off = std::fmod(row, 2.0f) == 0 ? 0 : gap / 2;
            const float dx = std::fmod(p.x + off + 1000 * gap, gap) - gap / 2;
            const float dy = std::fmod(p.y + 1000 * gap, gap) - gap / 2;
            const float cov = std::clamp(dot + 0.5f - std::hypot(dx, dy), 0.0f, 1.0f);
            return mix(hex(0x7cc3ee), hex(0xfafdff), cov);
        });
        break;
    }
    case 3: { // yellow with little white flowers
        cv.fill(area, hex(0xffe08a));
        const float gap = 72 * s;
        const Box b = area.box;
        int n = 0;
        for (float y = b.y0 + gap / 2; y < b.y1 + gap; y += gap, ++n)
            for (float x = b.x0 + (n % 2 ? gap / 2 : 0); x < b.x1 + gap; x += gap) {
                const P c{x, y};
                for (int i = 0; i < 5; ++i)
                    cv.fill(intersect(circle(polar(c, 7 * s, 72.0f * i - 90), 5.5f * s), area),
                            kWhite);
                cv.fill(intersect(circle(c, 3.5f * s), area), kOrange);
                cv.fill(intersect(leafShape(polar(c, 10 * s, 60), 10 * s, 60), area),
                        withAlpha(kGreen, 0.8f));
            }
        break;
    }
    case 4: { // green stripes
        const float gap = 90 * s;
        cv.fill(area, [=](P p) {
            const float x = std::fmod(p.x + 1000 * gap, gap);
            if (x < 34 * s) return hex(0x86cf7a);
            if (std::abs(x - 50 * s) < 3 * s || std::abs(x - 74 * s) < 3 * s) return hex(0xfaf6e0);
            return hex(0xe2f3cf);
        });
        break;
    }
    default: { // pink with little hearts
        cv.fill(area, hex(0xfbd3e2));
        const float gap = 64 * s;
        const Box b = area.box;
        int n = 0;
        for (float y = b.y0 + gap / 2; y < b.y1 + gap; y += gap, ++n)
            for (float x = b.x0 + (n % 2 ? gap / 2 : 0); x < b.x1 + gap; x += gap)
                cv.fill(intersect(heartShape({x, y}, 9 * s), area), n % 2 ? kWhite : hex(0xf27ca0));
        break;
    }
    }
}

// table_cloth K: a cloth laid over the table, its hem showing a little inside the edges and
// clear of the panel's strip on the left.
void tableCloth(Canvas& cv, const Args& a) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape cloth = rrect(r.at(kClothLeft, 0).x, 16, W - 16, H - 18, 12);
    cv.fill(moved(cloth, 2, 5), withAlpha(kInk, 0.22f), 6);
    cv.fill(grow(cloth, 2.5f), kInk);
    clothIn(cv, number(a, 0), cloth, 1);
    // A stitched hem all round.
    const Shape hem = grow(cloth, -12);
    cv.fill(subtract(cloth, hem), withAlpha(kInk, 0.1f));
    const float x0 = hem.box.x0 + 6, y0 = hem.box.y0 + 6, x1 = hem.box.x1 - 6, y1 = hem.box.y1 - 6;
    for (float x = x0 + 8; x < x1 - 8; x += 18)
        for (float y : {y0, y1})
            cv.fill(rrect(x, y - 1.5f, x + 10, y + 1.5f, 1.5f), withAlpha(kWhite, 0.85f));
    for (float y = y0 + 8; y < y1 - 8; y += 18)
        for (float x : {x0, x1})
            cv.fill(rrect(x - 1.5f, y, x + 1.5f, y + 10, 1.5f), withAlpha(kWhite, 0.85f));
}

void plateBorder(Canvas& cv, const Args& a) {
    const Placed r = place(cv, {512, 384});
    borderOn(cv, number(a, 0), r.at(kDecorAt.x, kDecorAt.y), 160);
}

void plateFlowers(Canvas& cv, const Args& a) {
    const Placed r = place(cv, {512, 384});
    flowersOn(cv, number(a, 0), r.at(kDecorAt.x, kDecorAt.y), 160);
}

void plateSticker(Canvas& cv, const Args& a) {
    const Placed r = place(cv, {512, 384});
    stickerAt(cv, number(a, 0), r.at(kDecorAt.x, kDecorAt.y), 1);
}

// --- The panel ------------------------------------------------------------------------------

// The panel stands at (-45, 414), 620 high; the Done button comes under it at (-30, 100), its
// face and outline reaching up to y 163. So the frame, outline and all, ends at y 164, short of
// the picture's foot, with the next-page button's face (down to y 174) inside it.
constexpr float kPanelAt = 414, kPanelBottom = 164 + kLine;

void decorPanel(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float bottom = kPanelAt + H / 2 - kPanelBottom;
    const Shape board = rrect(8, 8, W - 8, bottom, 30);
    panelBoard(cv, board, rrect(20, 22, W - 20, bottom - 7, 20), creamFace(board));
}

// decor_category 1..4: flowers, borders, cloths, stickers, each shown by what it holds.
void decorCategory(Canvas& cv, const Args& a) {
    const int k = std::clamp(number(a, 0), 1, 4);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Color colours[] = {kPink, kBlue, kGreen, kYellow};
    const Shape s = rrect(6, 5, W - 6, H - 12, 18);
    shadow(cv, s, 4);
    body(cv, s, colours[k - 1]);
    const Shape face = grow(s, -7);
    cv.fill(face, vgrad(face.box.y0, kWhite, face.box.y1, kCream));
    cv.fill(ring(face, 2), withAlpha(kInk, 0.3f));
    const P c{W / 2, (s.box.y0 + s.box.y1) / 2};
    if (k == 1) {
        for (auto [dx, dy, rr, petal] : {std::tuple{-20.0f, 6.0f, 12.0f, kPurple},
                                         {20.0f, 8.0f, 11.0f, kYellow},
                                         {0.0f, -4.0f, 16.0f, kPink}}) {
            const P h{c.x + dx, c.y + dy};
            stem(cv, {h, {h.x, face.box.y1 - 3}}, 2.5f, 1.2f);
            bloom(cv, h, rr, 6, petal, kOrange, 2, -90, 0.32f);
        }
    } else if (k == 2) {
        plateAt(cv, c, 30);
        borderOn(cv, 1, c, 30);
    } else if (k == 3) {
        const Shape swatch = rotated(rrect(c.x - 26, c.y - 20, c.x + 26, c.y + 20, 4), c, -8);
        cv.fill(moved(swatch, 0, 3), withAlpha(kInk, 0.2f), 3);
        cv.fill(grow(swatch, 2.5f), kInk);
        clothIn(cv, 1, swatch, 0.3f);
    } else {
        stickerAt(cv, 1, c, 0.46f);
    }
}

// decor_item flower|border|cloth|sticker K: a choice as a little card: the plate with those
// flowers or that border, a piece of that cloth, or that sticker.
void decorItem(Canvas& cv, const Args& a) {
    const std::string kind = a.empty() ? "flower" : a[0];
    const int k = number(a, 1);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape card = rrect(4, 4, W - 4, H - 8, 14);
    shadow(cv, card, 3, 0.2f);
    outlined(cv, card, vgrad(4, kWhite, H, kCream), 3);
    const P c{W / 2, (card.box.y0 + card.box.y1) / 2};
    const float r = std::min(card.box.x1 - card.box.x0, card.box.y1 - card.box.y0) / 2 - 3;
    if (kind == "flower") {
        plateAt(cv, c, r);
        flowersOn(cv, k, c, r);
    } else if (kind == "border") {
        plateAt(cv, c, r);
        borderOn(cv, k, c, r);
    } else if (kind == "cloth") {
        const Shape swatch = grow(card, -6);
        cv.fill(grow(swatch, 2), withAlpha(kInk, 0.6f));
        clothIn(cv, k, swatch, 0.45f);
        cv.fill(ring(grow(swatch, -6), 2), withAlpha(kInk, 0.15f));
    } else {
        stickerAt(cv, k, c, r / 64);
    }
}

// page_arrow up|down: the panel's buttons to the previous and the next page of choices, drawn
// high in their pictures: the next-page one stands at (-56, 191), and its face keeps above
// y 177, inside the panel's frame, which ends above the Done button.
void pageArrow(Canvas& cv, const Args& a) {
    const bool up = !a.empty() && a[0] == "up";
    const float W = cv.shownWidth();
    const Shape s = rrect(7, 5.5f, W - 7, 47.5f, 21);
    shadow(cv, s, 5);
    body(cv, s, kOrange);
    gloss(cv, s);
    const P c{(s.box.x0 + s.box.x1) / 2, (s.box.y0 + s.box.y1) / 2};
    const float u = (s.box.y1 - s.box.y0) / 54;
    Shape arrow = grow(polygon({{c.x - 7 * u, c.y - 15 * u},
                                {c.x + 7 * u, c.y - 15 * u},
                                {c.x + 7 * u, c.y},
                                {c.x + 17 * u, c.y},
                                {c.x, c.y + 16 * u},
                                {c.x - 17 * u, c.y},
                                {c.x - 7 * u, c.y}}),
                       2 * u);
    if (up) arrow = rotated(arrow, c, 180);
    icon(cv, arrow);
}

const Recipes kRecipes{
    {"sink_background", sinkBackground},
    {"tap", tap},
    {"washing_plate", washingPlate},
    {"soap_foam", soapFoam},
    {"sponge", sponge},
    {"rinse_sprayer", rinseSprayer},
    {"next_button", nextButton},
    {"close_button", closeButton},
    {"drying_background", dryingBackground},
    {"wet_plate", wetPlate},
    {"tea_towel", teaTowel},
    {"decorating_background", decoratingBackground},
    {"decor_plate", decorPlate},
    {"decor_panel", decorPanel},
    {"decor_category", decorCategory},
    {"decor_item", decorItem},
    {"page_arrow", pageArrow},
    {"table_cloth", tableCloth},
    {"plate_border", plateBorder},
    {"plate_flowers", plateFlowers},
    {"plate_sticker", plateSticker},
};

} // namespace
} // namespace art
