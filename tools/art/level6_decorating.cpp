// Level 6, the wash basin's third scene: a plate decorated on a table cloth with a border,
// flowers and a sticker chosen from the panel at the left, and the Close button that ends it.
#include "tools/art/level6.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace art {
namespace {

using namespace basin;

// Room points (y up), the same the level puts its sprites at.
constexpr P kDecorAt{647, 264};
// The cloth leaves the table bare to the left of this, where the panel stands.
constexpr float kClothLeft = 34;

// A flower head of separate petals round a heart.
void bloom(Canvas& cv, P c, float r, int petals, Color petal, Color heart, float line,
           float turn = -90, float petalWidth = 0.27f) {
    // Each petal is an ellipse turned to lie along its own spoke. Its middle is at 0.6 of the
    // radius and it reaches 0.42 either way, so it covers 0.18 to 1.02 of `r`. The heart, 0.32
    // across its radius, must come after the petals to hide their inner ends.
    for (int i = 0; i < petals; ++i) {
        const float a = turn + 360.0f * static_cast<float>(i) / static_cast<float>(petals);
        const P pc = polar(c, r * 0.6f, a);
        body(cv, rotated(ellipse(pc, r * 0.42f, r * petalWidth), pc, a), petal, line);
    }
    body(cv, circle(c, r * 0.32f), heart, line);
    cv.fill(circle({c.x - r * 0.1f, c.y - r * 0.1f}, r * 0.1f), withAlpha(kWhite, 0.6f));
}

// The mat is centred on kDecorAt, and the cloth, border, flowers and sticker pictures make the
// same place() call. Changing the point in one of them alone would shift that layer against the
// others.
void decoratingBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    planks(cv, hex(0xf0cd9a), true);
    wovenMat(cv, r.at(kDecorAt.x, kDecorAt.y), 190, hex(0xf6e0a6));
}

// The plate takes its size from its own frame, while the border, flowers and sticker are drawn for
// a radius of 160. The two agree when the frame's shorter side is 336, so resizing the frame means
// changing those pictures too.
void decorPlate(Canvas& cv, const Args&) {
    plateAt(cv, frameMiddle(cv), plateRadius(cv));
}

// The border round the rim, for a plate of radius `r` at `c`.
void borderOn(Canvas& cv, int k, P c, float r) {
    // Sizes are written for a plate of radius 160 and scaled by `u`, so one pattern serves the
    // table and the small cards. The line has a floor: at a radius of 30 it would be 0.47 and is
    // kept at 1.2.
    const float u = r / 160, line = std::max(1.2f, 2.5f * u);
    // The band from 118 to 150 lies on the rim: the well plateAt draws ends at 0.64 * 160 = 102.4,
    // and the plate's white at 156.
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
        // The bumps are united with the band before outlining, so one line follows the whole
        // scalloped edge instead of crossing it at each circle. The bumps are 9 in radius and
        // their middles about 30 apart, so they stay separate.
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
            // The diamond is drawn lying flat, 16 long and 12 high, and turning it by ang + 90
            // lays its long axis along the ring. Even ones are gold and odd ones teal, which comes
            // out even round the circle because there are 24.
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
        // 241 points at 1.5 degrees run from 0 to 360, the last one meeting the first to close the
        // vine. The sine makes twelve waves, each 30 degrees long, swinging 8 units either side of
        // the band's middle.
        for (int i = 0; i <= 240; ++i) {
            const float ang = 1.5f * static_cast<float>(i);
            vine.push_back(polar(c, rm + 8 * u * std::sin(ang * 12 * kPi / 180), ang));
        }
        cv.fill(polyline(vine, 4.5f * u + 2 * line), kInk);
        cv.fill(polyline(vine, 4.5f * u), kGreenDark);
        // Leaves sit every 15 degrees, half a wave apart, so they fall in turn on an outward and
        // an inward swing. At 3.75 degrees the vine is about 5.7 units out and at 18.75 as far in,
        // close to the 7 used for the leaf's base.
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
            // Adding 360 keeps the angle positive, from 180 to 540, so that cutting it to a whole
            // number rounds the same way everywhere; otherwise the two checks beside 0 degrees
            // would merge into one.
            const float ang = std::atan2(p.y - c.y, p.x - c.x) * 180 / kPi + 360;
            const float d = std::hypot(p.x - c.x, p.y - c.y);
            // The 36 checks are an even number, so the colours also alternate where the circle
            // closes. At 5 degrees, seg is 36: the inner row gives 36, white, and the outer 37,
            // red.
            const int seg = static_cast<int>(ang / 10), row = d < rm ? 0 : 1;
            return (seg + row) % 2 ? kRed : kWhite;
        };
        edged(band, check);
        cv.fill(ring(circle(c, rm), std::max(1.0f, 1.2f * u)), withAlpha(kInk, 0.35f));
        break;
    }
    case 6: { // rainbow rings
        const Color rings[] = {kRed, kOrange, kYellow, kGreen, kBlue};
        // The larger ink band goes down first and the rings cover all but its two edges, so the
        // rainbow is outlined without a line between its colours.
        cv.fill(grow(band, line), kInk);
        for (int i = 0; i < 5; ++i) {
            // Each ring is a fifth of the band, 6.4 at full size, from red at the inner edge to
            // blue at the outer.
            const float r0 = ri + (ro - ri) * static_cast<float>(i) / 5;
            cv.fill(subtract(circle(c, r0 + (ro - ri) / 5), circle(c, r0)), rings[i]);
        }
        break;
    }
    case 7: { // a purple zigzag with yellow dots in its points
        std::vector<P> zig;
        // Even points are near the inner edge and odd ones near the outer. Forty-eight steps of
        // 7.5 degrees make a full turn, and as 48 is even the last point lands on the first.
        for (int i = 0; i <= 48; ++i)
            zig.push_back(polar(c, i % 2 ? ro - 6 * u : ri + 6 * u, 7.5f * i));
        cv.fill(polyline(zig, 6 * u + 2 * line), kInk);
        cv.fill(polyline(zig, 6 * u), kPurple);
        // The dots use the opposite choice of radius from the zigzag, so each one sits in the open
        // notch facing a point and not on the stripe.
        for (int i = 0; i < 48; ++i)
            body(cv, circle(polar(c, i % 2 ? ri + 8 * u : ro - 8 * u, 7.5f * i), 3.2f * u), kYellow,
                 std::max(1.0f, line * 0.7f));
        break;
    }
    // Any number without a case of its own ends here, so an unknown choice still draws a border.
    default: { // a ring of orange hearts on a dotted line
        // Every third dot is left out, because 3 * 7.5 = 22.5 degrees is just where a heart goes.
        for (int i = 0; i < 48; ++i)
            if (i % 3) cv.fill(circle(polar(c, rm, 7.5f * i), 1.8f * u), withAlpha(kOrange, 0.9f));
        for (int i = 0; i < 16; ++i) {
            const float ang = 22.5f * i;
            const P p = polar(c, rm, ang);
            // Turning by ang + 90 leaves the heart at the top, at 270 degrees, upright and turns
            // the others to match it round the plate.
            body(cv, rotated(heartShape(p, 11 * u), p, ang + 90), i % 2 ? kOrange : kCoral, line);
        }
        break;
    }
    }
}

// A tulip's head: a cup with three points.
void tulip(Canvas& cv, P head, float s, float turn, Color col, float line) {
    // The ellipse rounds the bottom of the cup and the polygon gives the three points, the middle
    // one highest. Joined first, they get a single outline. Cup and highlight are turned about the
    // same point, `head`, so that they stay together when the tulip leans.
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
    // The same path is stroked twice, first wider by a line on both sides, so the ink shows as an
    // edge. Call it before the flower heads, which then hide the end of the stem.
    cv.fill(polyline(pts, w + 2 * line), kInk);
    cv.fill(polyline(pts, w), c);
}

// The flowers decorating the plate, round the sticker's place in the middle.
void flowersOn(Canvas& cv, int k, P c, float r) {
    // The scale is the same as in borderOn. The flowers leave the middle to the sticker, about 55
    // units in radius, and stay mostly inside the border, which starts at 118: the daisies, at 92
    // with a radius of 22, run from about 70 to 114.
    const float u = r / 160, line = std::max(1.2f, 2.5f * u);
    switch (k) {
    case 1: // a ring of daisies
        for (int i = 0; i < 8; ++i) {
            const float ang = 45.0f * i - 90;
            // Two leaves spring from the gap halfway to the next daisy, 22.5 degrees on, and
            // spread 70 degrees to either side.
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
            // Three arcs with radii of 16, 11 and 6 suggest folded petals. Each covers 260 degrees
            // and starts 90 further round than the last, so their gaps do not line up.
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
        // All the stems and leaves are drawn before the heads, and the bow after both, so that
        // each layer hides the loose ends of the one below.
        for (int i = 0; i < 3; ++i) {
            const float s = static_cast<float>(i - 1);
            stem(cv, {heads[i], tie}, 4 * u, line);
            // The outer leaves lean 50 degrees to their sides. The middle one would point straight
            // up its own stem, so it gets 30 degrees more and points to -60.
            leaf(cv, {tie.x + s * 6 * u, tie.y - 18 * u}, 30 * u,
                 -90 + s * 50 + (i == 1 ? 30.0f : 0.0f), kGreen, line);
        }
        for (int i = 0; i < 3; ++i)
            tulip(cv, heads[i], 20 * u, static_cast<float>(i - 1) * 18, cols[i], line);
        // The loops are turned about the knot by 20 degrees in opposite directions, which makes
        // both of them droop; the knot then covers where they meet.
        for (float s : {-1.0f, 1.0f})
            body(cv, rotated(ellipse({tie.x + s * 10 * u, tie.y}, 10 * u, 6 * u), tie, s * 20),
                 kBlue, line);
        body(cv, circle(tie, 4.5f * u), kBlue, line);
        break;
    }
    case 4: { // a garland of leaves and blue flowers along the top
        stem(cv, arcPoints(c, 100 * u, 100 * u, 195, 345, 40), 3 * u, line);
        // The leaves step from 199 to about 338 degrees, inside the stem's 195 to 345. The two
        // angles, 60 and -120, are opposite, so the leaves fall on alternate sides.
        for (int i = 0; i < 14; ++i) {
            const float ang = 199 + 10.7f * i;
            leaf(cv, polar(c, 100 * u, ang), 20 * u, ang + (i % 2 ? 60.0f : -120.0f),
                 i % 2 ? kGreen : kLeaf, line);
        }
        // Seven flowers 22.5 degrees apart run from 205 to 340, covering much of the stem and
        // leaves, and so they are drawn last.
        for (int i = 0; i < 7; ++i)
            bloom(cv, polar(c, 100 * u, 205 + 22.5f * i), 14 * u, 5, kBlue, kYellow, line, 0,
                  0.36f);
        break;
    }
    case 5: // three sunflowers
        // The three heads are 120 degrees apart, two above and one at the bottom. The seeds reach
        // 6.6 units from the middle, within a heart of 0.32 * 30 = 9.6.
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
        // Each pair holds the angles of a twig's foot and tip. The feet, at 93, lie close to the
        // branch, and the tips are at 72.
        for (auto [a0, a1] : {std::pair{150.0f, 135.0f}, {215.0f, 232.0f}})
            stem(cv, {polar(c, 93 * u, a0), polar(c, 72 * u, a1)}, 4 * u, line, kWoodDark);
        // The third and fifth blossoms, at 72 with angles 135 and 232, sit on the tips of the
        // twigs. Move a twig and its blossom has to move with it.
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
        // The five stems fan out from the tie at 250 to 310 degrees, once the 25 used below is
        // added.
        for (int i = 0; i < 5; ++i) {
            const float ang = 225 + 15.0f * static_cast<float>(i);
            const P tip = polar(tie, 56 * u, ang + 25);
            stem(cv, {tie, tip}, 3 * u, line);
            for (int j = 0; j < 6; ++j) {
                // The florets take up the stem from 0.45 to 0.95 of its length, leaving the lower
                // part bare for the ribbon. Each pair is turned with its stem and then 30 degrees
                // either way.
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
            // Stems, buds and leaves come before the petals, which cover their inner ends. Two
            // sides for each of two poppies give four buds, at 36, 144, 216 and 324 degrees.
            for (float s : {-1.0f, 1.0f}) {
                stem(cv, {polar(p, 22 * u, ang + s * 70), polar(c, 108 * u, ang + s * 34)}, 3 * u,
                     line);
                body(cv, circle(polar(c, 110 * u, ang + s * 36), 6 * u), kRed, line);
                leaf(cv, polar(p, 20 * u, ang + s * 100), 22 * u, ang + s * 120, kGreen, line);
            }
            // The petals' middles are about 17 units apart and their radius is 15, so they overlap
            // and close the flower round its dark heart.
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
    // Call this before drawing the motif: the white shape is the motif grown by 7 units and filled
    // in, so it would paint over anything already there.
    const Shape cut = grow(motif, 7 * u);
    cv.fill(moved(cut, 0, 4 * u), withAlpha(kInk, 0.2f), 4);
    outlined(cv, cut, solid(kWhite), line);
}

void smile(Canvas& cv, P c, float u) {
    for (float s : {-1.0f, 1.0f})
        cv.fill(ellipse({c.x + s * 9 * u, c.y - 3 * u}, 3 * u, 4 * u), kInk);
    // Angles grow clockwise on screen, so 20 to 160 is the lower part of the ellipse and the mouth
    // turns up at its ends.
    cv.fill(polyline(arcPoints({c.x, c.y + 2 * u}, 8 * u, 6 * u, 20, 160, 10), 2.5f * u), kInk);
    for (float s : {-1.0f, 1.0f})
        cv.fill(ellipse({c.x + s * 16 * u, c.y + 5 * u}, 4 * u, 2.5f * u), withAlpha(kCoral, 0.7f));
}

// The sticker in the plate's middle, about 110 shown across at u = 1 (a plate of radius 160).
void stickerAt(Canvas& cv, int k, P c, float u) {
    const float line = std::max(1.2f, 2.5f * u);
    // Gives a canvas point from an offset to the sticker's middle in unscaled units, with y
    // growing downwards, so that the motifs can be written in plain numbers.
    auto q = [&](float x, float y) { return P{c.x + x * u, c.y + y * u}; };
    switch (k) {
    case 1: { // a smiling star
        // The grown star is used for both the white edge and the face, which keeps the edge an
        // even 7 units wide.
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
        // The stripes are arcs taller than they need to be, cut to the fish's outline so that they
        // end at its edge.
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
        // The edge and the sun itself are both made from a radius of 33 units, and have to change
        // together.
        stickerEdge(cv, grow(sunShape(c, 33 * u), 4 * u), u, line);
        sun(cv, c, 33 * u);
        smile(cv, c, u);
        break;
    }
    case 5: { // a butterfly
        // These are the same four wings as the loop below draws, written out so that they can be
        // joined into one edge. A change to a wing's place or size belongs in both.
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
        // The ears are joined to the head before it is drawn, so no line crosses the face where
        // they meet it.
        const Shape head =
            unite({ellipse(q(0, 4), 42 * u, 36 * u), polygon({q(-40, -6), q(-34, -48), q(-8, -28)}),
                   polygon({q(40, -6), q(34, -48), q(8, -28)})});
        stickerEdge(cv, head, u, line);
        body(cv, head, hex(0xffb86b), line);
        for (float s : {-1.0f, 1.0f}) {
            cv.fill(polygon({q(s * 32, -14), q(s * 32, -38), q(s * 16, -26)}), kPink);
            cv.fill(ellipse(q(s * 15, -2), 5 * u, 7 * u), kInk);
            cv.fill(circle(q(s * 13.5f, -5), 1.8f * u), kWhite);
            // The two whiskers spread outwards: they start at 9 and 16 below the middle, and end
            // at 4 and 18.
            for (float dy : {-3.0f, 4.0f})
                cv.fill(segment(q(s * 20, 12 + dy), q(s * 40, 10 + dy * 2), 1.8f * u), kInk);
        }
        cv.fill(polygon({q(-5, 8), q(5, 8), q(0, 13)}), kCoral);
        // Two half circles of radius 4, centred 4 to either side, meet under the nose to make the
        // mouth.
        for (float s : {-1.0f, 1.0f})
            cv.fill(polyline(arcPoints(q(s * 4, 14), 4 * u, 3.5f * u, 0, 180, 8), 2 * u), kInk);
        for (float dx : {-6.0f, 0.0f, 6.0f})
            cv.fill(segment(q(dx, -30), q(dx, -20), 3 * u), withAlpha(hex(0xd9823a), 0.9f));
        break;
    }
    case 7: { // a rainbow between two clouds
        const Color bands[] = {kRed, kOrange, kYellow, kGreen, kBlue};
        const P base = q(0, 16);
        // The rectangle cuts the ring off at the height of `base`, leaving an arch. Its sides, at
        // 60, are beyond the ring's 50 and cut nothing.
        const Shape bow = intersect(subtract(circle(base, 50 * u), circle(base, 20 * u)),
                                    rrect(c.x - 60 * u, c.y - 60 * u, c.x + 60 * u, base.y, 0));
        const Shape clouds = unite({circle(q(-38, 18), 14 * u), circle(q(-52, 24), 10 * u),
                                    circle(q(-24, 24), 10 * u), circle(q(38, 18), 14 * u),
                                    circle(q(52, 24), 10 * u), circle(q(24, 24), 10 * u)});
        stickerEdge(cv, unite(bow, clouds), u, line);
        cv.fill(grow(bow, line), kInk);
        // Five bands of 6 units fill the arch exactly from 50 in to 20, with red outermost.
        for (int i = 0; i < 5; ++i) {
            const float r1 = 50 * u - 6 * u * static_cast<float>(i);
            cv.fill(intersect(subtract(circle(base, r1), circle(base, r1 - 6 * u)), bow), bands[i]);
        }
        // The clouds come last because they hide the cut feet of the arch.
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
            // The berry narrows downwards, so seeds too far to the side are dropped. The width
            // allowed either way is 34 - 0.6 * y: 40 at 10 above the middle, but only 22 at 20
            // below it. Fewer than eleven may therefore appear.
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
            // fmod keeps the sign of its first argument, so a large whole number of repeats is
            // added to bring points left of zero into the pattern. With cells of 36, x = -10 gives
            // 62, the second half of the repeat; without the shift, -10 would pass as the first
            // half.
            const bool a = std::fmod(p.x + 1000 * cell, 2 * cell) < cell;
            const bool b = std::fmod(p.y + 1000 * cell, 2 * cell) < cell;
            // Where two stripes cross the red is full, under one stripe it is pale, and elsewhere
            // the cloth is nearly white.
            return a && b ? hex(0xe06060) : a || b ? hex(0xf4aaa4) : hex(0xfff8f4);
        });
        break;
    }
    case 2: { // blue with white dots
        const float gap = 54 * s, dot = 10 * s;
        cv.fill(area, [=](P p) {
            const float row = std::floor(p.y / gap);
            // Every other row is moved by half a gap, so the dots stand in a diagonal pattern.
            const float off = std::fmod(row, 2.0f) == 0 ? 0 : gap / 2;
            const float dx = std::fmod(p.x + off + 1000 * gap, gap) - gap / 2;
            const float dy = std::fmod(p.y + 1000 * gap, gap) - gap / 2;
            // The dot's edge fades over one unit: at a radius of 10 the white is full up to 9.5,
            // half at 10 and gone at 10.5.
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
        // Unlike the painted patterns, this one is laid out from the corner of the area's box. It
        // runs one gap past the far sides, and each piece is cut to the area, so flowers at the
        // edges are cropped and do not spill over.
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
            // In each repeat of 90 the broad stripe takes 0 to 34, and two thin lines lie at 47 to
            // 53 and 71 to 77.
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
        // Rows alternate between pink and white hearts, the white ones moved half a gap along. As
        // with the flowers, each heart is cut to the area.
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
    // The left edge comes from a room point, to keep clear of the panel, while the other three
    // follow the picture's own sides.
    const Shape cloth = rrect(r.at(kClothLeft, 0).x, 16, W - 16, H - 18, 12);
    // Shadow, ink and cloth go down in that order; the cloth covers the ink except for the outer
    // 2.5, which remains as its outline.
    cv.fill(moved(cloth, 2, 5), withAlpha(kInk, 0.22f), 6);
    cv.fill(grow(cloth, 2.5f), kInk);
    clothIn(cv, number(a, 0), cloth, 1);
    // A stitched hem all round.
    const Shape hem = grow(cloth, -12);
    cv.fill(subtract(cloth, hem), withAlpha(kInk, 0.1f));
    // The stitches run 6 inside the hem's inner line. Each is 10 long and they start every 18,
    // leaving gaps of 8.
    const float x0 = hem.box.x0 + 6, y0 = hem.box.y0 + 6, x1 = hem.box.x1 - 6, y1 = hem.box.y1 - 6;
    for (float x = x0 + 8; x < x1 - 8; x += 18)
        for (float y : {y0, y1})
            cv.fill(rrect(x, y - 1.5f, x + 10, y + 1.5f, 1.5f), withAlpha(kWhite, 0.85f));
    for (float y = y0 + 8; y < y1 - 8; y += 18)
        for (float x : {x0, x1})
            cv.fill(rrect(x - 1.5f, y, x + 1.5f, y + 10, 1.5f), withAlpha(kWhite, 0.85f));
}

// The radius of 160 makes the scale in borderOn exactly 1, which plateFlowers shares and
// plateSticker passes directly.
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

// The Close button, the Done button's round face in red with a white cross.
void closeButton(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kRed);
    // The cross is measured for a face of radius 40 and scaled to the button's own; its ink edge
    // never gets thinner than 2.5.
    const float u = b.r / 40, k = 14 * u;
    icon(cv,
         unite(segment({b.c.x - k, b.c.y - k}, {b.c.x + k, b.c.y + k}, 10 * u),
               segment({b.c.x + k, b.c.y - k}, {b.c.x - k, b.c.y + k}, 10 * u)),
         std::max(2.5f, 4 * u));
}

// --- The panel ------------------------------------------------------------------------------

// The panel stands at (-45, 414), 620 high; the Done button comes under it at (-30, 100), its
// face and outline reaching up to y 163. So the frame, outline and all, ends at y 164, short of
// the picture's foot, with the next-page button's face (down to y 174) inside it.
constexpr float kPanelAt = 414, kPanelBottom = 164 + kLine;

void decorPanel(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // Room heights grow upwards and canvas ones downwards, so a room height is taken from that of
    // the picture's top. For a height of 620 the top is at 414 + 310 = 724, and the board ends at
    // 560 - kLine, leaving room for its outline.
    const float bottom = kPanelAt + H / 2 - kPanelBottom;
    const Shape board = rrect(8, 8, W - 8, bottom, 30);
    panelBoard(cv, board, rrect(20, 22, W - 20, bottom - 7, 20), creamFace(board));
}

// decor_category 1..4: flowers, borders, cloths, stickers, each shown by what it holds.
void decorCategory(Canvas& cv, const Args& a) {
    // The number picks from an array of four, so it is brought into range first: 0 counts as 1,
    // and 9 as 4.
    const int k = std::clamp(number(a, 0), 1, 4);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Color colours[] = {kPink, kBlue, kGreen, kYellow};
    const Shape s = rrect(6, 5, W - 6, H - 12, 18);
    shadow(cv, s, 4);
    body(cv, s, colours[k - 1]);
    const Shape face = grow(s, -7);
    cv.fill(face, vgrad(face.box.y0, kWhite, face.box.y1, kCream));
    cv.fill(ring(face, 2), withAlpha(kInk, 0.3f));
    // The middle is that of the card, which leaves more room below than above. In a picture 100
    // high it is at 46.5, not 50.
    const P c{W / 2, (s.box.y0 + s.box.y1) / 2};
    if (k == 1) {
        // The pink flower is the largest and comes last, so it stands in front of the two beside
        // it.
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
        // Only the outline is tilted; the checks are painted by canvas position and stay level.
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
    // With no arguments the kind is a flower, but a word that is not recognised falls through to
    // the last branch and draws a sticker.
    const std::string kind = a.empty() ? "flower" : a[0];
    const int k = number(a, 1);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape card = rrect(4, 4, W - 4, H - 8, 14);
    shadow(cv, card, 3, 0.2f);
    outlined(cv, card, vgrad(4, kWhite, H, kCream), 3);
    const P c{W / 2, (card.box.y0 + card.box.y1) / 2};
    // The plate and its decoration are given the same radius, so they shrink together. A card face
    // of 100 by 90 gives 42, which makes the scale in borderOn and flowersOn about 0.26.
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
        // The star's white edge reaches 52 + 4 + 7 = 63 units from the middle, so dividing by 64
        // makes it nearly fill the card.
        stickerAt(cv, k, c, r / 64);
    }
}

// page_arrow up|down: the panel's buttons to the previous and the next page of choices, drawn
// high in their pictures: the next-page one stands at (-56, 191), and its face keeps above
// y 177, inside the panel's frame, which ends above the Done button.
void pageArrow(Canvas& cv, const Args& a) {
    // Anything but "up", including no argument, gives the arrow pointing down.
    const bool up = !a.empty() && a[0] == "up";
    const float W = cv.shownWidth();
    // The face keeps its top and foot whatever the picture's height; only its width follows the
    // canvas. The arrow's scale is therefore always 42 / 54.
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
    // The arrow is drawn pointing down and turned half round the face's middle for the other
    // direction.
    if (up) arrow = rotated(arrow, c, 180);
    icon(cv, arrow);
}

// Only functions taking a canvas and an argument list can stand here. Helpers such as borderOn and
// stickerAt need a place and a size as well, so they are reached through these entries.
const Recipes kRecipes{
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
    {"close_button", closeButton},
};

} // namespace
} // namespace art
