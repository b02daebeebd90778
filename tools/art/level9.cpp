// Level 9: the playground with its slide and swings, the leaking drinking-water pipe, the
// topiary bear, the spring rider (grimy, then oiled), long grass, leaves, litter, and the six
// tools of the panel at the left edge with their icons.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

// Room points (y up), the ones the level puts its sprites at.
constexpr float kGround = 470; // where the grass meets the fence
constexpr float kBeamY = 580;  // the swings' top beam, where a leaf is caught
const Color kSand = hex(0xf3dca4);
const Color kSandDark = hex(0xdcbc7a);
const Color kMetal = hex(0xdfe6ec);
const Color kTopiary = hex(0x4f9e4f);
const Color kRust = hex(0x9a5a34);
const Color kOil = hex(0xc98a1e);

// Tools are drawn once and shown twice: as the tool the finger carries and, small, on its icon.
// A frame puts a tool's own shown units (origin top left, y down) at `o`, scaled by `k`.
struct Frame {
    P o;
    float k = 1;
    P operator()(float x, float y) const { return {o.x + k * x, o.y + k * y}; }
    float s(float v) const { return v * k; }
    float line(float v = 3) const { return std::max(1.5f, v * k); }
};

// --- The playground -------------------------------------------------------------------------

void slide(Canvas& cv, const Placed& r) {
    const Color frame = kBlue, rail = kRed;
    // The ladder at the back, the platform on top, the chute sweeping down to the right.
    for (float x : {62.0f, 112.0f})
        body(cv, segment(r.at(x, 300), r.at(x, 560), 8), frame, 3);
    for (int i = 0; i < 7; ++i) {
        const float y = 330 + 34 * static_cast<float>(i);
        body(cv, segment(r.at(64, y), r.at(110, y), 5), kYellow, 2.5f);
    }
    body(cv, boxShape(r.at(50, 548), r.at(176, 532), 4), frame, 3);
    for (float x : {176.0f})
        body(cv, segment(r.at(x, 300), r.at(x, 536), 8), frame, 3);
    body(cv, polyline({r.at(56, 548), r.at(56, 600), r.at(170, 600), r.at(170, 548)}, 6), rail, 3);
    std::vector<P> top, bottom;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;
        const float x = 170 + 200 * t;
        const float y = 540 - 230 * (t < 0.75f ? t / 0.75f * 0.92f : 0.92f + (t - 0.75f) * 0.32f);
        top.push_back(r.at(x, y + 26));
        bottom.push_back(r.at(x, y - 12));
    }
    std::vector<P> chute = top;
    chute.insert(chute.end(), bottom.rbegin(), bottom.rend());
    const Shape s = polygon(chute);
    cv.fill(moved(s, 0, 10), withAlpha(kInk, 0.15f), 6);
    body(cv, s, kOrange);
    cv.fill(intersect(polyline(top, 8), grow(s, -1)), withAlpha(kYellow, 0.9f));
    gloss(cv, s);
}

void swings(Canvas& cv, const Placed& r) {
    // Two A-frames and the beam, two swings on ropes.
    for (float x : {430.0f, 690.0f})
        for (float dx : {-34.0f, 34.0f})
            body(cv, segment(r.at(x, kBeamY), r.at(x + dx, 322), 9), kRed, 3);
    for (const auto& [x, seat] : {std::pair{505.0f, 402.0f}, std::pair{615.0f, 392.0f}}) {
        for (float dx : {-22.0f, 22.0f})
            cv.fill(segment(r.at(x + dx, kBeamY), r.at(x + dx, seat), 2.5f), withAlpha(kInk, 0.8f));
        body(cv, boxShape(r.at(x - 34, seat + 6), r.at(x + 34, seat - 8), 4), kYellow, 3);
    }
    const Shape beam = boxShape(r.at(410, kBeamY + 8), r.at(710, kBeamY - 8), 6);
    body(cv, beam, kBlue, 3);
    gloss(cv, beam);
}

void seesaw(Canvas& cv, const Placed& r) {
    const P pivot = r.at(980, 352);
    body(cv, polygon({{pivot.x - 22, pivot.y + 30}, {pivot.x + 22, pivot.y + 30}, pivot}), kGrey,
         3);
    const Shape plank =
        rotated(rrect(pivot.x - 120, pivot.y - 8, pivot.x + 120, pivot.y + 4, 5), pivot, -10);
    body(cv, plank, kPurple);
    // A handle at each end, turned with the plank.
    const float t = -10 * 3.14159f / 180;
    for (float dx : {-100.0f, 100.0f}) {
        const P seat{pivot.x + dx * std::cos(t) + 14 * std::sin(t),
                     pivot.y + dx * std::sin(t) - 14 * std::cos(t)};
        body(cv, segment({seat.x, seat.y + 8}, {seat.x, seat.y - 8}, 5), kYellow, 2.5f);
        body(cv, segment({seat.x - 8, seat.y - 10}, {seat.x + 8, seat.y - 10}, 6), kYellow, 2.5f);
    }
}

// The sandpit lies in the front left corner: the Done button comes at the front right, and
// the dustbin stands in the middle of the front.
void sandpit(Canvas& cv, const Placed& r) {
    const Shape pit = boxShape(r.at(-96, 112), r.at(164, 16), 14);
    cv.fill(moved(pit, 0, 5), withAlpha(kInk, 0.18f), 5);
    body(cv, pit, kWood, 3);
    cv.fill(grow(pit, -12), vgrad(pit.box.y0, kSand, pit.box.y1, kSandDark));
    cv.fill(ring(grow(pit, -12), 2), withAlpha(kWoodDark, 0.6f));
    for (int i = 0; i < 12; ++i)
        cv.fill(circle(r.at(-76 + 220 * scatter(140, i), 34 + 60 * scatter(141, i)), 2),
                withAlpha(kSandDark, 0.9f));
    // A sandcastle, and a bucket and a spade left in the sand.
    const Shape castle =
        unite({boxShape(r.at(-50, 72), r.at(-10, 40), 3), boxShape(r.at(-58, 84), r.at(-42, 40), 2),
               boxShape(r.at(-18, 84), r.at(-2, 40), 2)});
    body(cv, castle, mix(kSand, kSandDark, 0.5f), 2.5f);
    cv.fill(boxShape(r.at(-36, 58), r.at(-24, 40), 5), withAlpha(kSoil, 0.6f));
    body(cv, segment(r.at(-30, 72), r.at(-30, 96), 2), kWoodDark, 1.5f);
    body(cv, polygon({r.at(-29, 96), r.at(-12, 91), r.at(-29, 86)}), kRed, 2);
    const Shape bucket = polygon({r.at(96, 86), r.at(136, 86), r.at(130, 46), r.at(102, 46)});
    body(cv, bucket, kBlue, 3);
    cv.fill(ring(ellipse(r.at(116, 94), 18, 8), 3), kInk);
    body(cv, segment(r.at(44, 38), r.at(68, 78), 4), kYellow, 2.5f);
    body(cv, ellipse(r.at(40, 32), 8, 10), kRed, 2.5f);
}

void playgroundBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float ground = r.at(0, kGround).y;
    // Sky, sun, clouds and hills far off; the corner where the pause button sits stays sky.
    cv.fill(rrect(-2, -2, W + 2, ground + 2, 0), vgrad(0, kSkyTop, ground, kSky));
    sun(cv, r.at(250, 706), 30);
    cloudShape(cv, r.at(420, 736), 0.5f);
    cloudShape(cv, r.at(740, 700), 0.4f);
    for (int i = 0; i < 4; ++i) {
        const P c = r.at(-120 + 300 * static_cast<float>(i), kGround - 20);
        cv.fill(grow(ellipse(c, 220, 80), 3), withAlpha(kInk, 0.3f));
        cv.fill(ellipse(c, 220, 80), vgrad(c.y - 80, hex(0xb6e39a), c.y, kLeaf));
    }
    tree(cv, r.at(-40, kGround + 10), 0.5f);
    tree(cv, r.at(820, kGround + 20), 0.42f);
    // The fence round the playground, posts in turn coloured.
    const Color posts[] = {kRed, kYellow, kBlue, kGreen};
    int k = 0;
    for (float x = -130; x < 1170; x += 36, ++k)
        body(cv,
             polygon({r.at(x - 10, kGround - 20), r.at(x - 10, kGround + 24), r.at(x, kGround + 34),
                      r.at(x + 10, kGround + 24), r.at(x + 10, kGround - 20)}),
             posts[k % 4], 2.5f);
    body(cv, boxShape(r.at(-140, kGround + 14), r.at(1170, kGround + 4), 3), kWhite, 2.5f);
    // The grass, a sandy patch under the swings and at the foot of the slide.
    cv.fill(rrect(-2, ground, W + 2, H + 2, 0), vgrad(ground, kLeaf, H, kGreen));
    cv.fill(rrect(-2, ground - 1, W + 2, ground + 2, 0), withAlpha(kInk, 0.3f));
    for (int i = 0; i < 70; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 97.3f, W);
        const float ty = ground + 20 + std::fmod(static_cast<float>(i) * 53.7f, H - ground - 30);
        cv.fill(polyline({{x - 6, ty - 7}, {x, ty}, {x + 6, ty - 8}}, 3),
                withAlpha(kGreenDark, 0.45f));
    }
    for (const auto& [c, rx, ry] :
         {std::tuple{P{560, 336}, 190.0f, 34.0f}, std::tuple{P{350, 300}, 70.0f, 18.0f}}) {
        const Shape patch = ellipse(r.at(c), rx, ry);
        cv.fill(grow(patch, 3), withAlpha(kSandDark, 0.9f));
        cv.fill(patch, kSand);
    }
    // A flower bed along the fence.
    for (int i = 0; i < 6; ++i) {
        const float x = 230 + 34 * static_cast<float>(i);
        stemWithLeaves(cv, r.at(x, 440), r.at(x, 470 + 8 * scatter(142, i)), 4);
        flower(cv, r.at(x, 474 + 8 * scatter(142, i)), 7, i % 2 ? kPink : kYellow);
    }
    slide(cv, r);
    swings(cv, r);
    seesaw(cv, r);
    sandpit(cv, r);
    // The concrete pad the drinking-water pipe stands on.
    body(cv, ellipse(r.at(730, 246), 46, 12), kStone, 3);
}

// --- Things the tasks change ----------------------------------------------------------------

// The drinking-water pipe: up from the ground to a bubbler, its coupling halfway. 1: the
// coupling hangs loose and water sprays out; 2: half tightened, dripping; 3: mended.
void waterPipe(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const float x = W / 2, joint = H / 2, foot = H - 14, top = 36;
    body(cv, rrect(x - 10, top + 8, x + 10, foot, 4), kBlue, 3);
    // The bubbler on top and its little bowl.
    body(cv, polyline({{x, top + 14}, {x, top}, {x + 30, top}, {x + 30, top + 12}}, 14), kMetal, 3);
    body(cv, rrect(x + 24, top + 10, x + 36, top + 20, 3), kGrey, 2.5f);
    const Shape bowl = intersect(ellipse({x + 30, top + 34}, 30, 14), rrect(0, top + 34, W, H, 0));
    body(cv, unite(bowl, ellipse({x + 30, top + 34}, 30, 6)), kStone, 3);
    // The coupling: crooked while loose.
    const float tilt = n == 1 ? 14.0f : n == 2 ? 5.0f : 0.0f;
    const Shape nut = rotated(rrect(x - 16, joint - 14, x + 16, joint + 14, 4), {x, joint}, tilt);
    body(cv, nut, n == 3 ? kYellow : hex(0xc9a24a), 3);
    for (float dy : {-6.0f, 0.0f, 6.0f})
        cv.fill(intersect(rotated(segment({x - 14, joint + dy}, {x + 14, joint + dy}, 1.5f),
                                  {x, joint}, tilt),
                          nut),
                withAlpha(kInk, 0.35f));
    if (n == 3) {
        gloss(cv, nut);
        return;
    }
    // Water out of the joint: jets and drops to both sides, a puddle at the foot.
    const int jets = n == 1 ? 3 : 1;
    for (int i = 0; i < jets; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            if (n == 2 && side < 0) continue;
            const float spread = static_cast<float>(i) * 10;
            std::vector<P> arc;
            for (int s = 0; s <= 8; ++s) {
                const float t = static_cast<float>(s) / 8;
                arc.push_back({x + side * (18 + (n == 1 ? 38 : 20) * t),
                               joint - 4 - spread * t + (n == 1 ? 40 : 50) * t * t});
            }
            cv.fill(polyline(arc, n == 1 ? 5 : 3.5f), withAlpha(hex(0x5fb3ea), 0.9f));
            cv.fill(circle(arc.back(), 4), withAlpha(hex(0x8fd8f4), 0.95f));
        }
    }
    cv.fill(ellipse({x + 6, foot - 2}, n == 1 ? 40 : 20, 7), withAlpha(hex(0x8fd8f4), 0.8f));
}

// The spring rider: a duck on a coil spring. "dirty": rusty, muddy and cobwebbed; "clean":
// bright and oiled.
void springRider(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const bool clean = !a.empty() && a[0] == "clean";
    const float cx = W / 2 - 4, base = H - 16;
    body(cv, ellipse({cx, base}, W * 0.36f, 8), kGrey, 3);
    // The spring.
    const Color coil = clean ? kRed : kRust;
    for (int i = 0; i < 5; ++i) {
        const float y = base - 10 - 13 * static_cast<float>(i);
        body(cv, ellipse({cx, y}, 24, 6), coil, 2.5f);
    }
    // The duck.
    const float by = base - 96;
    const Color duck = clean ? kYellow : mix(kYellow, kSoil, 0.55f);
    const Shape tail = polygon({{cx - 58, by - 18}, {cx - 40, by + 8}, {cx - 30, by - 4}});
    const Shape bodyS = unite(ellipse({cx, by}, 52, 28), tail);
    const Shape head = circle({cx + 40, by - 42}, 22);
    const Shape beak = ellipse({cx + 64, by - 38}, 13, 6);
    body(cv, rrect(cx - 4, by + 20, cx + 4, base - 74, 2), coil, 2.5f);
    body(cv, bodyS, duck);
    body(cv, segment({cx + 30, by - 10}, {cx + 38, by - 36}, 22), duck);
    body(cv, head, duck);
    body(cv, beak, clean ? kOrange : mix(kOrange, kSoil, 0.5f), 2.5f);
    cv.fill(circle({cx + 46, by - 48}, 4), kInk);
    // Handles and a wing.
    body(cv, segment({cx + 20, by - 28}, {cx + 34, by - 30}, 5), kGrey, 2.5f);
    body(cv, ellipse({cx - 6, by - 2}, 22, 12), clean ? kOrange : mix(kOrange, kSoil, 0.6f), 2.5f);
    if (clean) {
        gloss(cv, bodyS);
        gloss(cv, head);
        for (int i = 0; i < 3; ++i)
            cv.fill(ellipse({cx - 18 + 12 * static_cast<float>(i),
                             base - 20 - 13 * static_cast<float>(i)},
                            4, 2),
                    withAlpha(kWhite, 0.8f));
        return;
    }
    // Mud splashes and a cobweb.
    for (int i = 0; i < 9; ++i) {
        const P p{cx - 50 + 110 * scatter(150, i), by - 60 + 90 * scatter(151, i)};
        cv.fill(intersect(circle(p, 5 + 6 * scatter(152, i)), unite({bodyS, head})),
                withAlpha(mix(kSoil, kInk, 0.3f), 0.75f));
    }
    const P web{cx + 22, by - 50};
    for (int i = 0; i < 4; ++i) {
        const float ang = (200 + 40 * static_cast<float>(i)) * 3.14159f / 180;
        cv.fill(segment(web, {web.x + 22 * std::cos(ang), web.y + 22 * std::sin(ang)}, 1),
                withAlpha(kWhite, 0.8f));
    }
    for (float rr : {10.0f, 20.0f})
        cv.fill(intersect(ring(circle(web, rr), 1),
                          polygon({web, {web.x - 40, web.y - 10}, {web.x - 20, web.y + 40}})),
                withAlpha(kWhite, 0.8f));
}

// The topiary bear, its parts ellipses (centre and radii in the picture's shown units).
struct Blob {
    P c;
    float rx, ry;
};
// 1: grown wild all over; 2: the head trimmed; 3: the body trimmed too; 4: neat. It grows out
// of a bed of bark at its feet, and trimmed it is leafy all over like a clipped hedge.
void topiaryBear(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const float cx = W / 2, foot = H - 22;
    const Shape bark = ellipse({cx, foot - 6}, 58, 11);
    cv.fill(moved(bark, 0, 4), withAlpha(kInk, 0.2f), 4);
    body(cv, bark, hex(0x8a5a3c), 3);
    for (int i = 0; i < 14; ++i) {
        const P p{cx - 48 + 96 * scatter(210, i), foot - 10 + 9 * scatter(211, i)};
        cv.fill(intersect(rotated(ellipse(p, 5, 2), p, 40 * scatter(212, i) - 20), grow(bark, -2)),
                withAlpha(i % 2 ? hex(0xb07a52) : hex(0x5e3c28), 0.8f));
    }
    const Blob feet[] = {{{cx - 22, foot - 26}, 18, 12}, {{cx + 22, foot - 26}, 18, 12}};
    const Blob bodyB{{cx, foot - 74}, 40, 46};
    const Blob arms[] = {{{cx - 40, foot - 82}, 12, 20}, {{cx + 40, foot - 82}, 12, 20}};
    const Blob head{{cx, foot - 146}, 34, 30};
    const Blob ears[] = {{{cx - 28, foot - 172}, 12, 12}, {{cx + 28, foot - 172}, 12, 12}};
    // What is still wild for each picture: 1 everything, 2 all but the head, 3 only the feet.
    const bool wildHead = n <= 1, wildBody = n <= 2, wildFeet = n <= 3;
    auto blob = [&](const Blob& b, bool wild, int seed) {
        if (!wild) {
            // Trimmed: the tufts a little inside the old shape, so the scallops keep its size.
            foliage(cv, ellipse(b.c, b.rx - 3, b.ry - 3), kTopiary, seed, 5.5f);
            return;
        }
        std::vector<Shape> parts{ellipse(b.c, b.rx, b.ry)};
        for (int i = 0; i < 10; ++i) {
            const float ang = static_cast<float>(i) * 0.6283f + scatter(seed, i);
            const float rr = 6 + 5 * scatter(seed + 1, i);
            parts.push_back(circle(
                {b.c.x + (b.rx + 2) * std::cos(ang), b.c.y + (b.ry + 2) * std::sin(ang)}, rr));
        }
        const Shape s = unite(parts);
        body(cv, s, kGreenDark, 3);
        for (int i = 0; i < 5; ++i) {
            const float ang = static_cast<float>(i) * 1.2566f + scatter(seed + 2, i);
            const P from{b.c.x + b.rx * 0.8f * std::cos(ang), b.c.y + b.ry * 0.8f * std::sin(ang)};
            const P to{b.c.x + (b.rx + 13) * std::cos(ang), b.c.y + (b.ry + 13) * std::sin(ang)};
            body(cv, rotated(ellipse(to, 7, 3.5f), to, ang * 57.3f), kGreen, 2);
            cv.fill(segment(from, to, 1.8f), kWoodDark);
        }
    };
    for (int i = 0; i < 2; ++i)
        blob(feet[i], wildFeet, 160 + i * 7);
    for (int i = 0; i < 2; ++i)
        blob(arms[i], wildBody, 170 + i * 7);
    blob(bodyB, wildBody, 180);
    for (int i = 0; i < 2; ++i)
        blob(ears[i], wildHead, 190 + i * 7);
    blob(head, wildHead, 200);
    if (!wildHead) {
        // Two daisies for eyes and a round nose.
        for (float dx : {-12.0f, 12.0f}) {
            for (int i = 0; i < 5; ++i) {
                const float ang = static_cast<float>(i) * 1.2566f;
                cv.fill(
                    circle({cx + dx + 4 * std::cos(ang), head.c.y - 6 + 4 * std::sin(ang)}, 2.8f),
                    kWhite);
            }
            cv.fill(circle({cx + dx, head.c.y - 6}, 2), kYellow);
        }
        body(cv, ellipse({cx, head.c.y + 8}, 7, 5), kWoodDark, 2);
    }
}

// A tuft of grass grown long, with a weed or two in flower.
void longGrass(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const float foot = H - 10;
    cv.fill(ellipse({W / 2, foot}, W * 0.42f, 8), withAlpha(kGreenDark, 0.5f), 3);
    for (int i = 0; i < 16; ++i) {
        const float x = W * (0.12f + 0.76f * static_cast<float>(i) / 15);
        const float h = (H - 24) * (0.55f + 0.45f * scatter(n + 130, i));
        const float lean = 14 * (scatter(n + 131, i) - 0.5f);
        const Shape blade = polygon(
            {{x - 5, foot}, {x + 5, foot}, {x + lean + 1, foot - h}, {x + lean - 1, foot - h}});
        body(cv, blade, i % 3 ? kGreen : kGreenDark, 2);
    }
    for (int i = 0; i < 2; ++i) {
        const float x = W * (0.3f + 0.4f * static_cast<float>(i));
        const float top = 16 + 10 * scatter(n + 132, i);
        cv.fill(segment({x, foot - 10}, {x + 2, top}, 2.5f), kGreenDark);
        flower(cv, {x + 2, top}, 5, i ? kYellow : kWhite);
    }
}

void playgroundLeaf(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    const float L = std::min(W, H) * 0.44f;
    // A maple leaf: five pointed lobes and a stalk.
    std::vector<P> pts;
    for (int i = 0; i < 10; ++i) {
        const float ang = (-90 + 36 * static_cast<float>(i)) * 3.14159f / 180;
        const float rr = i % 2 ? L * 0.5f : L * (i == 4 || i == 6 ? 0.75f : 1.0f);
        pts.push_back({c.x + rr * std::cos(ang), c.y + rr * std::sin(ang)});
    }
    const Shape leaf = rotated(polygon(pts), c, -20);
    body(cv, rotated(segment(c, {c.x, c.y + L * 1.05f}, 3), c, -20), kWoodDark, 2);
    body(cv, leaf, kOrange, 2.5f);
    for (int i = 0; i < 5; ++i) {
        const float ang = (-90 + 72 * static_cast<float>(i)) * 3.14159f / 180;
        cv.fill(
            intersect(
                rotated(segment(c, {c.x + L * 0.8f * std::cos(ang), c.y + L * 0.8f * std::sin(ang)},
                                1.5f),
                        c, -20),
                leaf),
            withAlpha(kRed, 0.6f));
    }
}

// Litter the garden and the pool do not have: each fills its picture.
void playgroundLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "plane" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "plane") { // a paper plane, crashed
        body(cv,
             rot(polygon({{c.x - 30, c.y + 4}, {c.x + 30, c.y - 10}, {c.x - 12, c.y + 18}}), 10),
             kWhite, 2.5f);
        body(cv,
             rot(polygon({{c.x - 30, c.y + 4}, {c.x + 30, c.y - 10}, {c.x - 18, c.y - 12}}), 10),
             hex(0xe8eef3), 2.5f);
        cv.fill(rot(segment({c.x - 26, c.y + 2}, {c.x + 26, c.y - 9}, 1.5f), 10),
                withAlpha(kGrey, 0.9f));
    } else if (kind == "popcorn") { // a striped popcorn box on its side
        const Shape box = rot(polygon({{c.x - 14, c.y + 24},
                                       {c.x + 14, c.y + 24},
                                       {c.x + 22, c.y - 16},
                                       {c.x - 22, c.y - 16}}),
                              -60);
        body(cv, box, kWhite, 3);
        for (float x : {-12.0f, 4.0f})
            cv.fill(intersect(rot(rrect(c.x + x, c.y - 30, c.x + x + 8, c.y + 30, 0), -60), box),
                    kRed);
        // Popcorn spilt from its open end.
        for (const P p : {P{c.x + 20, c.y - 16}, P{c.x + 28, c.y - 4}, P{c.x + 24, c.y + 8},
                          P{c.x + 12, c.y - 24}})
            body(cv, circle(p, 6), hex(0xfff6d8), 2);
    } else if (kind == "balloon") { // a burst balloon on its string
        const Shape rag = polygon({{c.x - 16, c.y - 12},
                                   {c.x - 4, c.y - 20},
                                   {c.x + 2, c.y - 10},
                                   {c.x + 14, c.y - 18},
                                   {c.x + 16, c.y - 2},
                                   {c.x + 4, c.y + 6},
                                   {c.x - 12, c.y + 4}});
        body(cv, rag, kPink, 2.5f);
        body(cv, circle({c.x - 2, c.y + 8}, 4), kPink, 2);
        cv.fill(polyline(smooth({{c.x - 2, c.y + 12},
                                 {c.x + 8, c.y + 20},
                                 {c.x - 4, c.y + 26},
                                 {c.x + 10, c.y + 30}}),
                         1.8f),
                kInk);
    } else if (kind == "chocolate") { // a chocolate bar wrapper, torn open
        const Shape w = rot(rrect(c.x - 30, c.y - 12, c.x + 24, c.y + 12, 3), -15);
        body(cv, w, kPurple, 3);
        body(cv,
             rot(polygon({{c.x + 20, c.y - 12},
                          {c.x + 32, c.y - 16},
                          {c.x + 30, c.y + 2},
                          {c.x + 34, c.y + 14},
                          {c.x + 20, c.y + 12}}),
                 -15),
             hex(0xd8d8e0), 2.5f);
        cv.fill(rot(rrect(c.x - 18, c.y - 5, c.x + 8, c.y + 5, 2), -15), kYellow);
    } else { // a stick of rock candy, half eaten
        const Shape stick = rot(rrect(c.x - 28, c.y - 7, c.x + 22, c.y + 7, 7), 30);
        body(cv, stick, kWhite, 3);
        for (float x : {-20.0f, -6.0f, 8.0f})
            cv.fill(intersect(rot(polygon({{c.x + x, c.y - 8},
                                           {c.x + x + 6, c.y - 8},
                                           {c.x + x + 2, c.y + 8},
                                           {c.x + x - 4, c.y + 8}}),
                                  30),
                              stick),
                    kPink);
    }
}

// --- The tools and their icons --------------------------------------------------------------

// Each tool in its own shown units. The finger holds it at the point the level anchors it by.
struct ToolArt {
    float w, h; // shown size
    void (*draw)(Canvas&, const Frame&);
    float left = 0; // where the drawing starts across, so its icon is centred on it
};

// An adjustable spanner, gripped at the foot of its handle; its jaws, 98 right of and 161
// above the finger, close on the pipe's coupling.
void drawWrench(Canvas& cv, const Frame& f) {
    const P grip = f(64, 198), jaw = f(142, 37);
    body(cv, segment(grip, jaw, f.s(20)), kGrey, f.line());
    body(cv,
         segment(grip, {grip.x + (jaw.x - grip.x) * 0.45f, grip.y + (jaw.y - grip.y) * 0.45f},
                 f.s(24)),
         kRed, f.line());
    const P head = f(126, 52);
    const Shape jaws = subtract(
        circle(head, f.s(26)),
        rotated(rrect(head.x - f.s(9), head.y - f.s(40), head.x + f.s(9), head.y, 0), head, 40));
    body(cv, jaws, kMetal, f.line());
    body(cv, circle({head.x - f.s(6), head.y + f.s(14)}, f.s(6)), kYellow, f.line(2.5f));
}

// A mower held at the top of its handle; the blades under it cut 40 .. 160 below and
// 10 .. 100 left of the finger, so its engine rises over the deck to fill that height.
void drawMower(Canvas& cv, const Frame& f) {
    const P grip = f(122, 12);
    body(cv, segment(grip, f(100, 62), f.s(8)), kGrey, f.line());
    body(cv, rrect(f(104, 0).x, f(0, 6).y, f(136, 0).x, f(0, 18).y, f.s(5)), kCoral, f.line(2.5f));
    const Shape deck = rrect(f(14, 0).x, f(0, 104).y, f(132, 0).x, f(0, 160).y, f.s(18));
    body(cv, deck, kGreen);
    const Shape engine = rrect(f(40, 0).x, f(0, 46).y, f(112, 0).x, f(0, 112).y, f.s(22));
    body(cv, engine, kGreenDark);
    for (int i = 0; i < 3; ++i)
        cv.fill(rrect(f(54, 0).x, f(0, 70 + 10 * static_cast<float>(i)).y, f(98, 0).x,
                      f(0, 74 + 10 * static_cast<float>(i)).y, f.s(2)),
                withAlpha(kInk, 0.3f));
    body(cv, rrect(f(60, 0).x, f(0, 38).y, f(80, 0).x, f(0, 50).y, f.s(4)), kGrey, f.line(2.5f));
    for (float x : {30.0f, 116.0f}) {
        body(cv, circle(f(x, 164), f.s(16)), kInk, f.line(2));
        cv.fill(circle(f(x, 164), f.s(6)), kGrey);
    }
    gloss(cv, deck);
    gloss(cv, engine);
    for (int i = 0; i < 4; ++i)
        cv.fill(ellipse(f(20 + 30 * static_cast<float>(i), 186), f.s(6), f.s(3)),
                withAlpha(kGreenDark, 0.8f));
}

// A leaf blower held by the loop on top of its engine; its nozzle blows down to the right,
// where the puffs come from, 200 right of and 140 below the finger.
void drawBlower(Canvas& cv, const Frame& f) {
    const Shape engineS = rrect(f(8, 0).x, f(0, 20).y, f(86, 0).x, f(0, 84).y, f.s(18));
    body(cv, polyline({f(12, 26), f(12, 11), f(60, 11), f(60, 22)}, f.s(9)), kInk, f.line(2));
    body(cv, segment(f(70, 62), f(132, 110), f.s(24)), kOrange, f.line());
    body(cv, segment(f(128, 106), f(146, 120), f.s(32)), kGrey, f.line());
    body(cv, engineS, kOrange);
    cv.fill(rrect(f(20, 0).x, f(0, 38).y, f(54, 0).x, f(0, 66).y, f.s(6)), withAlpha(kInk, 0.25f));
    for (int i = 0; i < 3; ++i)
        cv.fill(segment(f(24, 44 + 8 * static_cast<float>(i)),
                        f(50, 44 + 8 * static_cast<float>(i)), f.s(2.5f)),
                withAlpha(kInk, 0.5f));
    gloss(cv, engineS);
    // Puffs of air out of the nozzle.
    for (int i = 0; i < 3; ++i) {
        const float t = static_cast<float>(i);
        cv.fill(polyline(smooth({f(152 + 6 * t, 112 + 10 * t), f(166 + 6 * t, 126 + 6 * t),
                                 f(180, 146 - 4 * t)},
                                6),
                         f.s(3)),
                withAlpha(kWhite, 0.9f));
    }
}

// Grass shears, their handles at the lower left where the finger is, the blades up to the right.
void drawShears(Canvas& cv, const Frame& f, bool open) {
    const P pivot = f(60, 96);
    const float spread = open ? 16 : 3;
    for (float side : {-1.0f, 1.0f}) {
        const float ang = (125 + side * spread) * 3.14159f / 180;
        const P end{pivot.x + f.s(58) * std::cos(ang), pivot.y + f.s(58) * std::sin(ang)};
        body(cv, segment(pivot, end, f.s(9)), kGrey, f.line());
        body(cv,
             segment({pivot.x + (end.x - pivot.x) * 0.5f, pivot.y + (end.y - pivot.y) * 0.5f}, end,
                     f.s(15)),
             side < 0 ? kBlue : kPurple, f.line());
    }
    for (float side : {-1.0f, 1.0f}) {
        const float ang = (-55 - side * spread) * 3.14159f / 180;
        const P tip{pivot.x + f.s(80) * std::cos(ang), pivot.y + f.s(80) * std::sin(ang)};
        const P n{-std::sin(ang), std::cos(ang)};
        const Shape blade = polygon({{pivot.x + n.x * f.s(7), pivot.y + n.y * f.s(7)},
                                     {tip.x + n.x * f.s(2), tip.y + n.y * f.s(2)},
                                     {tip.x - n.x * f.s(3), tip.y - n.y * f.s(3)},
                                     {pivot.x - n.x * f.s(5), pivot.y - n.y * f.s(5)}});
        body(cv, blade, kMetal, f.line());
    }
    body(cv, circle(pivot, f.s(7)), kYellow, f.line());
}
void drawShearsOpen(Canvas& cv, const Frame& f) {
    drawShears(cv, f, true);
}
void drawShearsClosed(Canvas& cv, const Frame& f) {
    drawShears(cv, f, false);
}

// An oil can held at its foot; the tip of its long spout, 189 right of and 109 above the
// finger, is where the oil drips from.
void drawOilCan(Canvas& cv, const Frame& f) {
    const Shape can = unite(ellipse(f(54, 96), f.s(44), f.s(28)),
                            rrect(f(12, 0).x, f(0, 96).y, f(96, 0).x, f(0, 124).y, f.s(8)));
    body(cv, polyline({f(30, 74), f(10, 50), f(30, 36), f(46, 68)}, f.s(7)), kInk, f.line(2));
    body(cv, polygon({f(80, 82), f(150, 20), f(154, 24), f(92, 96)}), kMetal, f.line());
    body(cv, can, kRed);
    body(cv, ellipse(f(54, 70), f.s(14), f.s(6)), kMetal, f.line(2.5f));
    cv.fill(ellipse(f(54, 104), f.s(22), f.s(9)), withAlpha(kYellow, 0.9f));
    gloss(cv, can);
    body(cv, ellipse(f(151, 26), f.s(3), f.s(5)), kOil, f.line(1.5f));
}

// A broom held at the top right; it sweeps 200 .. 300 below the finger, from 20 left of it to
// 80 right, which is past the picture's edge, 10 right of the finger: so its head is narrow
// and stands at that edge, its bristles where the sweep begins.
void drawBroom(Canvas& cv, const Frame& f) {
    const float x0 = 150, x1 = 202; // the head, shown; the sweep starts at 182
    const P grip = f(194, 12), foot = f((x0 + x1) / 2, 204);
    body(cv, segment(grip, foot, f.s(10)), kWood, f.line());
    body(cv, segment(grip, f(192, 36), f.s(12)), kCoral, f.line());
    std::vector<Shape> tufts;
    const int n = 5;
    auto tuftX = [&](int i) { return x0 + 5 + static_cast<float>(i) * (x1 - x0 - 10) / (n - 1); };
    for (int i = 0; i < n; ++i)
        tufts.push_back(rrect(f(tuftX(i) - 5.5f, 0).x, f(0, 208).y, f(tuftX(i) + 5.5f, 0).x,
                              f(0, 308).y, f.s(4)));
    tufts.push_back(rrect(f(x0 + 2, 0).x, f(0, 208).y, f(x1 - 2, 0).x, f(0, 296).y, f.s(4)));
    const Shape bristles = unite(tufts);
    body(cv, bristles, kYellow, f.line());
    for (int i = 0; i < n; ++i)
        cv.fill(intersect(segment(f(tuftX(i), 222), f(tuftX(i), 302), f.s(1.4f)), bristles),
                withAlpha(kOrange, 0.8f));
    body(cv, rrect(f(x0 - 4, 0).x, f(0, 196).y, f(x1 + 2, 0).x, f(0, 216).y, f.s(6)), kRed,
         f.line());
}

const ToolArt kTools[] = {{160, 220, drawWrench},      {144, 200, drawMower},
                          {192, 170, drawBlower},      {136, 170, drawShearsOpen},
                          {168, 130, drawOilCan},      {208, 320, drawBroom, 136},
                          {136, 170, drawShearsClosed}};

int toolNumber(const Args& a) {
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    return std::clamp(n, 1, static_cast<int>(std::size(kTools)));
}

// "N": tool N as the finger carries it (7: the shears closed).
void useTool(Canvas& cv, const Args& a) {
    kTools[toolNumber(a) - 1].draw(cv, Frame{});
}

// "N": tool N small on a round badge, the icon the panel shows.
void toolIcon(Canvas& cv, const Args& a) {
    const ToolArt& t = kTools[toolNumber(a) - 1];
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    const float R = std::min(W, H) / 2 - 6;
    const Shape badge = circle(c, R);
    shadow(cv, badge, 4);
    body(cv, badge, kCream);
    cv.fill(ring(circle(c, R - 5), 2.5f), withAlpha(kWood, 0.6f));
    const float w = t.w - t.left;
    const float k = (R * 1.9f) / std::max(w, t.h);
    t.draw(cv, Frame{{c.x - k * (t.left + w / 2), c.y - k * t.h / 2}, k});
}

// The board at the left edge that holds the tool to take next, in a round place.
void toolPanel(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape board = rrect(8, 30, W - 8, H - 16, 16);
    body(cv, segment({W * 0.3f, 32}, {W / 2, 8}, 3), kInk, 1.5f);
    body(cv, segment({W * 0.7f, 32}, {W / 2, 8}, 3), kInk, 1.5f);
    body(cv, circle({W / 2, 8}, 4), kGrey, 2);
    woodPlate(cv, board);
    lettering(cv, "TOOLS", {W / 2, 54}, 15);
    const P slot{W / 2 - 8, H / 2};
    cv.fill(circle(slot, 40), withAlpha(kWoodDark, 0.55f));
    cv.fill(ring(circle(slot, 40), 3), withAlpha(kInk, 0.4f));
}

const Recipes kRecipes{
    {"playground_background", playgroundBackground},
    {"water_pipe", waterPipe},
    {"spring_rider", springRider},
    {"topiary_bear", topiaryBear},
    {"long_grass", longGrass},
    {"playground_leaf", playgroundLeaf},
    {"playground_litter", playgroundLitter},
    {"use_tool", useTool},
    {"tool_icon", toolIcon},
    {"tool_panel", toolPanel},
};

} // namespace
} // namespace art
