// Level 1: the main room, its belongings, dirt and tools, and its two close-up panels (the
// picture-frame jigsaw and the lamp's wiring).
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace art {
namespace {

// The teddy sits in an 88 x 116 frame (shown units) centred on `c`.
void drawTeddy(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 44 + x, c.y - 58 + y}; };
    const Color fur = hex(0xc98e5e), light = hex(0xf0cfa8);
    for (float x : {24.0f, 64.0f}) {
        pen.part(circle(q(x, 19), 10), fur);
        pen.detail(circle(q(x, 19), 5), light);
    }
    pen.part(ellipse(q(17, 74), 9, 16), fur);
    pen.part(ellipse(q(71, 74), 9, 16), fur);
    pen.part(ellipse(q(44, 78), 26, 28), fur);
    pen.detail(ellipse(q(44, 84), 15, 16), light);
    for (float x : {26.0f, 62.0f}) {
        pen.part(ellipse(q(x, 101), 14, 11), fur);
        pen.detail(ellipse(q(x, 102), 8, 6), light);
    }
    pen.part(circle(q(44, 38), 24), fur);
    pen.detail(ellipse(q(44, 47), 11, 8), light);
    pen.detail(ellipse(q(44, 43), 4.5f, 3.2f), kInk);
    for (float x : {35.0f, 53.0f}) {
        pen.detail(circle(q(x, 33), 3.4f), kInk);
        pen.detail(circle(q(x + 1, 32), 1.1f), kWhite);
    }
    pen.detail(polyline(arcPoints(q(44, 47), 5, 4, 20, 160, 8), 2), kInk);
    // A bow tie in the game's coral.
    pen.part(polygon({q(44, 62), q(32, 56), q(32, 68)}), kCoral, 2);
    pen.part(polygon({q(44, 62), q(56, 56), q(56, 68)}), kCoral, 2);
    pen.part(circle(q(44, 62), 3.5f), kCoral, 2);
    pen.finish();
}

void teddy(Canvas& cv, const Args& a) {
    const P c{cv.shownWidth() / 2, static_cast<float>(cv.height()) / 2};
    // Loose on the floor it is no bigger than on its shelf, where it is shown at 0.7: dragged
    // over the book's place just above, it must not reach its own.
    Pen pen(cv, c, isLoose(a) ? -6.0f : 0.0f, isOutline(a), isLoose(a) ? 0.6f : 1.0f);
    drawTeddy(pen, c);
}

// The book stands in a 38 x 60 frame, its cover to the front.
void drawBook(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 19 + x, c.y - 30 + y}; };
    pen.part(rrect(q(6, 0).x, q(0, 5).y, q(35, 0).x, q(0, 56).y, 3), kCream, 3);
    pen.part(rrect(q(3, 0).x, q(0, 3).y, q(32, 0).x, q(0, 57).y, 4), kBlue, 3);
    pen.detail(rrect(q(3, 0).x, q(0, 3).y, q(9, 0).x, q(0, 57).y, 2), hex(0x3f8fc8));
    pen.part(starShape(q(20, 26), 10, 0.45f), kYellow, 2);
    pen.detail(segment(q(13, 45), q(27, 45), 2.5f), withAlpha(kWhite, 0.8f));
    pen.finish();
}

void book(Canvas& cv, const Args& a) {
    const P c{cv.shownWidth() / 2, static_cast<float>(cv.height()) / 2};
    // Standing, it is drawn a little under its frame, so its outline stays inside the picture.
    Pen pen(cv, c, isLoose(a) ? -72.0f : 0.0f, isOutline(a), isLoose(a) ? 1.0f : 0.82f);
    drawBook(pen, c);
}

// A rocking horse facing right in a 77 x 98 frame.
void drawHorse(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 38 + x, c.y - 49 + y}; };
    const Color coat = hex(0xf3e3cf), mane = kWoodDark;
    pen.part(polyline(arcPoints(q(38, 20), 38, 72, 50, 130, 16), 7), kRed, 3);
    for (auto [x0, x1] : {std::pair{22.0f, 14.0f}, {54.0f, 62.0f}})
        pen.part(segment(q(x0, 60), q(x1, 84), 7), coat, 3);
    pen.part(polyline({q(14, 52), q(6, 62), q(8, 76)}, 6), mane, 3);
    pen.part(segment(q(50, 52), q(60, 22), 13), coat, 3);
    pen.part(ellipse(q(36, 56), 24, 13), coat, 3);
    pen.part(rotated(ellipse(q(64, 20), 13, 8), q(64, 20), 25), coat, 3);
    pen.part(polygon({q(56, 10), q(58, 0), q(63, 10)}), coat, 2);
    pen.detail(polyline({q(55, 14), q(50, 26), q(47, 40), q(45, 50)}, 5), mane);
    pen.detail(rrect(q(28, 0).x, q(0, 42).y, q(44, 0).x, q(0, 52).y, 3), kCoral);
    pen.detail(circle(q(63, 16), 2.2f), kInk);
    pen.detail(circle(q(73, 24), 1.5f), kInk);
    pen.finish();
}

void horse(Canvas& cv, const Args& a) {
    const P c{cv.shownWidth() / 2, static_cast<float>(cv.height()) / 2};
    Pen pen(cv, c, isLoose(a) ? 18.0f : 0.0f, isOutline(a), isLoose(a) ? 1.0f : 0.88f);
    drawHorse(pen, c);
}

// The flower pot is turned upright inside the squeezed layer, so its long side ends up across
// the squeeze: it is drawn unsqueezed, lying with its flowers to the left (a quarter turn
// clockwise stands it up).
void flowerPot(Canvas& cv, const Args&) {
    cv.setShownScale(1);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P pivot{W / 2, H / 2};
    // Upright in a frame of H wide and W tall around the pivot.
    auto q = [&](float x, float y) { return P{pivot.x - H / 2 + x, pivot.y - W / 2 + y}; };
    auto t = [&](const Shape& s) { return rotated(s, pivot, -90); };
    const float u = H / 70;
    for (auto [x, top] : {std::pair{35.0f, 14.0f}, {20.0f, 30.0f}, {51.0f, 34.0f}})
        body(cv, t(segment(q(35 * u, 96 * u), q(x * u, top * u + 6 * u), 4 * u)), kGreenDark, 2.5f);
    const P mid = q(35 * u, 70 * u);
    const Shape leafA =
        intersect(circle({mid.x - 5 * u, mid.y}, 15 * u), circle({mid.x + 5 * u, mid.y}, 15 * u));
    body(cv, t(rotated(moved(leafA, 11 * u, 0), mid, -35)), kGreen, 2.5f);
    body(cv, t(rotated(moved(leafA, -11 * u, 0), mid, 35)), kLeaf, 2.5f);
    const Color petals[] = {kPink, kYellow, kPurple};
    const P heads[] = {q(35 * u, 18 * u), q(20 * u, 34 * u), q(51 * u, 38 * u)};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 6; ++k) {
            const float ang = static_cast<float>(k) * 60 * 3.14159f / 180;
            body(cv,
                 t(circle({heads[i].x + 7 * u * std::cos(ang), heads[i].y + 7 * u * std::sin(ang)},
                          5.5f * u)),
                 petals[i], 2.5f);
        }
        body(cv, t(circle(heads[i], 4.5f * u)), i == 1 ? kOrange : kYellow, 2.5f);
    }
    const Shape pot =
        polygon({q(10 * u, 100 * u), q(60 * u, 100 * u), q(53 * u, 152 * u), q(17 * u, 152 * u)});
    body(cv, t(pot), hex(0xe08a5a));
    body(cv, t(rrect(q(5 * u, 0).x, q(0, 90 * u).y, q(65 * u, 0).x, q(0, 104 * u).y, 4 * u)),
         hex(0xe8976a));
    cv.fill(t(ellipse(q(35 * u, 126 * u), 9 * u, 9 * u)), withAlpha(kCream, 0.55f));
}

void lamp(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const bool on = !a.empty() && a[0] == "on";
    const float cx = W / 2;
    if (on) {
        // A warm glow round the shade and a pool of light on the floor under it.
        const P glow{cx, 112};
        cv.fill(ellipse(glow, W / 2 - 2, 108),
                radial(glow, 118, withAlpha(hex(0xfff0a0), 0.9f), withAlpha(kYellow, 0)));
        const P floorLight{cx, H - 18};
        cv.fill(
            ellipse(floorLight, W / 2 - 3, 14),
            radial(floorLight, W / 2 - 3, withAlpha(hex(0xfff2a8), 0.8f), withAlpha(kYellow, 0)));
    }
    body(cv, ellipse({cx, H - 16}, 44, 9), kWoodDark);
    body(cv, rrect(cx - 5, 100, cx + 5, H - 18, 3), kWood, 3);
    body(cv, ellipse({cx, 200}, 9, 6), kWoodDark, 3);
    // The pull cord the lamp is switched with.
    cv.fill(segment({cx + 22, 108}, {cx + 22, 150}, 2), kInk);
    body(cv, circle({cx + 22, 154}, 5), on ? kYellow : kCream, 2.5f);
    if (on) body(cv, ellipse({cx, 112}, 16, 12), hex(0xfff6c0), 3);
    const Shape shade =
        grow(polygon({{cx - 30, 22}, {cx + 30, 22}, {cx + 52, 108}, {cx - 52, 108}}), 3);
    body(cv, shade, on ? hex(0xffe27a) : hex(0xe9d9c3));
    for (float x : {-26.0f, 0.0f, 26.0f})
        cv.fill(intersect(segment({cx + x * 0.6f, 24}, {cx + x, 108}, 2), shade),
                withAlpha(on ? kOrange : kGrey, 0.45f));
    cv.fill(rrect(cx - 54, 100, cx + 54, 110, 4), on ? kOrange : hex(0xc9b39a));
    body(cv, circle({cx, 14}, 6), kWoodDark, 3);
}

void stain(Canvas& cv, const Args& a) {
    smudge(cv, a.empty() ? 1 : std::stoi(a[0]), mix(kInk, kSoil, 0.3f));
}

void floorDirt(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    std::vector<Shape> parts{ellipse(c, W * 0.38f, H * 0.3f)};
    for (int k = 0; k < 5; ++k)
        parts.push_back(
            ellipse({W * (0.15f + 0.7f * scatter(90, k)), H * (0.3f + 0.4f * scatter(91, k))},
                    W * 0.14f, H * 0.18f));
    const Shape s = unite(parts);
    cv.fill(s, withAlpha(kSoil, 0.85f), 2);
    cv.fill(grow(s, -6), withAlpha(mix(kSoil, kInk, 0.3f), 0.5f), 5);
    for (int k = 0; k < 8; ++k)
        cv.fill(
            circle({W * (0.1f + 0.8f * scatter(92, k)), H * (0.2f + 0.6f * scatter(93, k))}, 2.5f),
            withAlpha(mix(kSoil, kInk, 0.4f), 0.9f));
}

// Litter: ten kinds, each filling its picture. The kinds whose drawing reaches past the
// picture's size are drawn a little smaller, so nothing is cut flat by the edge.
void litter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "paper" : a[0];
    for (auto [name, k] : {std::pair{"banana", 0.74f},
                           {"can", 0.78f},
                           {"bottle", 0.88f},
                           {"apple", 0.86f},
                           {"wrapper", 0.86f},
                           {"juice", 0.8f},
                           {"newspaper", 0.88f},
                           {"cup", 0.8f}})
        if (kind == name) cv.zoom(k);
    const P c{W / 2, H / 2};
    if (kind == "paper") {
        std::vector<P> pts;
        for (int i = 0; i < 14; ++i) {
            const float ang = static_cast<float>(i) * 6.283f / 14;
            const float r = std::min(W, H) * (0.36f + 0.08f * scatter(7, i));
            pts.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
        }
        const Shape ball = polygon(pts);
        body(cv, ball, kWhite, 3);
        for (int i = 0; i < 4; ++i)
            cv.fill(intersect(polyline({{c.x - 14 + 9.0f * i, c.y - 16},
                                        {c.x - 6 + 7.0f * i, c.y},
                                        {c.x - 12 + 8.0f * i, c.y + 14}},
                                       1.5f),
                              ball),
                    withAlpha(kGrey, 0.8f));
    } else if (kind == "banana") {
        // A peel lying open: three flaps from a stalk.
        const P top{c.x, c.y - H * 0.34f};
        body(cv, segment({top.x, top.y - 4}, {top.x + 3, top.y - 12}, 5), kWoodDark, 2);
        for (float ang : {-55.0f, 0.0f, 55.0f}) {
            const Shape flap =
                rotated(unite(ellipse({top.x, top.y + H * 0.36f}, W * 0.12f, H * 0.36f),
                              circle(top, W * 0.08f)),
                        top, ang);
            body(cv, flap, kYellow, 3);
            cv.fill(intersect(
                        rotated(ellipse({top.x, top.y + H * 0.4f}, W * 0.05f, H * 0.26f), top, ang),
                        flap),
                    hex(0xfff1b5));
            cv.fill(rotated(circle({top.x, top.y + H * 0.68f}, 2.5f), top, ang), kWoodDark);
        }
    } else if (kind == "can") {
        const Shape can = rotated(rrect(c.x - 17, c.y - 30, c.x + 17, c.y + 30, 6), c, 28);
        body(cv, can, kRed, 3);
        cv.fill(intersect(rotated(rrect(c.x - 20, c.y - 8, c.x + 20, c.y + 8, 0), c, 28), can),
                kWhite);
        cv.fill(rotated(ellipse({c.x, c.y - 27}, 14, 4), c, 28), kStone);
        cv.fill(rotated(polyline({{c.x - 17, c.y + 14}, {c.x - 6, c.y + 18}, {c.x, c.y + 12}}, 2),
                        c, 28),
                withAlpha(kInk, 0.5f));
    } else if (kind == "bottle") {
        const Shape b = unite(rrect(c.x - 30, c.y - 13, c.x + 12, c.y + 13, 10),
                              rrect(c.x + 8, c.y - 6, c.x + 30, c.y + 6, 3));
        const Shape t = rotated(b, c, -14);
        outlined(cv, t, solid(withAlpha(hex(0xb6e8c3), 0.95f)), 3);
        cv.fill(rotated(rrect(c.x - 20, c.y - 9, c.x + 2, c.y + 9, 3), c, -14),
                withAlpha(kCream, 0.9f));
        body(cv, rotated(rrect(c.x + 26, c.y - 7, c.x + 33, c.y + 7, 2), c, -14), kBlue, 2.5f);
        cv.fill(rotated(segment({c.x - 24, c.y - 7}, {c.x - 4, c.y - 7}, 2.5f), c, -14),
                withAlpha(kWhite, 0.8f));
    } else if (kind == "box") {
        const Shape b = polygon({{c.x - 26, c.y - 14},
                                 {c.x + 4, c.y - 24},
                                 {c.x + 28, c.y - 10},
                                 {c.x + 24, c.y + 26},
                                 {c.x - 22, c.y + 28}});
        body(cv, b, hex(0xd7a86e), 3);
        body(cv, polygon({{c.x - 26, c.y - 14}, {c.x - 10, c.y - 30}, {c.x + 4, c.y - 24}}),
             hex(0xe7bd86), 2.5f);
        cv.fill(intersect(
                    polyline({{c.x - 20, c.y - 6}, {c.x + 2, c.y + 4}, {c.x + 22, c.y - 4}}, 2), b),
                withAlpha(kWoodDark, 0.7f));
        cv.fill(intersect(segment({c.x - 6, c.y + 4}, {c.x - 2, c.y + 26}, 2), b),
                withAlpha(kWoodDark, 0.5f));
    } else if (kind == "apple") {
        const Shape core =
            unite({ellipse({c.x, c.y - 22}, 15, 10), rrect(c.x - 7, c.y - 20, c.x + 7, c.y + 20, 6),
                   ellipse({c.x, c.y + 22}, 15, 10)});
        body(cv, core, hex(0xfff3c9), 3);
        cv.fill(intersect(ellipse({c.x, c.y - 25}, 15, 6), core), withAlpha(kRed, 0.9f));
        cv.fill(intersect(ellipse({c.x, c.y + 26}, 15, 6), core), withAlpha(kRed, 0.9f));
        for (float y : {-4.0f, 6.0f})
            cv.fill(ellipse({c.x, c.y + y}, 2.2f, 3.5f), kWoodDark);
        body(cv, segment({c.x, c.y - 32}, {c.x + 4, c.y - 38}, 3), kWoodDark, 2);
    } else if (kind == "wrapper") {
        const Shape mid = ellipse(c, W * 0.24f, H * 0.26f);
        const Shape ends = unite(polygon({{c.x - W * 0.2f, c.y},
                                          {c.x - W * 0.46f, c.y - H * 0.34f},
                                          {c.x - W * 0.42f, c.y + H * 0.32f}}),
                                 polygon({{c.x + W * 0.2f, c.y},
                                          {c.x + W * 0.46f, c.y - H * 0.3f},
                                          {c.x + W * 0.44f, c.y + H * 0.34f}}));
        body(cv, ends, hex(0xd3b8f0), 3);
        body(cv, mid, kPurple, 3);
        for (float x : {-8.0f, 4.0f})
            cv.fill(intersect(segment({c.x + x, c.y - 14}, {c.x + x + 6, c.y + 14}, 3), mid),
                    withAlpha(kWhite, 0.6f));
    } else if (kind == "juice") {
        const Shape box = rotated(rrect(c.x - 17, c.y - 22, c.x + 17, c.y + 30, 4), c, -18);
        body(cv, rotated(segment({c.x + 6, c.y - 22}, {c.x + 12, c.y - 38}, 4), c, -18), kPink, 2);
        body(cv, box, kOrange, 3);
        cv.fill(rotated(circle({c.x, c.y + 6}, 10), c, -18), kYellow);
        cv.fill(rotated(ellipse({c.x + 5, c.y - 7}, 5, 3), c, -18), kGreen);
    } else if (kind == "newspaper") {
        const Shape sheet = rotated(rrect(c.x - 28, c.y - 24, c.x + 28, c.y + 24, 3), c, 10);
        body(cv, moved(sheet, 4, 4), hex(0xe3e3dc), 3);
        body(cv, sheet, hex(0xf7f7f0), 3);
        cv.fill(rotated(rrect(c.x - 22, c.y - 18, c.x + 2, c.y - 4, 1), c, 10),
                withAlpha(kGrey, 0.9f));
        for (int i = 0; i < 4; ++i) {
            const float y = c.y + 4 + 5.0f * static_cast<float>(i);
            cv.fill(rotated(segment({c.x - 22, y}, {c.x + 22, y}, 1.6f), c, 10),
                    withAlpha(kGrey, 0.8f));
        }
        for (int i = 0; i < 3; ++i) {
            const float y = c.y - 16 + 5.0f * static_cast<float>(i);
            cv.fill(rotated(segment({c.x + 7, y}, {c.x + 22, y}, 1.6f), c, 10),
                    withAlpha(kGrey, 0.8f));
        }
    } else { // a yogurt pot on its side, its foil lid peeled off beside it
        const float turn = -18;
        const Shape cup = rotated(polygon({{c.x - 22, c.y - 18},
                                           {c.x + 22, c.y - 12},
                                           {c.x + 22, c.y + 12},
                                           {c.x - 22, c.y + 18}}),
                                  c, turn);
        body(cv, cup, kWhite, 3);
        cv.fill(intersect(rotated(rrect(c.x - 6, c.y - 30, c.x + 8, c.y + 30, 0), c, turn), cup),
                kPink);
        cv.fill(rotated(circle({c.x + 1, c.y}, 4), c, turn), kCoral);
        body(cv, rotated(rrect(c.x - 27, c.y - 20, c.x - 21, c.y + 20, 3), c, turn), hex(0xf3f3f3),
             2.5f);
        body(cv, ellipse({c.x - 4, c.y + 27}, 15, 5), hex(0xdcdcdc), 2.5f);
        cv.fill(ellipse({c.x - 8, c.y + 26}, 6, 1.6f), withAlpha(kWhite, 0.8f));
    }
}

// --- Tools: each is drawn around the square the level rubs with (see the recipe comments) ---

// Held at the bottom-right corner; the rub square is 50 x 50, 50 above the finger and to its
// left. The brush stands on its side there, its bristles facing right over the square, its
// wooden back behind them and a short handle rising to the upper left.
void scrubBrush(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const P pivot{W * 0.72f, 70};
    auto t = [&](const Shape& s) { return rotated(s, pivot, 6); };
    const Color bristle = hex(0xf6dd9a), bristleDark = hex(0xd9ab55);
    // The handle first, so the back covers its foot; a hole to hang it by near the end.
    const P foot{W * 0.5f, 40}, end{15, 16};
    body(cv, segment(foot, end, 16), kWood);
    cv.fill(segment({foot.x - 4, foot.y - 6}, {end.x + 6, end.y - 1}, 3), withAlpha(kWhite, 0.35f));
    outlined(cv, circle({end.x + 2, end.y + 2}, 3.5f), solid(kCream), 2.5f);
    // Bristles: a solid bed with tufts along its right side, each tuft a few strands.
    const float x0 = 80, x1 = W - 8, top = 26, bottom = 120;
    std::vector<Shape> tufts{rrect(x0, top + 4, x1 - 8, bottom - 4, 4)};
    const int n = 7;
    auto tuftY = [&](int i) {
        return top + 7 + static_cast<float>(i) * (bottom - top - 14) / (n - 1);
    };
    for (int i = 0; i < n; ++i)
        tufts.push_back(rrect(x0, tuftY(i) - 6, x1, tuftY(i) + 6, 4));
    const Shape bed = t(unite(tufts));
    body(cv, bed, bristle, 3);
    for (int i = 0; i < n; ++i)
        for (float dy : {-2.5f, 2.5f})
            cv.fill(
                intersect(t(segment({x0 + 6, tuftY(i) + dy}, {x1 - 3, tuftY(i) + dy}, 1.4f)), bed),
                bristleDark);
    // The wooden back, with a groove and a little grain.
    const Shape back = t(rrect(48, 16, 86, 130, 16));
    shadow(cv, back, 3, 0.18f);
    body(cv, back, kWood);
    cv.fill(intersect(t(segment({78, 24}, {78, 122}, 3)), back), withAlpha(kWoodDark, 0.7f));
    for (auto [x, a, b] : {std::tuple{58.0f, 0.3f, 0.7f}, {66.0f, 0.45f, 0.9f}})
        cv.fill(intersect(t(segment({x, 16 + 114 * a}, {x, 16 + 114 * b}, 2)), back),
                withAlpha(kWoodDark, 0.4f));
    cv.fill(t(segment({55, 30}, {55, 70}, 4)), withAlpha(kWhite, 0.4f));
}

// Held at the top, a tenth of the way in; the rub square lies 150 .. 200 below the grip and
// from just left of it to 45 right, so the sponge head is that wide and hangs there, the
// handle leaning down to its middle.
void mop(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const P grip{W * 0.1f, 11};
    const float x0 = 7, x1 = 50; // the square runs 6 .. 46 across, shown
    const P foot{(x0 + x1) / 2, 138};
    body(cv, segment(grip, foot, 7), kBlue);
    body(cv, circle(grip, 6.5f), kCoral, 3);
    body(cv, rrect(x0 - 1, 136, x1 + 1, 147, 4), kGrey, 3);
    const Shape sponge = rrect(x0, 145, x1, 206, 8);
    body(cv, sponge, kYellow);
    for (int i = 0; i < 6; ++i) {
        const float x = x0 + 7 + scatter(3, i) * (x1 - x0 - 14), y = 156 + scatter(4, i) * 42;
        cv.fill(circle({x, y}, 2.5f), withAlpha(kOrange, 0.5f));
    }
    gloss(cv, sponge);
}

// Held at the top-right corner; the rub square lies 100 .. 150 below and 50 .. 100 to the left
// of the finger, so the cloth pad is little wider than that and centred on it, the handle
// slanting down to its middle.
void floorWiper(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const float x0 = 30, x1 = 90; // the square runs 40 .. 80 across, shown
    const P grip{W - 11, 12};
    const P foot{(x0 + x1) / 2, 100};
    body(cv, segment(grip, foot, 7), kGreenDark);
    body(cv, rrect(W - 18, 4, W - 5, 26, 6), kCoral, 3);
    const Shape pad = rrect(x0, 100, x1, 150, 10);
    body(cv, pad, kPink);
    for (int i = 0; i < 5; ++i) {
        const float x = x0 + 8 + static_cast<float>(i) * (x1 - x0 - 18) / 4;
        cv.fill(intersect(segment({x, 140}, {x + 4, 160}, 4), grow(pad, 8)), hex(0xf28dba));
    }
    body(cv, rrect(x0 + 12, 94, x1 - 12, 106, 4), kGrey, 3);
    gloss(cv, pad);
}

// --- The picture on the wall and the jigsaw that mends it -----------------------------------

// One friendly picture, 501 x 426 shown units at scale 1, drawn with its top-left at `o`; `kx`
// spreads it wider than tall (its things keep their size `k`, only their places spread).
void meadow(Canvas& cv, P o, float k, float kx) {
    auto q = [&](float x, float y) { return P{o.x + x * kx, o.y + y * k}; };
    cv.fill(rrect(o.x - 4, o.y - 4, o.x + 505 * kx, o.y + 430 * k, 0),
            vgrad(o.y, kSkyTop, o.y + 300 * k, kSky));
    sun(cv, q(405, 88), 40 * k);
    cloudShape(cv, q(30, 60), 0.75f * k);
    cloudShape(cv, q(230, 140), 0.45f * k);
    body(cv, ellipse(q(120, 340), 270 * kx, 120 * k), hex(0xb7e3a0), std::max(2.0f, 4 * k));
    body(cv, ellipse(q(430, 360), 240 * kx, 100 * k), kLeaf, std::max(2.0f, 4 * k));
    cv.fill(rrect(o.x - 4, q(0, 350).y, o.x + 505 * kx, o.y + 430 * k, 0),
            vgrad(q(0, 350).y, kGreen, q(0, 426).y, kGreenDark));
    cottage(cv, q(320, 318), 1.0f * k);
    tree(cv, q(100, 372), 0.62f * k);
    const Color petals[] = {kPink, kYellow, kPurple, kCoral, kWhite};
    for (int i = 0; i < 9; ++i) {
        const float x = 30 + static_cast<float>(i) * 55, y = 385 + 22 * scatter(5, i);
        const P f = q(x, y);
        // Small enough to skip the outline when the picture hangs on the wall.
        for (int p = 0; p < 6; ++p) {
            const float ang = static_cast<float>(p) * 1.047f;
            const Shape petal =
                circle({f.x + 9 * k * std::cos(ang), f.y + 9 * k * std::sin(ang)}, 7.5f * k);
            if (k > 0.5f)
                body(cv, petal, petals[i % 5], 2.5f);
            else
                cv.fill(petal, petals[i % 5]);
        }
        cv.fill(circle(f, 6 * k), kYellow);
    }
}

constexpr float kMeadowW = 501, kMeadowH = 426;

// The wall frame: its opening in room points (the picture is 180 x 122, shown 144 x 122).
constexpr float kFrameX0 = 434, kFrameX1 = 614, kFrameY0 = 530, kFrameY1 = 652;
constexpr float kFrameBorder = 11;

Shape frameOpening(const Placed& r) {
    return boxShape(r.at(kFrameX0, kFrameY1), r.at(kFrameX1, kFrameY0));
}

void frameOf(Canvas& cv, const Shape& opening, float border) {
    const Shape outer =
        grow(rrect(opening.box.x0, opening.box.y0, opening.box.x1, opening.box.y1, 0), border);
    const Shape wood =
        subtract(rrect(outer.box.x0, outer.box.y0, outer.box.x1, outer.box.y1, 6), opening);
    shadow(cv, wood, 4);
    outlined(cv, wood, shade(hex(0xe0a86c), wood), 3);
    cv.fill(intersect(ring(grow(opening, border * 0.5f), 2), wood), withAlpha(kWoodDark, 0.5f));
    cv.fill(ring(opening, 3), kInk);
}

void wallFrame(Canvas& cv, const Args& a) {
    const std::string what = a.empty() ? "border" : a[0];
    if (what == "border") {
        const Placed r = place(cv, {524, 591});
        const Shape opening = frameOpening(r);
        const P nail = r.at(524, 674);
        cv.fill(
            polyline({r.at(kFrameX0 + 20, kFrameY1 + 8), nail, r.at(kFrameX1 - 20, kFrameY1 + 8)},
                     2.5f),
            kInk);
        frameOf(cv, opening, kFrameBorder);
        body(cv, circle(nail, 4), kGrey, 2.5f);
    } else if (what == "picture") {
        const Placed r = place(cv, {523, 589});
        const Shape opening = frameOpening(r);
        const float k = (kFrameY1 - kFrameY0) / kMeadowH;
        meadow(cv, {opening.box.x0, opening.box.y0}, k, k);
        cv.keepOnly(grow(opening, 2));
    } else if (what == "broken") {
        // The lower-right corner of the frame has come loose and hangs askew, with a few shards
        // of glass below it; all of it goes once the jigsaw is done.
        const Placed r = place(cv, {524, 591});
        const Shape opening = frameOpening(r);
        const float x1 = opening.box.x1 + kFrameBorder, y1 = opening.box.y1 + kFrameBorder;
        const Shape corner = unite(rrect(x1 - 58, y1 - kFrameBorder, x1, y1, 3),
                                   rrect(x1 - kFrameBorder, y1 - 40, x1, y1, 3));
        const Shape jag = polygon({{x1 - 58, y1 - kFrameBorder},
                                   {x1 - 52, y1 - 7},
                                   {x1 - 60, y1 - 4},
                                   {x1 - 54, y1 + 1},
                                   {x1 - 64, y1 - 8}});
        const Shape piece = rotated(moved(unite(corner, jag), -3, 2), {x1 - 58, y1 - 7}, 9);
        shadow(cv, piece, 3);
        outlined(cv, piece, shade(hex(0xd39a5e), piece), 3);
        cv.fill(rotated(moved(segment({x1 - 50, y1 - 7}, {x1 - 20, y1 - 7}, 2), -3, 2),
                        {x1 - 58, y1 - 7}, 9),
                withAlpha(kWoodDark, 0.5f));
        for (auto [x, y, s] :
             {std::tuple{0.18f, 0.86f, 7.0f}, {0.3f, 0.9f, 5.0f}, {0.42f, 0.84f, 6.0f}}) {
            const P p{opening.box.x0 + (opening.box.x1 - opening.box.x0) * x,
                      opening.box.y0 + (opening.box.y1 - opening.box.y0) * y};
            const Shape shard = polygon({{p.x, p.y - s},
                                         {p.x + s * 0.8f, p.y + s * 0.6f},
                                         {p.x - s * 0.7f, p.y + s * 0.4f}});
            outlined(cv, shard, solid(withAlpha(hex(0xe8f6ff), 0.95f)), 1.5f);
        }
    } else { // crack: the broken glass over the picture, the spot the player taps
        const Placed r = place(cv, {524, 575});
        const Shape opening = frameOpening(r);
        const P hit = r.at(552, 588);
        cv.fill(intersect(circle(hit, 42), opening),
                radial(hit, 42, withAlpha(kWhite, 0.5f), withAlpha(kWhite, 0.1f)));
        std::vector<Shape> cracks;
        for (int i = 0; i < 8; ++i) {
            const float ang = static_cast<float>(i) * 0.785f + 0.3f * scatter(8, i);
            std::vector<P> pts{hit};
            for (int s = 1; s <= 4; ++s) {
                const float rr = static_cast<float>(s) * 26,
                            wob = (scatter(9, i * 4 + s) - 0.5f) * 0.5f;
                pts.push_back({hit.x + rr * std::cos(ang + wob), hit.y + rr * std::sin(ang + wob)});
            }
            cracks.push_back(polyline(pts, 2.4f));
        }
        std::vector<P> round;
        for (int i = 0; i <= 16; ++i) {
            const float ang = static_cast<float>(i) * 0.3927f;
            const float rr = 16 + 5 * scatter(10, i);
            round.push_back({hit.x + rr * std::cos(ang), hit.y + rr * std::sin(ang)});
        }
        cracks.push_back(polyline(round, 2));
        // The cracks stop short of the picture's own edges, which the opening runs past.
        const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
        const Shape all =
            intersect(intersect(unite(cracks), grow(opening, -2)), rrect(4, 4, W - 4, H - 4, 12));
        cv.fill(grow(all, 1), withAlpha(kWhite, 0.9f));
        cv.fill(all, withAlpha(kInk, 0.85f));
    }
}

// The jigsaw: a 3 x 3 grid in room points with a knob on every inner edge. A piece's picture is
// centred on its target and holds its part of the grid wherever that lies about the target.
// The grid and the knobs are laid out for where the loose pieces lie, shown at 0.78: clear of
// the frame, of each other and of the screen's edges. So no loose piece has a knob towards the
// frame (none to the right in the left column, none up or down along the bottom), and the
// rows sit high enough that the pieces lying along the bottom stay clear of the screen's foot.
constexpr float kGridX[] = {206, 404, 617, 823};
constexpr float kGridY[] = {555, 442, 309, 166}; // rows from the top
constexpr P kPieceTargets[] = {{311, 475}, {521, 500}, {729, 479}, {342, 358}, {521, 358},
                               {696, 358}, {311, 239}, {519, 217}, {728, 238}};
constexpr float kBoardRim = 16; // shown units round the picture

struct Knob {
    int owner, other; // piece indices 0..8
    float depth;      // room points
};

// Edges between columns (the knob points from the owner into the other piece) and rows.
constexpr Knob kKnobs[] = {{1, 0, 40}, {1, 2, 40}, {3, 4, 42}, {5, 4, 42}, {7, 6, 42}, {7, 8, 40},
                           {0, 3, 40}, {6, 3, 42}, {4, 1, 36}, {4, 7, 42}, {2, 5, 42}, {8, 5, 42}};

// Shape of a knob in the shown units of `r`.
Shape knobShape(const Placed& r, const Knob& k) {
    const int ra = k.owner / 3, ca = k.owner % 3, rb = k.other / 3, cb = k.other % 3;
    P edge, dir;
    float depth = k.depth;
    if (ra == rb) {
        const float x = kGridX[std::max(ca, cb)];
        edge = r.at(x, (kGridY[ra] + kGridY[ra + 1]) / 2);
        dir = {cb > ca ? 1.0f : -1.0f, 0};
        depth *= kSqueeze;
    } else {
        const float y = kGridY[std::max(ra, rb)];
        edge = r.at((kGridX[ca] + kGridX[ca + 1]) / 2, y);
        dir = {0, rb > ra ? 1.0f : -1.0f};
    }
    const float rad = 13 + 0.2f * depth;
    const P head{edge.x + dir.x * (depth - rad), edge.y + dir.y * (depth - rad)};
    return unite(segment({edge.x - dir.x * 3, edge.y - dir.y * 3}, head, rad * 1.1f),
                 circle(head, rad));
}

Shape pieceShape(const Placed& r, int k) {
    const int row = k / 3, col = k % 3;
    Shape s = boxShape(r.at(kGridX[col], kGridY[row]), r.at(kGridX[col + 1], kGridY[row + 1]));
    for (const Knob& kn : kKnobs) {
        if (kn.owner == k) s = unite(s, knobShape(r, kn));
        if (kn.other == k) s = subtract(s, knobShape(r, kn));
    }
    return s;
}

void drawMeadowAt(Canvas& cv, const Placed& r) {
    const P o = r.at(kGridX[0], kGridY[0]);
    meadow(cv, o, (kGridY[0] - kGridY[3]) / kMeadowH,
           (kGridX[3] - kGridX[0]) * kSqueeze / kMeadowW);
}

void jigsawPiece(Canvas& cv, const Args& a) {
    const int k = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 9) - 1;
    const Placed r = place(cv, kPieceTargets[k]);
    const Shape s = pieceShape(r, k);
    drawMeadowAt(cv, r);
    // The seam is drawn before the mask, so that edge pixels keep exactly the piece's cover
    // and placed pieces add up to the whole picture. It is a fine faint line, so the finished
    // picture shows its joints as a mended jigsaw does, not rings drawn over it.
    cv.fill(intersect(ring(s, 2.5f), s), withAlpha(kInk, 0.2f));
    cv.keepOnly(s);
}

void jigsawBoard(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const Shape picture = boxShape(r.at(kGridX[0], kGridY[0]), r.at(kGridX[3], kGridY[3]));
    // A ribbon the frame hangs from.
    const P bow = r.at(512, kGridY[0] + 64);
    for (float s : {-1.0f, 1.0f})
        cv.fill(segment({bow.x + s * 150, picture.box.y0 - 8}, bow, 6), kCoral);
    for (float s : {-1.0f, 1.0f})
        body(cv, polygon({bow, {bow.x + s * 26, bow.y - 14}, {bow.x + s * 26, bow.y + 14}}), kPink,
             3);
    body(cv, circle(bow, 7), kCoral, 3);
    const Shape board =
        grow(rrect(picture.box.x0, picture.box.y0, picture.box.x1, picture.box.y1, 4), kBoardRim);
    panelBoard(cv, board, kBoardRim, solid(kCream));
    cv.fill(picture, vgrad(picture.box.y0, kCream, picture.box.y1, hex(0xf3e0bf)));
    // Faint piece outlines show the player where the pieces go.
    for (int k = 0; k < 9; ++k)
        cv.fill(intersect(ring(pieceShape(r, k), 2.5f), picture), withAlpha(kWoodDark, 0.35f));
    cv.fill(ring(picture, 3), kInk);
}

// --- The lamp's wiring ----------------------------------------------------------------------

// Each wire runs from a screw on the left, through its two cut ends, to a screw on the right.
// The left piece is drawn up to the first cut end, the right piece from the second, the whole
// wire all the way; the player joins the cut ends with a finger.
struct Wire {
    Color colour;
    std::vector<P> left, middle, right; // room points; left ends and right starts at a cut end
    P leftAt, rightAt, wholeAt;         // where the level puts the three pictures
};

const Wire& wire(int n) {
    static const Wire wires[] = {
        {kPink,
         {{165, 285}, {195, 299}, {235, 273}, {270, 285}},
         {{270, 285}, {350, 312}, {470, 396}, {563, 408}},
         {{563, 408}, {595, 372}, {660, 362}, {740, 410}, {800, 470}, {825, 540}},
         {220, 285},
         {691, 446},
         {494, 411}},
        {kBlue,
         {{210, 548}, {250, 542}, {292, 518}, {325, 500}},
         {{325, 500}, {420, 468}, {540, 380}, {634, 303}},
         {{634, 303}, {672, 252}, {735, 246}, {790, 310}, {812, 372}},
         {270, 525},
         {721, 309},
         {507, 395}},
    };
    return wires[std::clamp(n, 1, 2) - 1];
}

std::vector<P> shownPath(const Placed& r, const std::vector<P>& pts) {
    std::vector<P> out;
    for (P p : pts)
        out.push_back(r.at(p));
    return smooth(out);
}

void cable(Canvas& cv, const std::vector<P>& path, Color c) {
    cv.fill(polyline(path, 22), kInk);
    cv.fill(polyline(path, 16), c);
    std::vector<P> hi;
    for (P p : path)
        hi.push_back({p.x, p.y - 3});
    cv.fill(polyline(hi, 4), withAlpha(kWhite, 0.45f));
}

// A ring lug around the screw the wire is fastened to (the screw shows through it).
void lug(Canvas& cv, P at) {
    cv.fill(ring(circle(at, 13), 10), kInk);
    cv.fill(ring(circle(at, 13), 5), kYellow);
}

// Copper strands sticking out of a cut end, pointing away from `from`.
void cutEnd(Canvas& cv, P end, P from) {
    const float dx = end.x - from.x, dy = end.y - from.y, l = std::hypot(dx, dy);
    const P d{dx / l, dy / l}, n{-d.y, d.x};
    for (float s : {-5.0f, 0.0f, 5.0f}) {
        const P a{end.x + n.x * s, end.y + n.y * s};
        const P b{a.x + d.x * 12 + n.x * s * 0.6f, a.y + d.y * 12 + n.y * s * 0.6f};
        cv.fill(segment(a, b, 4.5f), kInk);
        cv.fill(segment(a, b, 2.2f), kOrange);
    }
    cv.fill(circle(end, 8.5f), kInk);
    cv.fill(circle(end, 5.5f), hex(0xf2b36b));
}

void wirePicture(Canvas& cv, const Args& a) {
    const std::string part = a.empty() ? "full" : a[0];
    const Wire& w = wire(a.size() > 1 ? std::stoi(a[1]) : 1);
    if (part == "left") {
        const Placed r = place(cv, w.leftAt);
        const auto path = shownPath(r, w.left);
        cable(cv, path, w.colour);
        lug(cv, path.front());
        cutEnd(cv, path.back(), path[path.size() - 3]);
    } else if (part == "right") {
        const Placed r = place(cv, w.rightAt);
        const auto path = shownPath(r, w.right);
        cable(cv, path, w.colour);
        lug(cv, path.back());
        cutEnd(cv, path.front(), path[2]);
    } else {
        const Placed r = place(cv, w.wholeAt);
        std::vector<P> all = w.left;
        all.insert(all.end(), w.middle.begin() + 1, w.middle.end());
        all.insert(all.end(), w.right.begin() + 1, w.right.end());
        const auto path = shownPath(r, all);
        cable(cv, path, w.colour);
        lug(cv, path.front());
        lug(cv, path.back());
    }
}

void screw(Canvas& cv, P at, float rad) {
    body(cv, circle(at, rad), kStone, 3);
    cv.fill(
        segment({at.x - rad * 0.6f, at.y - rad * 0.6f}, {at.x + rad * 0.6f, at.y + rad * 0.6f}, 3),
        kInk);
}

void wiringBoard(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape plate = rrect(10, 10, W - 10, H - 14, 40);
    panelBoard(cv, plate, 30, creamFace(grow(plate, -30)));
    // The bulb the wires feed, unlit until they are mended.
    const P bulb = r.at(512, 628);
    body(cv, rrect(bulb.x - 14, bulb.y + 8, bulb.x + 14, bulb.y + 26, 4), kGrey, 3);
    body(cv, circle(bulb, 20), hex(0xfdf6dc), 3);
    cv.fill(polyline(arcPoints({bulb.x, bulb.y + 2}, 7, 8, 180, 360, 12), 2),
            withAlpha(kInk, 0.6f));
    for (int n = 1; n <= 2; ++n) {
        const Wire& w = wire(n);
        // A dotted trail between the cut ends, in the wire's colour.
        const auto path = shownPath(r, w.middle);
        for (std::size_t i = 3; i + 3 < path.size(); i += 3)
            cv.fill(circle(path[i], 4), withAlpha(w.colour, 0.7f));
        for (P t : {w.left.front(), w.right.back()}) {
            const P at = r.at(t);
            body(cv, rrect(at.x - 24, at.y - 24, at.x + 24, at.y + 24, 8), w.colour, 3);
            screw(cv, at, 10);
        }
    }
    for (P c : {P{60, 60}, P{W - 60, 60}, P{60, H - 64}, P{W - 60, H - 64}})
        screw(cv, c, 8);
}

// --- The room ---------------------------------------------------------------------------------

// The main room: a wall with a window, shelves on the upper left for the pot, teddy, book and
// horse, a sofa and a wooden floor. The shelf boards sit where those things are put back.
void roomBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float floorY = r.at(0, 360).y;
    // Wall, with soft stripes and a border under the ceiling.
    cv.fill(rrect(-2, -2, W + 2, floorY + 2, 0), vgrad(0, hex(0xfde9d4), floorY, hex(0xf7dcc0)));
    for (float x = 14; x < W; x += 52)
        cv.fill(rrect(x, 0, x + 22, floorY, 0), withAlpha(kWhite, 0.25f));
    cv.fill(rrect(-2, -2, W + 2, 22, 0), hex(0xf2cba3));
    cv.fill(rrect(-2, 22, W + 2, 26, 0), withAlpha(kInk, 0.25f));
    for (float x = 30; x < W; x += 70)
        body(cv, circle({x, 11}, 4), kPink, 2);
    // Floor planks, a little perspective in their spacing.
    cv.fill(rrect(-2, floorY, W + 2, H + 2, 0), vgrad(floorY, hex(0xe6b987), H, hex(0xd8a26c)));
    float y = floorY, step = 22;
    for (int row = 0; y < H; ++row) {
        cv.fill(rrect(-2, y - 1, W + 2, y + 1, 0), withAlpha(kWoodDark, 0.45f));
        for (float x = static_cast<float>(row % 2) * 90 + 40; x < W; x += 180)
            cv.fill(rrect(x - 1, y, x + 1, y + step, 0), withAlpha(kWoodDark, 0.35f));
        y += step;
        step *= 1.14f;
    }
    // A round rug in the middle of the floor.
    const P rug = r.at(560, 175);
    cv.fill(ellipse({rug.x, rug.y + 6}, 250, 86), withAlpha(kInk, 0.15f), 6);
    body(cv, ellipse(rug, 248, 82), hex(0xc9b2ea), 3);
    cv.fill(ring(ellipse(rug, 210, 64), 6), withAlpha(kWhite, 0.5f));
    cv.fill(ring(ellipse(rug, 150, 42), 5), withAlpha(kPink, 0.7f));
    // Skirting board.
    body(cv, rrect(-8, floorY - 14, W + 8, floorY + 2, 0), kCream, 3);
    // The window, with a tree outside and curtains.
    const Shape glass = box(690, 700, 880, 440);
    cv.fill(glass, vgrad(glass.box.y0, kSkyTop, glass.box.y1, kSky));
    cloudShape(cv, {glass.box.x0 + 10, glass.box.y0 + 40}, 0.35f);
    cv.fill(intersect(circle({glass.box.x1 - 30, glass.box.y1 + 10}, 70), glass), kGreen);
    cv.fill(intersect(circle({glass.box.x0 + 30, glass.box.y1 + 30}, 60), glass), kLeaf);
    windowFrame(cv, glass, true);
    body(cv, rrect(glass.box.x0 - 22, glass.box.y1 + 6, glass.box.x1 + 22, glass.box.y1 + 18, 5),
         kWhite, 3);
    for (float s : {-1.0f, 1.0f}) {
        const float x = s < 0 ? glass.box.x0 - 6 : glass.box.x1 + 6;
        const Shape curtain = polygon({{x - 26, glass.box.y0 - 18},
                                       {x + 26, glass.box.y0 - 18},
                                       {x + 14 - s * 6, glass.box.y1 - 10},
                                       {x - 14 - s * 6, glass.box.y1 - 10}});
        body(cv, curtain, kPink);
        cv.fill(
            intersect(segment({x, glass.box.y0 - 10}, {x - s * 4, glass.box.y1 - 16}, 3), curtain),
            withAlpha(kCoral, 0.6f));
    }
    body(cv, rrect(glass.box.x0 - 40, glass.box.y0 - 26, glass.box.x1 + 40, glass.box.y0 - 16, 5),
         kWoodDark, 3);
    // The sofa against the wall.
    const Color sofa = hex(0x9fcfb8);
    body(cv, box(180, 420, 440, 350, 18), sofa);
    body(cv, box(190, 372, 430, 334, 12), mix(sofa, kWhite, 0.15f));
    for (float x : {250.0f, 370.0f})
        body(cv, box(x - 48, 412, x + 48, 370, 14), mix(sofa, kWhite, 0.3f), 3);
    for (float x : {176.0f, 444.0f})
        body(cv, box(x - 18, 392, x + 18, 330, 12), mix(sofa, kInk, 0.08f));
    for (float x : {196.0f, 424.0f})
        body(cv, box(x - 5, 332, x + 5, 318, 3), kWoodDark, 2.5f);
    // The wall shelf the flower pot stands on.
    for (float x : {200.0f, 360.0f})
        body(cv, polygon({r.at(x - 8, 458), r.at(x + 8, 458), r.at(x + 8, 428)}), kWoodDark, 3);
    body(cv, box(158, 467, 402, 456, 3), kWood, 3);
    // The cabinet: the teddy sits on the lower board, the book and horse on the upper one.
    const Shape cabinet = box(-72, 624, 152, 336, 8);
    shadow(cv, cabinet, 6);
    body(cv, cabinet, kWood);
    cv.fill(box(-58, 612, 138, 413),
            vgrad(r.at(0, 612).y, hex(0xa56f43), r.at(0, 413).y, hex(0xb98152)));
    cv.fill(ring(box(-58, 612, 138, 413), 3), kInk);
    body(cv, box(-62, 506, 142, 497, 2), kWood, 3);
    body(cv, box(-62, 413, 142, 404, 2), kWood, 3);
    body(cv, box(-52, 394, 132, 346, 6), mix(kWood, kWhite, 0.15f), 3);
    body(cv, circle(r.at(40, 370), 6), kYellow, 2.5f);
    body(cv, box(-80, 634, 160, 622, 4), kWoodDark, 3);
}

const Recipes kRecipes{
    {"room_background", roomBackground},
    {"flower_pot", flowerPot},
    {"book", book},
    {"horse", horse},
    {"teddy", teddy},
    {"lamp", lamp},
    {"stain", stain},
    {"litter", litter},
    {"wall_frame", wallFrame},
    {"floor_dirt", floorDirt},
    {"scrub_brush", scrubBrush},
    {"mop", mop},
    {"floor_wiper", floorWiper},
    {"jigsaw_board", jigsawBoard},
    {"jigsaw_piece", jigsawPiece},
    {"wiring_board", wiringBoard},
    {"wire", wirePicture},
};

} // namespace
} // namespace art
