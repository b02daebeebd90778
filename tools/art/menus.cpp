// The splash, the main menu with its buttons and creatures, and the popups.
#include "tools/art/common.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

void play(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kGreen);
    const float r = b.r * 0.42f;
    const Shape tri = polygon(
        {{b.c.x - r * 0.6f, b.c.y - r}, {b.c.x + r * 1.0f, b.c.y}, {b.c.x - r * 0.6f, b.c.y + r}});
    icon(cv, grow(tri, 4), 4);
}

void speaker(Canvas& cv, const Args& a) {
    const bool on = !a.empty() && a[0] == "on";
    const Round b = roundButton(cv, kBlue);
    const float u = b.r / 40;
    const P c{b.c.x - 12 * u, b.c.y};
    const Shape box = rrect(c.x - 16 * u, c.y - 9 * u, c.x - 4 * u, c.y + 9 * u, 2 * u);
    const Shape cone = polygon({{c.x - 6 * u, c.y - 9 * u},
                                {c.x + 8 * u, c.y - 20 * u},
                                {c.x + 8 * u, c.y + 20 * u},
                                {c.x - 6 * u, c.y + 9 * u}});
    Shape s = unite(grow(box, u), grow(cone, u));
    if (on) {
        s = unite(s, polyline(arcPoints({c.x + 10 * u, c.y}, 12 * u, 12 * u, -50, 50), 5 * u));
        s = unite(s, polyline(arcPoints({c.x + 10 * u, c.y}, 23 * u, 23 * u, -50, 50), 5 * u));
    }
    icon(cv, s);
    if (!on) {
        const P x{c.x + 24 * u, c.y};
        const Shape cross =
            unite(segment({x.x - 9 * u, x.y - 9 * u}, {x.x + 9 * u, x.y + 9 * u}, 7 * u),
                  segment({x.x + 9 * u, x.y - 9 * u}, {x.x - 9 * u, x.y + 9 * u}, 7 * u));
        cv.fill(grow(cross, 3), kInk);
        cv.fill(cross, kRed);
    }
}

void moreGames(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kOrange);
    const float s = b.r * 0.26f, g = b.r * 0.07f;
    std::vector<Shape> tiles;
    for (int i = 0; i < 4; ++i) {
        const float x = b.c.x + (i % 2 ? g : -g - s), y = b.c.y + (i / 2 ? g : -g - s);
        tiles.push_back(rrect(x, y, x + s, y + s, s * 0.3f));
    }
    icon(cv, unite(tiles));
    cv.fill(circle({b.c.x + g + s / 2, b.c.y + g + s / 2}, s * 0.22f), kOrange);
}

void privacy(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kPurple);
    const float u = b.r / 40;
    const P c = b.c;
    const Shape shield = grow(polygon({{c.x - 16 * u, c.y - 18 * u},
                                       {c.x, c.y - 23 * u},
                                       {c.x + 16 * u, c.y - 18 * u},
                                       {c.x + 14 * u, c.y + 4 * u},
                                       {c.x, c.y + 20 * u},
                                       {c.x - 14 * u, c.y + 4 * u}}),
                              3 * u);
    icon(cv, shield);
    const Shape hole =
        unite(circle({c.x, c.y - 5 * u}, 5 * u), polygon({{c.x - 3 * u, c.y - 3 * u},
                                                          {c.x + 3 * u, c.y - 3 * u},
                                                          {c.x + 4.5f * u, c.y + 9 * u},
                                                          {c.x - 4.5f * u, c.y + 9 * u}}));
    cv.fill(hole, kPurple);
}

void pill(Canvas& cv, const Args& a) {
    const Color c = named(a.empty() ? "green" : a[0]);
    const Shape s = pillShape(cv);
    shadow(cv, s, 5);
    body(cv, s, c);
    gloss(cv, s);
    const std::string t = joined(a, 1);
    const float h = fitHeight(t, (s.box.x1 - s.box.x0) * 0.72f, (s.box.y1 - s.box.y0) * 0.45f);
    lettering(cv, t, {(s.box.x0 + s.box.x1) / 2, (s.box.y0 + s.box.y1) / 2}, h);
}

// A plain white square, tinted and stretched by the inspector into boxes and dots.
void plain(Canvas& cv, const Args&) {
    // Filled to its edges on purpose.
    cv.mayCut(kAllEdges);
    cv.fill(
        rrect(-1, -1, static_cast<float>(cv.width() + 1), static_cast<float>(cv.height() + 1), 0),
        kWhite);
}

void popupBoard(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape plate = rrect(10, 10, W - 10, H - 14, 34);
    woodPlate(cv, plate);
    const Shape panel = rrect(34, 34, W - 34, H - 40, 22);
    outlined(cv, panel, vgrad(34, kCream, H - 40, hex(0xf6e2bd)), 3);
    leafSprig(cv, {30, 30}, 26, 200);
    leafSprig(cv, {W - 30, 30}, 26, -20);
    const std::string t = joined(a, 0);
    lettering(cv, t, {W / 2, H * 0.3f}, fitHeight(t, W * 0.7f, 46), kOrange);
}

void title(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // The plate sits low in its picture, leaving the top to the map's drifting clouds.
    const Shape plate = rrect(24, 58, W - 24, H - 20, 36);
    shadow(cv, plate, 7);
    body(cv, plate, kGreen);
    cv.fill(ring(grow(plate, -10), 3), withAlpha(kWhite, 0.4f));
    leafSprig(cv, {34, 66}, 30, 200);
    leafSprig(cv, {W - 34, 66}, 30, -20);
    for (int i = 0; i < 3; ++i) {
        const P f{W * (0.3f + 0.2f * static_cast<float>(i)), H - 20};
        for (int k = 0; k < 5; ++k) {
            const float ang = static_cast<float>(k) * 72 * 3.14159f / 180;
            body(cv, circle({f.x + 9 * std::cos(ang), f.y + 9 * std::sin(ang)}, 7),
                 i == 1 ? kPink : kYellow, 2.5f);
        }
        body(cv, circle(f, 6), kOrange, 2.5f);
    }
    const std::string t = joined(a, 0);
    lettering(cv, t, {W / 2, (58 + H - 20) / 2}, fitHeight(t, W - 110, H * 0.38f), kCream);
}

// A long flat cloud in the upper part of its picture: the map's clouds drift along the top of
// the screen, and drawn this way they pass over the game's name on the house, not across it.
void cloud(Canvas& cv, const Args&) {
    constexpr float kFlat = 0.62f;
    cv.setShownScale(kSqueeze, 1 / kFlat);
    cloudShape(cv, {16, 50}, 0.95f);
}

// The splash screen itself is not squeezed, but the map shows the same picture 0.8 wide while
// it loads. Drawn halfway between the two (the square root of 0.8), a round sun or tree is
// only a tenth too wide on the one and a tenth too narrow on the other, which reads as round
// on both.
void splash(Canvas& cv, const Args& a) {
    cv.setShownScale(std::sqrt(kSqueeze));
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    sky(cv, H * 0.6f);
    // A smaller sun: its rays break its outline, so the tenth it is off round on either
    // screen does not show.
    sun(cv, {W * 0.78f, 120}, 44);
    cloudShape(cv, {180, 90}, 0.8f);
    cloudShape(cv, {860, 200}, 0.6f);
    hills(cv, H * 0.55f, hex(0xb7e3a0), hex(0x8fd07a));
    lawn(cv, H * 0.68f);
    cottage(cv, {W * 0.5f, H * 0.66f}, 1.1f);
    tree(cv, {W * 0.2f, H * 0.8f}, 1.0f);
    tree(cv, {W * 0.84f, H * 0.82f}, 0.8f);
    const std::string t = a.empty() ? "" : joined(a, 0);
    const Shape plate = rrect(W / 2 - 330, 210, W / 2 + 330, 350, 46);
    shadow(cv, plate, 8);
    body(cv, plate, kGreen);
    cv.fill(ring(grow(plate, -10), 3), withAlpha(kWhite, 0.4f));
    lettering(cv, t, {W / 2, 282}, fitHeight(t, 560, 84), kCream);
}

void menuBackground(Canvas& cv, const Args&) {
    // Picture x = design x + 128 (times the squeeze in shown units); picture y = 768 - design
    // y. The pond keeps its width on screen; round things are round.
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    auto at = [](float x, float y) { return P{(x + 128) * kSqueeze, 768 - y}; };
    sky(cv, H * 0.55f);
    sun(cv, at(120, 660), 55);
    cloudShape(cv, at(280, 720), 0.7f, 0.9f);
    hills(cv, H * 0.42f, hex(0xb7e3a0), hex(0x8fd07a));
    cottage(cv, at(660, 390), 0.9f);
    lawn(cv, H * 0.52f);
    // A path winding up to the cottage.
    cv.fill(polygon({at(560, 0), at(760, 0), at(680, 390), at(640, 390)}), hex(0xf1dcae));
    pond(cv, at(215, 225), 165 * kSqueeze, 55);
    body(cv, ellipse(at(232, 240), 46 * kSqueeze, 12), kGreenDark, 3);
    tree(cv, at(950, 300), 1.25f);
    (void)W;
}

// --- Characters and creatures ---------------------------------------------------------------

// A child drawn on a 200 x 320 frame, scaled by s and moved by (ox, oy).
void kid(Canvas& cv, float s, float ox, bool girl, bool eyesOpen) {
    auto q = [&](float x, float y) { return P{ox + x * s, y * s}; };
    auto k = [&](float v) { return v * s; };
    const Color clothes = girl ? kCoral : kBlue;
    // Legs and shoes.
    for (float x : {85.0f, 115.0f}) {
        body(cv, rrect(q(x - 8, 0).x, q(0, 240).y, q(x + 8, 0).x, q(0, 298).y, k(6)), kSkin, 3);
        body(cv, ellipse(q(x + (x < 100 ? -4.0f : 4.0f), 300), k(15), k(9)), kWoodDark, 3);
    }
    // Arms behind the body.
    body(cv, segment(q(72, 158), q(42, 228), k(17)), kSkin, 3);
    body(cv, segment(q(128, 158), q(158, 228), k(17)), kSkin, 3);
    if (girl) {
        body(cv, grow(polygon({q(76, 150), q(124, 150), q(158, 258), q(42, 258)}), k(8)), clothes);
        cv.fill(rrect(q(52, 0).x, q(0, 236).y, q(148, 0).x, q(0, 244).y, k(3)),
                withAlpha(kWhite, 0.7f));
    } else {
        body(cv, grow(rrect(q(62, 0).x, q(0, 224).y, q(138, 0).x, q(0, 258).y, k(4)), k(2)),
             hex(0x6f7fb8));
        body(cv, rrect(q(62, 0).x, q(0, 148).y, q(138, 0).x, q(0, 232).y, k(18)), clothes);
    }
    // Hair behind the head, then the face.
    if (girl) {
        body(cv, circle(q(38, 118), k(22)), kHair, 3);
        body(cv, circle(q(162, 118), k(22)), kHair, 3);
    }
    body(cv, ellipse(q(100, 88), k(64), k(62)), kHair);
    const Shape head = circle(q(100, 96), k(55));
    body(cv, head, kSkin);
    cv.fill(intersect(head, ellipse(q(100, 44), k(66), k(34))), shade(kHair, head));
    if (!girl) {
        const Shape cap = intersect(circle(q(100, 90), k(60)),
                                    rrect(q(30, 0).x, q(0, 20).y, q(170, 0).x, q(0, 60).y, 0));
        body(cv, unite(cap, ellipse(q(138, 60), k(40), k(9))), kGreen);
    } else {
        body(cv,
             unite(circle(q(140, 48), k(13)),
                   unite(circle(q(158, 38), k(12)), circle(q(158, 60), k(12)))),
             kYellow, 3);
    }
    // Face.
    for (float x : {78.0f, 122.0f}) {
        if (eyesOpen) {
            cv.fill(ellipse(q(x, 102), k(7), k(9)), kInk);
            cv.fill(circle(q(x + 2.5f, 98), k(2.6f)), kWhite);
        } else {
            cv.fill(polyline(arcPoints(q(x, 99), k(8), k(6), 20, 160, 10), k(4)), kInk);
        }
        cv.fill(ellipse(q(x + (x < 100 ? -10.0f : 10.0f), 122), k(10), k(6)),
                withAlpha(kCoral, 0.45f));
    }
    cv.fill(polyline(arcPoints(q(100, 118), k(14), k(10), 25, 155, 12), k(4)), kInk);
}

void character(Canvas& cv, const Args& a) {
    const bool girl = a.empty() || a[0] == "girl";
    const bool open = a.size() < 2 || a[1] == "open";
    const float s = static_cast<float>(cv.height()) / 320.0f;
    kid(cv, s, (cv.shownWidth() - 200 * s) / 2, girl, open);
}

void frog(Canvas& cv, const Args&) {
    const Shape bodyS = ellipse({60, 62}, 46, 28);
    for (float x : {24.0f, 96.0f})
        body(cv, ellipse({x, 82}, 18, 8), kGreenDark, 3);
    const Shape bumps = unite(circle({38, 32}, 16), circle({82, 32}, 16));
    body(cv, unite(bodyS, bumps), kGreen);
    cv.fill(ellipse({60, 72}, 28, 14), withAlpha(hex(0xe8f7c4), 0.9f));
    for (float x : {38.0f, 82.0f}) {
        outlined(cv, circle({x, 31}, 10), solid(kWhite), 2.5f);
        cv.fill(circle({x + 2, 32}, 5), kInk);
        cv.fill(circle({x + 3.5f, 30}, 1.6f), kWhite);
        cv.fill(ellipse({x + (x < 60 ? -6.0f : 6.0f), 56}, 7, 4), withAlpha(kCoral, 0.5f));
    }
    cv.fill(polyline(arcPoints({60, 50}, 18, 9, 20, 160, 12), 3.5f), kInk);
}

// The menu plants its flowers with their lowest quarter below the screen's bottom edge, so each
// stands on a tuft of grass above that: the stem is never cut by the edge.
void menuFlower(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Color c = named(a.empty() ? "pink" : a[0]);
    const float ground = H * 0.7f;
    body(cv, segment({W / 2, ground - 4}, {W / 2, 40}, 7), kGreenDark, 3);
    const Shape leaf = intersect(circle({W / 2 - 5, 0}, 14), circle({W / 2 + 5, 0}, 14));
    body(cv, rotated(moved(leaf, 12, ground - 16), {W / 2, ground - 16}, -35), kGreen, 2.5f);
    body(cv, rotated(moved(leaf, -12, ground - 22), {W / 2, ground - 22}, 35), kLeaf, 2.5f);
    for (float dx : {-14.0f, -6.0f, 4.0f, 13.0f})
        body(cv,
             polygon({{W / 2 + dx - 5, ground},
                      {W / 2 + dx * 1.5f, ground - 18},
                      {W / 2 + dx + 5, ground}}),
             dx < 0 ? kGreen : kLeaf, 2.5f);
    flower(cv, {W / 2, 34}, W * 0.13f, c);
}

const Recipes kRecipes{
    {"play", play},
    {"speaker", speaker},
    {"more_games", moreGames},
    {"privacy", privacy},
    {"pill", pill},
    {"popup_board", popupBoard},
    {"plain", plain},
    {"title", title},
    {"cloud", cloud},
    {"splash", splash},
    {"menu_background", menuBackground},
    {"character", character},
    {"frog", frog},
    {"flower", menuFlower},
};

} // namespace
} // namespace art
