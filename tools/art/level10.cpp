// Level 10: the swimming pool, its fallen pool chair, and the stains and litter on its deck
// and in its water.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

// Room points (y up). The pool lies at the back of the deck, where most of the stains are:
// those are the murk floating on its water, so scrubbing them clears the pool. A piece of
// litter floats in it; the rest, the puddles and two muddy footprints are on the deck.
constexpr float kPoolX0 = 160, kPoolX1 = 640, kPoolY0 = 340, kPoolY1 = 596;
// Where the level puts the stains, in their order.
constexpr P kStainPoints[] = {{213, 477}, {435, 537}, {533, 464}, {272, 578}, {899, 472},
                              {198, 374}, {326, 406}, {789, 314}, {581, 570}};
constexpr float kCoping = 14;
constexpr float kDeckBack = 640; // where the deck meets the fence

const Color kTile = hex(0xf4e7d0);
const Color kTileLine = hex(0xd8c3a0);

// --- The pool area --------------------------------------------------------------------------

void poolBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float back = r.at(0, kDeckBack).y;
    // Sky, the sun and clouds over the trees.
    cv.fill(rrect(-2, -2, W + 2, back + 2, 0), vgrad(0, kSkyTop, back, kSky));
    sun(cv, r.at(120, 708), 30);
    cloudShape(cv, r.at(330, 745), 0.45f);
    cloudShape(cv, r.at(820, 735), 0.55f);
    for (int i = 0; i < 9; ++i) {
        const P t = r.at(-150 + 160 * static_cast<float>(i), kDeckBack + 40);
        body(cv, circle({t.x, t.y}, 48 + 10 * scatter(60, i)),
             mix(kGreen, kGreenDark, 0.5f * scatter(61, i)));
    }
    // A white fence along the back of the deck.
    for (float x = -140; x < 1170; x += 34) {
        body(cv,
             grow(polygon({r.at(x - 9, kDeckBack - 6), r.at(x - 9, kDeckBack + 44),
                           r.at(x, kDeckBack + 54), r.at(x + 9, kDeckBack + 44),
                           r.at(x + 9, kDeckBack - 6)}),
                  1),
             kWhite, 2.5f);
    }
    body(cv, box(-140, kDeckBack + 30, 1170, kDeckBack + 20, 3), kWhite, 2.5f);
    // Bunting over the fence, stopping short of the pause button's corner.
    {
        const Color flags[] = {kCoral, kYellow, kBlue, kGreen, kPink};
        std::vector<P> line;
        for (float x = -140; x <= 960; x += 10)
            line.push_back(r.at(x, kDeckBack + 92 - 10 * std::sin((x + 140) * 3.14159f / 275)));
        cv.fill(polyline(line, 2), withAlpha(kInk, 0.7f));
        for (std::size_t i = 2; i + 3 < line.size(); i += 5) {
            const P a = line[i], b = line[i + 3];
            body(cv, polygon({a, b, {(a.x + b.x) / 2, (a.y + b.y) / 2 + 22}}), flags[i / 5 % 5], 2);
        }
    }
    // Planters of flowers along the foot of the fence.
    for (float x : {300.0f, 470.0f, 640.0f}) {
        body(cv, box(x - 60, kDeckBack + 8, x + 60, kDeckBack - 22, 5), kWood, 3);
        cv.fill(box(x - 54, kDeckBack + 2, x + 54, kDeckBack - 6), withAlpha(kWoodDark, 0.5f));
        for (int k = 0; k < 5; ++k) {
            const P head = r.at(x - 44 + 22 * static_cast<float>(k),
                                kDeckBack + 20 + 10 * scatter(62, k + static_cast<int>(x)));
            body(cv, segment({head.x, head.y}, {head.x, r.at(0, kDeckBack + 4).y}, 3), kGreenDark,
                 2);
            flower(cv, head, 5, k % 2 ? kPink : kYellow);
        }
    }
    // The deck: tiles seen from above and in front, the lines meeting far beyond the fence.
    cv.fill(rrect(-2, back, W + 2, H + 2, 0), vgrad(back, mix(kTile, kWhite, 0.2f), H, kTile));
    cv.fill(rrect(-2, back - 2, W + 2, back + 3, 0), withAlpha(kInk, 0.35f));
    const P vanish = r.at(512, 1500);
    for (float x = -700; x < 1750; x += 80) {
        const P foot = r.at(x, -20);
        const float t = (back - vanish.y) / (foot.y - vanish.y);
        cv.fill(segment({vanish.x + (foot.x - vanish.x) * t, back}, foot, 2),
                withAlpha(kTileLine, 0.9f));
    }
    for (float y = back, step = 26; y < H; y += step, step *= 1.1f)
        cv.fill(rrect(-2, y - 1, W + 2, y + 1, 0), withAlpha(kTileLine, 0.9f));
    // The pool: a stone edge round blue water, its far wall showing under the edge.
    const Shape water = box(kPoolX0, kPoolY1, kPoolX1, kPoolY0, 18);
    const Shape edge = grow(water, kCoping);
    cv.fill(moved(edge, 0, 6), withAlpha(kInk, 0.15f), 6);
    body(cv, edge, hex(0xeef3f6), 3);
    cv.fill(ring(grow(water, kCoping * 0.5f), 2), withAlpha(kGrey, 0.6f));
    // A band of little mosaic tiles round the edge, under the water line.
    cv.fill(grow(water, 7), hex(0x3b8fc7));
    for (float a = 0; a < 6.283f; a += 0.05f) {
        const float x = (water.box.x0 + water.box.x1) / 2 +
                        (water.box.x1 - water.box.x0) / 2 * 1.1f * std::cos(a);
        const float y = (water.box.y0 + water.box.y1) / 2 +
                        (water.box.y1 - water.box.y0) / 2 * 1.2f * std::sin(a);
        cv.fill(intersect(circle({x, y}, 3.2f), subtract(grow(water, 6), grow(water, 1))),
                static_cast<int>(a * 20) % 2 ? kWhite : hex(0x7fd3f5));
    }
    outlined(cv, water, vgrad(water.box.y0, hex(0x3f9fd8), water.box.y1, hex(0x7fd3f5)), 3);
    // Light dancing on the floor of the pool.
    for (int i = 0; i < 14; ++i) {
        const P p{water.box.x0 + 30 + (water.box.x1 - water.box.x0 - 60) * scatter(63, i),
                  water.box.y0 + 40 + (water.box.y1 - water.box.y0 - 60) * scatter(64, i)};
        cv.fill(intersect(ring(ellipse(p, 16 + 8 * scatter(65, i), 6), 2), grow(water, -6)),
                withAlpha(kWhite, 0.3f));
    }
    cv.fill(intersect(rrect(water.box.x0, water.box.y0, water.box.x1, water.box.y0 + 22, 0), water),
            withAlpha(hex(0x2f7fb8), 0.7f));
    // Light on the water: wavy lines and a few glints.
    for (int i = 0; i < 5; ++i) {
        const float y = water.box.y0 + 44 + 30 * static_cast<float>(i);
        std::vector<P> wave;
        for (int k = 0; k <= 16; ++k) {
            const float x = water.box.x0 + 30 +
                            static_cast<float>(k) * (water.box.x1 - water.box.x0 - 70) / 16 +
                            static_cast<float>(i % 2) * 20;
            wave.push_back(
                {x, y + 5 * std::sin(static_cast<float>(k) * 1.1f + static_cast<float>(i))});
        }
        cv.fill(intersect(polyline(wave, 3), grow(water, -6)), withAlpha(kWhite, 0.55f));
    }
    // A rope of floats across the middle and a ladder on the far side.
    const float ropeY = r.at(0, (kPoolY0 + kPoolY1) / 2 - 10).y;
    cv.fill(segment({water.box.x0 - 4, ropeY}, {water.box.x1 + 4, ropeY}, 2.5f), kInk);
    for (float x = water.box.x0 + 14; x < water.box.x1 - 8; x += 22)
        body(cv, ellipse({x, ropeY}, 7, 6), static_cast<int>(x / 22) % 2 ? kRed : kWhite, 2.5f);
    for (float x : {372.0f, 404.0f}) {
        const P top = r.at(x, kPoolY1 + kCoping + 16), foot = r.at(x, kPoolY1 - 40);
        body(cv, polyline({{top.x, top.y + 10}, top, {top.x, top.y}, foot}, 6), kStone, 2.5f);
    }
    for (float y : {kPoolY1 - 14, kPoolY1 - 32})
        cv.fill(segment(r.at(372, y), r.at(404, y), 4), withAlpha(kInk, 0.8f));
    // A second sun lounger on the near deck at the left.
    for (float x : {36.0f, 176.0f})
        body(cv, box(x - 5, 150, x + 5, 112, 2), kGrey, 2.5f);
    body(cv,
         polygon({r.at(20, 146), r.at(160, 146), r.at(212, 222), r.at(192, 230), r.at(144, 162),
                  r.at(20, 162)}),
         kWhite, 3);
    body(cv,
         polygon({r.at(28, 160), r.at(146, 160), r.at(190, 224), r.at(178, 230), r.at(136, 170),
                  r.at(28, 170)}),
         kBlue, 2.5f);
    // A bench by the sunshade with a stack of folded towels.
    body(cv, box(-136, 236, -4, 222, 3), kWood, 3);
    for (float x : {-124.0f, -16.0f})
        body(cv, box(x - 4, 222, x + 4, 176, 2), kWoodDark, 2.5f);
    for (int k = 0; k < 3; ++k) {
        const float y = 236 + 14 * static_cast<float>(k);
        body(cv,
             box(-112 + 4 * static_cast<float>(k), y + 14, -30 - 2 * static_cast<float>(k), y, 5),
             k % 2 ? kWhite : kBlue, 2.5f);
    }
    // A striped towel laid out on the deck.
    const Shape towel = polygon({r.at(656, 380), r.at(806, 392), r.at(820, 452), r.at(662, 440)});
    body(cv, towel, kWhite, 3);
    for (int i = 0; i < 3; ++i) {
        const float x = 680 + 44 * static_cast<float>(i);
        cv.fill(intersect(
                    polygon({r.at(x, 370), r.at(x + 18, 370), r.at(x + 22, 470), r.at(x + 4, 470)}),
                    towel),
                kBlue);
    }
    // A sun lounger in the front corner.
    const Color frameC = kWhite;
    for (float x : {950.0f, 1110.0f})
        body(cv, box(x - 5, 150, x + 5, 110, 2), kGrey, 2.5f);
    body(cv,
         polygon({r.at(930, 146), r.at(1090, 146), r.at(1150, 230), r.at(1128, 238),
                  r.at(1072, 162), r.at(930, 162)}),
         frameC, 3);
    body(cv,
         polygon({r.at(938, 160), r.at(1074, 160), r.at(1126, 232), r.at(1112, 238),
                  r.at(1064, 170), r.at(938, 170)}),
         kYellow, 2.5f);
    // A small palm in a pot on the right, low enough to leave the pause button's corner bare,
    // and a lifebuoy on the fence.
    const P pot = r.at(1104, 372);
    for (int i = 0; i < 5; ++i) {
        const float ang = (200 + 35 * static_cast<float>(i)) * 3.14159f / 180;
        const P tip{pot.x + 66 * std::cos(ang), pot.y - 96 + 44 * std::sin(ang) - 30};
        body(cv, segment({pot.x, pot.y - 88}, tip, 12), i % 2 ? kGreen : kGreenDark, 2.5f);
    }
    body(cv, segment({pot.x, pot.y - 20}, {pot.x + 5, pot.y - 90}, 9), kWoodDark, 2.5f);
    body(cv,
         polygon({{pot.x - 34, pot.y - 40},
                  {pot.x + 34, pot.y - 40},
                  {pot.x + 26, pot.y + 12},
                  {pot.x - 26, pot.y + 12}}),
         kCoral);
    // A sunshade at the back on the left.
    body(cv, box(-44, 520, -36, 300, 3), kGrey, 2.5f);
    body(cv, ellipse(r.at(-40, 300), 30, 8), kStone, 3);
    const Shape shade = polygon({r.at(-40, 600), r.at(45, 510), r.at(-125, 510)});
    body(cv, grow(shade, 2), kCoral);
    for (float x : {-82.0f, 2.0f})
        cv.fill(intersect(polygon({r.at(-40, 600), r.at(x - 13, 503), r.at(x + 13, 503)}), shade),
                kWhite);
    const P buoy = r.at(880, kDeckBack + 28);
    cv.fill(ring(circle(buoy, 22), 16), kInk);
    cv.fill(ring(circle(buoy, 22), 11), kWhite);
    for (int i = 0; i < 4; ++i)
        cv.fill(intersect(ring(circle(buoy, 22), 11),
                          rotated(rrect(buoy.x - 4, buoy.y - 30, buoy.x + 4, buoy.y + 30, 0), buoy,
                                  45 + 90 * static_cast<float>(i) / 2)),
                kRed);
}

// --- The pool chair -------------------------------------------------------------------------

// The chair has fallen on its back, legs to the left. The level turns it a quarter turn back
// (anticlockwise), which stands it up facing left: so it is drawn upright in a frame as wide as
// the picture is tall, turned a quarter turn clockwise. Turned, the picture's height runs across
// the squeezed layer, so it is the height that is drawn in shown units.
void poolChair(Canvas& cv, const Args&) {
    cv.setShownScale(1, kSqueeze);
    const float W = cv.shownWidth(), H = cv.shownHeight();
    const P pivot{W / 2, H / 2};
    // Upright: H wide and W tall, top left at (0, 0), feet 2 points above the bottom.
    auto q = [&](float x, float y) { return P{pivot.x - H / 2 + x, pivot.y - W / 2 + y}; };
    auto t = [&](const Shape& s) { return rotated(s, pivot, 90); };
    const float u = H / 92, feet = W - 5;
    auto p = [&](float x, float y) { return q(x * u, y); };
    // Legs: the back pair straight down from the back rest, the front pair splayed.
    body(cv, t(segment(p(76, 62), p(82, feet - 2), 6)), kWoodDark, 3);
    body(cv, t(segment(p(18, 66), p(10, feet - 2), 6)), kWoodDark, 3);
    body(cv, t(segment(p(22, 84), p(74, 84), 4)), kWoodDark, 2.5f);
    // The back rest, leaning back a little, with its striped cushion.
    body(cv, t(segment(p(70, 64), p(84, 8), 7)), kWood, 3);
    const Shape back = t(rotated(rrect(p(58, 0).x, 10, p(82, 0).x, 62, 8), p(72, 37), 12));
    body(cv, back, kWhite, 3);
    for (float y : {20.0f, 34.0f, 48.0f})
        cv.fill(intersect(t(rotated(rrect(p(54, 0).x, y, p(86, 0).x, y + 7, 0), p(72, 37), 12)),
                          grow(back, -1)),
                kCoral);
    // The seat and its cushion, and the arm rest over it.
    body(cv, t(rrect(p(8, 0).x, 62, p(80, 0).x, 70, 3)), kWood, 3);
    const Shape seat = t(rrect(p(10, 0).x, 47, p(70, 0).x, 64, 7));
    body(cv, seat, kWhite, 3);
    for (float x : {16.0f, 34.0f, 52.0f})
        cv.fill(intersect(t(rrect(p(x, 0).x, 44, p(x + 8, 0).x, 66, 0)), grow(seat, -1)), kCoral);
    body(cv, t(segment(p(16, 38), p(16, 52), 5)), kWoodDark, 2.5f);
    body(cv, t(segment(p(10, 36), p(74, 34), 6)), kWood, 3);
    gloss(cv, seat);
}

// --- Dirt and litter ------------------------------------------------------------------------

// Dark grime on the deck: muddy smudges, some with a green tinge, and muddy bare footprints.
// A stain on the water is a cloud of green-brown murk with bits of leaf and scum in it, cut
// to the water's edge; on the deck it is a pair of muddy footprints.
void poolStain(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 9);
    const Placed r = place(cv, kStainPoints[n - 1]);
    const Shape water = boxShape(r.at(kPoolX0, kPoolY1), r.at(kPoolX1, kPoolY0), 18);
    const P at = kStainPoints[n - 1];
    const bool onWater = at.x > kPoolX0 && at.x < kPoolX1 && at.y > kPoolY0 && at.y < kPoolY1;
    const Color mud = mix(kInk, kSoil, 0.4f);
    if (onWater) {
        const P c{W / 2, H / 2};
        std::vector<Shape> blobs{ellipse(c, W * 0.34f, H * 0.3f)};
        for (int k = 0; k < 5; ++k)
            blobs.push_back(ellipse({W * (0.22f + 0.56f * scatter(n + 100, k)),
                                     H * (0.25f + 0.5f * scatter(n + 110, k))},
                                    W * (0.12f + 0.06f * scatter(n + 120, k)), H * 0.14f));
        const Shape murk = unite(blobs);
        const Color green = mix(hex(0x6f8a3a), kSoil, 0.35f);
        cv.fill(murk, withAlpha(green, 0.8f), 7);
        cv.fill(grow(murk, -8), withAlpha(mix(green, kInk, 0.35f), 0.5f), 6);
        // Scum and bits of leaf floating in it.
        for (int k = 0; k < 5; ++k) {
            const P p{W * (0.25f + 0.5f * scatter(n + 130, k)),
                      H * (0.3f + 0.4f * scatter(n + 140, k))};
            if (k < 2) {
                const Shape leaf =
                    rotated(intersect(circle({p.x - 3, p.y}, 6), circle({p.x + 3, p.y}, 6)), p,
                            180 * scatter(n + 150, k));
                body(cv, leaf, mix(kGreenDark, kSoil, 0.3f), 1.5f);
            } else {
                cv.fill(ring(circle(p, 2.5f), 1.2f), withAlpha(hex(0xdfe8c8), 0.8f));
            }
        }
        cv.keepOnly(grow(water, -3));
        return;
    }
    const float u = std::min(W, H) / 70;
    const float tilt = -20 + 40 * scatter(n, 2);
    for (int foot = 0; foot < 2; ++foot) {
        const P c{W / 2 + (foot ? 10.0f : -10.0f) * u, H / 2 + (foot ? -8.0f : 10.0f) * u};
        std::vector<Shape> parts{
            ellipse({c.x, c.y + 4 * u}, 7 * u, 12 * u),
            ellipse({c.x + (foot ? 1.0f : -1.0f) * u, c.y - 7 * u}, 8 * u, 7 * u)};
        for (int k = 0; k < 5; ++k) {
            const float x = c.x + (foot ? -1.0f : 1.0f) * (-7 + 3.5f * static_cast<float>(k)) * u;
            const float y = c.y - 16 * u + std::abs(static_cast<float>(k) - 1) * 1.2f * u;
            parts.push_back(circle({x, y}, (k == 0 ? 2.8f : 2.0f) * u));
        }
        const Shape s = rotated(unite(parts), {W / 2, H / 2}, tilt);
        cv.fill(s, withAlpha(mud, 0.85f), 1.5f);
        cv.fill(grow(s, -2.5f * u), withAlpha(mix(mud, kInk, 0.5f), 0.45f), 3);
    }
}

// Litter left about a pool: each fills its picture.
void poolLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "ring" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "ring") { // a doughnut with a bite out of it, dropped on the deck
        const Shape bite = unite({circle({c.x + W * 0.36f, c.y - H * 0.2f}, W * 0.12f),
                                  circle({c.x + W * 0.42f, c.y - H * 0.02f}, W * 0.11f),
                                  circle({c.x + W * 0.3f, c.y - H * 0.34f}, W * 0.09f)});
        const Shape dough = subtract(
            subtract(ellipse(c, W * 0.4f, H * 0.36f), ellipse(c, W * 0.12f, H * 0.1f)), bite);
        body(cv, dough, hex(0xe2a867), 3);
        // Pink icing with a wavy edge, and sprinkles on it.
        std::vector<P> edge;
        for (int i = 0; i < 24; ++i) {
            const float ang = static_cast<float>(i) * 6.283f / 24;
            const float k = 0.8f + 0.06f * (i % 2 ? 1.0f : -1.0f);
            edge.push_back(
                {c.x + W * 0.4f * k * std::cos(ang), c.y + H * 0.36f * k * std::sin(ang)});
        }
        const Shape icing =
            intersect(subtract(polygon(edge), ellipse(c, W * 0.16f, H * 0.14f)), grow(dough, -2));
        cv.fill(icing, kPink);
        cv.fill(intersect(ellipse({c.x - W * 0.12f, c.y - H * 0.14f}, W * 0.12f, H * 0.06f), icing),
                withAlpha(kWhite, 0.5f));
        const Color sprinkles[] = {kYellow, kBlue, kWhite, kGreen};
        for (int i = 0; i < 10; ++i) {
            const float ang = static_cast<float>(i) * 6.283f / 10 + 0.3f * scatter(81, i);
            const float rr = 0.24f + 0.06f * scatter(82, i);
            const P p{c.x + W * rr * std::cos(ang), c.y + H * rr * 1.1f * std::sin(ang)};
            cv.fill(intersect(rotated(segment({p.x - 2.5f, p.y}, {p.x + 2.5f, p.y}, 1.8f), p,
                                      60 * scatter(83, i) - 30),
                              icing),
                    sprinkles[i % 4]);
        }
    } else if (kind == "bottle") { // an empty water bottle
        const Shape b = rot(unite({rrect(c.x - 30, c.y - 12, c.x + 16, c.y + 12, 9),
                                   polygon({{c.x + 14, c.y - 10},
                                            {c.x + 24, c.y - 5},
                                            {c.x + 24, c.y + 5},
                                            {c.x + 14, c.y + 10}})}),
                            -22);
        outlined(cv, b, solid(withAlpha(hex(0xcdeefa), 0.95f)), 3);
        cv.fill(rot(rrect(c.x - 18, c.y - 12, c.x + 2, c.y + 12, 0), -22), withAlpha(kBlue, 0.85f));
        body(cv, rot(rrect(c.x + 23, c.y - 6, c.x + 31, c.y + 6, 2), -22), kWhite, 2.5f);
        cv.fill(rot(segment({c.x - 26, c.y - 6}, {c.x + 10, c.y - 6}, 2.5f), -22),
                withAlpha(kWhite, 0.9f));
    } else if (kind == "lolly") { // an ice lolly, bitten, on its stick
        const float t = 30;
        body(cv, rot(rrect(c.x - 4, c.y + 4, c.x + 4, c.y + 32, 3), t), hex(0xf1d4a8), 2.5f);
        const Shape top = subtract(rot(rrect(c.x - 14, c.y - 30, c.x + 14, c.y + 12, 12), t),
                                   rot(circle({c.x + 12, c.y - 26}, 9), t));
        body(cv, top, kPink, 3);
        cv.fill(intersect(rot(rrect(c.x - 16, c.y - 2, c.x + 16, c.y + 14, 0), t), top), kYellow);
        cv.fill(rot(segment({c.x - 7, c.y - 20}, {c.x - 7, c.y - 6}, 3), t),
                withAlpha(kWhite, 0.6f));
    } else if (kind == "crisps") { // an empty crisp packet
        const Shape bag = rot(polygon({{c.x - 22, c.y - 26},
                                       {c.x + 22, c.y - 24},
                                       {c.x + 18, c.y + 2},
                                       {c.x + 24, c.y + 26},
                                       {c.x - 20, c.y + 24},
                                       {c.x - 16, c.y}}),
                              14);
        body(cv, bag, kBlue, 3);
        for (float y : {-24.0f, 24.0f})
            cv.fill(intersect(rot(rrect(c.x - 30, c.y + y - 4, c.x + 30, c.y + y + 4, 0), 14), bag),
                    withAlpha(hex(0x3f7fc0), 0.9f));
        cv.fill(rot(circle(c, 9), 14), kWhite);
        cv.fill(rot(ellipse(c, 5, 3), 14), kYellow);
    } else if (kind == "juice") { // a juice box with its straw
        const float t = 16;
        body(cv, rot(segment({c.x + 6, c.y - 22}, {c.x + 12, c.y - 36}, 4), t), kWhite, 2);
        const Shape b = rot(rrect(c.x - 16, c.y - 22, c.x + 16, c.y + 28, 4), t);
        body(cv, b, kGreen, 3);
        cv.fill(rot(circle({c.x, c.y + 6}, 10), t), kYellow);
        cv.fill(rot(ellipse({c.x + 4, c.y - 4}, 5, 3), t), kGreenDark);
    } else if (kind == "cup") { // a plastic cup on its side
        const Shape cup = rot(polygon({{c.x - 18, c.y - 24},
                                       {c.x + 18, c.y - 24},
                                       {c.x + 12, c.y + 24},
                                       {c.x - 12, c.y + 24}}),
                              80);
        outlined(cv, cup, solid(withAlpha(hex(0xfce7f0), 0.95f)), 3);
        cv.fill(rot(ellipse({c.x, c.y - 24}, 18, 5), 80), withAlpha(kPink, 0.9f));
        for (float y : {-8.0f, 6.0f})
            cv.fill(intersect(rot(rrect(c.x - 30, c.y + y, c.x + 30, c.y + y + 3, 0), 80), cup),
                    withAlpha(kWhite, 0.9f));
    } else if (kind == "sunscreen") { // an empty sun cream tube
        const float t = -30;
        const Shape tube = rot(polygon({{c.x - 26, c.y - 13},
                                        {c.x + 12, c.y - 10},
                                        {c.x + 12, c.y + 10},
                                        {c.x - 26, c.y + 13}}),
                               t);
        body(cv, tube, kOrange, 3);
        body(cv, rot(rrect(c.x + 11, c.y - 7, c.x + 24, c.y + 7, 3), t), kWhite, 2.5f);
        body(cv, rot(circle({c.x - 8, c.y}, 6), t), kYellow, 2);
        cv.fill(rot(rrect(c.x - 26, c.y - 13, c.x - 26, c.y + 14, 0), t), withAlpha(kInk, 0.4f));
    } else if (kind == "burger") { // a half-eaten burger on a scrap of its paper
        const float t = -6;
        body(cv,
             rot(polygon({{c.x - 32, c.y + 12},
                          {c.x + 30, c.y + 8},
                          {c.x + 28, c.y + 24},
                          {c.x - 26, c.y + 25}}),
                 t),
             hex(0xf3ead8), 2.5f);
        const Shape bite = circle({c.x + 31, c.y - 4}, 11);
        auto eaten = [&](const Shape& layer) { return rot(subtract(layer, bite), t); };
        // Bottom bun, patty, cheese, lettuce, then the domed top with its seeds.
        body(cv, eaten(rrect(c.x - 25, c.y + 8, c.x + 25, c.y + 18, 5)), hex(0xe7a65c), 2.5f);
        body(cv, eaten(rrect(c.x - 27, c.y + 1, c.x + 27, c.y + 9, 4)), hex(0x8a5a3c), 2.5f);
        body(cv,
             eaten(polygon({{c.x - 27, c.y - 1},
                            {c.x + 27, c.y - 1},
                            {c.x + 8, c.y + 7},
                            {c.x - 10, c.y + 5}})),
             kYellow, 2);
        std::vector<P> frill;
        for (int i = 0; i <= 10; ++i)
            frill.push_back(
                {c.x - 28 + 5.6f * static_cast<float>(i), c.y - 2 + (i % 2 ? 2.5f : -1.0f)});
        body(cv, eaten(polyline(frill, 3.5f)), kGreen, 2);
        const Shape top = eaten(unite(ellipse({c.x, c.y - 12}, 26, 12),
                                      rrect(c.x - 26, c.y - 12, c.x + 26, c.y - 4, 3)));
        body(cv, top, hex(0xeaa55a), 2.5f);
        cv.fill(intersect(rot(ellipse({c.x - 8, c.y - 17}, 11, 3.5f), t), top),
                withAlpha(kWhite, 0.4f));
        for (int i = 0; i < 6; ++i)
            cv.fill(intersect(rot(ellipse({c.x - 16 + 6.0f * static_cast<float>(i),
                                           c.y - 13 - 4 * scatter(84, i)},
                                          1.8f, 1.1f),
                                  t),
                              top),
                    kCream);
    } else if (kind == "can") { // a squashed fizzy drink can
        const Shape can = rot(polygon({{c.x - 16, c.y - 28},
                                       {c.x + 16, c.y - 28},
                                       {c.x + 12, c.y - 4},
                                       {c.x + 17, c.y + 28},
                                       {c.x - 17, c.y + 28},
                                       {c.x - 12, c.y - 2}}),
                              -40);
        body(cv, can, kPurple, 3);
        cv.fill(intersect(rot(rrect(c.x - 20, c.y + 4, c.x + 20, c.y + 14, 0), -40), can), kWhite);
        cv.fill(rot(ellipse({c.x, c.y - 26}, 13, 3.5f), -40), kStone);
    } else if (kind == "napkin") { // a paper napkin, crumpled
        std::vector<P> pts;
        for (int i = 0; i < 12; ++i) {
            const float ang = static_cast<float>(i) * 6.283f / 12;
            const float rr = (i % 2 ? 0.28f : 0.38f) + 0.05f * scatter(85, i);
            pts.push_back({c.x + W * rr * std::cos(ang), c.y + H * rr * std::sin(ang)});
        }
        const Shape s = polygon(pts);
        body(cv, s, hex(0xfff9e8), 2.5f);
        for (int i = 0; i < 3; ++i)
            cv.fill(intersect(polyline({{c.x - 12 + 11.0f * i, c.y - 14},
                                        {c.x - 4 + 9.0f * i, c.y},
                                        {c.x - 10 + 10.0f * i, c.y + 14}},
                                       1.5f),
                              s),
                    withAlpha(kOrange, 0.5f));
    } else if (kind == "cone") { // a dropped ice cream: the cone and a melting scoop
        const float t = 64;
        const Shape cone =
            rot(polygon({{c.x - 13, c.y - 6}, {c.x + 13, c.y - 6}, {c.x, c.y + 32}}), t);
        body(cv, cone, hex(0xe8b36b), 3);
        for (float k : {-1.0f, 1.0f})
            cv.fill(
                intersect(
                    rot(segment({c.x - 14, c.y + k * 6}, {c.x + 14, c.y + 14 + k * 6}, 1.6f), t),
                    cone),
                withAlpha(kWoodDark, 0.7f));
        const Shape scoop =
            unite(rot(circle({c.x, c.y - 14}, 14), t), rot(ellipse({c.x + 2, c.y - 24}, 10, 7), t));
        body(cv, scoop, hex(0xfff0f5), 3);
        cv.fill(rot(circle({c.x - 4, c.y - 18}, 2), t), kPink);
        cv.fill(rot(circle({c.x + 5, c.y - 12}, 2), t), kBlue);
    } else if (kind == "wrapper") { // a sweet wrapper, twisted at both ends
        const Shape mid = rot(ellipse(c, W * 0.2f, H * 0.24f), -12);
        const Shape ends = rot(unite(polygon({{c.x - W * 0.16f, c.y},
                                              {c.x - W * 0.4f, c.y - H * 0.3f},
                                              {c.x - W * 0.36f, c.y + H * 0.3f}}),
                                     polygon({{c.x + W * 0.16f, c.y},
                                              {c.x + W * 0.4f, c.y - H * 0.28f},
                                              {c.x + W * 0.38f, c.y + H * 0.3f}})),
                               -12);
        body(cv, ends, hex(0xb8ecc8), 3);
        body(cv, mid, kGreen, 3);
        cv.fill(rot(segment({c.x - 6, c.y - 8}, {c.x + 2, c.y + 8}, 3), -12),
                withAlpha(kWhite, 0.6f));
    } else if (kind == "bag") { // a plastic bag, flattened
        const Shape bag = rot(unite(polygon({{c.x - 26, c.y - 18},
                                             {c.x + 26, c.y - 20},
                                             {c.x + 30, c.y + 26},
                                             {c.x - 28, c.y + 24}}),
                                    unite(rrect(c.x - 24, c.y - 32, c.x - 12, c.y - 14, 6),
                                          rrect(c.x + 12, c.y - 34, c.x + 24, c.y - 16, 6))),
                              8);
        outlined(cv, bag, solid(withAlpha(hex(0xf2f5f8), 0.95f)), 3);
        cv.fill(rot(unite(rrect(c.x - 21, c.y - 29, c.x - 15, c.y - 20, 3),
                          rrect(c.x + 15, c.y - 31, c.x + 21, c.y - 22, 3)),
                    8),
                kTile);
        for (int i = 0; i < 3; ++i)
            cv.fill(intersect(rot(polyline({{c.x - 18 + 14.0f * i, c.y - 8},
                                            {c.x - 12 + 14.0f * i, c.y + 18}},
                                           1.5f),
                                  8),
                              bag),
                    withAlpha(kGrey, 0.8f));
        cv.fill(rot(circle({c.x, c.y + 4}, 7), 8), withAlpha(kRed, 0.7f));
    } else { // a slice of water melon, eaten down to the rind
        const float t = -14, R = W * 0.38f;
        const P C{c.x, c.y - H * 0.24f};
        const Shape half =
            intersect(circle(C, R), rrect(C.x - R - 2, C.y, C.x + R + 2, C.y + R + 2, 0));
        const Shape crescent = rot(subtract(half, circle(C, R * 0.62f)), t);
        body(cv, crescent, kGreen, 3);
        cv.fill(intersect(crescent, rot(circle(C, R * 0.86f), t)), hex(0xe9f7d0));
        cv.fill(intersect(crescent, rot(circle(C, R * 0.78f), t)), hex(0xff8f9c));
        for (float ang : {55.0f, 90.0f, 125.0f}) {
            const float a0 = ang * 3.14159f / 180;
            cv.fill(rot(ellipse({C.x + R * 0.7f * std::cos(a0), C.y + R * 0.7f * std::sin(a0)},
                                1.6f, 2.4f),
                        t),
                    kInk);
        }
    }
}

const Recipes kRecipes{
    {"pool_background", poolBackground},
    {"pool_chair", poolChair},
    {"pool_stain", poolStain},
    {"pool_litter", poolLitter},
};

} // namespace
} // namespace art
