// Level 4: the living room, its fallen chair, the three things put back, the broken vase on its
// side table and the lamp on its chain; then the two close-ups that mend them: the vase, whose
// four shards go back together before flowers are put in it, and the lamp, whose arms, shades
// and drop go back on it. The close-ups sit on the squeezed room, so their pictures line up
// through the same room points the panels put their sprites at.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace art {
namespace {

// Room points (y up): where the wall meets the floor, the sofa the cushions sit on, the side
// table the vase stands on.
constexpr float kFloorY = 345;
constexpr float kSeatTop = 412;
constexpr float kSofaX0 = 36, kSofaX1 = 410;
constexpr float kTableTop = 402;
constexpr float kTableX0 = 858, kTableX1 = 992;

const Color kWall = hex(0xcfe6cf);
const Color kSofa = hex(0xf2a37c);
const Color kPorcelain = hex(0x6fa8e0);
const Color kPorcelainDark = hex(0x3f78b8);
const Color kBrass = hex(0xf0c25a);
const Color kGlass = hex(0xfff3cf);

// --- The vase ---------------------------------------------------------------------------------
//
// One vase drawn everywhere it shows: its shape from a profile of half widths up its height,
// about a centre line, so the shards, their outlines and the mended pot are all cut from the
// very same drawing. `To` maps a room point into the picture.

struct VaseAt {
    float cx, base, k; // centre line, foot, size (1 = the close-up's broken vase)
};
// Height above the foot, half width: a slim belly narrowing to a long neck, so that the shards
// lie side by side on the tray: the belly's halves are narrow enough to keep apart, and the
// shoulder narrow enough to keep clear of the belly's left half lying beside it.
constexpr float kProfile[][2] = {{0, 40},   {10, 52},  {30, 62},  {55, 68},  {80, 63},
                                 {105, 55}, {134, 45}, {160, 38}, {190, 32}, {220, 27},
                                 {232, 27}, {246, 30}, {258, 37}, {266, 42}, {274, 42}};

template <class To> Shape vaseShape(const VaseAt& v, To to) {
    // The profile's right side, rounded off, and the same mirrored.
    std::vector<P> side;
    for (const auto& [h, w] : kProfile)
        side.push_back({w, h});
    side = smooth(side, 6);
    std::vector<P> pts;
    for (P q : side)
        pts.push_back(to(v.cx + q.x * v.k, v.base + q.y * v.k));
    for (auto q = side.rbegin(); q != side.rend(); ++q)
        pts.push_back(to(v.cx - q->x * v.k, v.base + q->y * v.k));
    return polygon(pts);
}

// The glaze, kept inside `clip`: white waves round the belly, little flowers on the shoulder,
// dark bands at the foot and under the lip, a shine. `u` is the size of a shown unit.
template <class To> void vaseGlaze(Pen& pen, const VaseAt& v, To to, float u, const Shape& clip) {
    std::vector<P> wave;
    for (int i = 0; i <= 40; ++i) {
        const float x = v.cx + (-100 + 5 * static_cast<float>(i)) * v.k;
        wave.push_back(to(x, v.base + (70 + 8 * std::sin(static_cast<float>(i) * 0.9f)) * v.k));
    }
    pen.detail(intersect(polyline(wave, 6 * u), clip), withAlpha(kWhite, 0.85f));
    for (int i = 0; i < 5; ++i) {
        const P c = to(v.cx + (-48 + 24 * static_cast<float>(i)) * v.k, v.base + 128 * v.k);
        for (int p = 0; p < 5; ++p) {
            const float ang = static_cast<float>(p) * 1.2566f;
            pen.detail(intersect(circle({c.x + 5 * u * std::cos(ang), c.y + 5 * u * std::sin(ang)},
                                        3.6f * u),
                                 clip),
                       kWhite);
        }
        pen.detail(intersect(circle(c, 2.6f * u), clip), kYellow);
    }
    for (auto [y0, y1] : {std::pair{6.0f, 13.0f}, {256.0f, 263.0f}})
        pen.detail(intersect(boxShape(to(v.cx - 70 * v.k, v.base + y0 * v.k),
                                      to(v.cx + 70 * v.k, v.base + y1 * v.k)),
                             clip),
                   withAlpha(kPorcelainDark, 0.8f));
    pen.detail(intersect(ellipse(to(v.cx - 45 * v.k, v.base + 95 * v.k), 9 * u, 32 * u), clip),
               withAlpha(kWhite, 0.35f));
}

// The close-up's broken vase, and the whole pot it is mended into, standing lower on the sheet
// so that the flowers fit above it.
constexpr VaseAt kBroken{620, 264, 1};
constexpr VaseAt kMended{571, 205, 0.745f};

// The cracks, bottom to top or left to right, in room points. The neck's runs down to the
// right: lying on the tray, the neck is a little up and to the right of the shoulder, so its
// broken edge stays clear of the shoulder's.
const std::vector<P> kCrackUp = {{618, 250}, {628, 290}, {612, 322},
                                 {630, 352}, {614, 380}, {624, 398}};
const std::vector<P> kCrackBelly = {{500, 398}, {545, 404}, {575, 394}, {600, 404},
                                    {624, 398}, {650, 394}, {680, 404}, {740, 398}};
const std::vector<P> kCrackNeck = {{540, 500}, {585, 499}, {610, 495},
                                   {635, 494}, {660, 489}, {700, 487}};

void append(std::vector<P>& out, const std::vector<P>& pts, bool backwards = false) {
    if (backwards)
        out.insert(out.end(), pts.rbegin(), pts.rend());
    else
        out.insert(out.end(), pts.begin(), pts.end());
}

// Shard k's part of the room, between the cracks.
std::vector<P> shardRegion(int k) {
    std::vector<P> out;
    const std::vector<P> bellyLeft(kCrackBelly.begin(), kCrackBelly.begin() + 5);
    const std::vector<P> bellyRight(kCrackBelly.begin() + 4, kCrackBelly.end());
    switch (k) {
    case 1: // the right of the belly
        append(out, {{618, 240}, {760, 240}, {760, 394}});
        append(out, bellyRight, true);
        append(out, kCrackUp, true);
        break;
    case 2: // the left of the belly
        append(out, {{480, 240}});
        append(out, kCrackUp);
        append(out, bellyLeft, true);
        append(out, {{480, 392}});
        break;
    case 3: // the shoulder
        append(out, kCrackBelly);
        append(out, {{740, 494}});
        append(out, kCrackNeck, true);
        append(out, {{500, 492}});
        break;
    default: // the neck and the lip
        append(out, kCrackNeck);
        append(out, {{700, 560}, {540, 560}});
        break;
    }
    return out;
}

constexpr P kShardTargets[] = {{668, 330}, {569.02f, 326.1f}, {622, 457}, {622, 513}};

// vase_shard K [outline]: a shard of the broken vase, or its grey place, drawn where it belongs.
void vaseShard(Canvas& cv, const Args& a) {
    const int k = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 4);
    const Placed r = place(cv, kShardTargets[k - 1]);
    auto to = [&](float x, float y) { return r.at(x, y); };
    std::vector<P> region;
    for (P p : shardRegion(k))
        region.push_back(r.at(p));
    const Shape piece = intersect(vaseShape(kBroken, to), polygon(region));
    Pen pen(cv, r.at(kShardTargets[k - 1]), 0, isOutline(Args(a.begin() + 1, a.end())));
    pen.part(piece, kPorcelain, 3);
    vaseGlaze(pen, kBroken, to, 1, grow(piece, -2));
    pen.finish();
}

// --- Flowers ---------------------------------------------------------------------------------

// A bloom of `petals` round petals about `c` (shown units), with a yellow heart.
void bloom(Pen& pen, P c, float r, Color petals, int n = 6) {
    for (int i = 0; i < n; ++i) {
        const float ang = static_cast<float>(i) * 6.2832f / static_cast<float>(n);
        pen.part(circle({c.x + r * std::cos(ang), c.y + r * std::sin(ang)}, r * 0.8f), petals,
                 2.5f);
    }
    pen.part(circle(c, r * 0.7f), kYellow, 2.5f);
    pen.detail(circle({c.x - r * 0.2f, c.y - r * 0.2f}, r * 0.22f), withAlpha(kWhite, 0.6f));
}

// A pointed leaf from `a` to `b`.
Shape leafBetween(P a, P b, float w) {
    const P m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const float ang = std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159f;
    const Shape l = intersect(circle({m.x, m.y - len * 0.45f + w}, len * 0.62f),
                              circle({m.x, m.y + len * 0.45f - w}, len * 0.62f));
    return rotated(rotated(l, m, 90), m, ang);
}

// The bouquet that goes in the mended vase, in room points: where each flower piece stands,
// its bloom and where its stem leaves the neck.
constexpr P kFlowerTargets[] = {{581, 513}, {497, 494}, {591, 453}, {542, 428}};
constexpr P kNeck{571, 404};

// Flower k drawn in a picture through `to` (a room point into the picture) with `u` the
// picture's shown unit: 1 in the close-up, smaller in the room.
template <class To> void drawFlower(Pen& pen, int k, To to, float u) {
    const P t = kFlowerTargets[k - 1];
    switch (k) {
    case 1: // a tall pink bloom
        pen.part(segment(to(t.x - 8, t.y - 40), to(t.x, t.y + 4), 5 * u), kGreenDark, 2);
        pen.part(leafBetween(to(t.x - 6, t.y - 30), to(t.x + 26, t.y - 14), 3 * u), kGreen, 2);
        bloom(pen, to(t.x, t.y + 14), 13 * u, kPink);
        break;
    case 2: // an orange bloom leaning out to the left
        pen.part(segment(to(t.x + 36, t.y - 40), to(t.x + 4, t.y - 4), 5 * u), kGreenDark, 2);
        pen.part(leafBetween(to(t.x + 24, t.y - 28), to(t.x + 2, t.y - 40), 3 * u), kLeaf, 2);
        bloom(pen, to(t.x - 2, t.y + 6), 12 * u, kOrange, 7);
        break;
    case 3: // a purple bloom to the right
        pen.part(segment(to(t.x - 14, t.y - 40), to(t.x, t.y), 5 * u), kGreenDark, 2);
        bloom(pen, to(t.x + 4, t.y + 8), 12 * u, kPurple);
        break;
    default: // the leaves round the neck, the stems gathered in them
        for (float dx : {-14.0f, -4.0f, 6.0f, 16.0f})
            pen.part(
                segment(to(kNeck.x + dx * 0.3f, kNeck.y + 2), to(kNeck.x - 9 + dx, 462), 4.5f * u),
                kGreenDark, 2);
        pen.part(leafBetween(to(562, 410), to(490, 438), 6 * u), kGreen, 2.5f);
        pen.part(leafBetween(to(558, 414), to(524, 466), 5 * u), kLeaf, 2.5f);
        pen.part(leafBetween(to(578, 410), to(606, 440), 5 * u), kLeaf, 2.5f);
        break;
    }
}

// vase_flower K [outline]: a piece of the bouquet, or its grey place, where it belongs.
void vaseFlower(Canvas& cv, const Args& a) {
    const int k = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 4);
    const Placed r = place(cv, kFlowerTargets[k - 1]);
    Pen pen(cv, r.at(kFlowerTargets[k - 1]), 0, isOutline(Args(a.begin() + 1, a.end())));
    drawFlower(
        pen, k, [&](float x, float y) { return r.at(x, y); }, 1);
    pen.finish();
}

// The mended vase, whole, on the right sheet.
void mendedPot(Canvas& cv, const Args&) {
    const Placed r = place(cv, {571, 306});
    auto to = [&](float x, float y) { return r.at(x, y); };
    const Shape vase = vaseShape(kMended, to);
    shadow(cv, vase, 5);
    Pen pen(cv, {}, 0, false);
    pen.part(vase, kPorcelain, 3);
    vaseGlaze(pen, kMended, to, kMended.k, grow(vase, -2));
}

// --- The lamp on its chain -----------------------------------------------------------------
//
// In the close-up, room points: the chain comes down to a brass body on the column x 575; two
// arms plug onto its stubs, each with a cup a glass shade sits in, and a drop hangs under it.

constexpr float kColumnX = 575;
constexpr float kStubY = 334;
constexpr P kLampTargets[] = {{679, 376}, {683, 326}, {576, 312}, {462, 316}, {490, 385}};

// Arm from the stub at `stubX` out to a scroll, with its cup at `cupX`; `s` is +1 to the right.
template <class To>
void drawArm(Pen& pen, float stubX, float cupX, float endX, float s, To to, float u) {
    std::vector<P> run;
    // A shallow dip down to the cup: lying on the tray, each arm keeps clear of the shade below.
    for (P p : smooth({{stubX, kStubY},
                       {stubX + s * 24, kStubY - 14},
                       {cupX, kStubY - 20},
                       {endX - s * 22, kStubY - 12},
                       {endX, kStubY + 2}},
                      8))
        run.push_back(to(p.x, p.y));
    pen.part(polyline(run, 8 * u), kBrass, 2.5f);
    pen.part(circle(to(endX - s * 6, kStubY + 2), 7 * u), kBrass, 2.5f);
    pen.detail(circle(to(endX - s * 6, kStubY + 2), 3 * u), mix(kBrass, kWoodDark, 0.5f));
    pen.part(boxShape(to(stubX - 9, kStubY - 7), to(stubX + 9, kStubY + 7), 3 * u),
             mix(kBrass, kWoodDark, 0.2f), 2.5f);
    pen.part(segment(to(cupX, kStubY - 18), to(cupX, kStubY + 10), 6 * u), kBrass, 2.5f);
    pen.part(polygon({to(cupX - 18, kStubY + 20), to(cupX + 18, kStubY + 20),
                      to(cupX + 9, kStubY + 8), to(cupX - 9, kStubY + 8)}),
             kBrass, 2.5f);
}

// A tulip shade of glass standing in a cup, its rim at `rimY`; lit, it glows.
template <class To> void drawShade(Pen& pen, P at, float rimY, To to, float u, bool lit) {
    const float h = (at.y - rimY) * 2;
    const Shape shade =
        unite(polygon({to(at.x - 12, rimY), to(at.x + 12, rimY), to(at.x + 30, rimY + h * 0.75f),
                       to(at.x - 30, rimY + h * 0.75f)}),
              ellipse(to(at.x, rimY + h * 0.75f), 24 * u, 8 * u));
    pen.part(shade, lit ? hex(0xfff7c8) : kGlass, 2.5f);
    for (float dx : {-12.0f, 0.0f, 12.0f})
        pen.detail(intersect(segment(to(at.x + dx * 0.4f, rimY + 4),
                                     to(at.x + dx * 1.6f, rimY + h * 0.7f), 2 * u),
                             shade),
                   withAlpha(kOrange, 0.35f));
    pen.detail(ellipse(to(at.x, rimY + h * 0.75f), 18 * u, 5 * u), withAlpha(kWhite, 0.8f));
}

// The drop that hangs under the body.
template <class To> void drawDrop(Pen& pen, P at, To to, float u) {
    pen.part(boxShape(to(at.x - 10, at.y + 24), to(at.x + 10, at.y + 14), 3 * u),
             mix(kBrass, kWoodDark, 0.2f), 2.5f);
    pen.part(unite(circle(to(at.x, at.y - 2), 10 * u),
                   polygon({to(at.x - 9, at.y + 2), to(at.x + 9, at.y + 2), to(at.x, at.y + 16)})),
             kBrass, 2.5f);
    pen.part(polygon({to(at.x - 5, at.y - 10), to(at.x + 5, at.y - 10), to(at.x, at.y - 26)}),
             kBrass, 2);
    pen.detail(circle(to(at.x - 3, at.y + 1), 3 * u), withAlpha(kWhite, 0.6f));
}

// Part k of the lamp, where it belongs.
template <class To> void drawLampPart(Pen& pen, int k, To to, float u, bool lit) {
    const P t = kLampTargets[k - 1];
    switch (k) {
    case 1:
        drawShade(pen, t, 350, to, u, lit);
        break;
    case 2:
        drawArm(pen, kColumnX + 34, t.x - 4, t.x + 66, 1, to, u);
        break;
    case 3:
        drawDrop(pen, t, to, u);
        break;
    case 4:
        drawArm(pen, kColumnX - 34, 490, t.x - 64, -1, to, u);
        break;
    default:
        drawShade(pen, t, 358, to, u, lit);
        break;
    }
}

// The body: a ceiling rose at `top`, the chain, the brass body with its two stubs.
template <class To> void drawLampBody(Canvas& cv, float top, To to, float u) {
    Pen pen(cv, {}, 0, false);
    body(cv, ellipse(to(kColumnX, top - 6), 34 * u, 9 * u), kBrass, 2.5f);
    for (float y = top - 16; y > 470; y -= 22) {
        const bool side = static_cast<int>((top - y) / 22) % 2 == 1;
        const Shape link = side ? rrect(to(kColumnX, 0).x - 3 * u, to(0, y).y - 10 * u,
                                        to(kColumnX, 0).x + 3 * u, to(0, y).y + 10 * u, 3 * u)
                                : ring(ellipse(to(kColumnX, y), 7 * u, 11 * u), 3.5f * u);
        body(cv, link, mix(kBrass, kWoodDark, 0.25f), 2);
    }
    body(cv, segment(to(kColumnX - 36, kStubY), to(kColumnX + 36, kStubY), 9 * u), kBrass, 2.5f);
    body(cv,
         unite(ellipse(to(kColumnX, 400), 26 * u, 44 * u),
               boxShape(to(kColumnX - 9, 470), to(kColumnX + 9, 340), 4 * u)),
         kBrass, 3);
    body(cv, ellipse(to(kColumnX, 340), 20 * u, 8 * u), mix(kBrass, kWoodDark, 0.2f), 2.5f);
    body(cv, ellipse(to(kColumnX, 468), 14 * u, 6 * u), mix(kBrass, kWoodDark, 0.2f), 2.5f);
    cv.fill(ellipse(to(kColumnX - 9, 414), 6 * u, 18 * u), withAlpha(kWhite, 0.45f));
    (void)pen;
}

// The lamp without its parts, in the close-up.
void lampBody(Canvas& cv, const Args&) {
    const Placed r = place(cv, {552, 400});
    drawLampBody(
        cv, 650, [&](float x, float y) { return r.at(x, y); }, 1);
}

// lamp_part K [outline]: a part of the lamp, or its grey place, where it belongs.
void lampPart(Canvas& cv, const Args& a) {
    const int k = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 5);
    const Placed r = place(cv, kLampTargets[k - 1]);
    Pen pen(cv, r.at(kLampTargets[k - 1]), 0, isOutline(Args(a.begin() + 1, a.end())));
    drawLampPart(
        pen, k, [&](float x, float y) { return r.at(x, y); }, 1, false);
    pen.finish();
}

// The lamp on its chain in the room, whole and lit or with its arms hanging loose: the
// close-up's drawing made smaller, hung from the top of the picture.
void roomLamp(Canvas& cv, const Args& a) {
    const bool whole = !a.empty() && a[0] == "whole";
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float k = 0.6f;
    // Close-up points into this picture: the column in the middle, the drop near the bottom.
    auto to = [&](float x, float y) {
        return P{W / 2 + (x - kColumnX) * k, H - 14 - (y - 288) * k};
    };
    // The ceiling rose just inside the top edge.
    const float top = 288 + (H - 26) / k + 6;
    if (whole) {
        for (int i : {1, 5}) {
            const P glow = to(kLampTargets[i - 1].x, kLampTargets[i - 1].y + 10);
            cv.fill(circle(glow, 40),
                    radial(glow, 40, withAlpha(hex(0xfff2a8), 0.7f), withAlpha(kYellow, 0)));
        }
    }
    drawLampBody(cv, top, to, k);
    Pen pen(cv, {}, 0, false);
    if (whole) {
        for (int i : {2, 4, 3, 1, 5})
            drawLampPart(pen, i, to, k, true);
        return;
    }
    // Broken: the arms hang from their stubs, the shades and the drop are gone.
    for (float s : {-1.0f, 1.0f}) {
        const P stub = to(kColumnX + s * 34, kStubY);
        Pen hanging(cv, stub, s * -70, false);
        drawLampPart(hanging, s < 0 ? 4 : 2, to, k, false);
    }
}

// --- The room's vase and lamp ------------------------------------------------------------------

// The vase on the side table, its foot on the table top 2 points above the picture's bottom:
// broken, the belly standing with the shoulder and the neck lying beside it and a flower hanging
// over; mended, whole with the bouquet in it.
void roomVase(Canvas& cv, const Args& a) {
    const bool whole = !a.empty() && a[0] == "whole";
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    if (whole) {
        const float s = 0.47f;
        auto to = [&](float x, float y) {
            return P{W / 2 + (x - kMended.cx) * s, H - 5 - (y - kMended.base) * s};
        };
        Pen pen(cv, {}, 0, false);
        for (int k : {4, 3, 1, 2})
            drawFlower(pen, k, to, s);
        const Shape vase = vaseShape(kMended, to);
        pen.part(vase, kPorcelain, 2.5f);
        vaseGlaze(pen, kMended, to, s * kMended.k, grow(vase, -1.5f));
        return;
    }
    const float s = 0.36f;
    auto to = [&](float x, float y) {
        return P{W * 0.36f + (x - kBroken.cx) * s, H - 5 - (y - kBroken.base) * s};
    };
    auto pieceOf = [&](int k) {
        std::vector<P> region;
        for (P p : shardRegion(k))
            region.push_back(to(p.x, p.y));
        return intersect(vaseShape(kBroken, to), polygon(region));
    };
    // A wilted flower hanging over the broken edge.
    body(cv, polyline(smooth({to(600, 380), to(590, 460), to(540, 470), to(520, 430)}, 6), 3),
         kGreenDark, 2);
    Pen droop(cv, {}, 0, false);
    bloom(droop, to(516, 418), 5, mix(kPink, kGrey, 0.4f), 5);
    Pen pen(cv, {}, 0, false);
    for (int k : {1, 2}) {
        const Shape p = pieceOf(k);
        pen.part(p, kPorcelain, 2.5f);
        vaseGlaze(pen, kBroken, to, s, grow(p, -1.5f));
    }
    // The shoulder and the neck on the table beside it, tipped over.
    struct Lying {
        int k;
        P from, to;
        float turn;
    };
    for (const Lying& l : {Lying{3, to(622, 445), {W - 44, H - 5 - 24}, 170},
                           Lying{4, to(622, 513), {W * 0.2f, H - 5 - 9}, -8}}) {
        const Shape p =
            moved(rotated(pieceOf(l.k), l.from, l.turn), l.to.x - l.from.x, l.to.y - l.from.y);
        body(cv, p, kPorcelain, 2.5f);
        cv.fill(intersect(grow(p, -4), ellipse({l.to.x, l.to.y - 4}, 12, 6)),
                withAlpha(kWhite, 0.5f));
    }
}

// --- The room ---------------------------------------------------------------------------------

// The living room: a green wall with a window, a painting and the sofa the cushions go on, the
// side table by the window for the vase, a plant in the corner and a wooden floor with a rug.
// The chandelier, the chair and the vase are sprites of their own.
void livingBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float floorY = r.at(0, kFloorY).y;
    // Wall: soft green with a trellis of fine lines and dots, a cornice under the ceiling.
    cv.fill(rrect(-2, -2, W + 2, floorY + 2, 0), vgrad(0, mix(kWall, kWhite, 0.2f), floorY, kWall));
    for (float x = -floorY; x < W + floorY; x += 64) {
        cv.fill(segment({x, 30}, {x + floorY, floorY + 0}, 1.5f), withAlpha(kWhite, 0.45f));
        cv.fill(segment({x + floorY, 30}, {x, floorY}, 1.5f), withAlpha(kWhite, 0.45f));
    }
    for (float y = 62; y < floorY - 20; y += 64)
        for (float x = 0; x < W; x += 64)
            cv.fill(circle({x + (static_cast<int>(y / 64) % 2 ? 32.0f : 0.0f), y}, 3),
                    withAlpha(kGreenDark, 0.25f));
    cv.fill(rrect(-2, -2, W + 2, 22, 0), hex(0xf4f1e4));
    cv.fill(rrect(-2, 22, W + 2, 30, 0), hex(0xe2dcc6));
    cv.fill(rrect(-2, 30, W + 2, 33, 0), withAlpha(kInk, 0.3f));
    // Floor: warm boards, a little perspective in their spacing.
    cv.fill(rrect(-2, floorY, W + 2, H + 2, 0), vgrad(floorY, hex(0xd99a62), H, hex(0xc9854e)));
    float y = floorY, step = 20;
    for (int row = 0; y < H; ++row) {
        cv.fill(rrect(-2, y - 1, W + 2, y + 1, 0), withAlpha(kWoodDark, 0.5f));
        for (float x = static_cast<float>(row % 2) * 80 + 30; x < W; x += 160)
            cv.fill(rrect(x - 1, y, x + 1, y + step, 0), withAlpha(kWoodDark, 0.4f));
        y += step;
        step *= 1.13f;
    }
    // An oval rug with a fringe.
    const P rug = r.at(540, 168);
    cv.fill(ellipse({rug.x, rug.y + 6}, 300, 84), withAlpha(kInk, 0.15f), 6);
    for (int i = 0; i < 48; ++i) {
        const float ang = static_cast<float>(i) * 6.2832f / 48;
        const P e{rug.x + 298 * std::cos(ang), rug.y + 82 * std::sin(ang)};
        cv.fill(segment(e, {rug.x + 312 * std::cos(ang), rug.y + 90 * std::sin(ang)}, 2.5f),
                hex(0xf4f1e4));
    }
    body(cv, ellipse(rug, 296, 80), hex(0x4fb3a9), 3);
    cv.fill(ring(ellipse(rug, 250, 62), 7), withAlpha(kYellow, 0.85f));
    cv.fill(ring(ellipse(rug, 180, 42), 5), withAlpha(kWhite, 0.6f));
    for (int i = 0; i < 8; ++i) {
        const float ang = static_cast<float>(i) * 0.785f;
        cv.fill(circle({rug.x + 215 * std::cos(ang), rug.y + 52 * std::sin(ang)}, 6),
                withAlpha(kCoral, 0.9f));
    }
    // Skirting board.
    body(cv, rrect(-8, floorY - 14, W + 8, floorY + 2, 0), hex(0xf4f1e4), 3);
    // The window, a tree and a cloud outside, curtains tied back.
    const Shape glass = box(630, 642, 818, 440);
    cv.fill(glass, vgrad(glass.box.y0, kSkyTop, glass.box.y1, kSky));
    cloudShape(cv, {glass.box.x0 + 14, glass.box.y0 + 34}, 0.3f);
    cv.fill(intersect(circle({glass.box.x1 - 24, glass.box.y1 + 16}, 62), glass), kGreen);
    cv.fill(intersect(circle({glass.box.x0 + 30, glass.box.y1 + 30}, 52), glass), kLeaf);
    windowFrame(cv, glass, true);
    body(cv, rrect(glass.box.x0 - 20, glass.box.y1 + 6, glass.box.x1 + 20, glass.box.y1 + 18, 5),
         kWhite, 3);
    for (float s : {-1.0f, 1.0f}) {
        const float x = s < 0 ? glass.box.x0 - 6 : glass.box.x1 + 6;
        const auto [curtain, tie] = tiedCurtain(glass.box, x, s);
        body(cv, curtain, hex(0xf7d36b));
        for (float dx : {-8.0f, 8.0f})
            cv.fill(
                intersect(segment({x + dx, glass.box.y0 - 10}, {x + dx * 0.4f, tie}, 2), curtain),
                withAlpha(kOrange, 0.5f));
        body(cv, ellipse({x, tie}, 10, 6), kCoral, 2.5f);
    }
    body(cv, rrect(glass.box.x0 - 36, glass.box.y0 - 24, glass.box.x1 + 36, glass.box.y0 - 14, 5),
         kWoodDark, 3);
    // A painting of hills over the sofa's end.
    const Shape art = box(452, 622, 568, 508, 2);
    cv.fill(grow(art, 12), kInk);
    cv.fill(grow(art, 9), kWood);
    cv.fill(art, vgrad(art.box.y0, kSky, art.box.y1, hex(0xe7f6fb)));
    cv.fill(intersect(ellipse({art.box.x0 + 30, art.box.y1 + 10}, 70, 40), art), kGreen);
    cv.fill(intersect(ellipse({art.box.x1 - 20, art.box.y1 + 16}, 60, 36), art), kLeaf);
    sun(cv, {art.box.x1 - 26, art.box.y0 + 25}, 9);
    cv.fill(ring(art, 2), withAlpha(kInk, 0.5f));
    // The sofa: arms at both ends, a high back, the seat the cushions sit on.
    const Shape back = box(kSofaX0 - 16, 526, kSofaX1 + 16, 400, 28);
    shadow(cv, back, 6);
    body(cv, back, kSofa);
    for (float x = kSofaX0 + 70; x < kSofaX1 - 20; x += 100)
        cv.fill(circle(r.at(x, 470), 4), withAlpha(mix(kSofa, kInk, 0.4f), 0.8f));
    body(cv, box(kSofaX0 - 10, kSeatTop + 2, kSofaX1 + 10, 372, 10), mix(kSofa, kWhite, 0.2f));
    cv.fill(
        segment(r.at((kSofaX0 + kSofaX1) / 2, kSeatTop - 2), r.at((kSofaX0 + kSofaX1) / 2, 376), 2),
        withAlpha(kInk, 0.35f));
    body(cv, box(kSofaX0 - 14, 376, kSofaX1 + 14, 334, 8), mix(kSofa, kInk, 0.1f));
    for (float x : {kSofaX0 + 4, kSofaX1 - 4})
        body(cv, box(x - 6, 336, x + 6, 318, 3), kWoodDark, 2.5f);
    for (float x : {kSofaX0 - 30, kSofaX1 + 30}) {
        const Shape arm = box(x - 30, 462, x + 30, 336, 22);
        body(cv, arm, kSofa);
        cv.fill(intersect(ellipse(r.at(x, 444), 20, 10), arm), withAlpha(kWhite, 0.3f));
    }
    // The side table under the vase.
    for (float x : {kTableX0 + 14, kTableX1 - 14})
        body(cv, box(x - 6, kTableTop - 30, x + 6, 286, 3), kWoodDark, 3);
    body(cv, box(kTableX0 + 12, 312, kTableX1 - 12, 304, 2), kWoodDark, 2.5f);
    const Shape apron = box(kTableX0 + 4, kTableTop - 8, kTableX1 - 4, 356, 5);
    shadow(cv, apron, 4);
    body(cv, apron, kWood);
    body(cv, circle(r.at((kTableX0 + kTableX1) / 2, 376), 5), kYellow, 2.5f);
    body(cv, box(kTableX0, kTableTop, kTableX1, kTableTop - 10, 3), kWoodDark, 3);
    // A tall plant in the corner: long upright leaves, fanning out over the room and not off
    // the screen's edge.
    const P pot = r.at(1090, 300);
    auto blade = [](P a, P b, float hw) {
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        const P n{-dy / len * hw, dx / len * hw};
        auto at = [&](float t, float s) {
            return P{a.x + dx * t + n.x * s, a.y + dy * t + n.y * s};
        };
        std::vector<P> pts = smooth({a, at(0.35f, 1), at(0.75f, 0.6f), b}, 6);
        const std::vector<P> back = smooth({b, at(0.75f, -0.6f), at(0.35f, -1), a}, 6);
        pts.insert(pts.end(), back.begin() + 1, back.end());
        return polygon(pts);
    };
    for (int i = 0; i < 7; ++i) {
        const float ang = (212 + 12.5f * static_cast<float>(i)) * 3.14159f / 180;
        const float len = 120 + 40 * scatter(31, i) - 30 * std::abs(static_cast<float>(i) - 3) / 3;
        const P base{pot.x, pot.y - 48};
        const P tip{base.x + len * std::cos(ang), base.y + len * std::sin(ang)};
        const Shape leaf = blade(base, tip, 15);
        body(cv, leaf, i % 2 ? kGreen : kGreenDark, 2.5f);
        cv.fill(intersect(segment(base, tip, 1.5f), leaf), withAlpha(kLeaf, 0.8f));
    }
    body(cv,
         polygon({{pot.x - 36, pot.y - 52},
                  {pot.x + 36, pot.y - 52},
                  {pot.x + 26, pot.y + 4},
                  {pot.x - 26, pot.y + 4}}),
         hex(0xe8976a));
    body(cv, rrect(pot.x - 40, pot.y - 60, pot.x + 40, pot.y - 48, 4), hex(0xf0a87e), 3);
}

// --- The chair ----------------------------------------------------------------------------------

// The chair lies on its back, legs to the left. The level turns it a quarter turn back
// (anticlockwise), which stands it up: so it is drawn upright in a frame as wide as the picture
// is tall, turned a quarter turn clockwise. Turned, the picture's height runs across the
// squeezed layer, so it is the height that is drawn in shown units.
void livingChair(Canvas& cv, const Args&) {
    cv.setShownScale(1, kSqueeze);
    const float W = cv.shownWidth(), H = cv.shownHeight();
    const P pivot{W / 2, H / 2};
    // Upright: H wide and W tall, top left at (0, 0), feet 2 points above the bottom.
    auto q = [&](float x, float y) { return P{pivot.x - H / 2 + x, pivot.y - W / 2 + y}; };
    auto t = [&](const Shape& s) { return rotated(s, pivot, 90); };
    const float u = H / 120, feet = W - 5;
    auto p = [&](float x, float y) { return q(x * u, y); };
    // Back legs run up into the back rest; the front legs stand under the seat's front.
    for (float x : {22.0f, 98.0f})
        body(cv, t(boxShape(p(x - 5, 8), p(x + 5, feet), 3)), kWoodDark, 3);
    body(cv, t(boxShape(p(22, 28), p(98, 40), 4)), kWood, 3);
    body(cv, t(boxShape(p(22, 62), p(98, 70), 3)), kWood, 2.5f);
    for (float x : {44.0f, 60.0f, 76.0f})
        body(cv, t(boxShape(p(x - 4, 38), p(x + 4, 108), 2)), kWood, 2.5f);
    for (float x : {30.0f, 90.0f})
        body(cv, t(boxShape(p(x - 5, 124), p(x + 5, feet), 3)), kWoodDark, 3);
    body(cv, t(boxShape(p(28, 164), p(92, 172), 3)), kWoodDark, 2.5f);
    body(cv, t(boxShape(p(10, 108), p(110, 124), 5)), kWood, 3);
    const Shape cushion = t(boxShape(p(14, 94), p(106, 112), 8));
    body(cv, cushion, kCoral, 3);
    cv.fill(intersect(t(boxShape(p(20, 98), p(100, 102), 2)), cushion), withAlpha(kWhite, 0.5f));
    cv.fill(t(boxShape(p(30, 16), p(90, 20), 2)), withAlpha(kWhite, 0.4f));
}

// --- The three things put back --------------------------------------------------------------
//
// Each is drawn in its own frame (shown units) centred on `c`, its lowest part 2 points above
// the frame's bottom so that it sits on the seat, or, the clock, hangs from its nail.

// A round wall clock hanging from a nail by a cord.
void drawClock(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 40 + x, c.y - 56 + y}; };
    pen.part(polyline({q(22, 46), q(40, 8), q(58, 46)}, 2.5f), kInk, 1.5f);
    pen.part(circle(q(40, 8), 4), kGrey, 2);
    pen.part(circle(q(40, 72), 36), kWood);
    pen.detail(circle(q(40, 72), 28), kCream);
    for (int i = 0; i < 12; ++i) {
        const float ang = static_cast<float>(i) * 0.5236f;
        const float rr = i % 3 == 0 ? 3 : 1.8f;
        pen.detail(circle({q(40, 72).x + 22 * std::cos(ang), q(40, 72).y + 22 * std::sin(ang)}, rr),
                   kInk);
    }
    pen.detail(polyline({q(40, 56), q(40, 72), q(52, 78)}, 3), kInk);
    pen.detail(circle(q(40, 72), 3), kRed);
    pen.detail(ellipse(q(30, 54), 10, 5), withAlpha(kWhite, 0.5f));
    pen.finish();
}

// A plump cushion with a heart, or with stripes, and tassels at its corners.
void drawCushion(Pen& pen, P c, bool striped) {
    auto q = [&](float x, float y) { return P{c.x - 38 + x, c.y - 44 + y}; };
    const Color face = striped ? hex(0x8fd3c7) : kPink;
    for (P k : {q(6, 8), q(70, 8), q(6, 78), q(70, 78)})
        pen.part(circle(k, 5), kYellow, 2);
    const Shape s = polygon(smooth({q(8, 10), q(38, 14), q(68, 10), q(65, 44), q(68, 78), q(38, 74),
                                    q(8, 78), q(11, 44), q(8, 10)},
                                   6));
    pen.part(s, face);
    if (striped) {
        for (float y : {26.0f, 44.0f, 62.0f})
            pen.detail(intersect(boxShape(q(0, y - 4), q(76, y + 4)), grow(s, -2)),
                       withAlpha(kYellow, 0.9f));
    } else {
        const P h = q(38, 46);
        pen.detail(unite(polygon({{h.x - 15, h.y - 4}, {h.x + 15, h.y - 4}, {h.x, h.y + 15}}),
                         unite(circle({h.x - 8, h.y - 6}, 8), circle({h.x + 8, h.y - 6}, 8))),
                   kRed);
    }
    pen.detail(ellipse(q(28, 26), 12, 5), withAlpha(kWhite, 0.4f));
    pen.finish();
}
void drawPinkCushion(Pen& pen, P c) {
    drawCushion(pen, c, false);
}
void drawStripedCushion(Pen& pen, P c) {
    drawCushion(pen, c, true);
}

const Belonging& livingThingOf(int k) {
    static const Belonging all[] = {
        {drawClock, 100}, {drawPinkCushion, -30}, {drawStripedCushion, 60}};
    return all[std::clamp(k, 1, 3) - 1];
}

// living_thing K [loose|outline]: in its place, lying about, or its grey place.
void livingThing(Canvas& cv, const Args& a) {
    figureRecipe(cv, a, livingThingOf);
}

// --- Dirt and litter ------------------------------------------------------------------------

// Dark marks about a living room: smudges, a pet's muddy paw prints, a spilt drink's ring.
void livingStain(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const Color mud = mix(kInk, kSoil, 0.45f);
    if (n % 4 == 1) { // two paw prints, one ahead of the other
        const float u = std::min(W, H) / 64;
        for (int paw = 0; paw < 2; ++paw) {
            const P c{W / 2 + (paw ? 12.0f : -12.0f) * u, H / 2 + (paw ? -10.0f : 12.0f) * u};
            std::vector<Shape> parts{ellipse({c.x, c.y + 4 * u}, 8 * u, 7 * u)};
            for (int k = 0; k < 4; ++k) {
                const float ang = (-150 + 40 * static_cast<float>(k)) * 3.14159f / 180;
                parts.push_back(
                    ellipse({c.x + 11 * u * std::cos(ang), c.y + 11 * u * std::sin(ang)}, 3.4f * u,
                            4.2f * u));
            }
            const Shape s = rotated(unite(parts), {W / 2, H / 2}, -25 + 50 * scatter(n, 3));
            cv.fill(s, withAlpha(mud, 0.88f), 1.5f);
        }
        return;
    }
    if (n % 4 == 3) { // a drink's sticky ring and its drips
        const P c{W / 2, H / 2};
        const float rr = std::min(W, H) * 0.32f;
        cv.fill(ring(ellipse(c, rr * 1.1f, rr), rr * 0.28f), withAlpha(mud, 0.85f), 1.5f);
        for (int k = 0; k < 3; ++k)
            cv.fill(circle({c.x + rr * (0.6f + 0.5f * scatter(n, k)) * (k % 2 ? 1.0f : -1.0f),
                            c.y + rr * (0.9f + 0.2f * scatter(n, k + 5))},
                           3 + 2 * scatter(n, k + 9)),
                    withAlpha(mud, 0.85f));
        return;
    }
    smudge(cv, n + 90, n % 4 == 0 ? mud : mix(mud, kInk, 0.4f));
}

// Litter left about a living room; each fills its picture.
void livingLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "popcorn" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "popcorn") { // a striped popcorn box on its side, some spilt
        const Shape box = rot(polygon({{c.x - 24, c.y - 16},
                                       {c.x + 18, c.y - 22},
                                       {c.x + 18, c.y + 22},
                                       {c.x - 24, c.y + 16}}),
                              -8);
        for (int i = 0; i < 5; ++i)
            body(cv, circle({c.x - 24 + 5.0f * i, c.y - 12 + 7.0f * (i % 3)}, 5), kCream, 2);
        body(cv, box, kWhite, 3);
        for (float x : {-14.0f, 2.0f})
            cv.fill(intersect(rot(rrect(c.x + x - 4, c.y - 30, c.x + x + 4, c.y + 30, 0), -8), box),
                    kRed);
        for (int i = 0; i < 3; ++i)
            body(cv, circle({c.x + 21 + 3.0f * (i % 2), c.y - 8 + 9.0f * i}, 5), kCream, 2);
    } else if (kind == "peel") { // a banana skin, flopped open
        for (float ang : {-40.0f, 30.0f, 160.0f}) {
            const Shape flap = rotated(ellipse({c.x + 13, c.y}, 13, 6), {c.x, c.y}, ang);
            body(cv, flap, kYellow, 2.5f);
        }
        body(cv, ellipse(c, 10, 8), hex(0xf6e7a6), 2.5f);
        body(cv, rot(rrect(c.x - 3, c.y - 22, c.x + 3, c.y - 8, 2), -10), kWoodDark, 2);
    } else if (kind == "crust") { // a pizza crust, nibbled
        const Shape slice =
            rot(polygon({{c.x - 23, c.y - 12}, {c.x + 23, c.y - 12}, {c.x, c.y + 20}}), 12);
        body(cv, slice, hex(0xffd27a), 2.5f);
        body(cv, rot(rrect(c.x - 26, c.y - 20, c.x + 26, c.y - 9, 5), 12), hex(0xd8924a), 2.5f);
        for (P p : {P{c.x - 8, c.y - 4}, P{c.x + 8, c.y - 2}, P{c.x, c.y + 8}})
            cv.fill(rot(circle(p, 4), 12), kRed);
    } else if (kind == "can") { // a squashed fizzy drink can
        const Shape can = rot(polygon({{c.x - 14, c.y - 23},
                                       {c.x + 14, c.y - 23},
                                       {c.x + 10, c.y - 2},
                                       {c.x + 15, c.y + 23},
                                       {c.x - 15, c.y + 23},
                                       {c.x - 10, c.y}}),
                              55);
        body(cv, can, kRed, 3);
        cv.fill(intersect(rot(rrect(c.x - 20, c.y + 2, c.x + 20, c.y + 10, 0), 55), can), kWhite);
        cv.fill(rot(ellipse({c.x, c.y - 21}, 12, 3.5f), 55), kStone);
    } else if (kind == "wrapper") { // a sweet wrapper, twisted at both ends
        const Shape mid = rot(ellipse(c, W * 0.18f, H * 0.24f), 14);
        const Shape ends = rot(unite(polygon({{c.x - W * 0.14f, c.y},
                                              {c.x - W * 0.36f, c.y - H * 0.26f},
                                              {c.x - W * 0.33f, c.y + H * 0.26f}}),
                                     polygon({{c.x + W * 0.14f, c.y},
                                              {c.x + W * 0.36f, c.y - H * 0.24f},
                                              {c.x + W * 0.33f, c.y + H * 0.26f}})),
                               14);
        body(cv, ends, hex(0xd9c2f2), 3);
        body(cv, mid, kPurple, 3);
        cv.fill(rot(segment({c.x - 6, c.y - 8}, {c.x + 2, c.y + 8}, 3), 14),
                withAlpha(kWhite, 0.6f));
    } else if (kind == "paper") { // a crumpled sheet of paper
        crumpledTissue(cv, c, std::min(W, H), 57, 14);
    } else if (kind == "lolly") { // a lolly stick and its wrapper
        body(cv, rot(rrect(c.x - 26, c.y - 4, c.x + 8, c.y + 4, 3), -20), hex(0xf1d4a8), 2.5f);
        const Shape paper = rot(polygon({{c.x + 2, c.y - 16},
                                         {c.x + 30, c.y - 10},
                                         {c.x + 26, c.y + 16},
                                         {c.x + 6, c.y + 12}}),
                                10);
        body(cv, paper, kBlue, 2.5f);
        cv.fill(rot(circle({c.x + 16, c.y}, 5), 10), kYellow);
    } else if (kind == "carton") { // a juice carton, flattened
        const float t = -64;
        const Shape box = rot(rrect(c.x - 14, c.y - 22, c.x + 14, c.y + 24, 3), t);
        body(cv, rot(segment({c.x + 4, c.y - 22}, {c.x + 10, c.y - 36}, 4), t), kWhite, 2);
        body(cv, box, kOrange, 3);
        cv.fill(rot(circle({c.x, c.y + 4}, 8), t), kYellow);
        cv.fill(rot(ellipse({c.x - 2, c.y - 8}, 4, 6), t), kGreen);
    } else { // an empty crisp packet
        const Shape bag = rot(polygon({{c.x - 19, c.y - 22},
                                       {c.x + 19, c.y - 20},
                                       {c.x + 15, c.y + 2},
                                       {c.x + 20, c.y + 22},
                                       {c.x - 17, c.y + 20},
                                       {c.x - 14, c.y}}),
                              -18);
        body(cv, bag, kGreen, 3);
        for (float yy : {-24.0f, 24.0f})
            cv.fill(
                intersect(rot(rrect(c.x - 30, c.y + yy - 4, c.x + 30, c.y + yy + 4, 0), -18), bag),
                withAlpha(kGreenDark, 0.9f));
        cv.fill(rot(circle(c, 9), -18), kYellow);
    }
}

// --- The close-ups' sheets ------------------------------------------------------------------

// The right sheet the vase and the lamp are mended on: white paper with a faint grid, taped at
// its corners; the left one the loose pieces lie on: brown craft paper with a pencilled edge.
void craftSheet(Canvas& cv, const Args& a) {
    const bool tray = !a.empty() && a[0] == "tray";
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape board = rrect(6, 6, W - 6, H - 12, 16);
    if (tray) {
        // The loose pieces lie on it, so it runs nearly to the edges of its picture.
        const Shape face = panelBoard(cv, board, 10, creamFace(grow(board, -10)));
        for (float y : {0.2f, 0.4f, 0.6f, 0.8f})
            cv.fill(intersect(rrect(0, H * y - 1.5f, W, H * y + 1.5f, 1), grow(face, -8)),
                    withAlpha(kWoodDark, 0.25f));
        return;
    }
    // Squared paper to build on.
    const Shape face = panelBoard(cv, board, 14, solid(hex(0xfbfdfe)));
    for (float x = 40; x < W - 20; x += 36)
        cv.fill(intersect(rrect(x - 0.8f, 0, x + 0.8f, H, 0), face), withAlpha(kSky, 0.9f));
    for (float y = 40; y < H - 20; y += 36)
        cv.fill(intersect(rrect(0, y - 0.8f, W, y + 0.8f, 0), face), withAlpha(kSky, 0.9f));
    cv.fill(ring(face, 3), kInk);
}

const Recipes kRecipes{
    {"living_background", livingBackground},
    {"living_chair", livingChair},
    {"living_thing", livingThing},
    {"living_stain", livingStain},
    {"living_litter", livingLitter},
    {"room_vase", roomVase},
    {"room_lamp", roomLamp},
    {"craft_sheet", craftSheet},
    {"vase_shard", vaseShard},
    {"vase_flower", vaseFlower},
    {"mended_pot", mendedPot},
    {"lamp_body", lampBody},
    {"lamp_part", lampPart},
};

} // namespace
} // namespace art
