// Level 7: the garden, its stone statue (grimy, then foamy), the muddy path, the two bushes
// that have grown wild, the brown leaves, the litter and the tools the garden is cleaned with.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

// Room points (y up), the ones the level puts its sprites at.
constexpr float kHorizon = 600; // where the lawn meets the hedge
constexpr P kTree1{297, 137}, kTree2{792, 194};
// A bush's picture stands on the ground 14 points above its bottom edge.
constexpr float kBushFoot = 14;
constexpr float kTree1H = 240, kTree2H = 220;

const Color kStatueStone = hex(0xd3dbe2);
const Color kPlinth = hex(0xe3dccd);
const Color kPaving = hex(0xeadbc0);
const Color kPavingLine = hex(0xc9b48e);
const Color kMud = hex(0x7a5334);
const Color kMoss = hex(0x6d7a3a);
const Color kHedge = hex(0x5aa456);

// --- The statue -----------------------------------------------------------------------------

// A stone frog with a little crown, sitting on a plinth; the fountain springs from its mouth at
// (181, 586). The same parts draw the statue, its grime and its foam, so they match.
struct Statue {
    std::vector<Shape> figure; // back to front
    std::vector<Shape> plinth;
    Shape body, belly, head, mouth;
    P eyes[2];
};

Statue statueAt(const Placed& r) {
    auto box = [&](float x0, float y0, float x1, float y1, float rad) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    Statue s;
    s.plinth = {box(110, 264, 238, 246, 4), box(124, 340, 224, 262, 3), box(112, 356, 236, 338, 5)};
    const Shape haunches = unite(ellipse(r.at(128, 414), 26, 46), ellipse(r.at(220, 414), 26, 46));
    const Shape feet = unite({ellipse(r.at(124, 364), 20, 7), ellipse(r.at(224, 364), 20, 7),
                              ellipse(r.at(154, 362), 13, 6), ellipse(r.at(194, 362), 13, 6)});
    s.body = unite(ellipse(r.at(174, 450), 46, 86), ellipse(r.at(174, 520), 38, 50));
    s.belly = ellipse(r.at(174, 440), 28, 60);
    const Shape arms = unite(box(146, 480, 162, 364, 7), box(186, 480, 202, 364, 7));
    s.head = unite(ellipse(r.at(174, 596), 56, 34), ellipse(r.at(174, 612), 44, 30));
    for (int i = 0; i < 2; ++i)
        s.eyes[i] = r.at(i ? 208 : 140, 640);
    const Shape eyeBalls = unite(circle(s.eyes[0], 18), circle(s.eyes[1], 18));
    const P top = r.at(174, 650);
    const Shape crown = polygon({{top.x - 16, top.y + 4},
                                 {top.x - 16, top.y - 14},
                                 {top.x - 8, top.y - 6},
                                 {top.x, top.y - 20},
                                 {top.x + 8, top.y - 6},
                                 {top.x + 16, top.y - 14},
                                 {top.x + 16, top.y + 4}});
    s.mouth = circle(r.at(181, 588), 6);
    s.figure = {haunches, s.body, feet, arms, crown, s.head, eyeBalls};
    return s;
}

Shape statueFigure(const Statue& s) {
    return unite(s.figure);
}

void drawStatue(Canvas& cv, const Placed& r) {
    const Statue s = statueAt(r);
    cv.fill(ellipse(r.at(174, 250), 88, 12), withAlpha(kInk, 0.2f), 6);
    for (const Shape& p : s.plinth)
        body(cv, p, kPlinth, 3);
    cv.fill(ring(grow(s.plinth[1], -8), 2), withAlpha(kGrey, 0.5f));
    for (const Shape& p : s.figure)
        body(cv, p, kStatueStone, 3);
    cv.fill(s.belly, withAlpha(kWhite, 0.45f));
    for (int i = 0; i < 3; ++i)
        cv.fill(intersect(segment(r.at(150, 470 - 30 * static_cast<float>(i)),
                                  r.at(198, 470 - 30 * static_cast<float>(i)), 2),
                          s.belly),
                withAlpha(kGrey, 0.6f));
    // Carved eyes, a wide smile, the round mouth the water comes from.
    for (const P e : s.eyes) {
        cv.fill(circle(e, 9), withAlpha(kInk, 0.75f));
        cv.fill(circle({e.x - 3, e.y - 3}, 3), withAlpha(kWhite, 0.9f));
    }
    std::vector<P> smile;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        const P p = r.at(128 + 92 * t, 594);
        smile.push_back({p.x, p.y + 10 * std::sin(t * 3.14159f)});
    }
    cv.fill(polyline(smile, 2.5f), withAlpha(kInk, 0.7f));
    body(cv, s.mouth, hex(0x5d6b78), 2.5f);
    cv.fill(circle({s.mouth.box.x0 + 6, s.mouth.box.y0 + 6}, 3.5f), hex(0x8fd8f4));
    gloss(cv, s.head);
    gloss(cv, s.body);
}

// --- The path -------------------------------------------------------------------------------

// The paved path from the front of the garden up to the round paved place in the middle where
// the dustbin stands: wide at the front, narrowing as it winds up. Centre points and half
// widths, in room points.
struct PathPoint {
    float x, y, half;
};
constexpr PathPoint kPath[] = {{615, -20, 250}, {600, 60, 205}, {530, 140, 118}, {478, 220, 90},
                               {446, 300, 72},  {480, 380, 60}, {515, 420, 56},  {530, 440, 54}};
// The round paved place: the dustbin (at (533, 480), 188 x 180) stands on it with its foot at
// y 412, a good way in front of the hedge, so it is seen at its own size, not as a gate's.
constexpr P kLanding{533, 424};
constexpr float kLandingRx = 150, kLandingRy = 44;

Shape pathShape(const Placed& r, float wider = 0) {
    std::vector<P> left, right;
    for (const PathPoint& p : kPath) {
        left.push_back(r.at(p.x - p.half - wider, p.y));
        right.push_back(r.at(p.x + p.half + wider, p.y));
    }
    std::vector<P> pts = smooth(left, 6);
    const std::vector<P> rs = smooth(right, 6);
    pts.insert(pts.end(), rs.rbegin(), rs.rend());
    return polygon(pts);
}

// --- The bushes -----------------------------------------------------------------------------

// The trimmed bush the background shows where an overgrown one stands until it is clipped: a
// low dome of clipped leaves sitting on the grass.
void trimmedBush(Canvas& cv, P ground) {
    cv.fill(ellipse({ground.x, ground.y - 2}, 62, 11), withAlpha(kInk, 0.22f), 5);
    const Shape dome = unite(ellipse({ground.x, ground.y - 44}, 54, 42),
                             ellipse({ground.x, ground.y - 22}, 60, 22));
    foliage(cv,
            intersect(dome, rrect(ground.x - 80, ground.y - 120, ground.x + 80, ground.y - 6, 0)),
            mix(kGreen, kGreenDark, 0.35f), static_cast<int>(ground.x), 8);
    // A few clippings left on the grass at its foot, where the overgrown bush hides them.
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const P p{ground.x + side * (46 + 14 * scatter(74, i)), ground.y - 2};
        body(cv, rotated(ellipse(p, 6, 2.8f), p, 70 * scatter(76, i) - 35), kGreenDark, 1.5f);
    }
}

// An overgrown bush: a shaggy crown far wider than its trimmed shape, with stray shoots.
void overgrownBush(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const P ground{W / 2, H - kBushFoot};
    body(cv,
         polygon({{ground.x - 14, ground.y},
                  {ground.x - 7, ground.y - 46},
                  {ground.x + 7, ground.y - 46},
                  {ground.x + 14, ground.y}}),
         kWoodDark, 3);
    // Low and wide, so the trimmed dome the background has behind it stays hidden.
    const float R = std::min(W * 0.36f, (H - 40) * 0.4f);
    const P c{W / 2, ground.y - R * 1.1f};
    // Shoots first, so the crown covers their feet: long stems with leaves along them, sticking
    // out every way but down.
    for (int i = 0; i < 11; ++i) {
        const float deg = 175 + 190 * static_cast<float>(i) / 10 + 10 * scatter(n + 30, i);
        const float ang = deg * 3.14159f / 180;
        const P dir{std::cos(ang), std::sin(ang)};
        // As long as the picture leaves room for, a leaf's length short of its edge.
        const float room = std::min(std::abs(dir.x) > 0.01f ? (W / 2 - 14) / std::abs(dir.x) : W,
                                    dir.y < -0.01f ? (c.y - 14) / -dir.y : H);
        const float len = std::min(R * (1.4f + 0.2f * scatter(n + 31, i)), room);
        const P tip{c.x + len * dir.x, c.y + len * dir.y};
        cv.fill(segment(c, tip, 5), kInk);
        cv.fill(segment(c, tip, 2.5f), kWoodDark);
        for (int k = 0; k < 3; ++k) {
            const float at = len * (0.7f + 0.13f * static_cast<float>(k));
            const P p{c.x + at * dir.x, c.y + at * dir.y};
            const float side = k % 2 ? 1.0f : -1.0f;
            body(cv,
                 rotated(ellipse({p.x + side * 6, p.y}, 8, 4), p,
                         deg + side * 40 + (k == 2 ? 0.0f : 0.0f)),
                 k == 2 ? kLeaf : kGreen, 2);
        }
    }
    std::vector<Shape> tufts{ellipse(c, R, R * 1.05f)};
    for (int i = 0; i < 14; ++i) {
        const float ang = static_cast<float>(i) * 6.283f / 14 + scatter(n, i);
        const float rr = R * (0.22f + 0.16f * scatter(n + 10, i));
        tufts.push_back(circle(
            {c.x + (R - rr * 0.4f) * std::cos(ang), c.y + (R * 1.05f - rr * 0.4f) * std::sin(ang)},
            rr));
    }
    const Shape crown = intersect(unite(tufts), rrect(-2, -2, W + 2, ground.y + 4, 0));
    body(cv, crown, kGreenDark);
    // Leaf clusters in lighter greens over the crown.
    for (int i = 0; i < 16; ++i) {
        const float x = c.x + R * 1.6f * (scatter(n + 20, i) - 0.5f);
        const float y = c.y + R * 1.6f * (scatter(n + 21, i) - 0.5f);
        cv.fill(intersect(ellipse({x, y}, 11, 7), grow(crown, -5)),
                withAlpha(i % 3 ? kGreen : kLeaf, 0.9f));
    }
}

// --- The garden -----------------------------------------------------------------------------

void gardenBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float horizon = r.at(0, kHorizon).y;
    // Sky with the sun and a cloud, trees far off behind the hedge, none in the corner where
    // the pause button sits.
    cv.fill(rrect(-2, -2, W + 2, horizon + 2, 0), vgrad(0, kSkyTop, horizon, kSky));
    sun(cv, r.at(330, 708), 30);
    cloudShape(cv, r.at(600, 738), 0.5f);
    for (int i = 0; i < 6; ++i) {
        const P t = r.at(-110 + 170 * static_cast<float>(i), kHorizon + 46);
        body(cv, circle(t, 44 + 10 * scatter(70, i)),
             mix(kGreen, kGreenDark, 0.4f * scatter(71, i)));
    }
    // The hedge round the garden.
    const Shape hedge = unite(box(-140, kHorizon + 36, 1170, kHorizon - 40, 0),
                              box(-140, kHorizon + 44, 1170, kHorizon + 20, 22));
    body(cv, hedge, kHedge);
    for (int i = 0; i < 40; ++i) {
        const P p = r.at(-130 + 33 * static_cast<float>(i), kHorizon + 4 + 30 * scatter(72, i));
        cv.fill(intersect(ellipse(p, 10, 6), grow(hedge, -4)), withAlpha(kLeaf, 0.6f));
    }
    // The lawn.
    const float lawnTop = r.at(0, kHorizon - 38).y;
    cv.fill(rrect(-2, lawnTop, W + 2, H + 2, 0), vgrad(lawnTop, kLeaf, H, kGreen));
    cv.fill(rrect(-2, lawnTop - 1, W + 2, lawnTop + 2, 0), withAlpha(kInk, 0.3f));
    for (int i = 0; i < 70; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 97.3f, W);
        const float ty = lawnTop + 20 + std::fmod(static_cast<float>(i) * 53.7f, H - lawnTop - 30);
        cv.fill(polyline({{x - 6, ty - 7}, {x, ty}, {x + 6, ty - 8}}, 3),
                withAlpha(kGreenDark, 0.45f));
    }
    // The paved path up to the round paved place, both in the same slabs.
    const Shape path =
        unite(pathShape(r), ellipse(r.at(kLanding), kLandingRx * kSqueeze, kLandingRy));
    cv.fill(moved(path, 0, 4), withAlpha(kInk, 0.15f), 4);
    outlined(cv, path, vgrad(lawnTop, mix(kPaving, kWhite, 0.3f), H, kPaving), 3);
    for (float y = -10, step = 22; y < kHorizon; y += step, step = std::max(14.0f, step * 0.93f)) {
        cv.fill(intersect(box(-140, y + 1.2f, 1170, y - 1.2f), grow(path, -3)),
                withAlpha(kPavingLine, 0.9f));
        for (float x = -140 + 37 * std::fmod(y * 0.37f, 2.0f); x < 1170; x += 74)
            cv.fill(intersect(segment(r.at(x, y), r.at(x, y + step), 2.4f), grow(path, -3)),
                    withAlpha(kPavingLine, 0.9f));
    }
    // One long flower bed along the hedge.
    {
        const float x0 = 250, x1 = 880;
        const Shape bed = boxShape(r.at(x0, 560), r.at(x1, 520), 18);
        body(cv, bed, kSoil, 3);
        const Color colours[] = {kPink, kYellow, kPurple, kCoral, kOrange};
        for (int i = 0; i < 11; ++i) {
            const float x = x0 + 24 + (x1 - x0 - 48) * static_cast<float>(i) / 10;
            stemWithLeaves(cv, r.at(x, 542), r.at(x, 578 + 10 * scatter(73, i)), 4);
            flower(cv, r.at(x, 582 + 10 * scatter(73, i)), 8, colours[i % 5]);
        }
    }
    // A bench on the right.
    for (float x : {900.0f, 1050.0f})
        body(cv, box(x - 7, 424, x + 7, 370, 2), kWoodDark, 3);
    body(cv, box(880, 436, 1070, 418, 4), kWood, 3);
    for (float y : {478.0f, 458.0f})
        body(cv, box(890, y, 1060, y - 14, 4), kWood, 3);
    for (float x : {900.0f, 1050.0f})
        body(cv, box(x - 6, 490, x + 6, 436, 2), kWoodDark, 3);
    // A pot of flowers at the front left, a bird house on a post on the right.
    const Shape pot = polygon({r.at(-40, 110), r.at(40, 110), r.at(28, 40), r.at(-28, 40)});
    for (int i = 0; i < 3; ++i) {
        const float x = -24 + 24 * static_cast<float>(i);
        stemWithLeaves(cv, r.at(x, 100), r.at(x, 160 + 14 * static_cast<float>(i % 2)), 4);
        flower(cv, r.at(x, 166 + 14 * static_cast<float>(i % 2)), 9, i == 1 ? kYellow : kPink);
    }
    body(cv, pot, kCoral);
    body(cv, box(-46, 118, 46, 102, 4), kCoral, 3);
    body(cv, box(1064, 330, 1076, 236, 2), kWoodDark, 3);
    const Shape house = box(1030, 392, 1110, 322, 4);
    body(cv, house, kCream, 3);
    body(cv, circle(r.at(1070, 362), 12), kInk, 2);
    body(cv, polygon({r.at(1018, 386), r.at(1070, 428), r.at(1122, 386)}), kCoral, 3);
    body(cv, box(1058, 340, 1082, 334, 2), kWoodDark, 2.5f);
    // The two trimmed bushes, the statue.
    trimmedBush(cv, r.at(kTree1.x, kTree1.y - kTree1H / 2 + kBushFoot));
    trimmedBush(cv, r.at(kTree2.x, kTree2.y - kTree2H / 2 + kBushFoot));
    drawStatue(cv, r);
}

// --- Dirt, foam and litter ------------------------------------------------------------------

// Mud over the path: blotches along it, thin enough that what lies on the path shows through,
// none over the two bushes.
void pathMud(Canvas& cv, const Args&) {
    const Placed r = place(cv, {576, 216});
    const Shape path = pathShape(r, 14);
    std::vector<Shape> blobs;
    for (int i = 0; i < 22; ++i) {
        const float t = static_cast<float>(i) / 21;
        const float y = -10 + 370 * t;
        // Along the centre line, wandering a little to each side.
        float x = 0, half = 0;
        for (std::size_t k = 0; k + 1 < std::size(kPath); ++k)
            if (y >= kPath[k].y && y <= kPath[k + 1].y) {
                const float f = (y - kPath[k].y) / (kPath[k + 1].y - kPath[k].y);
                x = kPath[k].x + (kPath[k + 1].x - kPath[k].x) * f;
                half = kPath[k].half + (kPath[k + 1].half - kPath[k].half) * f;
            }
        const P c = r.at(x + half * 0.8f * (scatter(100, i) - 0.5f), y);
        blobs.push_back(
            ellipse(c, half * 0.8f * (0.6f + 0.5f * scatter(101, i)), 34 + 16 * scatter(102, i)));
    }
    Shape mud = subtract(
        subtract(intersect(unite(blobs), path), ellipse(r.at(kTree1.x, kTree1.y + 10), 88, 116)),
        ellipse(r.at(kTree2.x, kTree2.y + 6), 88, 108));
    const Shape inside = rrect(8, 8, cv.shownWidth() - 8, static_cast<float>(cv.height()) - 8, 30);
    mud = intersect(mud, inside);
    cv.fill(mud, withAlpha(kMud, 0.5f), 3);
    cv.fill(grow(mud, -10), withAlpha(mix(kMud, kInk, 0.3f), 0.25f), 8);
    for (int i = 0; i < 40; ++i) {
        const P p{cv.shownWidth() * scatter(103, i),
                  static_cast<float>(cv.height()) * scatter(104, i)};
        cv.fill(intersect(circle(p, 3 + 4 * scatter(105, i)), mud),
                withAlpha(mix(kMud, kInk, 0.4f), 0.7f));
    }
}

// Moss and mud over the statue, leaving a little clean stone between the blotches.
void statueGrime(Canvas& cv, const Args&) {
    const Placed r = place(cv, {174, 561});
    const Shape figure = statueFigure(statueAt(r));
    std::vector<Shape> blotches;
    for (int i = 0; i < 26; ++i) {
        const P c = r.at(124 + 100 * scatter(110, i), 360 + 330 * scatter(111, i));
        blotches.push_back(ellipse(c, 14 + 14 * scatter(112, i), 10 + 10 * scatter(113, i)));
    }
    const Shape grime = intersect(unite(blotches), figure);
    cv.fill(grime, withAlpha(mix(kMoss, kMud, 0.5f), 0.9f), 2);
    cv.fill(intersect(grow(unite(blotches), -5), figure), withAlpha(mix(kMoss, kInk, 0.3f), 0.5f),
            4);
    // Streaks run down from under the mouth.
    for (float x : {160.0f, 174.0f, 196.0f})
        cv.fill(
            intersect(segment(r.at(x, 572), r.at(x + 2, 470 + 30 * scatter(114, 0)), 6), figure),
            withAlpha(kMud, 0.8f));
}

// Foam over the whole statue: thick bubbles, some spilling over its edge.
void statueFoam(Canvas& cv, const Args&) {
    const Placed r = place(cv, {184, 510});
    const Statue s = statueAt(r);
    const Shape all = unite(statueFigure(s), s.plinth[2]);
    cv.fill(grow(all, 5), withAlpha(kWhite, 0.88f), 3);
    for (int i = 0; i < 70; ++i) {
        const P c = r.at(112 + 124 * scatter(120, i), 340 + 350 * scatter(121, i));
        const float rr = 6 + 11 * scatter(122, i);
        if (!(all.d(c) < rr)) continue;
        const Shape b = circle(c, rr);
        cv.fill(b, withAlpha(kWhite, 0.95f));
        cv.fill(ring(b, 1.6f), withAlpha(hex(0x9fcfee), 0.9f));
        cv.fill(circle({c.x - rr * 0.35f, c.y - rr * 0.35f}, rr * 0.22f),
                withAlpha(hex(0xd8f0ff), 1));
    }
}

// A splash of dirty water dried on: a flat, ragged splat with a few pointed streaks and drops
// flung out round it, grey and see-through so what it lies on shows, the way a spill looks (a
// heap would not).
void gardenStain(Canvas& cv, const Args& a) {
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    const float R = std::min(W, H) / 2 - 3;
    // Out from the middle, stretched to the picture's shape.
    auto out = [&](float ang, float d) {
        return P{c.x + std::cos(ang) * d * W / (2 * R + 6),
                 c.y + std::sin(ang) * d * H / (2 * R + 6)};
    };
    const Color dirt = mix(hex(0x4d4a57), kMud, 0.2f + 0.12f * static_cast<float>(n % 3));
    std::vector<Shape> splat;
    for (int k = 0; k < 7; ++k) {
        const float ang = static_cast<float>(k) * 6.283f / 7 + scatter(n + 130, k);
        splat.push_back(circle(out(ang, R * 0.2f), R * (0.26f + 0.1f * scatter(n + 131, k))));
    }
    for (int k = 0; k < 4; ++k) {
        const float ang = (static_cast<float>(k) + 0.4f * scatter(n + 132, k)) * 6.283f / 4 + 0.4f;
        const float len = R * (0.8f + 0.18f * scatter(n + 133, k)), w = 0.32f;
        splat.push_back(polygon(
            {out(ang - w, R * 0.4f), out(ang, len), out(ang + w, R * 0.4f), out(ang, R * 0.2f)}));
    }
    const Shape s = unite(splat);
    cv.fill(s, withAlpha(dirt, 0.68f), 1.5f);
    cv.fill(grow(s, -R * 0.16f), withAlpha(mix(dirt, kInk, 0.5f), 0.3f), 5);
    // Drops flung out between the streaks, some near, some far.
    for (int k = 0; k < 5; ++k) {
        const float ang = (static_cast<float>(k) + 0.5f) * 6.283f / 5 + 0.9f * scatter(n + 134, k);
        const float rr = R * (0.05f + 0.05f * scatter(n + 135, k));
        cv.fill(circle(out(ang, R * (0.62f + 0.3f * scatter(n + 136, k)) - rr), rr),
                withAlpha(dirt, 0.68f));
    }
}

void brownLeaf(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    const float L = std::min(W, H) * 0.46f;
    // An oak leaf: round lobes down each side of the middle vein, a short stalk.
    std::vector<Shape> lobes{ellipse(c, L * 0.28f, L * 0.9f)};
    for (int i = 0; i < 3; ++i) {
        const float y = c.y - L * 0.55f + L * 0.5f * static_cast<float>(i);
        const float rr = L * (0.3f - 0.04f * static_cast<float>(i));
        lobes.push_back(circle({c.x - L * 0.3f, y}, rr));
        lobes.push_back(circle({c.x + L * 0.3f, y + L * 0.2f}, rr));
    }
    const Shape leaf = rotated(unite(lobes), c, 35);
    body(cv, rotated(segment({c.x, c.y + L * 0.7f}, {c.x, c.y + L * 1.02f}, 4), c, 35), kWoodDark,
         2);
    body(cv, leaf, hex(0xc27a3c), 2.5f);
    cv.fill(rotated(segment({c.x, c.y - L * 0.8f}, {c.x, c.y + L * 0.8f}, 2), c, 35),
            withAlpha(hex(0x7a4a22), 0.8f));
    for (int i = 0; i < 3; ++i) {
        const float y = c.y - L * 0.45f + L * 0.45f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f})
            cv.fill(
                intersect(rotated(segment({c.x, y + L * 0.15f}, {c.x + side * L * 0.38f, y}, 1.5f),
                                  c, 35),
                          leaf),
                withAlpha(hex(0x7a4a22), 0.6f));
    }
}

// Litter left in a garden: each fills its picture.
void gardenLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "packet" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "packet") { // an empty seed packet, a flower on its front
        const Shape p = rot(rrect(c.x - 18, c.y - 26, c.x + 18, c.y + 26, 3), -18);
        body(cv, p, kCream, 3);
        cv.fill(intersect(rot(rrect(c.x - 18, c.y + 12, c.x + 18, c.y + 26, 0), -18), p), kGreen);
        const P f = {c.x - 2, c.y - 6};
        for (int i = 0; i < 5; ++i) {
            const float ang = static_cast<float>(i) * 1.2566f;
            cv.fill(circle({f.x + 8 * std::cos(ang), f.y + 8 * std::sin(ang)}, 5), kPink);
        }
        cv.fill(circle(f, 4), kYellow);
        cv.fill(rot(polyline({{c.x - 18, c.y - 22},
                              {c.x - 8, c.y - 28},
                              {c.x + 2, c.y - 22},
                              {c.x + 10, c.y - 28},
                              {c.x + 18, c.y - 22}},
                             2),
                    -18),
                withAlpha(kInk, 0.5f));
    } else if (kind == "can") { // a squashed drink can
        const Shape can = rot(polygon({{c.x - 15, c.y - 26},
                                       {c.x + 15, c.y - 26},
                                       {c.x + 11, c.y - 2},
                                       {c.x + 16, c.y + 26},
                                       {c.x - 16, c.y + 26},
                                       {c.x - 11, c.y}}),
                              55);
        body(cv, can, kRed, 3);
        cv.fill(intersect(rot(rrect(c.x - 20, c.y + 4, c.x + 20, c.y + 12, 0), 55), can), kWhite);
        cv.fill(rot(ellipse({c.x, c.y - 24}, 12, 3.5f), 55), kStone);
    } else if (kind == "pot") { // a cracked plastic plant pot on its side
        const Shape pot = rot(polygon({{c.x - 24, c.y - 20},
                                       {c.x + 24, c.y - 20},
                                       {c.x + 16, c.y + 22},
                                       {c.x - 16, c.y + 22}}),
                              -70);
        body(cv, pot, hex(0x4a4a52), 3);
        body(cv, rot(rrect(c.x - 27, c.y - 26, c.x + 27, c.y - 18, 3), -70), hex(0x5c5c66), 3);
        cv.fill(
            rot(polyline({{c.x - 4, c.y - 18}, {c.x + 2, c.y - 6}, {c.x - 3, c.y + 4}}, 2), -70),
            withAlpha(kWhite, 0.6f));
        cv.fill(rot(ellipse({c.x, c.y + 26}, 14, 5), -70), withAlpha(kSoil, 0.9f));
    } else if (kind == "paper") { // a crumpled ball of paper
        crumpledTissue(cv, c, std::min(W, H) * 0.95f, 7, 13);
    } else if (kind == "bottle") { // an empty plastic bottle
        const Shape b = rot(
            unite(rrect(c.x - 30, c.y - 11, c.x + 14, c.y + 11, 9), polygon({{c.x + 12, c.y - 9},
                                                                             {c.x + 22, c.y - 4},
                                                                             {c.x + 22, c.y + 4},
                                                                             {c.x + 12, c.y + 9}})),
            24);
        outlined(cv, b, solid(withAlpha(hex(0xd6f2d2), 0.95f)), 3);
        cv.fill(rot(rrect(c.x - 18, c.y - 11, c.x + 2, c.y + 11, 0), 24), withAlpha(kGreen, 0.85f));
        body(cv, rot(rrect(c.x + 21, c.y - 5, c.x + 29, c.y + 5, 2), 24), kGreenDark, 2.5f);
    } else if (kind == "banana") { // a banana skin, its three flaps spread on the ground
        const P base{c.x, c.y - 6};
        const P ends[3] = {{c.x - 22, c.y + 16}, {c.x + 2, c.y + 22}, {c.x + 23, c.y + 13}};
        for (const P e : ends) {
            const P mid{(base.x + e.x) / 2 + (e.x - base.x) * 0.3f, (base.y + e.y) / 2 - 4};
            body(cv, polyline(smooth({base, mid, e}, 6), 13), kYellow, 3);
            cv.fill(circle(e, 4), withAlpha(kWoodDark, 0.85f));
        }
        body(cv, ellipse(base, 11, 8), hex(0xfff3c4), 3);
        body(cv, rrect(base.x - 4, base.y - 22, base.x + 4, base.y - 6, 2), hex(0xa58a3a), 2.5f);
    } else if (kind == "crisps") { // an empty crisp packet
        const Shape bag = rot(polygon({{c.x - 22, c.y - 24},
                                       {c.x + 22, c.y - 22},
                                       {c.x + 18, c.y + 2},
                                       {c.x + 24, c.y + 24},
                                       {c.x - 20, c.y + 22},
                                       {c.x - 16, c.y}}),
                              -12);
        body(cv, bag, kOrange, 3);
        cv.fill(rot(circle(c, 9), -12), kYellow);
        for (float y : {-22.0f, 22.0f})
            cv.fill(
                intersect(rot(rrect(c.x - 30, c.y + y - 4, c.x + 30, c.y + y + 4, 0), -12), bag),
                withAlpha(kRed, 0.8f));
    } else if (kind == "apple") { // an apple core
        const Shape core = unite({ellipse({c.x, c.y - 16}, 15, 9), ellipse({c.x, c.y + 16}, 14, 8),
                                  rrect(c.x - 7, c.y - 16, c.x + 7, c.y + 16, 5)});
        body(cv, rot(core, 20), hex(0xfff0c8), 3);
        for (float y : {-18.0f, 18.0f})
            cv.fill(rot(intersect(ellipse({c.x, c.y + y}, 15, 9),
                                  rrect(c.x - 20, c.y + y + (y < 0 ? -12.0f : 2.0f), c.x + 20,
                                        c.y + y + (y < 0 ? -2.0f : 12.0f), 0)),
                        20),
                    kRed);
        body(cv, rot(segment({c.x, c.y - 26}, {c.x + 3, c.y - 34}, 3), 20), kWoodDark, 2);
        cv.fill(rot(ellipse({c.x - 2, c.y}, 2, 3), 20), kInk);
    } else { // a juice box with its straw
        const float t = -20;
        body(cv, rot(segment({c.x + 6, c.y - 22}, {c.x + 12, c.y - 34}, 4), t), kWhite, 2);
        const Shape b = rot(rrect(c.x - 16, c.y - 22, c.x + 16, c.y + 26, 4), t);
        body(cv, b, kPurple, 3);
        cv.fill(rot(circle({c.x, c.y + 5}, 9), t), kOrange);
        cv.fill(rot(ellipse({c.x + 3, c.y - 4}, 4, 3), t), kGreen);
    }
}

// --- The tools ------------------------------------------------------------------------------

// Held high on its handle; the fan of tines lies 200 .. 300 below the finger, up to 100 to its
// left, where the rake catches leaves.
void leafRake(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P grip{W * 0.85f, 12};
    const P neck{W * 0.6f, H * 0.62f};
    body(cv, segment(grip, neck, 9), kWood, 3);
    body(cv, rrect(grip.x - 7, grip.y, grip.x + 7, grip.y + 40, 5), kCoral, 3);
    // The fan: tines from the neck out to an arc along the bottom.
    const float y1 = H - 8;
    std::vector<Shape> tines;
    for (int i = 0; i < 9; ++i) {
        const float x = W * 0.22f + (W * 0.74f) * static_cast<float>(i) / 8;
        tines.push_back(
            polyline({{neck.x + (x - neck.x) * 0.15f, neck.y + 6}, {x, y1 - 8}, {x - 4, y1}}, 5));
    }
    const Shape fan = unite(tines);
    cv.fill(grow(fan, 2.5f), kInk);
    cv.fill(fan, kGreen);
    const float braceY = neck.y + (y1 - neck.y) * 0.5f;
    body(cv,
         segment({neck.x + (W * 0.25f - neck.x) * 0.55f, braceY},
                 {neck.x + (W * 0.94f - neck.x) * 0.55f, braceY}, 5),
         kGreenDark, 2.5f);
    body(cv, rrect(neck.x - 9, neck.y - 8, neck.x + 9, neck.y + 12, 4), kGreenDark, 3);
}

// Held near the top of a long handle; its brush head, 300 below and 20 to the left of the
// finger, is what scrubs the path.
void deckScrubber(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P grip{W * 0.65f, H * 0.2f};
    const P head{grip.x - 16, grip.y + 300};
    body(cv, segment({grip.x + 4, 12}, {head.x, head.y - 24}, 10), kBlue, 3);
    body(cv, rrect(grip.x - 7, grip.y - 30, grip.x + 9, grip.y + 30, 6), kCoral, 3);
    outlined(cv, circle({grip.x + 4, 14}, 4), solid(kCream), 2.5f);
    // Bristles under a yellow block.
    const Shape bristles = rrect(head.x - 56, head.y - 6, head.x + 56, head.y + 16, 4);
    body(cv, bristles, hex(0x7fc6ef), 3);
    for (int i = 0; i < 12; ++i) {
        const float x = head.x - 50 + 100 * static_cast<float>(i) / 11;
        cv.fill(segment({x, head.y}, {x, head.y + 14}, 1.6f), withAlpha(kInk, 0.35f));
    }
    const Shape block = rrect(head.x - 60, head.y - 28, head.x + 60, head.y - 4, 9);
    body(cv, block, kYellow);
    gloss(cv, block);
    (void)W;
}

// Hedge shears held by their handles at the lower right. Set at a bush to cut it, they stand
// with the bush's middle 130 left of and 70 above the finger (the first bush) or 50 left and
// 100 above (the second): the open blades run through those two points.
void hedgeShears(Canvas& cv, const Args& a) {
    const float H = static_cast<float>(cv.height());
    const bool open = !a.empty() && a[0] == "open";
    // Laid out in the picture's own pixels from its lower left, y up, then shown.
    auto q = [&](float x, float y) { return P{x * kSqueeze, H - y}; };
    auto along = [](P from, float deg, float len) {
        const float r = deg * 3.14159f / 180;
        return P{from.x + len * std::cos(r), from.y + len * std::sin(r)};
    };
    const P pivot{150, 62};
    const float spread = open ? 24 : 3;
    // Handles down to the right, the lower one under the finger at (170, 32).
    for (float side : {-1.0f, 1.0f}) {
        const float ang = -44 + side * (open ? 10 : 3);
        const P end = along(pivot, ang, 42), mid = along(pivot, ang, 18);
        body(cv, segment(q(pivot.x, pivot.y), q(end.x, end.y), 8), kGrey, 3);
        body(cv, segment(q(mid.x, mid.y), q(end.x, end.y), 14), side < 0 ? kRed : kCoral, 3);
    }
    // Blades up to the left: the upper one through the second bush, the lower through the first.
    const float lower = open ? 125 : 106, upper = open ? 88 : 106;
    for (auto [deg, len] : {std::pair{136.0f + spread, lower}, {136.0f - spread, upper}}) {
        const P tip = along(pivot, deg, len);
        const P n{-std::sin(deg * 3.14159f / 180), std::cos(deg * 3.14159f / 180)};
        auto side = [&](P at, float w) { return q(at.x + n.x * w, at.y + n.y * w); };
        const Shape blade = polygon({side(pivot, 8), side(tip, 3), side(tip, -3), side(pivot, -6)});
        body(cv, blade, hex(0xe6edf2), 3);
        cv.fill(intersect(segment(q(pivot.x, pivot.y), q(tip.x, tip.y), 2), blade),
                withAlpha(kWhite, 0.8f));
    }
    body(cv, circle(q(pivot.x, pivot.y), 7), kYellow, 3);
}

// A hose gun held by its grip at the bottom; the spray it throws lands 160 above and 50 to the
// left of the finger, where its rose points.
void hoseGun(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    const float W = cv.shownWidth();
    const P grip{W * 0.7f, H * 0.9f};
    const P mist{grip.x - 40, grip.y - 160};
    const P head{grip.x - 8, grip.y - 74}, rose{mist.x + 8, mist.y + 34};
    // The end of the hose and its coupling under the grip.
    body(cv, rrect(grip.x - 8, grip.y + 2, grip.x + 8, H - 4, 4), kGreen, 3);
    body(cv, rrect(grip.x - 11, grip.y - 6, grip.x + 11, grip.y + 6, 3), kYellow, 3);
    // The grip, leaning back, with finger grooves; the trigger in front of it.
    const Shape handle = polygon({{grip.x - 12, grip.y - 4},
                                  {grip.x + 12, grip.y - 4},
                                  {head.x + 18, head.y + 4},
                                  {head.x - 10, head.y + 12}});
    body(
        cv,
        polyline(
            {{head.x - 6, head.y + 14}, {head.x - 24, head.y + 34}, {grip.x - 16, grip.y - 34}}, 7),
        kYellow, 2.5f);
    body(cv, handle, kOrange);
    for (int i = 0; i < 3; ++i) {
        const float y = grip.y - 16 - 14 * static_cast<float>(i);
        cv.fill(intersect(segment({grip.x - 16, y}, {grip.x - 6, y + 2}, 3), handle),
                withAlpha(kInk, 0.3f));
    }
    // The barrel up to the rose, chunky, with a band.
    body(cv, segment(head, rose, 26), kOrange);
    body(cv, circle(head, 16), kOrange);
    cv.fill(segment({head.x - 5, head.y - 6}, {rose.x + 4, rose.y + 10}, 4),
            withAlpha(kWhite, 0.45f));
    const P band{(head.x + rose.x) / 2, (head.y + rose.y) / 2};
    body(cv, rotated(rrect(band.x - 16, band.y - 4, band.x + 16, band.y + 4, 2), band, 55), kYellow,
         2.5f);
    // The rose: a round spray head with its holes.
    const Shape roseS = rotated(ellipse(rose, 18, 10), rose, 55);
    body(cv, roseS, kGrey, 3);
    for (int i = -1; i <= 1; ++i)
        cv.fill(
            circle({rose.x + 5 * static_cast<float>(i), rose.y - 4 * static_cast<float>(i)}, 1.8f),
            withAlpha(kInk, 0.7f));
    // A fan of water out of it.
    for (int i = -2; i <= 2; ++i) {
        const P to{mist.x + 10 * static_cast<float>(i),
                   mist.y - 6 + 3 * std::abs(static_cast<float>(i))};
        cv.fill(segment({rose.x - 6, rose.y - 12}, to, 3), withAlpha(hex(0x5fb3ea), 0.85f));
        cv.fill(circle(to, 4), withAlpha(hex(0x8fd8f4), 0.95f));
    }
}

// A soft towel, folded once, fringed at its foot; held at its lower middle.
void towel(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape t = polygon({{16, 22}, {W - 20, 14}, {W - 14, H - 28}, {18, H - 24}});
    const Shape soft = grow(t, 4);
    shadow(cv, soft, 4);
    for (int i = 0; i < 9; ++i) {
        const float x = 18 + (W - 36) * static_cast<float>(i) / 8;
        body(cv, segment({x, H - 24}, {x + 1, H - 12}, 2.5f), kPink, 1.5f);
    }
    body(cv, soft, kPink);
    for (float y : {H * 0.56f, H * 0.66f})
        cv.fill(intersect(rrect(0, y, W, y + 6, 0), grow(soft, -3)), withAlpha(kWhite, 0.85f));
    // The fold: the top corner turned down.
    const Shape fold = polygon({{W * 0.45f, 20}, {W - 22, 16}, {W - 18, H * 0.4f}});
    body(cv, fold, mix(kPink, kWhite, 0.35f), 2.5f);
    gloss(cv, soft);
}

const Recipes kRecipes{
    {"garden_background", gardenBackground},
    {"path_mud", pathMud},
    {"statue_grime", statueGrime},
    {"statue_foam", statueFoam},
    {"overgrown_bush", overgrownBush},
    {"garden_stain", gardenStain},
    {"brown_leaf", brownLeaf},
    {"garden_litter", gardenLitter},
    {"leaf_rake", leafRake},
    {"deck_scrubber", deckScrubber},
    {"hedge_shears", hedgeShears},
    {"hose_gun", hoseGun},
    {"towel", towel},
};

} // namespace
} // namespace art
