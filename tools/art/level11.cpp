// Level 11: the flower bed. Six seed bottles are poured on the bed's planting spots, the
// watering can grows each sown spot's flower through four stages, and the seed grains and the
// drops are particles.
#include "tools/art/common.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {
namespace {

// Room points (y up), the same the level puts its sprites at.
constexpr std::array<P, 6> kSpots{
    {{135, 73}, {288, 164}, {444, 70}, {581, 155}, {756, 77}, {915, 156}}};
// Where each spot's flower is stood, by the point 10% up its picture: 26 to 51 points below the
// spot. Any kind may grow on any spot, so every flower picture starts its stem the same height
// above that point, the middle of that range, and each hole is dug halfway between its spot
// and where the stem comes up: the stem rises from inside the hole and the seeds lie in it.
constexpr std::array<P, 6> kFlowerPoints{
    {{129, 23}, {286, 113}, {452, 39}, {598, 124}, {758, 51}, {916, 121}}};
constexpr float kStemRise = 38.5f;
P holeAt(std::size_t i) {
    return {(kSpots[i].x + kFlowerPoints[i].x) / 2,
            (kSpots[i].y + kFlowerPoints[i].y + kStemRise) / 2};
}
constexpr float kBedBack = 214;   // where the soil meets the edging board at its back
constexpr float kFenceFoot = 452; // the lawn runs from the bed up to the fence
constexpr float kFenceTop = 558;
// The bench the bottles and then the can wait on: a bottle centred at (895, 381) and the can
// hung from its top at (871, 479) both stand on the seat, whose front edge is at kSeatFront.
constexpr float kSeatFront = 316, kSeatBack = 334;
constexpr float kBenchX0 = 722, kBenchX1 = 958;
// Where the Done button comes (163 x 130 round 1054, 350): plain lawn.
constexpr float kDoneX0 = 962, kDoneX1 = 1146, kDoneY0 = 276, kDoneY1 = 424;

const Color kSoilBack = hex(0x84603f);
const Color kSoilFront = hex(0x694830);
const Color kSoilRim = hex(0x9a7152);
const Color kHollow = hex(0x4b3123);
const Color kMound = hex(0x8a6243); // loose soil round the sown seeds

// --- The six kinds --------------------------------------------------------------------------

enum Kind { kTulip = 1, kSunflower, kDaisy, kRose, kBluebell, kPoppy };

struct KindLook {
    Color petal;  // the bloom's main colour
    Color bottle; // the bottle's cap and label: the bloom's colour, or leaf green for white
    Color label;  // behind the little flower on the label
    Color seed;   // the seeds seen through the glass
};

const KindLook& look(int kind) {
    static const KindLook looks[] = {
        {hex(0xf7739f), hex(0xf7739f), hex(0xfff4f7), hex(0xb98a5a)}, // tulip
        {kYellow, kYellow, hex(0xfff8e6), hex(0x6f6470)},             // sunflower
        {kWhite, kGreen, hex(0xd9f0fb), hex(0xd8b37c)},               // daisy
        {hex(0xe5485c), hex(0xe5485c), hex(0xfff3f1), hex(0xa8764c)}, // rose
        {hex(0x7d89f0), hex(0x7d89f0), hex(0xf3f4ff), hex(0x5d4a44)}, // bluebell
        {hex(0xff8040), hex(0xff8a4a), hex(0xfff5ea), hex(0x56505e)}, // poppy
    };
    return looks[std::clamp(kind, 1, 6) - 1];
}

const Color kStem = hex(0x6cbf5c);
const Color kRoseLeaf = hex(0x4f9e58);
const Color kPoppyLeaf = hex(0x8fbf7c);

// --- Drawing a plant in its own units -------------------------------------------------------

// A sketch in plant units: x right and y up from `o`, `s` picture units each. The same plant
// code draws a flower on its picture (s = 1) and its little likeness on the bottle's label.
struct Sk {
    Canvas& cv;
    P o;
    float s = 1;

    P at(float x, float y) const { return {o.x + x * s, o.y - y * s}; }
    P at(P p) const { return at(p.x, p.y); }
    float k(float v) const { return v * s; }
    float line(float w = 3) const { return std::max(1.2f, w * s); }
    void part(const Shape& sh, Color c, float w = 3) const { body(cv, sh, c, line(w)); }
    void flat(const Shape& sh, Color c) const { cv.fill(sh, c); }
    Shape circ(float x, float y, float r) const { return circle(at(x, y), k(r)); }
    Shape oval(float x, float y, float rx, float ry) const {
        return ellipse(at(x, y), k(rx), k(ry));
    }
    // Turned clockwise on screen about a plant point.
    Shape turned(const Shape& sh, float x, float y, float deg) const {
        return rotated(sh, at(x, y), deg);
    }
    Shape poly(std::initializer_list<P> pts) const {
        std::vector<P> q;
        for (P p : pts)
            q.push_back(at(p));
        return polygon(q);
    }
    // A smooth line through the plant points.
    Shape curve(std::initializer_list<P> pts, float w) const {
        std::vector<P> q;
        for (P p : pts)
            q.push_back(at(p));
        return polyline(q.size() > 2 ? smooth(q, 8) : q, std::max(1.0f, k(w)));
    }
    // A leaf or a petal from `base` to `tip`, `width` across, its middle pushed `bend` to the
    // left of the way it points. `round` under 1 puts its widest part towards the base, over 1
    // towards the tip; `lobes` scallops its edge.
    Shape leaf(P base, P tip, float width, float bend = 0, float round = 0.7f,
               float lobes = 0) const {
        const P b = at(base), t = at(tip);
        const float dx = t.x - b.x, dy = t.y - b.y, L = std::max(0.01f, std::hypot(dx, dy));
        const float nx = dy / L, ny = -dx / L; // to the left of the way it points
        std::vector<P> left, right;
        constexpr int kSteps = 18;
        for (int i = 0; i <= kSteps; ++i) {
            const float u = static_cast<float>(i) / kSteps;
            const float cx = b.x + dx * u + nx * k(bend) * std::sin(kPi * u);
            const float cy = b.y + dy * u + ny * k(bend) * std::sin(kPi * u);
            // sin(pi) comes out a hair below 0, and a power of that is not a number.
            const float swell = std::max(0.0f, std::sin(kPi * std::pow(u, round)));
            float w = k(width) / 2 * std::pow(swell, 0.8f);
            if (lobes > 0) w *= 1 - lobes + lobes * std::abs(std::sin(u * 3.5f * kPi));
            left.push_back({cx + nx * w, cy + ny * w});
            right.push_back({cx - nx * w, cy - ny * w});
        }
        left.insert(left.end(), right.rbegin(), right.rend());
        return polygon(left);
    }
};

// A leaf with its middle vein.
void greenLeaf(const Sk& sk, P base, P tip, float width, float bend, Color c, float round = 0.7f,
               float lobes = 0) {
    sk.part(sk.leaf(base, tip, width, bend, round, lobes), c, 2.5f);
    const P mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
    const float L = std::hypot(tip.x - base.x, tip.y - base.y);
    const float nx = -(tip.y - base.y) / L, ny = (tip.x - base.x) / L;
    const P bent{mid.x + nx * bend * 0.9f, mid.y + ny * bend * 0.9f};
    const P from{base.x + (tip.x - base.x) * 0.12f, base.y + (tip.y - base.y) * 0.12f};
    const P to{base.x + (tip.x - base.x) * 0.8f + nx * bend * 0.5f,
               base.y + (tip.y - base.y) * 0.8f + ny * bend * 0.5f};
    sk.flat(intersect(sk.curve({from, bent, to}, 1.6f), sk.leaf(base, tip, width, bend, round)),
            withAlpha(mix(c, kInk, 0.45f), 0.55f));
}

void stem(const Sk& sk, std::initializer_list<P> pts, float w, Color c = kStem) {
    sk.part(sk.curve(pts, w), c, 2.5f);
}

// Where the stem comes out of the ground: in the dark of the hole, the foot of the plant in its
// shade.
void stemFoot(const Sk& sk) {
    sk.cv.fill(sk.oval(0, 0, 14, 5),
               radial(sk.at(0, 0), sk.k(14), withAlpha(kHollow, 0.85f), withAlpha(kHollow, 0)));
}

// --- The blooms and buds, each about its own point (the top of its stem) ---------------------

void tulipCup(const Sk& sk, Color petal, float open) {
    // open 1: the bloom; 0: the closed bud, narrower and with green at its foot.
    const float w = 0.55f + 0.45f * open, h = 0.8f + 0.2f * open;
    auto q = [&](float x, float y) { return P{x * w, y * h}; };
    const std::vector<P> outline{q(-19, 30), q(-21, 14), q(-14, 2), q(0, -2), q(14, 2),
                                 q(21, 14),  q(20, 30),  q(18, 44), q(9, 35), q(0, 47),
                                 q(-9, 35),  q(-18, 44), q(-19, 30)};
    std::vector<P> pts;
    for (P p : smooth(outline, 6))
        pts.push_back(sk.at(p));
    const Shape cup = polygon(pts);
    if (open > 0.5f) {
        // The two back petals show between the front ones' tips.
        sk.part(sk.leaf(q(-4, 6), q(-9, 44), 16, -2), mix(petal, kInk, 0.12f), 2.5f);
        sk.part(sk.leaf(q(4, 6), q(9, 44), 16, 2), mix(petal, kInk, 0.12f), 2.5f);
    }
    sk.part(cup, petal, 2.5f);
    if (open <= 0.5f) sk.flat(intersect(cup, sk.oval(0, -2, 26 * w, 20)), withAlpha(kLeaf, 0.85f));
    for (float side : {-1.0f, 1.0f})
        sk.flat(intersect(sk.curve({q(side * 3, 2), q(side * 8, 18), q(side * 9, 34)}, 1.8f),
                          grow(cup, -sk.k(1))),
                withAlpha(mix(petal, kInk, 0.4f), 0.6f));
    sk.flat(intersect(sk.oval(-9 * w, 24, 3.5f * w, 10), cup), withAlpha(kWhite, 0.45f));
}

void sunflowerHead(const Sk& sk, float open) {
    const Color petal = look(kSunflower).petal;
    if (open < 0.5f) {
        // A green bud of pointed bracts, yellow just showing at their tips.
        std::vector<P> star;
        for (int i = 0; i < 28; ++i) {
            const float a = static_cast<float>(i) * kPi / 14;
            const float rr = i % 2 ? 16 : 23;
            star.push_back(sk.at(rr * std::cos(a), 2 + rr * 0.9f * std::sin(a)));
        }
        for (int i = 0; i < 7; ++i) {
            const float a = (static_cast<float>(i) * 2 + 1.5f) * kPi / 7;
            sk.part(sk.leaf({12 * std::cos(a), 2 + 11 * std::sin(a)},
                            {25 * std::cos(a), 2 + 23 * std::sin(a)}, 8, 0),
                    petal, 2);
        }
        sk.part(polygon(star), kGreen, 2.5f);
        sk.flat(sk.circ(0, 2, 10), withAlpha(kGreenDark, 0.6f));
        sk.flat(sk.oval(-6, 9, 6, 3), withAlpha(kWhite, 0.35f));
        return;
    }
    for (int ring = 0; ring < 2; ++ring) {
        const Color c = ring == 0 ? mix(petal, kOrange, 0.55f) : petal;
        for (int i = 0; i < 16; ++i) {
            const float a = (static_cast<float>(i) + (ring == 0 ? 0.5f : 0.0f)) * kPi / 8;
            const float r0 = 14, r1 = ring == 0 ? 44 : 41;
            sk.part(sk.leaf({r0 * std::cos(a), r0 * std::sin(a)},
                            {r1 * std::cos(a), r1 * std::sin(a)}, 13, 0, 0.8f),
                    c, 2.5f);
        }
    }
    const Shape disc = sk.circ(0, 0, 20);
    sk.part(disc, hex(0x8a5a3c));
    // Seeds in the disc, in the spiral they grow in.
    for (int i = 1; i < 44; ++i) {
        const float rr = 2.7f * std::sqrt(static_cast<float>(i)),
                    a = static_cast<float>(i) * 2.39996f;
        if (rr > 17.5f) break;
        sk.flat(sk.circ(rr * std::cos(a), rr * std::sin(a), 1.25f), withAlpha(hex(0x4e3226), 0.8f));
    }
    sk.flat(intersect(sk.oval(-6, 7, 8, 5), disc), withAlpha(kWhite, 0.25f));
}

void daisyHead(const Sk& sk, float open) {
    if (open < 0.5f) {
        for (int i = 0; i < 5; ++i) {
            const float a = kPi * (0.2f + 0.15f * static_cast<float>(i));
            sk.part(sk.leaf({5 * std::cos(a), 3 + 5 * std::sin(a)},
                            {13 * std::cos(a), 3 + 13 * std::sin(a)}, 5, 0),
                    kWhite, 2);
        }
        sk.part(sk.circ(0, 2, 9), kGreen, 2.5f);
        for (int i = 0; i < 4; ++i)
            sk.flat(sk.circ(-5 + 3.3f * static_cast<float>(i), -1 + 2.0f * (i % 2), 1.1f),
                    withAlpha(kGreenDark, 0.7f));
        return;
    }
    for (int ring = 0; ring < 2; ++ring) {
        const Color c = ring == 0 ? mix(kWhite, kStone, 0.55f) : kWhite;
        for (int i = 0; i < 16; ++i) {
            const float a = (static_cast<float>(i) + (ring == 0 ? 0.5f : 0.0f)) * kPi / 8;
            const float r1 = ring == 0 ? 30 : 28;
            sk.part(sk.leaf({6 * std::cos(a), 6 * std::sin(a)},
                            {r1 * std::cos(a), r1 * std::sin(a)}, 8.5f, 0, 1.1f),
                    c, 2.2f);
        }
    }
    const Shape eye = sk.circ(0, 0, 10);
    sk.part(eye, kYellow, 2.5f);
    sk.flat(intersect(sk.oval(0, -3, 9, 6), eye), withAlpha(kOrange, 0.5f));
    sk.flat(sk.oval(-3, 4, 4, 2.5f), withAlpha(kWhite, 0.6f));
}

void roseHead(const Sk& sk, float open) {
    const Color petal = look(kRose).petal;
    const Color deep = mix(petal, kInk, 0.3f);
    const Color sepal = kRoseLeaf;
    if (open < 0.5f) {
        // A bud held in its sepals.
        const Shape bud = unite(sk.oval(0, 12, 10, 13), sk.poly({{-8, 18}, {0, 32}, {8, 18}}));
        sk.part(bud, petal, 2.5f);
        sk.flat(intersect(sk.curve({{-3, 4}, {2, 14}, {1, 26}}, 1.8f), bud), withAlpha(deep, 0.7f));
        for (float side : {-1.0f, 1.0f})
            sk.part(sk.leaf({side * 2, 0}, {side * 13, 20}, 7, -side * 2), sepal, 2);
        sk.part(sk.leaf({0, -1}, {0, 15}, 7, 0), sepal, 2);
        sk.part(sk.oval(0, 0, 7, 4), sepal, 2);
        return;
    }
    // Sepals under the bloom, then the outer petals, the cup and its swirl.
    for (int i = 0; i < 5; ++i) {
        const float a = kPi * (1.1f + 0.2f * static_cast<float>(i));
        sk.part(sk.leaf({0, -6}, {30 * std::cos(a), -6 + 22 * std::sin(a)}, 8, 0), sepal, 2);
    }
    for (int i = 0; i < 5; ++i) {
        const float a = kPi * (0.5f + 0.4f * static_cast<float>(i));
        sk.part(sk.circ(16 * std::cos(a), 16 * std::sin(a), 15), mix(petal, kInk, 0.08f), 2.5f);
    }
    const Shape cup = sk.circ(0, 1, 20);
    sk.part(cup, petal, 2.5f);
    std::vector<P> swirl;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        const float a = 2 * kPi * 1.7f * t + 0.6f, rr = 2 + 15 * t;
        swirl.push_back(sk.at(rr * std::cos(a), 2 + rr * 0.85f * std::sin(a)));
    }
    sk.flat(intersect(polyline(swirl, sk.line(2.4f)), grow(cup, -sk.k(1.5f))),
            withAlpha(deep, 0.8f));
    for (int i = 0; i < 5; ++i) {
        const float a = kPi * (0.5f + 0.4f * static_cast<float>(i));
        sk.flat(sk.curve({{22 * std::cos(a - 0.3f), 22 * std::sin(a - 0.3f)},
                          {27 * std::cos(a), 27 * std::sin(a)},
                          {22 * std::cos(a + 0.3f), 22 * std::sin(a + 0.3f)}},
                         1.5f),
                withAlpha(deep, 0.45f));
    }
    sk.flat(sk.oval(-8, 10, 5, 3), withAlpha(kWhite, 0.4f));
}

// The bluebell's stem bends over from its point, its bells (or buds) hanging along the bend.
const P kBellArch[] = {{0, 0}, {6, 24}, {18, 34}, {32, 32}, {42, 22}, {47, 10}};
const P kBells[] = {{7, 25}, {19, 34}, {31, 32}, {41, 22}, {47, 10}};

// `below`: the stem leading up to the bend, drawn with it in one piece.
void bluebellArch(const Sk& sk, float open, const std::vector<P>& below) {
    const Color bell = look(kBluebell).petal;
    std::vector<P> arch;
    for (P p : below)
        arch.push_back(sk.at(p));
    for (P p : kBellArch)
        arch.push_back(sk.at(p));
    sk.part(polyline(smooth(arch, 8), sk.line(4)), kStem, 2.5f);
    for (int i = 0; i < 5; ++i) {
        const P a = kBells[i];
        const float tilt = 10.0f - 6.0f * static_cast<float>(i);
        const float size = open > 0.5f ? 1.08f - 0.05f * static_cast<float>(i) : 0.62f;
        const P top{a.x, a.y - 5};
        sk.part(sk.curve({a, top}, 2), kStem, 2);
        if (open < 0.5f) {
            sk.part(
                sk.turned(sk.oval(top.x, top.y - 6 * size, 4.5f, 7.5f * size), top.x, top.y, tilt),
                mix(kLeaf, bell, 0.55f), 2);
            continue;
        }
        auto b = [&](float x, float y) { return P{top.x + x * size, top.y + y * size}; };
        // A bell: narrow where it hangs, wide and curled out at its mouth.
        const Shape shape = sk.turned(
            sk.poly({b(-4, 0), b(4, 0), b(7, -10), b(9, -16), b(12, -20), b(6, -19), b(3, -21),
                     b(0, -19), b(-3, -21), b(-6, -19), b(-12, -20), b(-9, -16), b(-7, -10)}),
            top.x, top.y, tilt);
        sk.part(grow(shape, sk.k(1)), bell, 2.2f);
        sk.flat(intersect(sk.turned(sk.oval(b(-3, -9).x, b(-3, -9).y, 1.8f, 6), top.x, top.y, tilt),
                          shape),
                withAlpha(kWhite, 0.45f));
        sk.part(sk.oval(top.x, top.y, 3, 2.2f), kStem, 1.8f);
    }
}

void poppyHead(const Sk& sk, float open) {
    const Color petal = look(kPoppy).petal;
    if (open < 0.5f) {
        // A hairy bud, nodding a little, the orange petals just showing through its split.
        const Shape bud = sk.turned(sk.oval(2, 15, 11, 17), 0, 0, 18);
        sk.part(bud, kPoppyLeaf, 2.5f);
        sk.flat(intersect(sk.turned(sk.leaf({3, 10}, {2, 33}, 7, 1), 0, 0, 18), bud),
                withAlpha(petal, 0.9f));
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 12;
            const P p{2 + 11.5f * std::cos(a), 15 + 17.5f * std::sin(a)};
            const P q{2 + 14.5f * std::cos(a), 15 + 20.5f * std::sin(a)};
            sk.flat(sk.turned(sk.curve({p, q}, 1.1f), 0, 0, 18), withAlpha(kGreenDark, 0.8f));
        }
        sk.flat(sk.turned(sk.oval(-3, 19, 2.5f, 6), 0, 0, 18), withAlpha(kWhite, 0.35f));
        return;
    }
    // Four broad petals, the back two darker, round a dark eye with its pale seed head.
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * (0.25f + 0.5f * static_cast<float>(i));
        const bool back = i < 2;
        const Shape p = sk.circ(16 * std::cos(a), 16 * std::sin(a), 19);
        sk.part(p, back ? mix(petal, kRed, 0.35f) : petal, 2.5f);
        sk.flat(intersect(sk.circ(7 * std::cos(a), 7 * std::sin(a), 9), p),
                withAlpha(hex(0x3b2a35), 0.85f));
        sk.flat(intersect(sk.curve({{9 * std::cos(a), 9 * std::sin(a)},
                                    {24 * std::cos(a + 0.25f), 24 * std::sin(a + 0.25f)}},
                                   1.4f),
                          p),
                withAlpha(mix(petal, kInk, 0.3f), 0.45f));
    }
    sk.part(sk.circ(0, 0, 8), hex(0x3b2a35), 2);
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 10;
        sk.flat(sk.circ(9.5f * std::cos(a), 9.5f * std::sin(a), 1.5f), hex(0x3b2a35));
    }
    const Shape knob = sk.circ(0, 0, 4.5f);
    sk.part(knob, hex(0xc9dca0), 1.5f);
    for (int i = 0; i < 3; ++i)
        sk.flat(intersect(sk.turned(sk.curve({{-5, 0}, {5, 0}}, 0.9f), 0, 0, 60.0f * i), knob),
                withAlpha(kInk, 0.6f));
}

// The bloom (open 1) or bud (0) of a kind, about the top of its stem; a bluebell draws the stem
// leading up to it too, through the points `below`.
void head(const Sk& sk, int kind, float open, const std::vector<P>& below = {}) {
    switch (kind) {
    case kTulip:
        tulipCup(sk, look(kTulip).petal, open);
        break;
    case kSunflower:
        sunflowerHead(sk, open);
        break;
    case kDaisy:
        daisyHead(sk, open);
        break;
    case kRose:
        roseHead(sk, open);
        break;
    case kBluebell:
        bluebellArch(sk, open, below);
        break;
    default:
        poppyHead(sk, open);
        break;
    }
}

// --- The plants, stage by stage -------------------------------------------------------------
//
// Each kind keeps its leaves where they came as it grows: the later stages add to the earlier.

// Two round seed leaves, or (bulbs) a pointed shoot.
void sprout(const Sk& sk, int kind) {
    if (kind == kTulip || kind == kBluebell) {
        const float w = kind == kTulip ? 14 : 10;
        greenLeaf(sk, {-1, 0}, {-6, 46}, w, -4, kLeaf);
        greenLeaf(sk, {1, 0}, {8, 37}, w - 1, 4, kGreen);
        return;
    }
    struct Seedling {
        float h, len, w;
        Color c;
    };
    const Seedling s = kind == kSunflower ? Seedling{44, 26, 17, kLeaf}
                       : kind == kDaisy   ? Seedling{32, 18, 12, kLeaf}
                       : kind == kRose    ? Seedling{38, 20, 13, kLeaf}
                                          : Seedling{32, 22, 9, kPoppyLeaf};
    stem(sk, {{0, 0}, {1, s.h * 0.5f}, {0, s.h}}, kind == kSunflower ? 5 : 4);
    greenLeaf(sk, {0, s.h - 1}, {-s.len, s.h + s.len * 0.45f}, s.w, 2, s.c, 0.55f);
    greenLeaf(sk, {0, s.h - 1}, {s.len, s.h + s.len * 0.55f}, s.w, -2, kGreen, 0.55f);
}

// The leaves a kind has from stage 2 on (grown: stages 3 and 4, which have more).
void tulipLeaves(const Sk& sk, bool grown) {
    const float g = grown ? 1.12f : 1;
    greenLeaf(sk, {-2, 0}, {-26 * g, 66 * g}, 24, -8, kGreen, 0.6f);
    greenLeaf(sk, {2, 0}, {25 * g, 58 * g}, 22, 8, kLeaf, 0.6f);
}

void sunflowerLeaves(const Sk& sk, bool grown) {
    const Color dark = mix(kGreen, kGreenDark, 0.3f);
    greenLeaf(sk, {0, 30}, {-36, 44}, 27, -4, kGreen, 0.45f);
    greenLeaf(sk, {0, 54}, {35, 70}, 25, 4, dark, 0.45f);
    if (!grown) {
        greenLeaf(sk, {0, 82}, {-14, 95}, 12, -2, kLeaf, 0.5f);
        greenLeaf(sk, {0, 82}, {14, 97}, 12, 2, kLeaf, 0.5f);
        return;
    }
    greenLeaf(sk, {0, 84}, {-32, 100}, 23, -4, dark, 0.45f);
    greenLeaf(sk, {0, 106}, {29, 120}, 19, 4, kGreen, 0.45f);
}

void daisyRosette(const Sk& sk) {
    greenLeaf(sk, {-2, 0}, {-30, 20}, 11, -3, kGreen, 1.4f);
    greenLeaf(sk, {2, 0}, {31, 22}, 11, 3, kGreen, 1.4f);
    greenLeaf(sk, {-1, 0}, {-15, 38}, 10, -2, kLeaf, 1.4f);
    greenLeaf(sk, {1, 0}, {16, 37}, 10, 2, kLeaf, 1.4f);
}

// A rose's leaf: three leaflets on a stalk, pointing `side` (-1 left, 1 right).
void roseLeafSet(const Sk& sk, float y, float side, float size) {
    const P from{0, y}, to{side * 24 * size, y + 10 * size};
    sk.part(sk.curve({from, to}, 2.2f), kRoseLeaf, 1.5f);
    greenLeaf(sk, {to.x - side * 10 * size, to.y - 4 * size},
              {to.x - side * 6 * size, to.y + 12 * size}, 9 * size, 0, kRoseLeaf, 0.6f);
    greenLeaf(sk, {to.x - side * 10 * size, to.y - 4 * size},
              {to.x - side * 4 * size, to.y - 16 * size}, 9 * size, 0, kRoseLeaf, 0.6f);
    greenLeaf(sk, to, {to.x + side * 16 * size, to.y + 4 * size}, 11 * size, 0, kRoseLeaf, 0.6f);
}

void roseStem(const Sk& sk, float top) {
    stem(sk, {{0, 0}, {-1, top * 0.4f}, {2, top * 0.75f}, {1, top}}, 5.5f, hex(0x5fa651));
    for (int i = 0; i * 22 + 16 < top - 8; ++i) {
        const float y = 16 + 22 * static_cast<float>(i), side = i % 2 ? 1.0f : -1.0f;
        sk.part(sk.poly({{side * 1.5f, y - 3}, {side * 7, y + 3}, {side * 1.5f, y + 3}}),
                hex(0xb0584a), 1.5f);
    }
}

void bluebellLeaves(const Sk& sk) {
    greenLeaf(sk, {-2, 0}, {-24, 58}, 10, -7, kGreen, 0.6f);
    greenLeaf(sk, {2, 0}, {26, 52}, 10, 7, kGreen, 0.6f);
    greenLeaf(sk, {-1, 0}, {-7, 66}, 9, -3, kLeaf, 0.6f);
    greenLeaf(sk, {1, 0}, {11, 62}, 9, 3, kLeaf, 0.6f);
}

void poppyRosette(const Sk& sk) {
    greenLeaf(sk, {-2, 0}, {-33, 28}, 15, -3, kPoppyLeaf, 0.8f, 0.35f);
    greenLeaf(sk, {2, 0}, {32, 32}, 15, 3, kPoppyLeaf, 0.8f, 0.35f);
    greenLeaf(sk, {-1, 0}, {-10, 46}, 12, -2, mix(kPoppyLeaf, kGreen, 0.4f), 0.8f, 0.35f);
    greenLeaf(sk, {1, 0}, {13, 44}, 12, 2, mix(kPoppyLeaf, kGreen, 0.4f), 0.8f, 0.35f);
}

// A hairy stem: short hairs along it.
void hairs(const Sk& sk, float x0, float y0, float x1, float y1) {
    for (int i = 1; i < 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t, side = i % 2 ? 1.0f : -1.0f;
        sk.flat(sk.curve({{x + side * 2, y}, {x + side * 5, y + 2.5f}}, 1), withAlpha(kInk, 0.45f));
    }
}

// Where each kind's stem ends and its bud or bloom sits, in plant units, and how large the
// bud and bloom are drawn there.
struct HeadPlace {
    P at;
    float size;
};
HeadPlace headPlace(int kind) {
    static const HeadPlace places[] = {
        {{3, 128}, 1.25f}, {{0, 138}, 1},       {{1, 130}, 1.2f},
        {{1, 146}, 1.15f}, {{-15, 116}, 1.12f}, {{3, 144}, 1.1f},
    };
    return places[std::clamp(kind, 1, 6) - 1];
}

void plant(const Sk& sk, int kind, int stage) {
    if (stage <= 1) {
        sprout(sk, kind);
        stemFoot(sk);
        return;
    }
    const bool grown = stage >= 3;
    const P top = headPlace(kind).at;
    const Sk headSk{sk.cv, sk.at(top), sk.s * headPlace(kind).size};
    const float open = stage >= 4 ? 1.0f : 0.0f;
    switch (kind) {
    case kTulip:
        if (grown)
            stem(sk, {{0, 0}, {1, 70}, top}, 6);
        else
            greenLeaf(sk, {0, 0}, {1, 64}, 11, 0, kLeaf, 0.6f);
        tulipLeaves(sk, grown);
        break;
    case kSunflower:
        stem(sk, {{0, 0}, {2, 60}, grown ? top : P{0, 86}}, grown ? 8 : 7);
        sunflowerLeaves(sk, grown);
        break;
    case kDaisy:
        if (grown) {
            stem(sk, {{0, 0}, {-3, 60}, top}, 4);
            greenLeaf(sk, {-2, 52}, {-16, 62}, 7, -2, kGreen, 1.2f);
            greenLeaf(sk, {-1, 84}, {12, 94}, 7, 2, kGreen, 1.2f);
        } else {
            stem(sk, {{0, 0}, {-1, 22}, {0, 44}}, 3.5f);
            greenLeaf(sk, {0, 43}, {-8, 52}, 6, -1, kLeaf, 0.6f);
            greenLeaf(sk, {0, 43}, {8, 53}, 6, 1, kLeaf, 0.6f);
        }
        daisyRosette(sk);
        break;
    case kRose:
        roseStem(sk, grown ? top.y : 78);
        roseLeafSet(sk, 30, -1, 1);
        roseLeafSet(sk, 54, 1, 1);
        if (grown) {
            roseLeafSet(sk, 88, -1, 0.9f);
            roseLeafSet(sk, 112, 1, 0.8f);
        } else {
            const Color young = mix(kGreen, kRed, 0.35f);
            greenLeaf(sk, {1, 76}, {-8, 90}, 8, -1, young, 0.6f);
            greenLeaf(sk, {1, 76}, {10, 91}, 8, 1, young, 0.6f);
        }
        break;
    case kBluebell:
        bluebellLeaves(sk);
        break;
    default:
        if (grown) {
            stem(sk, {{0, 0}, {2, 70}, top}, 4.5f);
            hairs(sk, 0, 50, top.x, top.y - 6);
        }
        poppyRosette(sk);
        break;
    }
    if (grown) {
        // The bluebell's stem and its bend are one piece: its points in the head's units.
        const float k = headPlace(kind).size;
        auto rel = [&](P p) { return P{(p.x - top.x) / k, (p.y - top.y) / k}; };
        head(headSk, kind, open,
             kind == kBluebell ? std::vector<P>{rel({0, 0}), rel({-11, 66})} : std::vector<P>{});
    }
    stemFoot(sk);
}

// "garden_flower KIND STAGE": its foot (where the stem comes out of the hole) kStemRise above
// the point 10% up from the bottom, in the middle, the same for all four stages.
void gardenFlower(Canvas& cv, const Args& a) {
    const int kind = a.empty() ? 1 : std::clamp(std::stoi(a[0]), 1, 6);
    const int stage = a.size() < 2 ? 4 : std::clamp(std::stoi(a[1]), 1, 4);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    plant(Sk{cv, {W / 2, H * 0.9f - kStemRise}, 1}, kind, stage);
}

// --- The seed bottles and the sown seeds ----------------------------------------------------

// The bloom's likeness for a label, with a bit of stem and two leaves under it.
void labelFlower(Canvas& cv, int kind, Box label) {
    const float cx = (label.x0 + label.x1) / 2, h = label.y1 - label.y0;
    struct Fit {
        float x, y, s; // the head's point in the label (0..1 across and down) and its size
    };
    const Fit fits[] = {{0.5f, 0.64f, 0.5f},  {0.5f, 0.44f, 0.44f}, {0.5f, 0.44f, 0.62f},
                        {0.5f, 0.48f, 0.52f}, {0.3f, 0.54f, 0.5f},  {0.5f, 0.46f, 0.5f}};
    const Fit f = fits[kind - 1];
    const P headAt{label.x0 + (label.x1 - label.x0) * f.x, label.y0 + h * f.y};
    const float bottom = label.y1 - 3;
    const Sk leafSk{cv, {cx, bottom}, 0.5f};
    if (kind != kBluebell) body(cv, segment(headAt, {cx, bottom}, 2.6f), kStem, 1.4f);
    greenLeaf(leafSk, {0, 2}, {-16, 12}, 9, -1, kGreen, 0.6f);
    greenLeaf(leafSk, {0, 2}, {16, 14}, 9, 1, kLeaf, 0.6f);
    head(Sk{cv, headAt, f.s}, kind, 1, {{(cx - headAt.x) / f.s, (headAt.y - bottom) / f.s}});
}

// "seed_bottle KIND": a glass jar of seeds with a screw cap in its kind's colour and a label
// showing its flower. It stands on the bench with its foot 9 points above the picture's bottom.
void seedBottle(Canvas& cv, const Args& a) {
    const int kind = a.empty() ? 1 : std::clamp(std::stoi(a[0]), 1, 6);
    const KindLook& k = look(kind);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float cx = W / 2, foot = H - 12;
    const Shape jar =
        unite(rrect(cx - 28, 46, cx + 28, foot, 15), rrect(cx - 18, 32, cx + 18, 52, 7));
    shadow(cv, jar, 3, 0.15f);
    outlined(cv, jar,
             vgrad(32, withAlpha(hex(0xf2fbff), 0.8f), foot, withAlpha(hex(0xd6eef8), 0.9f)), 3);
    // The seeds inside, heaped a little higher in the middle.
    const Shape inside = grow(jar, -2.5f);
    const float level = 58;
    std::vector<P> topEdge{{cx - 40, H}, {cx - 40, level + 6}};
    for (int i = 0; i <= 8; ++i)
        topEdge.push_back({cx - 30 + 7.5f * static_cast<float>(i),
                           level + 4 - 4 * std::sin(kPi * static_cast<float>(i) / 8)});
    topEdge.push_back({cx + 40, level + 6});
    topEdge.push_back({cx + 40, H});
    const Shape heap = intersect(polygon(topEdge), inside);
    cv.fill(heap, mix(k.seed, kInk, 0.25f));
    for (int i = 0; i < 70; ++i) {
        const float x = cx - 27 + 54 * scatter(kind * 7 + 1, i);
        const float y = level + 2 + (foot - level) * scatter(kind * 7 + 2, i);
        const Shape grain =
            rotated(ellipse({x, y}, 3.6f, 2.3f), {x, y}, 180 * scatter(kind * 7 + 3, i));
        cv.fill(intersect(grow(grain, 1), heap), withAlpha(kInk, 0.45f));
        cv.fill(intersect(grain, heap), mix(k.seed, kWhite, 0.25f * scatter(kind * 7 + 4, i)));
    }
    // Glass: a bright streak down its left.
    cv.fill(intersect(rrect(cx - 22, 50, cx - 16, foot - 10, 3), inside), withAlpha(kWhite, 0.6f));
    cv.fill(intersect(rrect(cx + 16, 56, cx + 19, 70, 1.5f), inside), withAlpha(kWhite, 0.5f));
    // The screw cap and the label.
    const Shape cap = rrect(cx - 23, 10, cx + 23, 34, 7);
    body(cv, cap, k.bottle);
    for (int i = 0; i < 7; ++i) {
        const float x = cx - 15 + 5 * static_cast<float>(i);
        cv.fill(segment({x, 20}, {x, 30}, 1.6f), withAlpha(mix(k.bottle, kInk, 0.4f), 0.5f));
    }
    cv.fill(intersect(ellipse({cx - 6, 16}, 12, 3.5f), cap), withAlpha(kWhite, 0.5f));
    const Box lb{cx - 24, 70, cx + 24, 116};
    const Shape label = rrect(lb.x0, lb.y0, lb.x1, lb.y1, 6);
    body(cv, label, k.bottle, 2.5f);
    const Shape face = grow(label, -3.5f);
    cv.fill(face, k.label);
    labelFlower(cv, kind, {lb.x0 + 4, lb.y0 + 4, lb.x1 - 4, lb.y1 - 4});
}

// "sown_seeds": a small heap of seeds sown in a hollow of the bed, its soil a little below the
// middle, where the holes have their floor.
void sownSeeds(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2 + 1};
    // Loose soil heaped round them, softly edged so it sinks into the hollow.
    const Shape soil = unite(ellipse({c.x, c.y + 5}, W * 0.42f, H * 0.17f),
                             ellipse({c.x - 4, c.y + 1}, W * 0.3f, H * 0.17f));
    cv.fill(moved(soil, 0, 2), withAlpha(kInk, 0.3f), 3);
    cv.fill(soil, vgrad(c.y - 6, mix(kMound, kWhite, 0.12f), c.y + 14, kMound), 1.5f);
    // Grains heaped in rows, the top row smallest.
    const Color grain = hex(0xe9c98c);
    const int rows[] = {7, 6, 4, 2};
    for (int row = 0; row < 4; ++row) {
        const int n = rows[row];
        for (int i = 0; i < n; ++i) {
            const float span = static_cast<float>(n - 1) * 7.5f;
            const float x =
                c.x - span / 2 + 7.5f * static_cast<float>(i) + 2 * (scatter(row + 20, i) - 0.5f);
            const float y = c.y + 3 - 5.5f * static_cast<float>(row) + 1.5f * scatter(row + 30, i);
            const Shape s =
                rotated(ellipse({x, y}, 4.6f, 3), {x, y}, -40 + 80 * scatter(row + 40, i));
            body(cv, s, mix(grain, kWood, 0.35f * scatter(row + 50, i)), 1.5f);
            cv.fill(ellipse({x - 1.2f, y - 1}, 1.6f, 0.9f), withAlpha(kWhite, 0.6f));
        }
    }
    // A few strays round the heap, and crumbs of soil over its foot.
    for (int i = 0; i < 5; ++i) {
        const float x = c.x + (i % 2 ? 1.0f : -1.0f) * (20 + 6 * scatter(60, i));
        const float y = c.y + 4 + 5 * scatter(61, i) - 2;
        body(cv, rotated(ellipse({x, y}, 3.6f, 2.4f), {x, y}, 60 * scatter(62, i)), grain, 1.4f);
    }
    for (int i = 0; i < 9; ++i) {
        const float x = c.x - 24 + 6 * static_cast<float>(i) + 2 * scatter(63, i);
        const float y = c.y + 7 + 2.5f * scatter(64, i);
        cv.fill(ellipse({x, y}, 2.6f + 1.2f * scatter(65, i), 1.8f), mix(kMound, kInk, 0.2f));
    }
}

// --- The watering can -----------------------------------------------------------------------

// Spout to the left, its rose's face where the water comes out: (28, 90) from the picture's
// lower-left corner in stored pixels. Its foot is 1.5 points above the picture's bottom edge,
// so hung from its top at its place it stands on the bench.
void wateringCan(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    const P face{28 * kSqueeze, H - 90};
    const Color can = kBlue, dark = mix(kBlue, kInk, 0.25f);
    const float bottom = H - 5.5f;
    // The handle arching over the top, behind the body.
    const Shape handle =
        polyline(smooth({{88, 64}, {98, 34}, {120, 24}, {140, 34}, {148, 66}, {146, 104}}, 8), 9);
    body(cv, handle, dark, 3);
    // The spout, from low on the body's front up to the rose.
    const float ax = -0.8f, ay = -0.6f; // the way the rose's face looks: forward and up a little
    const float tx = -ay, ty = ax;
    const P neck{face.x - ax * 12, face.y - ay * 12};
    const P root{74, bottom - 30};
    const float dx = neck.x - root.x, dy = neck.y - root.y, L = std::hypot(dx, dy);
    const float nx = -dy / L, ny = dx / L;
    const Shape spout = polygon({{root.x + nx * 9, root.y + ny * 9},
                                 {neck.x + nx * 3.5f, neck.y + ny * 3.5f},
                                 {neck.x - nx * 3.5f, neck.y - ny * 3.5f},
                                 {root.x - nx * 9, root.y - ny * 9}});
    body(cv, spout, can, 3);
    // The rose: a cone widening to a round face full of holes.
    const Shape cone = polygon({{neck.x + tx * 4.5f, neck.y + ty * 4.5f},
                                {face.x + tx * 12, face.y + ty * 12},
                                {face.x - tx * 12, face.y - ty * 12},
                                {neck.x - tx * 4.5f, neck.y - ty * 4.5f}});
    body(cv, cone, kYellow, 2.5f);
    const float faceTurn = std::atan2(ay, ax) * 180 / kPi;
    body(cv, rotated(ellipse(face, 4, 12.5f), face, faceTurn), mix(kYellow, kOrange, 0.4f), 2.5f);
    for (int i = -2; i <= 2; ++i)
        cv.fill(circle({face.x + tx * 4.5f * static_cast<float>(i) + ax * 1.2f,
                        face.y + ty * 4.5f * static_cast<float>(i) + ay * 1.2f},
                       1.1f),
                withAlpha(kInk, 0.7f));
    // The body: a rounded tub, narrower at the top, with its filler on top.
    const Shape tub =
        grow(polygon({{78, 68}, {134, 68}, {140, bottom - 11}, {72, bottom - 11}}), 11);
    shadow(cv, tub, 3, 0.15f);
    body(cv, tub, can);
    const Shape band = intersect(rrect(40, bottom - 30, 170, bottom - 20, 0), tub);
    cv.fill(band, withAlpha(dark, 0.7f));
    const Shape mouth = ellipse({106, 59}, 24, 7);
    body(cv, mouth, mix(can, kWhite, 0.3f), 3);
    cv.fill(ellipse({106, 60}, 17, 4), hex(0x2f5f86));
    // A daisy on its side and the shine on the tin.
    flower(cv, {110, 100}, 7.5f, kWhite);
    gloss(cv, tub);
    cv.fill(intersect(rrect(68, 78, 76, bottom - 34, 4), tub), withAlpha(kWhite, 0.35f));
}

// --- The flower bed -------------------------------------------------------------------------

void flowerBedBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    auto inDone = [&](float x, float y) {
        return x > kDoneX0 && x < kDoneX1 && y > kDoneY0 && y < kDoneY1;
    };
    const float fenceFoot = r.at(0, kFenceFoot).y, bedBack = r.at(0, kBedBack).y;
    // Sky with the sun and two clouds on the left, the top right left clear for the pause
    // button.
    cv.fill(rrect(-2, -2, W + 2, fenceFoot + 2, 0), vgrad(0, kSkyTop, fenceFoot, kSky));
    sun(cv, r.at(100, 690), 34);
    cloudShape(cv, r.at(250, 742), 0.5f);
    cloudShape(cv, r.at(600, 722), 0.62f);
    // A tree over the fence on the left and a hedge behind the fence, lower on the right.
    for (int i = 0; i < 11; ++i) {
        const float x = -150 + 125 * static_cast<float>(i);
        const float rr = (x > 900 ? 34 : 46) + 10 * scatter(80, i);
        body(cv, circle(r.at(x, kFenceTop - 8), rr),
             mix(kGreen, kGreenDark, 0.55f * scatter(81, i)));
    }
    tree(cv, r.at(-40, kFenceTop - 20), 0.72f);
    // The wooden fence: rails behind, pickets with round tops.
    for (float y : {kFenceFoot + 30, kFenceTop - 26})
        body(cv, box(-150, y + 7, 1180, y - 7, 3), kWoodDark, 2.5f);
    for (float x = -136; x < 1180; x += 40) {
        const Shape picket = unite(box(x - 14, kFenceTop - 14, x + 14, kFenceFoot - 8, 2),
                                   ellipse(r.at(x, kFenceTop - 14), 14 * kSqueeze, 12));
        body(cv, picket, kWood, 2.5f);
        cv.fill(intersect(segment(r.at(x - 6, kFenceTop - 20), r.at(x - 6, kFenceFoot + 4), 2.5f),
                          picket),
                withAlpha(kWhite, 0.3f));
    }
    // The lawn, and a few flowers and bushes at the foot of the fence.
    cv.fill(rrect(-2, fenceFoot, W + 2, H + 2, 0), vgrad(fenceFoot, kLeaf, bedBack, kGreen));
    cv.fill(rrect(-2, fenceFoot - 2, W + 2, fenceFoot + 2, 0), withAlpha(kInk, 0.3f));
    for (float x : {-70.0f, 40.0f, 560.0f}) {
        const Shape bush = unite({ellipse(r.at(x - 34, kFenceFoot + 10), 34, 30),
                                  ellipse(r.at(x + 30, kFenceFoot + 8), 30, 26),
                                  ellipse(r.at(x, kFenceFoot + 26), 36, 34)});
        body(cv, bush, kGreenDark);
        cv.fill(intersect(ellipse(r.at(x - 8, kFenceFoot + 40), 20, 10), bush),
                withAlpha(kWhite, 0.18f));
    }
    const Color dots[] = {kPink, kYellow, kPurple, kCoral};
    for (int i = 0; i < 9; ++i) {
        const float x = 110 + 86 * static_cast<float>(i) + 20 * scatter(82, i);
        if (x > 520 && x < 610) continue;
        const P bloom = r.at(x, kFenceFoot + 18 + 14 * scatter(83, i));
        body(cv, segment(bloom, {bloom.x, fenceFoot + 6}, 3), kGreenDark, 2);
        flower(cv, bloom, 4.5f, dots[i % 4]);
    }
    for (int i = 0; i < 70; ++i) {
        const float x = -120 + 1270 * scatter(84, i);
        const float y = kBedBack + 26 + (kFenceFoot - kBedBack - 46) * scatter(85, i);
        if (inDone(x, y) || (x > kBenchX0 - 10 && x < kBenchX1 + 10 && y > 236)) continue;
        const P t = r.at(x, y);
        cv.fill(polyline({{t.x - 5, t.y - 6}, t, {t.x + 5, t.y - 7}}, 2.5f),
                withAlpha(kGreenDark, 0.45f));
    }
    // The bench, painted white, its seat in front of its back.
    const Color paint = hex(0xfbf6ea), paintDark = mix(paint, kWood, 0.35f);
    cv.fill(ellipse(r.at((kBenchX0 + kBenchX1) / 2, 236), (kBenchX1 - kBenchX0) * 0.48f, 11),
            withAlpha(kInk, 0.18f), 5);
    for (float x : {kBenchX0 + 26, kBenchX1 - 26})
        body(cv, box(x - 6, kSeatBack, x + 6, 250, 2), paintDark, 2.5f);
    for (float x : {kBenchX0 + 16, kBenchX1 - 16})
        body(cv, box(x - 7, kSeatBack + 104, x + 7, kSeatBack - 2, 3), paint, 2.5f);
    for (float y : {kSeatBack + 92, kSeatBack + 62, kSeatBack + 32})
        body(cv, box(kBenchX0 + 4, y, kBenchX1 - 4, y - 20, 4), paint, 2.5f);
    for (float x : {kBenchX0 + 14, kBenchX1 - 14})
        body(cv, box(x - 7, kSeatFront - 4, x + 7, 236, 2), paint, 2.5f);
    const Shape seat = polygon({r.at(kBenchX0 + 6, kSeatBack), r.at(kBenchX1 - 6, kSeatBack),
                                r.at(kBenchX1, kSeatFront), r.at(kBenchX0, kSeatFront)});
    body(cv, seat, paint, 2.5f);
    cv.fill(intersect(segment(r.at(kBenchX0, (kSeatFront + kSeatBack) / 2),
                              r.at(kBenchX1, (kSeatFront + kSeatBack) / 2), 1.6f),
                      seat),
            withAlpha(paintDark, 0.8f));
    body(cv, box(kBenchX0, kSeatFront, kBenchX1, kSeatFront - 14, 3), mix(paint, paintDark, 0.4f),
         2.5f);
    // The soil of the bed, turned in gentle rows, and the edging board along its back.
    cv.fill(rrect(-2, bedBack - 4, W + 2, H + 2, 0), vgrad(bedBack, kSoilBack, H, kSoilFront));
    for (int row = 0; row < 5; ++row) {
        const float y = kBedBack - 26 - 44 * static_cast<float>(row);
        std::vector<P> crest;
        for (int i = 0; i <= 32; ++i) {
            const float x = -140 + 1300 * static_cast<float>(i) / 32;
            crest.push_back(
                r.at(x, y + 4 * std::sin(static_cast<float>(i) * 0.9f + static_cast<float>(row))));
        }
        cv.fill(polyline(crest, 5), withAlpha(mix(kSoilBack, kWhite, 0.3f), 0.16f), 3);
        for (P& p : crest)
            p.y += 8;
        cv.fill(polyline(crest, 3), withAlpha(kInk, 0.1f), 3);
    }
    auto nearSpot = [&](float x, float y, float by) {
        for (std::size_t i = 0; i < kSpots.size(); ++i) {
            const P h = holeAt(i);
            if (std::abs(x - h.x) < 70 + by && std::abs(y - h.y) < 28 + by * 0.4f) return true;
        }
        return false;
    };
    for (int i = 0; i < 150; ++i) {
        const float x = -120 + 1270 * scatter(86, i), y = 6 + (kBedBack - 16) * scatter(87, i);
        if (nearSpot(x, y, 4)) continue;
        const float rr = 2.5f + 3.5f * scatter(88, i);
        const bool light = scatter(89, i) > 0.5f;
        cv.fill(
            ellipse(r.at(x, y), rr, rr * 0.6f),
            withAlpha(light ? mix(kSoilBack, kWhite, 0.25f) : mix(kSoilFront, kInk, 0.4f), 0.5f));
    }
    for (int i = 0; i < 16; ++i) {
        const float x = -110 + 1250 * scatter(90, i), y = 14 + (kBedBack - 40) * scatter(91, i);
        if (nearSpot(x, y, 14)) continue;
        body(cv, ellipse(r.at(x, y), 5 + 3 * scatter(92, i), 3.5f + 1.5f * scatter(93, i)),
             mix(kStone, kSoilBack, 0.3f * scatter(94, i)), 2);
    }
    const Shape edging = box(-150, kBedBack + 14, 1180, kBedBack - 4, 4);
    cv.fill(moved(edging, 0, 4), withAlpha(kInk, 0.25f), 3);
    body(cv, edging, kWood, 2.5f);
    cv.fill(intersect(segment(r.at(-150, kBedBack + 9), r.at(1180, kBedBack + 9), 2.5f), edging),
            withAlpha(kWhite, 0.3f));
    for (float x = -90; x < 1180; x += 210)
        body(cv, box(x - 9, kBedBack + 22, x + 9, kBedBack - 6, 4), kWoodDark, 2.5f);
    // The six holes: a dark hollow with a raised lip of loose soil round it.
    for (std::size_t i = 0; i < kSpots.size(); ++i) {
        const P c = r.at(holeAt(i));
        const Shape lip = ellipse(c, 50, 20);
        cv.fill(moved(lip, 0, 3), withAlpha(kInk, 0.2f), 3);
        body(cv, lip, kSoilRim, 2);
        const Shape hollow = ellipse({c.x, c.y + 1}, 40, 14);
        cv.fill(hollow, vgrad(c.y - 13, mix(kHollow, kInk, 0.35f), c.y + 15, kHollow));
        cv.fill(ring(hollow, 1.5f), withAlpha(kInk, 0.5f));
        for (int k = 0; k < 6; ++k) {
            const float a = kPi * (0.15f + 0.14f * static_cast<float>(k));
            cv.fill(circle({c.x + 46 * std::cos(a), c.y + 17 * std::sin(a)}, 2.2f),
                    withAlpha(mix(kSoilRim, kWhite, 0.25f), 0.8f));
        }
    }
}

// --- Particle texture -----------------------------------------------------------------------

// A seed grain, light so the definition tints it. Emitters draw every particle as a square in
// the squeezed layer: its shown frame is 0.8 of its height wide.
void seedGrain(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    cv.setShownScale(kSqueeze * H / static_cast<float>(cv.width()));
    const float W = cv.shownWidth();
    const P c{W / 2, H / 2};
    const float R = std::min(W, H) / 2;
    const Shape grain = rotated(
        unite(ellipse(c, R * 0.5f, R * 0.75f), polygon({{c.x - R * 0.42f, c.y - R * 0.3f},
                                                        {c.x, c.y - R * 0.92f},
                                                        {c.x + R * 0.42f, c.y - R * 0.3f}})),
        c, 30);
    cv.fill(grow(grain, 1.2f), hex(0x9a9a9a));
    cv.fill(grain, vgrad(c.y - R, kWhite, c.y + R, hex(0xe2e2e2)));
    cv.fill(
        rotated(segment({c.x - R * 0.1f, c.y - R * 0.45f}, {c.x - R * 0.1f, c.y + R * 0.4f}, 1.4f),
                c, 30),
        withAlpha(kWhite, 0.9f));
}

const Recipes kRecipes{
    {"flower_bed_background", flowerBedBackground},
    {"sown_seeds", sownSeeds},
    {"seed_bottle", seedBottle},
    {"garden_flower", gardenFlower},
    {"watering_can", wateringCan},
    {"seed_grain", seedGrain},
};

} // namespace
} // namespace art
