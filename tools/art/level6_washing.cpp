// Level 6, the wash basin's first scene: plates washed at the kitchen sink, with the tap, the
// dirty plates, foam, the sponge and the rinse sprayer, and the Next button that ends it (and
// the drying scene after it).
#include "tools/art/level6.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace art {
namespace {

using namespace basin;

// Room points (y up), the same the level puts its sprites at.
constexpr P kSinkAt{507, 228};
constexpr float kWorktopBack = 400; // where the worktop meets the wall

const Color kSteel = hex(0xdfe7ee);
const Color kSteelDeep = hex(0xa3b4c3);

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
    windowFrame(cv, glass, false);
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
    icon(cv, arrowIcon(roundButton(cv, kGreen)), 4);
}

const Recipes kRecipes{
    {"sink_background", sinkBackground},
    {"tap", tap},
    {"washing_plate", washingPlate},
    {"soap_foam", soapFoam},
    {"sponge", sponge},
    {"rinse_sprayer", rinseSprayer},
    {"next_button", nextButton},
};

} // namespace
} // namespace art
