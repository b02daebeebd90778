// Level 8: the study, its television, the fallen whiteboard, pen box and crooked picture, the six
// things that go back on the bookcase and the desk, and its ink stains and litter.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace art {
namespace {

// Room points (y up): where the wall meets the floor, the bookcase's shelves and the desk the
// television, the pen box and the lamp stand on. A thing's picture ends 2 points above its
// bottom edge, so standing at its place it rests on these tops.
constexpr float kFloorY = 250;
constexpr float kCaseX0 = -70, kCaseX1 = 262;
constexpr float kShelves[] = {302, 440, 556};
constexpr float kCaseTop = 700;
constexpr float kDeskTop = 310;
constexpr float kDeskX0 = 590, kDeskX1 = 1010;

const Color kStudyWall = hex(0xf6e3b4);
const Color kScreen = hex(0x2f3447);

// --- The room -------------------------------------------------------------------------------

// The study: a warm yellow wall with a window, the bookcase on the left for the globe, books,
// ball, trophy and hourglass, the desk on the right for the television, and a wooden floor with
// a square rug.
void studyBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float floorY = r.at(0, kFloorY).y;
    // Wall: warm yellow with broad pale stripes, a picture rail and a border under the ceiling.
    cv.fill(rrect(-2, -2, W + 2, floorY + 2, 0),
            vgrad(0, mix(kStudyWall, kWhite, 0.25f), floorY, kStudyWall));
    for (float x = 10; x < W; x += 60)
        cv.fill(rrect(x, 26, x + 26, floorY, 0), withAlpha(kWhite, 0.28f));
    cv.fill(rrect(-2, -2, W + 2, 22, 0), hex(0xe9c98a));
    cv.fill(rrect(-2, 22, W + 2, 26, 0), withAlpha(kInk, 0.3f));
    const float rail = r.at(0, 400).y;
    cv.fill(rrect(-2, rail - 4, W + 2, rail + 4, 0), withAlpha(kWoodDark, 0.45f));
    // Floor: pale boards with a square rug.
    cv.fill(rrect(-2, floorY, W + 2, H + 2, 0), vgrad(floorY, hex(0xeec48f), H, hex(0xdfae74)));
    float y = floorY, step = 18;
    for (int row = 0; y < H; ++row) {
        cv.fill(rrect(-2, y - 1, W + 2, y + 1, 0), withAlpha(kWoodDark, 0.35f));
        for (float x = static_cast<float>(row % 2) * 100 + 40; x < W; x += 200)
            cv.fill(rrect(x - 1, y, x + 1, y + step, 0), withAlpha(kWoodDark, 0.3f));
        y += step;
        step *= 1.15f;
    }
    const Shape rug = polygon({r.at(180, 200), r.at(640, 200), r.at(700, 20), r.at(120, 20)});
    cv.fill(moved(rug, 0, 6), withAlpha(kInk, 0.15f), 6);
    body(cv, rug, hex(0x8fb8e8), 3);
    cv.fill(ring(polygon({r.at(206, 186), r.at(614, 186), r.at(664, 34), r.at(156, 34)}), 6),
            withAlpha(kWhite, 0.6f));
    cv.fill(ring(polygon({r.at(240, 166), r.at(580, 166), r.at(618, 56), r.at(202, 56)}), 4),
            withAlpha(kYellow, 0.8f));
    body(cv, rrect(-8, floorY - 12, W + 8, floorY + 2, 0), kWhite, 3);
    // The window, with the sky and a tree.
    const Shape glass = box(340, 652, 556, 440);
    cv.fill(glass, vgrad(glass.box.y0, kSkyTop, glass.box.y1, kSky));
    cloudShape(cv, {glass.box.x0 + 60, glass.box.y0 + 26}, 0.32f);
    cv.fill(intersect(circle({glass.box.x0 + 20, glass.box.y1 + 20}, 64), glass), kGreen);
    cv.fill(intersect(circle({glass.box.x1 - 10, glass.box.y1 + 40}, 50), glass), kLeaf);
    windowFrame(cv, glass, false);
    body(cv, rrect(glass.box.x0 - 20, glass.box.y1 + 6, glass.box.x1 + 20, glass.box.y1 + 18, 5),
         kWhite, 3);
    // A blind rolled up over it.
    body(cv, rrect(glass.box.x0 - 14, glass.box.y0 - 22, glass.box.x1 + 14, glass.box.y0 - 4, 9),
         hex(0x9fd3c7), 3);
    // The bookcase, its shelves where the things go back, a few books of its own.
    const Shape kase = box(kCaseX0, kCaseTop, kCaseX1, kFloorY - 14, 6);
    shadow(cv, kase, 6);
    body(cv, kase, kWood);
    cv.fill(box(kCaseX0 + 14, kCaseTop - 14, kCaseX1 - 14, kShelves[0]),
            vgrad(r.at(0, kCaseTop).y, hex(0x9c6a40), r.at(0, kShelves[0]).y, hex(0xb27b4c)));
    for (float s : kShelves)
        body(cv, box(kCaseX0 + 8, s, kCaseX1 - 8, s - 10, 2), kWood, 3);
    body(cv, box(kCaseX0 + 14, kShelves[0] - 16, kCaseX1 - 14, kFloorY - 2, 5),
         mix(kWood, kWhite, 0.15f), 3);
    for (float x : {40.0f, 152.0f})
        body(cv, circle(r.at(x, (kShelves[0] - 16 + kFloorY - 2) / 2), 6), kYellow, 2.5f);
    body(cv, box(kCaseX0 - 8, kCaseTop + 10, kCaseX1 + 8, kCaseTop - 2, 4), kWoodDark, 3);
    const Color spines[] = {kRed, kBlue, kGreen, kPurple, kOrange};
    auto books = [&](float x0, float x1, float shelf, int seed) {
        float x = x0;
        for (int i = 0; x < x1 - 8; ++i) {
            const float w = 12 + 6 * scatter(seed, i), h = 48 + 22 * scatter(seed + 1, i);
            body(cv, box(x, shelf + h, std::min(x + w, x1), shelf, 2), spines[(i + seed) % 5],
                 2.5f);
            x += w + 2;
        }
    };
    books(128, 142, kShelves[1], 3);
    books(108, 240, kShelves[0], 5);
    books(120, 136, kShelves[2], 8);
    // The desk: a long top over drawers and a leg.
    const Shape top = box(kDeskX0, kDeskTop, kDeskX1, kDeskTop - 12, 3);
    const Shape drawers = box(kDeskX0 + 10, kDeskTop - 8, kDeskX0 + 170, 168, 5);
    shadow(cv, drawers, 5);
    body(cv, drawers, mix(kWood, kWhite, 0.1f));
    for (float y0 : {292.0f, 240.0f}) {
        body(cv, box(kDeskX0 + 22, y0, kDeskX0 + 158, y0 - 42, 4), kWood, 2.5f);
        body(cv, box(kDeskX0 + 72, y0 - 18, kDeskX0 + 108, y0 - 24, 2), kWoodDark, 2);
    }
    body(cv, box(kDeskX1 - 30, kDeskTop - 8, kDeskX1 - 12, 168, 4), kWood, 3);
    body(cv, box(kDeskX0 + 170, kDeskTop - 8, kDeskX1 - 30, kDeskTop - 40, 3),
         mix(kWood, kInk, 0.05f), 2.5f);
    body(cv, top, kWoodDark, 3);
    // A swivel chair tucked under the desk, its back showing.
    const P seat = r.at(820, 210);
    body(cv, segment({seat.x, seat.y}, {seat.x, seat.y + 50}, 10), kGrey, 2.5f);
    body(cv, ellipse({seat.x, seat.y + 54}, 40, 8), kInk, 2);
    body(cv, rrect(seat.x - 50, seat.y - 60, seat.x + 50, seat.y + 6, 16), kRed, 3);
    cv.fill(rrect(seat.x - 36, seat.y - 48, seat.x + 36, seat.y - 40, 4), withAlpha(kWhite, 0.4f));
}

// --- The television -------------------------------------------------------------------------

// On, a cartoon of the sun over hills on the screen; off, a dark screen with a glint.
void television(Canvas& cv, const Args& a) {
    const bool on = a.empty() || a[0] == "on";
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float feet = H - 4;
    for (float x : {W * 0.3f, W * 0.7f})
        body(cv, rrect(x - 10, feet - 8, x + 10, feet, 3), kInk, 2);
    body(cv, rrect(W / 2 - 8, feet - 26, W / 2 + 8, feet - 6, 2), kGrey, 2.5f);
    body(cv, rrect(W * 0.26f, feet - 12, W * 0.74f, feet - 4, 3), kGrey, 2.5f);
    const Shape set = rrect(6, 8, W - 6, feet - 24, 12);
    shadow(cv, set, 4);
    body(cv, set, hex(0x55607a));
    const Shape screen = rrect(16, 18, W - 16, feet - 40, 8);
    if (on) {
        cv.fill(screen, vgrad(screen.box.y0, kSkyTop, screen.box.y1, kSky));
        cv.fill(intersect(ellipse({W * 0.3f, screen.box.y1 + 8}, W * 0.4f, 36), screen), kGreen);
        cv.fill(intersect(ellipse({W * 0.75f, screen.box.y1 + 14}, W * 0.35f, 30), screen), kLeaf);
        sun(cv, {W * 0.7f, screen.box.y0 + 26}, 10);
        // A smiling cloud.
        const P c{W * 0.34f, screen.box.y0 + 30};
        cv.fill(
            unite({circle(c, 12), circle({c.x + 14, c.y + 2}, 10), circle({c.x - 13, c.y + 3}, 9)}),
            kWhite);
        cv.fill(circle({c.x - 4, c.y}, 1.8f), kInk);
        cv.fill(circle({c.x + 5, c.y}, 1.8f), kInk);
        cv.fill(polyline(arcPoints({c.x, c.y + 3}, 4, 3, 20, 160, 8), 1.6f), kInk);
        cv.fill(ring(screen, 3), withAlpha(kWhite, 0.5f));
    } else {
        cv.fill(screen, vgrad(screen.box.y0, kScreen, screen.box.y1, hex(0x1e2231)));
        cv.fill(intersect(polygon({{screen.box.x0 + 10, screen.box.y0},
                                   {screen.box.x0 + 40, screen.box.y0},
                                   {screen.box.x0 + 10, screen.box.y1 - 10}}),
                          screen),
                withAlpha(kWhite, 0.18f));
    }
    cv.fill(ring(screen, 2), kInk);
    body(cv, circle({W - 16, feet - 31}, 3.5f), on ? kGreen : kRed, 2);
}

// --- The things set right with a tap ---------------------------------------------------------

// The whiteboard lies on its side; a quarter turn back (anticlockwise) stands it on its legs:
// so it is drawn upright in a frame as wide as the picture is tall, turned a quarter turn
// clockwise, the height drawn in shown units (the turn puts it across the squeeze).
void whiteboard(Canvas& cv, const Args&) {
    cv.setShownScale(1, kSqueeze);
    const float W = cv.shownWidth(), H = cv.shownHeight();
    const P pivot{W / 2, H / 2};
    auto q = [&](float x, float y) { return P{pivot.x - H / 2 + x, pivot.y - W / 2 + y}; };
    auto t = [&](const Shape& s) { return rotated(s, pivot, 90); };
    const float feet = W - 5, mid = H / 2;
    // Two splayed legs and a tray under the board.
    for (float s : {-1.0f, 1.0f})
        body(cv, t(segment(q(mid + s * 40, 150), q(mid + s * 70, feet - 7), 8)), kGrey, 2.5f);
    body(cv, t(segment(q(mid - 56, 200), q(mid + 56, 200), 5)), kGrey, 2);
    const Shape board = t(boxShape(q(10, 8), q(H - 10, 152), 6));
    body(cv, board, kGrey, 3);
    cv.fill(t(boxShape(q(18, 16), q(H - 18, 144), 3)), kWhite);
    // What is written on it: A B C, a sum and a smiling sun.
    cv.fill(t(text("ABC", q(mid - 10, 44), 26, 4)), kBlue);
    cv.fill(t(text("123", q(mid - 4, 92), 22, 3.5f)), kRed);
    sun(cv, q(H - 44, 118), 8, 1, t);
    body(cv, t(boxShape(q(mid - 40, 152), q(mid + 40, 162), 3)), kGrey, 2.5f);
    body(cv, t(boxShape(q(mid - 30, 148), q(mid - 10, 154), 2)), kBlue, 1.5f);
    body(cv, t(boxShape(q(mid + 4, 148), q(mid + 24, 154), 2)), kRed, 1.5f);
}

// The pen box lies on its side; turned back 85 degrees it stands on the desk: drawn upright,
// turned 85 degrees clockwise, its height across the squeeze.
void penBox(Canvas& cv, const Args&) {
    cv.setShownScale(1, kSqueeze);
    const float W = cv.shownWidth(), H = cv.shownHeight();
    const P pivot{W / 2, H / 2};
    // Upright 56 wide and 78 tall about the pivot.
    auto q = [&](float x, float y) { return P{pivot.x - 28 + x, pivot.y - 39 + y}; };
    auto t = [&](const Shape& s) { return rotated(s, pivot, 85); };
    const Color pens[] = {kRed, kBlue, kGreen, kOrange};
    for (int i = 0; i < 4; ++i) {
        const float x = 12 + 11 * static_cast<float>(i);
        const float top = 4 + 8 * scatter(12, i);
        body(cv, t(boxShape(q(x - 3.5f, top), q(x + 3.5f, 40), 2)), pens[i], 2);
        body(cv, t(polygon({q(x - 3.5f, top), q(x + 3.5f, top), q(x, top - 5)})),
             i % 2 ? kInk : kCream, 1.5f);
    }
    const Shape cup = t(boxShape(q(4, 32), q(52, 76), 6));
    body(cv, cup, kPurple, 3);
    cv.fill(intersect(t(boxShape(q(4, 46), q(52, 54))), cup), withAlpha(kYellow, 0.85f));
    cv.fill(t(ellipse(q(16, 42), 4, 8)), withAlpha(kWhite, 0.4f));
}

// The picture frame hangs crooked; turned back 40 degrees it hangs straight. Turned, its sides
// no longer lie along the squeeze, so it is drawn in stored pixels: straight and stretched
// across as the squeezed layer wants, then turned 40 degrees clockwise.
void crookedFrame(Canvas& cv, const Args&) {
    cv.setShownScale(1);
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    const float sx = 1 / kSqueeze;
    // A point of the straight frame (shown units about its centre) into the picture.
    auto q = [&](float x, float y) { return P{c.x + x * sx, c.y + y}; };
    auto t = [&](const Shape& s) { return rotated(s, c, 40); };
    auto bx = [&](float x0, float y0, float x1, float y1, float rad) {
        return t(boxShape(q(x0, y0), q(x1, y1), rad));
    };
    body(cv, t(polyline({q(-30, -44), q(0, -62), q(30, -44)}, 2.5f)), kInk, 1.5f);
    body(cv, t(circle(q(0, -62), 4)), kGrey, 2);
    body(cv, bx(-58, -46, 58, 46, 4), kWhite, 3);
    const Shape pic = bx(-44, -32, 44, 32, 2);
    cv.fill(pic, vgrad(c.y - 40, kSky, c.y + 40, hex(0xe4f4fb)));
    // Mountains with snow and a little sun.
    cv.fill(intersect(t(polygon({q(-44, 32), q(-14, -14), q(12, 32)})), pic), hex(0x8aa7c4));
    cv.fill(intersect(t(polygon({q(-6, 32), q(22, -4), q(44, 26), q(44, 32)})), pic), kGreenDark);
    cv.fill(intersect(t(polygon({q(-20, -5), q(-14, -14), q(-8, -5)})), pic), kWhite);
    sun(cv, q(30, -17), 6, sx, t);
    cv.fill(intersect(t(boxShape(q(-44, 24), q(44, 32))), pic), kGreen);
    cv.fill(ring(pic, 2), withAlpha(kInk, 0.5f));
}

// --- The six things put back ----------------------------------------------------------------
//
// Each is drawn in its own frame (shown units) centred on `c`, its lowest part 2 points above
// the frame's bottom so that it stands on its shelf or the desk.

// A globe on a wooden stand, on the top shelf.
void drawGlobe(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 48 + x, c.y - 68 + y}; };
    pen.part(ellipse(q(48, 126), 28, 6), kWoodDark);
    pen.part(segment(q(48, 126), q(48, 104), 8), kWoodDark, 2.5f);
    pen.part(polyline(arcPoints(q(48, 60), 43, 43, 40, 250, 24), 5), kYellow, 2);
    pen.part(circle(q(48, 60), 39), kBlue);
    const Shape land = unite({ellipse(q(34, 40), 16, 11), ellipse(q(28, 60), 9, 15),
                              ellipse(q(64, 68), 13, 16), ellipse(q(68, 40), 7, 6)});
    pen.detail(intersect(land, circle(q(48, 60), 39)), kGreen);
    pen.detail(intersect(ring(ellipse(q(48, 60), 39, 11), 1.5f), circle(q(48, 60), 39)),
               withAlpha(kWhite, 0.5f));
    pen.detail(ellipse(q(34, 36), 10, 6), withAlpha(kWhite, 0.45f));
    pen.finish();
}

// Three books standing together, on the middle shelf.
void drawBooks(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 35 + x, c.y - 36 + y}; };
    const struct {
        float x0, x1, top;
        Color col;
    } books[] = {{4, 24, 4, kRed}, {26, 44, 14, kGreen}, {46, 66, 8, kBlue}};
    for (const auto& b : books) {
        pen.part(boxShape(q(b.x0, b.top), q(b.x1, 70), 3), b.col, 2.5f);
        pen.detail(boxShape(q(b.x0 + 3, b.top + 10), q(b.x1 - 3, b.top + 14)),
                   withAlpha(kYellow, 0.9f));
        pen.detail(boxShape(q(b.x0 + 3, 56), q(b.x1 - 3, 60)), withAlpha(kYellow, 0.9f));
    }
    pen.finish();
}

// A football, on the bottom shelf.
void drawBall(Pen& pen, P c) {
    const P o{c.x, c.y - 1};
    pen.part(circle(o, 36), kWhite);
    std::vector<P> pent;
    for (int i = 0; i < 5; ++i) {
        const float ang = (static_cast<float>(i) * 72 - 90) * 3.14159f / 180;
        pent.push_back({o.x + 12 * std::cos(ang), o.y + 12 * std::sin(ang)});
    }
    pen.detail(polygon(pent), kInk);
    for (int i = 0; i < 5; ++i) {
        const float ang = (static_cast<float>(i) * 72 - 54) * 3.14159f / 180;
        const P m{o.x + 30 * std::cos(ang), o.y + 30 * std::sin(ang)};
        pen.detail(intersect(circle(m, 9), circle(o, 36)), kInk);
        pen.detail(segment({o.x + 12 * std::cos(ang), o.y + 12 * std::sin(ang)},
                           {o.x + 22 * std::cos(ang), o.y + 22 * std::sin(ang)}, 2),
                   kInk);
    }
    pen.detail(ellipse({o.x - 14, o.y - 16}, 9, 5), withAlpha(kWhite, 0.6f));
    pen.finish();
}

// A gold cup on a base, on the middle shelf.
void drawTrophy(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 35 + x, c.y - 48 + y}; };
    pen.part(boxShape(q(14, 80), q(56, 92), 3), kWoodDark);
    pen.part(boxShape(q(30, 56), q(40, 82), 2), kYellow, 2.5f);
    for (float s : {-1.0f, 1.0f})
        pen.part(ring(ellipse(q(35 + s * 21, 24), 9, 11), 4), kYellow, 2);
    pen.part(polygon({q(12, 6), q(58, 6), q(52, 42), q(40, 56), q(30, 56), q(18, 42)}), kYellow);
    pen.detail(circle(q(35, 26), 8), kOrange);
    pen.detail(ellipse(q(24, 18), 4, 8), withAlpha(kWhite, 0.5f));
    pen.detail(boxShape(q(22, 84), q(48, 90), 1), withAlpha(kYellow, 0.8f));
    pen.finish();
}

// An hourglass, on the top shelf.
void drawHourglass(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 27 + x, c.y - 38 + y}; };
    for (float x : {8.0f, 46.0f})
        pen.part(boxShape(q(x - 3, 8), q(x + 3, 68), 2), kWoodDark, 2);
    pen.part(unite(polygon({q(12, 10), q(42, 10), q(28, 38)}),
                   polygon({q(28, 38), q(42, 66), q(12, 66)})),
             hex(0xe4f4fb), 2.5f);
    pen.detail(polygon({q(20, 22), q(34, 22), q(28, 36)}), kOrange);
    pen.detail(polygon({q(28, 48), q(38, 64), q(18, 64)}), kOrange);
    pen.detail(segment(q(28, 38), q(28, 48), 1.5f), kOrange);
    for (float y : {6.0f, 68.0f})
        pen.part(boxShape(q(5, y - 4), q(49, y + 4), 3), kWood, 2.5f);
    pen.finish();
}

// A desk lamp with a bent arm, on the desk by the television.
void drawDeskLamp(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 31 + x, c.y - 59 + y}; };
    pen.part(ellipse(q(30, 110), 26, 6), kRed);
    pen.part(segment(q(30, 108), q(18, 62), 6), kGrey, 2.5f);
    pen.part(segment(q(18, 62), q(40, 24), 6), kGrey, 2.5f);
    pen.part(circle(q(18, 62), 5), kRed, 2);
    pen.part(polygon({q(30, 10), q(50, 8), q(60, 34), q(34, 40)}), kRed);
    pen.part(ellipse(q(47, 37), 9, 4), kYellow, 2);
    pen.finish();
}

const Belonging& studyThingOf(int k) {
    static const Belonging all[] = {{drawGlobe, 80},   {drawBooks, -90},     {drawBall, 30},
                                    {drawTrophy, 110}, {drawHourglass, -70}, {drawDeskLamp, 75}};
    return all[std::clamp(k, 1, 6) - 1];
}

// study_thing K [loose|outline]: in its place, lying about, or its grey place.
void studyThing(Canvas& cv, const Args& a) {
    figureRecipe(cv, a, studyThingOf);
}

// --- Dirt and litter ------------------------------------------------------------------------

// Ink blots with their splashes, and grubby smudges.
void studyStain(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const Color ink = mix(kInk, hex(0x2a3f8f), 0.5f);
    if (n % 3 != 2) {
        const P c{W / 2, H / 2};
        const float R = std::min(W, H) * 0.26f;
        std::vector<Shape> parts{circle(c, R)};
        for (int k = 0; k < 7; ++k) {
            const float ang = scatter(n + 20, k) * 6.283f;
            const float d = R * (0.7f + 0.4f * scatter(n + 21, k));
            parts.push_back(circle({c.x + d * std::cos(ang), c.y + d * std::sin(ang)},
                                   R * (0.3f + 0.25f * scatter(n + 22, k))));
        }
        cv.fill(unite(parts), withAlpha(ink, 0.9f), 1.5f);
        for (int k = 0; k < 4; ++k) {
            const float ang = scatter(n + 23, k) * 6.283f;
            const float d = std::min(W, H) * 0.42f;
            cv.fill(circle({c.x + d * std::cos(ang), c.y + d * std::sin(ang) * 0.9f}, 2.5f),
                    withAlpha(ink, 0.9f));
        }
        cv.fill(ellipse({c.x - R * 0.3f, c.y - R * 0.3f}, R * 0.3f, R * 0.18f),
                withAlpha(kWhite, 0.2f));
        return;
    }
    smudge(cv, n + 120, mix(kInk, kSoil, 0.35f));
}

// Litter left about a study; each fills its picture.
void studyLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "paper" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "paper") { // a ball of lined paper
        crumpledTissue(cv, c, std::min(W, H) * 0.86f, 77, 15);
        for (float dy : {-8.0f, 2.0f, 12.0f})
            cv.fill(intersect(segment({c.x - 18, c.y + dy}, {c.x + 18, c.y + dy - 3}, 1.2f),
                              circle(c, std::min(W, H) * 0.3f)),
                    withAlpha(kBlue, 0.6f));
    } else if (kind == "notes") { // two sticky notes, curled
        body(cv, rot(rrect(c.x - 20, c.y - 18, c.x + 14, c.y + 16, 2), -14), kYellow, 2.5f);
        body(cv, rot(rrect(c.x - 8, c.y - 10, c.x + 22, c.y + 20, 2), 18), kPink, 2.5f);
        for (float dy : {0.0f, 7.0f})
            cv.fill(rot(segment({c.x - 2, c.y + dy}, {c.x + 14, c.y + dy}, 1.5f), 18),
                    withAlpha(kInk, 0.5f));
    } else if (kind == "core") { // an apple core
        const Shape core = unite({ellipse({c.x, c.y - 18}, 14, 9), ellipse({c.x, c.y + 18}, 13, 9),
                                  rrect(c.x - 7, c.y - 18, c.x + 7, c.y + 18, 4)});
        body(cv, core, hex(0xfff1d0), 2.5f);
        cv.fill(intersect(unite(ellipse({c.x, c.y - 22}, 14, 5), ellipse({c.x, c.y + 22}, 13, 5)),
                          core),
                kRed);
        for (float dy : {-4.0f, 5.0f})
            cv.fill(ellipse({c.x, c.y + dy}, 2, 3), kWoodDark);
        body(cv, segment({c.x, c.y - 26}, {c.x + 4, c.y - 34}, 3), kWoodDark, 1.5f);
    } else if (kind == "pencil") { // a pencil snapped in two
        for (auto [dx, ang, len] : {std::tuple{-10.0f, -12.0f, 14.0f}, {13.0f, 20.0f, 10.0f}}) {
            const P m{c.x + dx, c.y};
            body(cv, rotated(rrect(m.x - len, m.y - 5, m.x + len, m.y + 5, 1), m, ang), kYellow,
                 2.5f);
        }
        body(cv,
             rotated(polygon({{c.x - 24, c.y - 5}, {c.x - 33, c.y}, {c.x - 24, c.y + 5}}),
                     {c.x - 10, c.y}, -12),
             hex(0xf1d4a8), 2);
        body(cv, rotated(rrect(c.x + 21, c.y - 5, c.x + 28, c.y + 5, 2), {c.x + 13, c.y}, 20),
             kPink, 2);
    } else if (kind == "wrapper") { // a chocolate wrapper, torn open
        const Shape w = rot(polygon({{c.x - 26, c.y - 14},
                                     {c.x + 22, c.y - 18},
                                     {c.x + 26, c.y + 12},
                                     {c.x + 4, c.y + 8},
                                     {c.x - 8, c.y + 18},
                                     {c.x - 24, c.y + 14}}),
                            -8);
        body(cv, w, kWoodDark, 2.5f);
        cv.fill(intersect(rot(rrect(c.x - 30, c.y - 6, c.x + 30, c.y + 2, 0), -8), w), kYellow);
        cv.fill(rot(rrect(c.x + 10, c.y - 16, c.x + 24, c.y + 8, 1), -8), withAlpha(kStone, 0.9f));
    } else if (kind == "pouch") { // a squeezed juice pouch
        const Shape p = rot(polygon({{c.x - 14, c.y - 18},
                                     {c.x + 14, c.y - 18},
                                     {c.x + 17, c.y + 22},
                                     {c.x - 17, c.y + 22}}),
                            24);
        body(cv, p, kGreen, 3);
        body(cv, rot(rrect(c.x - 4, c.y - 27, c.x + 4, c.y - 16, 2), 24), kWhite, 2);
        cv.fill(rot(circle({c.x, c.y + 4}, 7), 24), kOrange);
    } else if (kind == "cup") { // a yoghurt pot with its lid half off
        const Shape pot = rot(polygon({{c.x - 18, c.y - 14},
                                       {c.x + 18, c.y - 14},
                                       {c.x + 13, c.y + 22},
                                       {c.x - 13, c.y + 22}}),
                              -75);
        body(cv, pot, kWhite, 3);
        cv.fill(intersect(rot(rrect(c.x - 30, c.y - 2, c.x + 30, c.y + 8, 0), -75), pot), kPink);
        body(cv, rot(ellipse({c.x + 4, c.y - 18}, 20, 5), -60), kStone, 2.5f);
    } else { // a paper lunch bag, scrunched
        const Shape bag = rot(polygon({{c.x - 22, c.y - 12},
                                       {c.x + 24, c.y - 16},
                                       {c.x + 26, c.y + 22},
                                       {c.x - 24, c.y + 24}}),
                              10);
        body(cv, bag, hex(0xd9b07a), 3);
        cv.fill(rot(polyline({{c.x - 22, c.y - 12},
                              {c.x - 10, c.y - 22},
                              {c.x + 4, c.y - 14},
                              {c.x + 16, c.y - 24},
                              {c.x + 24, c.y - 16}},
                             2.5f),
                    10),
                kWoodDark);
        for (int i = 0; i < 3; ++i)
            cv.fill(intersect(rot(segment({c.x - 14 + 14.0f * i, c.y - 8},
                                          {c.x - 10 + 12.0f * i, c.y + 20}, 1.5f),
                                  10),
                              bag),
                    withAlpha(kWoodDark, 0.5f));
    }
}

const Recipes kRecipes{
    {"study_background", studyBackground},
    {"television", television},
    {"whiteboard", whiteboard},
    {"pen_box", penBox},
    {"crooked_frame", crookedFrame},
    {"study_thing", studyThing},
    {"study_stain", studyStain},
    {"study_litter", studyLitter},
};

} // namespace
} // namespace art
