// Level 2: the bedroom, its eight belongings (lying about, standing in place and their grey
// places), the knocked-over bedside lamp, and its stains and litter.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace art {
namespace {

// The furniture the level puts things on, in room points (y up). A belonging's picture ends
// 2 points above its bottom edge, so standing at its place it rests on these tops.
constexpr float kFloorY = 330;   // where the wall meets the floor
constexpr float kBedTop = 290;   // the blanket the bunny sits on
constexpr float kTableTop = 277; // the bedside table the lamp stands on
constexpr float kTableX0 = 535, kTableX1 = 652;
constexpr float kDeskTop = 295; // the low desk: frame, robot, globe and clock
constexpr float kDeskX0 = 660, kDeskX1 = 1075;
constexpr float kShelfTop = 453;     // the shelf over the bed: piggy bank and rocket
constexpr float kHighShelfTop = 546; // the little shelf by the window: the boat

// --- The room -------------------------------------------------------------------------------

void bedroomBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float floorY = r.at(0, kFloorY).y;
    // Wall: pale blue with rows of little stars, a border under the ceiling.
    cv.fill(rrect(-2, -2, W + 2, floorY + 2, 0), vgrad(0, hex(0xdcecfa), floorY, hex(0xcfe3f5)));
    for (int row = 0; row < 9; ++row) {
        const float y = 60 + 52 * static_cast<float>(row);
        for (float x = static_cast<float>(row % 2) * 40 + 24; x < W; x += 80) {
            cv.fill(starShape({x, y}, 7.5f, 3.2f / 7.5f), withAlpha(kWhite, 0.7f));
        }
    }
    cv.fill(rrect(-2, -2, W + 2, 24, 0), hex(0xb9d6ef));
    cv.fill(rrect(-2, 24, W + 2, 28, 0), withAlpha(kInk, 0.25f));
    // Bunting along the top of the wall.
    std::vector<P> string;
    for (int i = 0; i <= 40; ++i) {
        const float x = W * static_cast<float>(i) / 40;
        string.push_back({x, 44 + 10 * std::sin(static_cast<float>(i) * 0.785f)});
    }
    cv.fill(polyline(string, 2), withAlpha(kInk, 0.6f));
    const Color flags[] = {kPink, kYellow, kGreen, kPurple, kOrange};
    for (int i = 0; i < 20; ++i) {
        const P a = string[static_cast<std::size_t>(i * 2)];
        const P b = string[static_cast<std::size_t>(i * 2 + 1)];
        body(cv, polygon({{a.x + 4, a.y}, {b.x + 12, b.y}, {(a.x + b.x) / 2 + 8, b.y + 22}}),
             flags[i % 5], 2);
    }
    // Floor: light boards, a little perspective in their spacing.
    cv.fill(rrect(-2, floorY, W + 2, H + 2, 0), vgrad(floorY, hex(0xf0cfa0), H, hex(0xe3b57e)));
    float y = floorY, step = 20;
    for (int row = 0; y < H; ++row) {
        cv.fill(rrect(-2, y - 1, W + 2, y + 1, 0), withAlpha(kWoodDark, 0.35f));
        for (float x = static_cast<float>(row % 2) * 110 + 50; x < W; x += 220)
            cv.fill(rrect(x - 1, y, x + 1, y + step, 0), withAlpha(kWoodDark, 0.3f));
        y += step;
        step *= 1.14f;
    }
    // A round rug in front of the bed.
    const P rug = r.at(430, 105);
    cv.fill(ellipse({rug.x, rug.y + 6}, 262, 70), withAlpha(kInk, 0.15f), 6);
    body(cv, ellipse(rug, 260, 66), hex(0xa8dcc8), 3);
    cv.fill(ring(ellipse(rug, 220, 50), 6), withAlpha(kWhite, 0.55f));
    cv.fill(ring(ellipse(rug, 160, 34), 5), withAlpha(kYellow, 0.8f));
    // Skirting board.
    body(cv, rrect(-8, floorY - 14, W + 8, floorY + 2, 0), kWhite, 3);
    // The window, with the sky and a tree outside and curtains tied back.
    // Low and narrow enough to leave the corner the pause button covers bare wall.
    const Shape glass = box(826, 548, 962, 404);
    cv.fill(glass, vgrad(glass.box.y0, kSkyTop, glass.box.y1, kSky));
    cloudShape(cv, {glass.box.x0 + 12, glass.box.y0 + 46}, 0.3f);
    cv.fill(intersect(circle({glass.box.x1 - 20, glass.box.y1 + 20}, 66), glass), kGreen);
    cv.fill(intersect(circle({glass.box.x0 + 34, glass.box.y1 + 34}, 56), glass), kLeaf);
    windowFrame(cv, glass, true);
    body(cv, rrect(glass.box.x0 - 20, glass.box.y1 + 6, glass.box.x1 + 20, glass.box.y1 + 18, 5),
         kWhite, 3);
    for (float s : {-1.0f, 1.0f}) {
        const float x = s < 0 ? glass.box.x0 - 4 : glass.box.x1 + 4;
        const auto [curtain, tie] = tiedCurtain(glass.box, x, s);
        body(cv, curtain, kPurple);
        body(cv, ellipse({x, tie}, 10, 6), kYellow, 2.5f);
    }
    body(cv, rrect(glass.box.x0 - 36, glass.box.y0 - 24, glass.box.x1 + 36, glass.box.y0 - 14, 5),
         kWoodDark, 3);
    // The wardrobe on the left.
    const Shape robe = box(-126, 668, 46, 328, 8);
    shadow(cv, robe, 6);
    body(cv, robe, kWood);
    for (float x0 : {-114.0f, -36.0f}) {
        const Shape door = box(x0, 652, x0 + 70, 344, 5);
        body(cv, door, mix(kWood, kWhite, 0.15f), 3);
        cv.fill(ring(grow(door, -10), 2.5f), withAlpha(kWoodDark, 0.5f));
    }
    for (float x : {-48.0f, -26.0f})
        body(cv, circle(r.at(x, 500), 5), kYellow, 2.5f);
    body(cv, box(-134, 680, 54, 666, 4), kWoodDark, 3);
    // The wall shelf over the bed, for the piggy bank and the rocket.
    for (float x : {292.0f, 448.0f})
        body(cv,
             polygon({r.at(x - 8, kShelfTop - 8), r.at(x + 8, kShelfTop - 8),
                      r.at(x + 8, kShelfTop - 40)}),
             kWoodDark, 3);
    body(cv, box(268, kShelfTop, 472, kShelfTop - 9, 3), kWood, 3);
    // The little shelf by the window, for the boat.
    for (float x : {706.0f, 772.0f})
        body(cv,
             polygon({r.at(x - 7, kHighShelfTop - 8), r.at(x + 7, kHighShelfTop - 8),
                      r.at(x + 7, kHighShelfTop - 34)}),
             kWoodDark, 3);
    body(cv, box(688, kHighShelfTop, 790, kHighShelfTop - 8, 3), kWood, 3);
    // The bed: footboard on the left, headboard by the bedside table, a pillow and a blanket.
    const Color frame = hex(0xf3a8a0);
    for (float x : {222.0f, 506.0f})
        body(cv, box(x - 7, 246, x + 7, 222, 3), kWoodDark, 3);
    body(cv, box(486, 424, 530, 230, 18), frame);
    cv.fill(ring(box(496, 410, 520, 250, 10), 3), withAlpha(kWhite, 0.5f));
    body(cv, box(206, 272, 512, 244, 6), frame);
    body(cv, box(212, 284, 506, 266, 8), kWhite, 3);
    body(cv, rotated(ellipse(r.at(450, 304), 38, 17), r.at(450, 304), -6), kWhite, 3);
    const Shape blanket =
        polygon({r.at(210, kBedTop), r.at(420, kBedTop), r.at(430, kBedTop - 8), r.at(430, 250),
                 r.at(384, 242), r.at(330, 250), r.at(276, 242), r.at(216, 250), r.at(206, 262)});
    body(cv, grow(blanket, 2), kCoral);
    for (float x : {260.0f, 330.0f, 400.0f})
        cv.fill(intersect(circle(r.at(x, 268), 10), blanket), withAlpha(kYellow, 0.85f));
    cv.fill(intersect(segment(r.at(214, 282), r.at(424, 282), 3), blanket),
            withAlpha(kWhite, 0.6f));
    body(cv, box(198, 348, 232, 230, 12), frame);
    cv.fill(ring(box(206, 334, 224, 250, 7), 3), withAlpha(kWhite, 0.5f));
    // The bedside table the lamp stands on.
    for (float x : {kTableX0 + 12, kTableX1 - 12})
        body(cv, box(x - 6, 204, x + 6, 178, 3), kWoodDark, 3);
    const Shape table = box(kTableX0 + 4, kTableTop - 8, kTableX1 - 4, 200, 6);
    shadow(cv, table, 5);
    body(cv, table, kWood);
    body(cv, box(kTableX0 + 16, 254, kTableX1 - 16, 212, 5), mix(kWood, kWhite, 0.15f), 3);
    body(cv, circle(r.at((kTableX0 + kTableX1) / 2, 233), 5), kYellow, 2.5f);
    body(cv, box(kTableX0, kTableTop, kTableX1, kTableTop - 10, 3), kWoodDark, 3);
    // The low desk with legs; the floor shows underneath.
    for (float x : {kDeskX0 + 18, kDeskX1 - 18})
        body(cv, box(x - 8, kDeskTop - 26, x + 8, 158, 4), kWhite, 3);
    const Shape apron = box(kDeskX0 + 6, kDeskTop - 8, kDeskX1 - 6, 262, 4);
    shadow(cv, apron, 4);
    body(cv, apron, kWhite);
    for (int i = 0; i < 3; ++i) {
        const float x0 = kDeskX0 + 40 + static_cast<float>(i) * 120;
        body(cv, box(x0, kDeskTop - 12, x0 + 96, 268, 4), kBlue, 2.5f);
        body(cv, circle(r.at(x0 + 48, (kDeskTop - 12 + 268) / 2), 4), kYellow, 2);
    }
    body(cv, box(kDeskX0, kDeskTop, kDeskX1, kDeskTop - 10, 3), hex(0xf7f1e6), 3);
}

// --- The belongings -------------------------------------------------------------------------
//
// Each is drawn in its own frame (shown units) centred on `c`, with its lowest part 2 points
// above the frame's bottom so that it stands on the furniture at its place.

// An alarm clock with two bells, on the desk.
void drawClock(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 29 + x, c.y - 32 + y}; };
    for (float x : {17.0f, 41.0f})
        pen.part(segment(q(29, 52), q(x, 58), 4), kInk, 2);
    pen.part(segment(q(29, 14), q(29, 6), 4), kGrey, 2);
    for (float x : {12.0f, 46.0f})
        pen.part(rotated(ellipse(q(x, 14), 10, 7), q(x, 14), x < 29 ? -35.0f : 35.0f), kYellow,
                 2.5f);
    pen.part(circle(q(29, 36), 22), kRed);
    pen.detail(circle(q(29, 36), 16), kWhite);
    for (int i = 0; i < 12; i += 3) {
        const float ang = static_cast<float>(i) * 0.5236f;
        pen.detail(
            circle({q(29, 36).x + 12.5f * std::cos(ang), q(29, 36).y + 12.5f * std::sin(ang)},
                   1.6f),
            kInk);
    }
    pen.detail(polyline({q(29, 27), q(29, 36), q(36, 40)}, 2.4f), kInk);
    pen.detail(circle(q(29, 36), 2), kRed);
    pen.finish();
}

// A globe on its stand, on the desk.
void drawGlobe(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 40 + x, c.y - 53 + y}; };
    pen.part(ellipse(q(40, 95), 24, 6), kWoodDark);
    pen.part(segment(q(40, 93), q(40, 82), 6), kWoodDark, 2.5f);
    pen.part(polyline(arcPoints(q(40, 44), 34, 34, 60, 250, 20), 4), kYellow, 2);
    pen.part(circle(q(40, 44), 31), kBlue);
    const Shape land = unite({ellipse(q(30, 30), 12, 9), ellipse(q(24, 44), 8, 11),
                              ellipse(q(52, 52), 11, 13), ellipse(q(56, 32), 6, 5)});
    pen.detail(intersect(land, circle(q(40, 44), 31)), kGreen);
    pen.detail(intersect(ring(ellipse(q(40, 44), 31, 9), 1.5f), circle(q(40, 44), 31)),
               withAlpha(kWhite, 0.5f));
    pen.detail(ellipse(q(30, 28), 8, 5), withAlpha(kWhite, 0.45f));
    pen.finish();
}

// A toy robot with an antenna, on the desk.
void drawRobot(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 33 + x, c.y - 51 + y}; };
    auto bx = [&](float x0, float y0, float x1, float y1, float rad) {
        return boxShape(q(x0, y0), q(x1, y1), rad);
    };
    for (float x : {22.0f, 44.0f}) {
        pen.part(bx(x - 6, 80, x + 6, 94, 2), kGrey, 2.5f);
        pen.part(bx(x - 9, 92, x + 9, 97, 2), kInk, 2);
    }
    for (float x : {7.0f, 59.0f})
        pen.part(bx(x - 5, 50, x + 5, 74, 4), kGrey, 2.5f);
    pen.part(bx(12, 46, 54, 84, 6), kStone);
    pen.detail(bx(20, 54, 46, 72, 3), kBlue);
    for (float x : {27.0f, 33.0f, 39.0f})
        pen.detail(circle(q(x, 63), 2.2f), x == 33.0f ? kYellow : kRed);
    pen.part(segment(q(33, 13), q(33, 7), 2.5f), kGrey, 2);
    pen.part(circle(q(33, 7), 3.2f), kRed, 2);
    pen.part(bx(14, 12, 52, 42, 8), kStone);
    for (float x : {25.0f, 41.0f}) {
        pen.detail(circle(q(x, 25), 5), kWhite);
        pen.detail(circle(q(x, 25), 2.6f), kInk);
    }
    pen.detail(bx(24, 33, 42, 36, 1.5f), kInk);
    pen.finish();
}

// A soft bunny sitting on the bed.
void drawBunny(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 25 + x, c.y - 28 + y}; };
    const Color fur = hex(0xf4f0f7), inner = kPink;
    for (float x : {17.0f, 33.0f}) {
        pen.part(rotated(ellipse(q(x, 14), 5, 9), q(x, 20), x < 25 ? -12.0f : 12.0f), fur, 2.5f);
        pen.detail(rotated(ellipse(q(x, 14), 2.2f, 5.5f), q(x, 20), x < 25 ? -12.0f : 12.0f),
                   inner);
    }
    pen.part(ellipse(q(25, 41), 16, 10), fur, 2.5f);
    for (float x : {14.0f, 36.0f})
        pen.part(ellipse(q(x, 47), 7, 4), fur, 2.5f);
    pen.part(circle(q(25, 28), 12), fur, 2.5f);
    for (float x : {20.5f, 29.5f})
        pen.detail(circle(q(x, 27), 1.9f), kInk);
    pen.detail(ellipse(q(25, 31.5f), 2.2f, 1.6f), kCoral);
    for (float x : {16.0f, 34.0f})
        pen.detail(ellipse(q(x, 32), 3, 2), withAlpha(kPink, 0.7f));
    pen.detail(ellipse(q(25, 43), 8, 6), withAlpha(kPink, 0.45f));
    pen.finish();
}

// A photo in a standing frame, on the desk.
void drawPhoto(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 28 + x, c.y - 46 + y}; };
    auto bx = [&](float x0, float y0, float x1, float y1, float rad) {
        return boxShape(q(x0, y0), q(x1, y1), rad);
    };
    pen.part(polygon({q(36, 60), q(46, 88), q(38, 88)}), kWoodDark, 2);
    pen.part(bx(6, 8, 50, 84, 5), kYellow);
    const Shape pic = bx(12, 14, 44, 76, 2);
    pen.detail(pic, kSky);
    pen.detail(intersect(ellipse(q(28, 82), 30, 20), pic), kGreen);
    pen.detail(circle(q(37, 26), 5), kYellow);
    // Two smiling faces in the picture.
    for (auto [x, col] : {std::pair{21.0f, kHair}, {34.0f, kWoodDark}}) {
        pen.detail(intersect(ellipse(q(x, 64), 7, 9), pic), kCoral);
        pen.detail(circle(q(x, 50), 6), kSkin);
        pen.detail(intersect(circle(q(x, 48), 6.5f), bx(x - 8, 40, x + 8, 47, 0)), col);
    }
    pen.detail(ring(pic, 1.5f), withAlpha(kInk, 0.6f));
    pen.finish();
}

// A piggy bank with a coin slot, on the shelf over the bed.
void drawPiggy(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 36 + x, c.y - 31 + y}; };
    const Color pig = hex(0xf7a9c4);
    for (float x : {18.0f, 30.0f, 44.0f, 56.0f})
        pen.part(boxShape(q(x - 5, 44), q(x + 5, 57), 3), mix(pig, kInk, 0.1f), 2.5f);
    pen.part(polyline(arcPoints(q(66, 30), 4, 5, 90, 400, 12), 2.5f), pig, 2);
    pen.part(polygon({q(18, 10), q(26, 18), q(14, 22)}), pig, 2.5f);
    pen.part(ellipse(q(36, 33), 28, 19), pig);
    pen.part(ellipse(q(9, 35), 6, 8), mix(pig, kWhite, 0.2f), 2.5f);
    pen.detail(ellipse(q(8, 32), 1.5f, 2), kInk);
    pen.detail(ellipse(q(8, 38), 1.5f, 2), kInk);
    pen.detail(circle(q(20, 26), 2.6f), kInk);
    pen.detail(boxShape(q(30, 15), q(44, 18.5f), 1.5f), kInk);
    pen.detail(ellipse(q(40, 24), 10, 4), withAlpha(kWhite, 0.4f));
    pen.finish();
}

// A toy rocket standing on its fins, on the shelf over the bed.
void drawRocket(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 25 + x, c.y - 49 + y}; };
    for (float s : {-1.0f, 1.0f})
        pen.part(polygon({q(25 + s * 10, 58), q(25 + s * 21, 80), q(25 + s * 21, 93),
                          q(25 + s * 10, 84)}),
                 kRed, 2.5f);
    pen.part(polygon({q(20, 84), q(30, 84), q(28, 93), q(22, 93)}), kGrey, 2.5f);
    const Shape hull = unite(polygon({q(25, 4), q(36, 24), q(36, 86), q(14, 86), q(14, 24)}),
                             ellipse(q(25, 28), 11, 22));
    pen.part(hull, kWhite);
    pen.detail(intersect(hull, boxShape(q(0, 0), q(50, 20), 0)), kRed);
    pen.detail(circle(q(25, 42), 7), kInk);
    pen.detail(circle(q(25, 42), 5), kSky);
    pen.detail(circle(q(23, 40), 1.6f), kWhite);
    pen.detail(boxShape(q(14, 64), q(36, 69), 0), kBlue);
    pen.finish();
}

// A toy sailing boat on a little stand, on the shelf by the window.
void drawBoat(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 36 + x, c.y - 38 + y}; };
    pen.part(boxShape(q(24, 66), q(48, 71), 2), kWoodDark, 2.5f);
    pen.part(segment(q(36, 60), q(36, 67), 4), kWoodDark, 2);
    pen.part(segment(q(36, 8), q(36, 54), 3), kWoodDark, 2);
    pen.part(polygon({q(40, 10), q(63, 46), q(40, 46)}), kWhite, 2.5f);
    pen.part(polygon({q(32, 16), q(32, 46), q(12, 46)}), kYellow, 2.5f);
    pen.part(polygon({q(37, 5), q(48, 9), q(37, 13)}), kRed, 2);
    pen.part(polygon({q(5, 48), q(67, 48), q(56, 62), q(16, 62)}), kBlue);
    pen.detail(boxShape(q(12, 52), q(60, 55), 1), withAlpha(kWhite, 0.8f));
    pen.finish();
}

const Belonging& belongingOf(int k) {
    static const Belonging all[] = {
        {drawClock, -80}, {drawGlobe, 100}, {drawRobot, -90}, {drawBunny, 75},
        {drawPhoto, -70}, {drawPiggy, 160}, {drawRocket, 65}, {drawBoat, -75},
    };
    return all[std::clamp(k, 1, 8) - 1];
}

// belonging K [loose|outline]: standing in its place, lying about, or its grey place.
void belonging(Canvas& cv, const Args& a) {
    figureRecipe(cv, a, belongingOf);
}

// --- The bedside lamp -----------------------------------------------------------------------

// The lamp lies knocked over on the bedside table, its shade to the left. The level turns it a
// quarter turn clockwise, which stands it on its base: so it is drawn upright in a frame as
// wide as the picture is tall, turned back a quarter turn. Turned, the picture's height runs
// across the squeezed layer, so it is the height that is drawn in shown units.
void bedsideLamp(Canvas& cv, const Args&) {
    cv.setShownScale(1, kSqueeze);
    const float W = cv.shownWidth(), H = cv.shownHeight();
    const P pivot{W / 2, H / 2};
    // Upright: H wide and W tall, top left at (0, 0).
    auto q = [&](float x, float y) { return P{pivot.x - H / 2 + x, pivot.y - W / 2 + y}; };
    auto t = [&](const Shape& s) { return rotated(s, pivot, -90); };
    const float cx = H / 2, base = W - 5; // the base's bottom, 2 points above the edge
    body(cv,
         t(unite(ellipse(q(cx, base - 8), 20, 6),
                 boxShape(q(cx - 20, base - 8), q(cx + 20, base - 3), 4))),
         kWoodDark, 3);
    body(cv, t(boxShape(q(cx - 3.5f, 50), q(cx + 3.5f, base - 10), 2)), kYellow, 2.5f);
    body(cv, t(ellipse(q(cx, base - 34), 7, 5)), kWoodDark, 2.5f);
    body(cv, t(segment(q(cx + 9, 46), q(cx + 9, 70), 1.5f)), kInk, 1);
    body(cv, t(circle(q(cx + 9, 72), 3)), kCream, 2);
    const Shape shade =
        grow(polygon({q(cx - 13, 10), q(cx + 13, 10), q(cx + 22, 50), q(cx - 22, 50)}), 2);
    body(cv, t(shade), hex(0xffd9a8));
    for (float x : {-14.0f, 0.0f, 14.0f})
        cv.fill(t(intersect(segment(q(cx + x * 0.55f, 12), q(cx + x * 0.9f, 50), 2), shade)),
                withAlpha(kOrange, 0.45f));
    cv.fill(t(boxShape(q(cx - 23, 46), q(cx + 23, 52), 3)), hex(0xf2a65e));
    body(cv, t(circle(q(cx, 8), 3.5f)), kWoodDark, 2);
}

// --- Dirt and litter ------------------------------------------------------------------------

// Dark stains: smudges, with a grubby hand print or a crayon scribble among them.
void bedroomStain(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const Color dark = mix(kInk, kSoil, 0.35f);
    const P c{W / 2, H / 2};
    if (n % 5 == 2) { // a hand print
        const float u = std::min(W, H) / 64;
        const float tilt = (scatter(n, 1) - 0.5f) * 40;
        std::vector<Shape> parts{ellipse({c.x, c.y + 8 * u}, 15 * u, 16 * u)};
        const float fingers[][3] = {
            {-14, -4, 60}, {-7, -14, 82}, {1, -17, 90}, {9, -14, 98}, {15, -6, 112}};
        for (const auto& f : fingers) {
            const float ang = f[2] * 3.14159f / 180;
            const P root{c.x + f[0] * u, c.y + f[1] * u + 8 * u};
            parts.push_back(
                segment(root, {root.x - 13 * u * std::cos(ang), root.y - 13 * u * std::sin(ang)},
                        8.5f * u));
        }
        const Shape print = rotated(unite(parts), c, tilt);
        cv.fill(print, withAlpha(dark, 0.85f), 1.5f);
        cv.fill(grow(print, -4 * u), withAlpha(mix(dark, kInk, 0.5f), 0.5f), 3);
        return;
    }
    if (n % 5 == 4) { // a crayon scribble: loops running across
        std::vector<P> pts;
        const int steps = 60;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps, ang = t * 6.283f * 4.5f;
            const float rr = std::min(W, H) * (0.2f + 0.06f * std::sin(t * 9 + scatter(n, 1) * 6));
            pts.push_back({W * (0.28f + 0.44f * t) + rr * 0.8f * std::cos(ang),
                           H / 2 + rr * std::sin(ang) + H * 0.08f * std::sin(t * 5.0f)});
        }
        cv.fill(polyline(pts, 4.5f), withAlpha(dark, 0.88f));
        return;
    }
    smudge(cv, n + 40, dark);
}

// Litter a child leaves about a bedroom; each fills its picture.
void bedroomLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "plane" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "plane") { // a paper plane, crashed nose down
        const float t = 18;
        const Shape wingA =
            polygon({{c.x - 30, c.y - 14}, {c.x + 30, c.y + 6}, {c.x - 22, c.y + 4}});
        const Shape wingB =
            polygon({{c.x - 30, c.y - 14}, {c.x + 30, c.y + 6}, {c.x - 14, c.y - 22}});
        body(cv, rot(wingB, t), hex(0xe9eef3), 2.5f);
        body(cv, rot(wingA, t), kWhite, 2.5f);
        cv.fill(rot(segment({c.x - 26, c.y - 8}, {c.x + 26, c.y + 5}, 1.5f), t),
                withAlpha(kGrey, 0.9f));
        cv.fill(rot(segment({c.x - 20, c.y - 2}, {c.x - 4, c.y + 1}, 2), t),
                withAlpha(kBlue, 0.7f));
    } else if (kind == "tissue") { // a used tissue, crumpled
        crumpledTissue(cv, c, std::min(W, H), 21, 16);
    } else if (kind == "lollipop") { // a licked lollipop on its stick
        const float t = -35;
        body(cv, rot(segment({c.x, c.y + 2}, {c.x, c.y + 30}, 5), t), kWhite, 2.5f);
        const P head{c.x, c.y - 12};
        body(cv, rot(circle(head, 15), t), kPink, 3);
        cv.fill(rot(polyline(arcPoints(head, 9, 9, 0, 330, 16), 3), t), withAlpha(kWhite, 0.75f));
        cv.fill(rot(intersect(circle({head.x + 8, head.y + 2}, 8), circle(head, 15)), t),
                withAlpha(kCream, 0.8f));
    } else if (kind == "crisps") { // an empty crisp packet
        const Shape bag = rot(polygon({{c.x - 24, c.y - 26},
                                       {c.x + 24, c.y - 24},
                                       {c.x + 20, c.y + 2},
                                       {c.x + 26, c.y + 26},
                                       {c.x - 22, c.y + 24},
                                       {c.x - 18, c.y}}),
                              -16);
        body(cv, bag, kOrange, 3);
        for (float y : {-24.0f, 24.0f})
            cv.fill(
                intersect(rot(rrect(c.x - 30, c.y + y - 4, c.x + 30, c.y + y + 4, 0), -16), bag),
                withAlpha(kRed, 0.9f));
        cv.fill(rot(circle({c.x, c.y}, 9), -16), kYellow);
        cv.fill(rot(polyline({{c.x - 4, c.y - 3}, {c.x + 1, c.y + 3}, {c.x + 5, c.y - 2}}, 2), -16),
                kRed);
    } else if (kind == "biscuit") { // a half-eaten biscuit and its crumbs
        const Shape whole = circle(c, std::min(W, H) * 0.34f);
        const Shape bite =
            unite(circle({c.x + W * 0.3f, c.y - H * 0.2f}, 10), circle({c.x + W * 0.34f, c.y}, 9));
        const Shape b = subtract(whole, bite);
        body(cv, b, hex(0xe0a866), 3);
        for (int i = 0; i < 6; ++i)
            cv.fill(
                intersect(
                    circle({c.x - 12 + 22 * scatter(31, i), c.y - 12 + 24 * scatter(32, i)}, 2.6f),
                    b),
                kWoodDark);
        for (int i = 0; i < 4; ++i)
            body(cv,
                 circle({c.x + W * (0.28f + 0.12f * scatter(33, i)),
                         c.y + H * (0.1f + 0.25f * scatter(34, i))},
                        2),
                 hex(0xe0a866), 1.5f);
    } else if (kind == "carton") { // a milk carton on its side
        const float t = 72;
        const Shape box = rot(rrect(c.x - 15, c.y - 18, c.x + 15, c.y + 28, 3), t);
        const Shape top =
            rot(polygon({{c.x - 15, c.y - 18}, {c.x, c.y - 32}, {c.x + 15, c.y - 18}}), t);
        body(cv, top, hex(0xe6f1fb), 2.5f);
        body(cv, box, kWhite, 3);
        cv.fill(intersect(rot(rrect(c.x - 16, c.y, c.x + 16, c.y + 14, 0), t), box), kBlue);
        cv.fill(rot(circle({c.x, c.y - 6}, 4), t), withAlpha(kBlue, 0.8f));
    } else if (kind == "crayon") { // a broken crayon in two bits
        for (auto [dx, dy, ang, len] :
             {std::tuple{-6.0f, -6.0f, -20.0f, 20.0f}, {16.0f, 10.0f, 30.0f, 14.0f}}) {
            const P m{c.x + dx, c.y + dy};
            const Shape stick = rotated(rrect(m.x - len, m.y - 6, m.x + len, m.y + 6, 2), m, ang);
            body(cv, stick, kGreen, 2.5f);
            cv.fill(
                intersect(
                    rotated(rrect(m.x - len * 0.5f, m.y - 7, m.x + len * 0.3f, m.y + 7, 0), m, ang),
                    stick),
                withAlpha(kWhite, 0.55f));
        }
        body(cv,
             rotated(polygon({{c.x - 26, c.y - 6}, {c.x - 35, c.y - 1}, {c.x - 26, c.y + 6}}),
                     {c.x - 6, c.y - 6}, -20),
             kGreenDark, 2);
    } else if (kind == "shavings") { // a worn-down pencil and the curls sharpening left
        // The stub: a short red pencil with its sharpened wooden point and grey lead.
        const float t = -16;
        const P s0{c.x - W * 0.06f, c.y + H * 0.2f};
        const Shape stub = rotated(rrect(s0.x - 20, s0.y - 6, s0.x + 8, s0.y + 6, 2), s0, t);
        body(cv, stub, kRed, 2.5f);
        cv.fill(intersect(rotated(rrect(s0.x - 20, s0.y - 1, s0.x + 8, s0.y + 1, 0), s0, t), stub),
                withAlpha(kInk, 0.25f));
        const Shape point = rotated(
            polygon({{s0.x + 8, s0.y - 6}, {s0.x + 22, s0.y}, {s0.x + 8, s0.y + 6}}), s0, t);
        body(cv, point, hex(0xf1d4a8), 2.5f);
        cv.fill(
            rotated(
                polygon({{s0.x + 17, s0.y - 2.5f}, {s0.x + 23, s0.y}, {s0.x + 17, s0.y + 2.5f}}),
                s0, t),
            hex(0x5d5a66));
        // Two curls: each a ribbon of wood wound round itself, red paint along its outer edge.
        for (int i = 0; i < 2; ++i) {
            const P m{c.x + (i == 0 ? -W * 0.2f : W * 0.2f), c.y - H * (i == 0 ? 0.16f : 0.08f)};
            const float r0 = 13 - 2.0f * static_cast<float>(i);
            const Shape curl = circle(m, r0);
            body(cv, curl, hex(0xf1d4a8), 2.5f);
            cv.fill(intersect(ring(circle(m, r0), 3.5f), curl), i == 0 ? kRed : kBlue);
            std::vector<P> spiral;
            for (int k = 0; k <= 28; ++k) {
                const float ang = static_cast<float>(k) * 0.5f + static_cast<float>(i);
                const float rr = r0 * 0.75f * (1 - static_cast<float>(k) / 32);
                spiral.push_back({m.x + rr * std::cos(ang), m.y + rr * std::sin(ang)});
            }
            cv.fill(intersect(polyline(spiral, 1.6f), grow(curl, -2)), withAlpha(kWoodDark, 0.8f));
        }
    } else if (kind == "toffee") { // a twisted toffee wrapper
        const Shape mid = rot(ellipse(c, W * 0.2f, H * 0.24f), 8);
        const Shape ends = rot(unite(polygon({{c.x - W * 0.16f, c.y},
                                              {c.x - W * 0.4f, c.y - H * 0.3f},
                                              {c.x - W * 0.37f, c.y + H * 0.3f}}),
                                     polygon({{c.x + W * 0.16f, c.y},
                                              {c.x + W * 0.4f, c.y - H * 0.28f},
                                              {c.x + W * 0.38f, c.y + H * 0.3f}})),
                               8);
        body(cv, ends, hex(0xffd98a), 3);
        body(cv, mid, kOrange, 3);
        cv.fill(rot(segment({c.x - 6, c.y - 8}, {c.x + 2, c.y + 8}, 3), 8),
                withAlpha(kWhite, 0.6f));
    } else { // a paper cup with a bent straw, tipped over
        const float t = -68;
        body(cv,
             rot(polyline({{c.x + 4, c.y - 20}, {c.x + 8, c.y - 34}, {c.x + 18, c.y - 38}}, 4), t),
             kPink, 2);
        const Shape cup = rot(polygon({{c.x - 17, c.y - 22},
                                       {c.x + 17, c.y - 22},
                                       {c.x + 12, c.y + 26},
                                       {c.x - 12, c.y + 26}}),
                              t);
        body(cv, cup, kWhite, 3);
        cv.fill(intersect(rot(rrect(c.x - 30, c.y - 4, c.x + 30, c.y + 8, 0), t), cup), kPurple);
        body(cv, rot(rrect(c.x - 20, c.y - 26, c.x + 20, c.y - 20, 3), t), kStone, 2.5f);
    }
}

const Recipes kRecipes{
    {"bedroom_background", bedroomBackground},
    {"belonging", belonging},
    {"bedside_lamp", bedsideLamp},
    {"bedroom_stain", bedroomStain},
    {"bedroom_litter", bedroomLitter},
};

} // namespace
} // namespace art
