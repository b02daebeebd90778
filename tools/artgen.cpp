// Draws the picture pack from the manifest, copies the particle definitions (embedding a
// picture where the manifest asks) and the font, and writes the pack's index.
//
//   artgen MANIFEST PARTICLE_DIR OUT_DIR
#include "tools/canvas.h"
#include "tools/manifest.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include <zlib.h>

using namespace art;
namespace fs = std::filesystem;

namespace {

// --- Palette: soft, warm, one outline colour for everything ---------------------------------

const Color kInk = hex(0x4a3b4f);
const Color kWhite = hex(0xffffff);
const Color kCream = hex(0xfff4dc);
const Color kGreen = hex(0x7ccf6b);
const Color kGreenDark = hex(0x4f9e4f);
const Color kLeaf = hex(0x9ad86f);
const Color kSky = hex(0xbfe8fb);
const Color kSkyTop = hex(0x7fc6ef);
const Color kYellow = hex(0xffd45e);
const Color kOrange = hex(0xffa64d);
const Color kCoral = hex(0xff8a7a);
const Color kRed = hex(0xf06a6a);
const Color kPink = hex(0xf9a8c9);
const Color kPurple = hex(0xb48fe0);
const Color kBlue = hex(0x5fb3ea);
const Color kWater = hex(0x8fd8f4);
const Color kWood = hex(0xd89d63);
const Color kWoodDark = hex(0xa56f43);
const Color kStone = hex(0xc9d3dc);
const Color kGrey = hex(0xa9b4bd);
const Color kSoil = hex(0x9a6b4a);
const Color kSkin = hex(0xffd3b2);
const Color kHair = hex(0x8a5a3c);

constexpr float kLine = 4;

// Every screen but the splash is a layer drawn 0.8 wide, so pictures are drawn in shown units
// (see Canvas::setShownScale) unless their recipe says otherwise.
constexpr float kSqueeze = 0.8f;

Color named(const std::string& name) {
    static const std::map<std::string, Color> colours{
        {"green", kGreen}, {"red", kRed},       {"blue", kBlue},     {"orange", kOrange},
        {"pink", kPink},   {"purple", kPurple}, {"yellow", kYellow}, {"coral", kCoral},
    };
    auto it = colours.find(name);
    return it == colours.end() ? kGreen : it->second;
}

// --- Drawing helpers shared by the recipes --------------------------------------------------

Paint shade(Color c, const Shape& s) {
    return vgrad(s.box.y0, mix(c, kWhite, 0.25f), s.box.y1, mix(c, kInk, 0.12f));
}

void outlined(Canvas& cv, const Shape& s, const Paint& p, float line = kLine) {
    cv.fill(grow(s, line), kInk);
    cv.fill(s, p);
}

void body(Canvas& cv, const Shape& s, Color c, float line = kLine) {
    outlined(cv, s, shade(c, s), line);
}

void shadow(Canvas& cv, const Shape& s, float dy, float alpha = 0.22f) {
    cv.fill(moved(s, 0, dy), withAlpha(kInk, alpha), 5);
}

// A soft highlight across the upper part of a shape.
void gloss(Canvas& cv, const Shape& s) {
    const Box b = s.box;
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    const Shape hi = ellipse({b.x0 + w * 0.42f, b.y0 + h * 0.27f}, w * 0.3f, h * 0.14f);
    cv.fill(intersect(hi, grow(s, -w * 0.06f)), withAlpha(kWhite, 0.4f));
}

// White lettering with an ink edge, the look of every caption in the game.
void lettering(Canvas& cv, const std::string& s, P c, float h, Color fill = kWhite,
               Color edge = kInk) {
    const Shape t = text(s, c, h, h * 0.2f);
    cv.fill(grow(t, std::max(2.0f, h * 0.1f)), edge);
    cv.fill(t, fill);
}

float fitHeight(const std::string& s, float maxW, float maxH) {
    const float w = textWidth(s, 1);
    return w > 0 ? std::min(maxH, maxW / w) : maxH;
}

// A white icon with an ink edge on a button face.
void icon(Canvas& cv, const Shape& s, float edge = 3) {
    cv.fill(grow(s, edge), kInk);
    cv.fill(s, kWhite);
}

struct Round {
    P c;
    float r;
};

Round roundButton(Canvas& cv, Color c) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Round b{{W / 2, H / 2 - 2}, std::min(W, H) / 2 - 8};
    const Shape face = circle(b.c, b.r);
    shadow(cv, face, 5);
    body(cv, face, c);
    cv.fill(ring(circle(b.c, b.r - 6), 3), withAlpha(kWhite, 0.35f));
    gloss(cv, face);
    return b;
}

Shape pillShape(Canvas& cv) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    return rrect(7, 6, W - 7, H - 10, (H - 16) / 2);
}

// --- Recipes --------------------------------------------------------------------------------

using Args = std::vector<std::string>;

std::string joined(const Args& a, std::size_t from) {
    std::string s;
    for (std::size_t i = from; i < a.size(); ++i)
        s += (s.empty() ? "" : " ") + a[i];
    return s;
}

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

void menu(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kOrange);
    const float w = b.r * 0.5f, g = b.r * 0.3f;
    std::vector<Shape> bars;
    for (int i = -1; i <= 1; ++i)
        bars.push_back(
            segment({b.c.x - w, b.c.y + i * g}, {b.c.x + w, b.c.y + i * g}, b.r * 0.17f));
    icon(cv, unite(bars));
}

void home(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kCoral);
    const float u = b.r / 40;
    const P c = b.c;
    const Shape house = grow(polygon({{c.x, c.y - 22 * u},
                                      {c.x + 20 * u, c.y - 3 * u},
                                      {c.x + 14 * u, c.y - 3 * u},
                                      {c.x + 14 * u, c.y + 18 * u},
                                      {c.x - 14 * u, c.y + 18 * u},
                                      {c.x - 14 * u, c.y - 3 * u},
                                      {c.x - 20 * u, c.y - 3 * u}}),
                             2 * u);
    icon(cv, house);
    cv.fill(rrect(c.x - 5 * u, c.y + 4 * u, c.x + 5 * u, c.y + 20 * u, 3 * u), kCoral);
}

void arrow(Canvas& cv, const Args& a) {
    const Round b = roundButton(cv, kOrange);
    const float u = b.r / 40;
    const P c{b.c.x + 2 * u, b.c.y};
    Shape s = grow(polygon({{c.x - 18 * u, c.y - 7 * u},
                            {c.x, c.y - 7 * u},
                            {c.x, c.y - 18 * u},
                            {c.x + 19 * u, c.y},
                            {c.x, c.y + 18 * u},
                            {c.x, c.y + 7 * u},
                            {c.x - 18 * u, c.y + 7 * u}}),
                   2 * u);
    if (!a.empty() && a[0] == "left") s = mirroredX(s, b.c.x);
    icon(cv, s);
}

void done(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kGreen);
    const float u = b.r / 40;
    const P c{b.c.x - 2 * u, b.c.y + 2 * u};
    icon(cv,
         polyline({{c.x - 17 * u, c.y}, {c.x - 5 * u, c.y + 12 * u}, {c.x + 19 * u, c.y - 14 * u}},
                  11 * u),
         4);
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

void woodPlate(Canvas& cv, const Shape& plate) {
    shadow(cv, plate, 6);
    body(cv, plate, kWood);
    cv.fill(ring(grow(plate, -9), 3), withAlpha(kWoodDark, 0.6f));
    // A few grain lines, clipped to the plate.
    for (int i = 1; i < 4; ++i) {
        const float y = plate.box.y0 + (plate.box.y1 - plate.box.y0) * static_cast<float>(i) / 4;
        const float x0 = plate.box.x0 + 20 + static_cast<float>(i * 37 % 60);
        cv.fill(intersect(segment({x0, y}, {x0 + (plate.box.x1 - plate.box.x0) * 0.35f, y}, 2),
                          grow(plate, -12)),
                withAlpha(kWoodDark, 0.35f));
    }
}

void leafSprig(Canvas& cv, P at, float size, float angle) {
    const Shape leafA = intersect(circle({at.x - size * 0.35f, at.y}, size * 0.6f),
                                  circle({at.x + size * 0.35f, at.y}, size * 0.6f));
    const Shape l1 = rotated(moved(leafA, size * 0.45f, 0), at, angle);
    const Shape l2 = rotated(moved(leafA, size * 0.45f, 0), at, angle + 60);
    body(cv, l1, kLeaf, 3);
    body(cv, l2, kGreen, 3);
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
    const Shape plate = rrect(24, 30, W - 24, H - 22, 40);
    shadow(cv, plate, 7);
    body(cv, plate, kGreen);
    cv.fill(ring(grow(plate, -10), 3), withAlpha(kWhite, 0.4f));
    leafSprig(cv, {34, 40}, 34, 200);
    leafSprig(cv, {W - 34, 40}, 34, -20);
    for (int i = 0; i < 3; ++i) {
        const P f{W * (0.3f + 0.2f * static_cast<float>(i)), H - 22};
        for (int k = 0; k < 5; ++k) {
            const float ang = static_cast<float>(k) * 72 * 3.14159f / 180;
            body(cv, circle({f.x + 9 * std::cos(ang), f.y + 9 * std::sin(ang)}, 7),
                 i == 1 ? kPink : kYellow, 2.5f);
        }
        body(cv, circle(f, 6), kOrange, 2.5f);
    }
    const std::string t = joined(a, 0);
    lettering(cv, t, {W / 2, H / 2 + 2}, fitHeight(t, W - 110, H * 0.42f), kCream);
}

void board(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float plateBottom = H * 0.68f;
    body(cv, rrect(W / 2 - 7, plateBottom - 10, W / 2 + 7, H - 6, 4), kWoodDark, 3);
    const Shape plate = rrect(8, 6, W - 8, plateBottom, 14);
    woodPlate(cv, plate);
    const std::string t = joined(a, 0);
    lettering(cv, t, {W / 2, (6 + plateBottom) / 2},
              fitHeight(t, W - 40, (plateBottom - 6) * 0.45f));
}

void caption(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape s = rrect(5, 5, W - 5, H - 6, (H - 11) / 2);
    shadow(cv, s, 3, 0.18f);
    outlined(cv, s, vgrad(5, kCream, H - 6, hex(0xf7e3c0)), 3);
    const std::string t = joined(a, 0);
    const Shape txt = text(t, {W / 2, H / 2}, fitHeight(t, W - 30, H * 0.42f), 3.2f);
    cv.fill(txt, kInk);
}

void levelButton(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const bool finished = a.size() > 1 && a[1] == "done";
    const Shape frame = rrect(8, 6, W - 8, H - 10, 16);
    shadow(cv, frame, 5);
    body(cv, frame, kWood);
    const Shape glass = rrect(18, 16, W - 18, H - 20, 9);
    const Color top = finished ? hex(0xfff3b0) : hex(0xa9c3d1);
    const Color bottom = finished ? hex(0xffd36b) : hex(0x8aa5b5);
    outlined(cv, glass, vgrad(16, top, H - 20, bottom), 3);
    if (finished) {
        cv.fill(intersect(segment({W * 0.25f, H}, {W * 0.6f, 0}, 12), glass),
                withAlpha(kWhite, 0.5f));
    } else {
        // Dust on the pane until the room is done.
        const float spots[][3] = {{0.27f, 0.3f, 6},
                                  {0.72f, 0.28f, 4},
                                  {0.3f, 0.72f, 5},
                                  {0.75f, 0.7f, 7},
                                  {0.55f, 0.2f, 3}};
        for (const auto& s : spots)
            cv.fill(circle({W * s[0], H * s[1]}, s[2]), withAlpha(kSoil, 0.55f));
    }
    // Window cross bars behind the number.
    cv.fill(segment({W / 2, 18}, {W / 2, H - 20}, 5), withAlpha(kWoodDark, 0.8f));
    cv.fill(segment({18, H / 2 - 5}, {W - 18, H / 2 - 5}, 5), withAlpha(kWoodDark, 0.8f));
    const std::string n = a.empty() ? "1" : a[0];
    const P c{W / 2, H / 2 - 4};
    body(cv, circle(c, 21), finished ? kGreen : kOrange, 3);
    lettering(cv, n, c, 22);
    if (finished) {
        const P t{W - 20, H - 24}; // low corner: the caption sits on the top edge
        body(cv, circle(t, 14), kGreen, 3);
        icon(cv, polyline({{t.x - 7, t.y}, {t.x - 2, t.y + 5}, {t.x + 7, t.y - 5}}, 4), 2);
    }
}

void loading(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int lit = a.empty() ? 0 : std::stoi(a[0]);
    for (int i = 0; i < 4; ++i) {
        const bool on = i == lit;
        const Shape dot = circle({W * (0.2f + 0.2f * static_cast<float>(i)), H / 2}, on ? 17 : 11);
        body(cv, dot, on ? kOrange : kCream, 3);
    }
}

void bubble(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // The tail reaches the bottom-left corner, where the bubble grows from. The body runs
    // nearly to the bottom: the story's line sits low in the bubble.
    const Shape round = rrect(30, 8, W - 8, H - 12, 70);
    const Shape tail = polygon({{32, H - 120}, {70, H - 40}, {6, H - 6}});
    const Shape b = unite(round, grow(tail, 3));
    shadow(cv, b, 5, 0.18f);
    outlined(cv, b, vgrad(8, kWhite, H, kCream));
    cv.fill(ring(grow(round, -12), 3), withAlpha(kSky, 0.7f));
}

void veil(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    cv.fill(rrect(-10, -10, W + 10, H + 10, 0), withAlpha(hex(0x2c2438), 0.45f));
}

// --- Scenery --------------------------------------------------------------------------------

void sky(Canvas& cv, float horizon) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    cv.fill(rrect(-2, -2, W + 2, H + 2, 0), vgrad(0, kSkyTop, horizon, kSky));
}

void sun(Canvas& cv, P c, float r) {
    cv.fill(circle(c, r * 1.6f),
            radial(c, r * 1.6f, withAlpha(hex(0xfff2a8), 0.8f), withAlpha(hex(0xfff2a8), 0)));
    body(cv, circle(c, r), kYellow);
}

void cloudShape(Canvas& cv, P o, float s, float alpha = 1) {
    const Shape c =
        unite({circle({o.x + 40 * s, o.y + 20 * s}, 35 * s), circle({o.x + 85 * s, o.y}, 45 * s),
               circle({o.x + 135 * s, o.y + 15 * s}, 38 * s),
               circle({o.x + 165 * s, o.y + 30 * s}, 25 * s),
               rrect(o.x + 10 * s, o.y + 15 * s, o.x + 180 * s, o.y + 55 * s, 20 * s)});
    cv.fill(grow(c, 3), withAlpha(hex(0x9fc4dc), alpha));
    cv.fill(c, [&](P p) {
        return withAlpha(mix(kWhite, hex(0xe3f1fa), std::clamp((p.y - o.y) / (55 * s), 0.0f, 1.0f)),
                         alpha);
    });
}

void cloud(Canvas& cv, const Args&) {
    cloudShape(cv, {15, 45}, 1.0f);
}

void hills(Canvas& cv, float y, Color back, Color front) {
    const float W = cv.shownWidth();
    for (int i = 0; i < 4; ++i) {
        const float x = W * (0.1f + 0.3f * static_cast<float>(i));
        cv.fill(grow(ellipse({x, y + 60}, W * 0.22f, 110), 3), withAlpha(kInk, 0.35f));
        cv.fill(ellipse({x, y + 60}, W * 0.22f, 110), vgrad(y - 50, back, y + 80, front));
    }
}

void lawn(Canvas& cv, float y) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape g = rrect(-10, y, W + 10, H + 20, 0);
    cv.fill(moved(g, 0, -3), withAlpha(kInk, 0.4f));
    cv.fill(g, vgrad(y, kLeaf, H, kGreen));
    // Grass tufts scattered on a fixed pattern.
    for (int i = 0; i < 60; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 97.3f, W);
        const float ty = y + 20 + std::fmod(static_cast<float>(i) * 53.7f, H - y - 30);
        cv.fill(polyline({{x - 6, ty - 7}, {x, ty}, {x + 6, ty - 8}}, 3),
                withAlpha(kGreenDark, 0.5f));
    }
}

void tree(Canvas& cv, P base, float s) {
    body(cv,
         polygon({{base.x - 18 * s, base.y},
                  {base.x - 10 * s, base.y - 150 * s},
                  {base.x + 10 * s, base.y - 150 * s},
                  {base.x + 18 * s, base.y}}),
         kWoodDark);
    const P c{base.x, base.y - 200 * s};
    const Shape crown = unite({circle({c.x - 70 * s, c.y + 20 * s}, 65 * s),
                               circle({c.x + 70 * s, c.y + 20 * s}, 65 * s),
                               circle({c.x, c.y - 40 * s}, 85 * s), circle(c, 80 * s)});
    body(cv, crown, kGreen);
    for (int i = 0; i < 6; ++i) {
        const float ang = static_cast<float>(i) * 1.05f;
        const P f{c.x + 75 * s * std::cos(ang) * 0.8f, c.y - 10 * s + 50 * s * std::sin(ang)};
        body(cv, circle(f, 8 * s), kCoral, 2.5f);
    }
}

void pond(Canvas& cv, P c, float rx, float ry) {
    cv.fill(grow(ellipse(c, rx, ry), 8), hex(0xd8c7a0));
    body(cv, ellipse(c, rx, ry), kWater);
    cv.fill(ring(ellipse({c.x - rx * 0.2f, c.y - ry * 0.1f}, rx * 0.45f, ry * 0.35f), 3),
            withAlpha(kWhite, 0.6f));
}

void cottage(Canvas& cv, P base, float s) {
    const Shape walls = rrect(base.x - 50 * s, base.y - 70 * s, base.x + 50 * s, base.y, 6 * s);
    body(cv, walls, kCream, 3);
    body(cv,
         grow(polygon({{base.x - 62 * s, base.y - 66 * s},
                       {base.x, base.y - 120 * s},
                       {base.x + 62 * s, base.y - 66 * s}}),
              4 * s),
         kCoral, 3);
    body(cv, rrect(base.x - 12 * s, base.y - 36 * s, base.x + 12 * s, base.y, 5 * s), kWoodDark, 3);
    body(cv, rrect(base.x + 20 * s, base.y - 52 * s, base.x + 40 * s, base.y - 32 * s, 3 * s), kSky,
         3);
}

// The splash screen itself is not squeezed.
void splash(Canvas& cv, const Args& a) {
    cv.setShownScale(1);
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    sky(cv, H * 0.6f);
    sun(cv, {W * 0.78f, 130}, 60);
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

void mapBackground(Canvas& cv, const Args&) {
    // The map scrolls: picture x = content x + 238 (times the squeeze in shown units); picture
    // y = 768 - content y.
    auto at = [](float x, float y) { return P{(x + 238) * kSqueeze, 768 - y}; };
    const float H = static_cast<float>(cv.height());
    sky(cv, H * 0.6f);
    sun(cv, at(-90, 690), 50);
    cloudShape(cv, at(-20, 600), 0.6f, 0.9f);
    cloudShape(cv, at(980, 650), 0.7f, 0.9f);
    hills(cv, H * 0.5f, hex(0xb7e3a0), hex(0x8fd07a));
    lawn(cv, 768 - 215);
    // The house: a one-storey wing on the left and a two-storey block.
    const Shape wing = rrect(at(140, 0).x, at(0, 420).y, at(330, 0).x, at(0, 200).y, 6);
    body(cv, wing, kCream);
    body(cv, grow(polygon({at(125, 410), at(235, 470), at(345, 410)}), 4), kCoral);
    body(cv, rrect(at(780, 0).x, at(0, 700).y, at(830, 0).x, at(0, 600).y, 4), kWoodDark);
    const Shape block = rrect(at(330, 0).x, at(0, 575).y, at(920, 0).x, at(0, 200).y, 6);
    body(cv, block, kCream);
    cv.fill(rrect(at(330, 0).x, at(0, 372).y, at(920, 0).x, at(0, 358).y, 0),
            withAlpha(kWood, 0.9f));
    body(cv, grow(polygon({at(310, 565), at(380, 665), at(870, 665), at(940, 565)}), 4), kCoral);
    // Roof tiles.
    for (int i = 0; i < 3; ++i) {
        const float y = 590 + 25 * static_cast<float>(i);
        cv.fill(segment(at(335 + 16 * i, y), at(915 - 16 * i, y), 2.5f), withAlpha(kInk, 0.35f));
    }
    // The front door between the two ground-floor rooms.
    body(cv, rrect(at(530, 0).x, at(0, 300).y, at(580, 0).x, at(0, 200).y, 10), kWoodDark, 3);
    cv.fill(circle(at(570, 250), 4), kYellow);
    // Fence on the right where the bird sits.
    for (int i = 0; i < 9; ++i) {
        const float x = 960 + 36 * static_cast<float>(i);
        body(cv,
             grow(polygon(
                      {at(x - 9, 160), at(x - 9, 236), at(x, 248), at(x + 9, 236), at(x + 9, 160)}),
                  1),
             kCream, 3);
    }
    body(cv, rrect(at(945, 0).x, at(0, 220).y, at(1262, 0).x, at(0, 206).y, 3), kCream, 3);
    tree(cv, at(1130, 330), 1.2f);
    // Flower bed, fountain plaza and the garden tap.
    body(cv, ellipse(at(390, 80), 105 * kSqueeze, 45), kSoil);
    cv.fill(ellipse(at(120, 60), 95 * kSqueeze, 32), hex(0xe9dcc0));
    body(cv, rrect(at(486, 0).x, at(0, 146).y, at(530, 0).x, at(0, 128).y, 6), kGrey, 3);
    body(cv, rrect(at(520, 0).x, at(0, 175).y, at(534, 0).x, at(0, 128).y, 4), kGrey, 3);
}

void mapFront(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // Bushes along the very bottom and leaves hanging in the top corners, framing the map.
    const float bush[][3] = {{0.02f, 1.0f, 70},
                             {0.09f, 1.02f, 55},
                             {0.5f, 1.03f, 40},
                             {0.92f, 1.0f, 65},
                             {0.98f, 1.02f, 60}};
    for (const auto& b : bush) {
        const P c{W * b[0], H * b[1]};
        body(cv,
             unite({circle(c, b[2]), circle({c.x - b[2] * 0.8f, c.y + 10}, b[2] * 0.7f),
                    circle({c.x + b[2] * 0.8f, c.y + 10}, b[2] * 0.7f)}),
             kGreen);
    }
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 5; ++i) {
            const float x =
                side ? W - 20 - 45 * static_cast<float>(i) : 20 + 45 * static_cast<float>(i);
            const float len = 40 + static_cast<float>((i * 37) % 50);
            cv.fill(segment({x, -5}, {x + (side ? -8.0f : 8.0f), len}, 3), kGreenDark);
            leafSprig(cv, {x + (side ? -8.0f : 8.0f), len}, 18, side ? 110.0f : 70.0f);
        }
    }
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

void flower(Canvas& cv, P head, float r, Color petals) {
    for (int i = 0; i < 6; ++i) {
        const float ang = static_cast<float>(i) * 60 * 3.14159f / 180;
        body(cv, circle({head.x + r * 1.2f * std::cos(ang), head.y + r * 1.2f * std::sin(ang)}, r),
             petals, 3);
    }
    body(cv, circle(head, r * 0.85f), kYellow, 3);
    cv.fill(circle({head.x - r * 0.25f, head.y - r * 0.25f}, r * 0.25f), withAlpha(kWhite, 0.6f));
}

void stemWithLeaves(Canvas& cv, P bottom, P top, float w) {
    body(cv, segment(bottom, top, w), kGreenDark, 3);
    const P mid{(bottom.x + top.x) / 2, (bottom.y + top.y) / 2 + 10};
    const Shape leafA = intersect(circle({mid.x - 6, mid.y}, 18), circle({mid.x + 6, mid.y}, 18));
    body(cv, rotated(moved(leafA, 14, 0), mid, -30), kGreen, 3);
    body(cv, rotated(moved(leafA, -14, 0), mid, 30), kLeaf, 3);
}

void menuFlower(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Color c = named(a.empty() ? "pink" : a[0]);
    stemWithLeaves(cv, {W / 2, H + 10}, {W / 2, H * 0.32f}, 7);
    flower(cv, {W / 2, H * 0.3f}, W * 0.15f, c);
}

void sprout(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int stage = a.empty() ? 1 : std::stoi(a[0]);
    const Color c = named(a.size() > 1 ? a[1] : "pink");
    const float topY = H - 18 - static_cast<float>(stage) * 14;
    if (stage == 1) {
        const P m{W / 2, H - 22};
        body(cv, segment({W / 2, H - 14}, m, 4), kGreenDark, 2.5f);
        const Shape leafA = intersect(circle({m.x - 4, m.y}, 11), circle({m.x + 4, m.y}, 11));
        body(cv, rotated(moved(leafA, 8, 0), m, -35), kLeaf, 2.5f);
        body(cv, rotated(moved(leafA, -8, 0), m, 35), kGreen, 2.5f);
    } else {
        stemWithLeaves(cv, {W / 2, H - 14}, {W / 2, topY}, 5);
        if (stage == 2) {
            body(cv, ellipse({W / 2, topY - 6}, 8, 12), c, 3);
        } else if (stage == 3) {
            for (float ang : {-40.0f, 0.0f, 40.0f})
                body(cv, rotated(ellipse({W / 2, topY - 14}, 7, 13), {W / 2, topY}, ang), c, 3);
            body(cv, circle({W / 2, topY - 2}, 6), kYellow, 2.5f);
        } else {
            flower(cv, {W / 2, topY - 8}, 10, c);
        }
    }
    body(cv, ellipse({W / 2, H - 12}, W * 0.38f, 8), kSoil, 3);
}

void bird(Canvas& cv, const Args& a) {
    const bool flying = !a.empty() && a[0] == "fly";
    // Faces left: it flies off up and to the left.
    body(cv, polygon({{62, 40}, {86, 30}, {84, 48}}), kBlue, 3);
    const Shape b = unite(ellipse({48, 42}, 26, 18), circle({30, 30}, 15));
    if (flying) body(cv, grow(polygon({{42, 36}, {70, 4}, {66, 36}}), 3), hex(0x4a98d0), 3);
    body(cv, b, kBlue);
    cv.fill(ellipse({46, 50}, 16, 8), withAlpha(kCream, 0.85f));
    body(cv, polygon({{18, 27}, {4, 33}, {18, 37}}), kOrange, 2.5f);
    cv.fill(circle({26, 27}, 3.2f), kInk);
    if (!flying) {
        body(cv, ellipse({55, 38}, 15, 9), hex(0x4a98d0), 3);
        for (float x : {42.0f, 54.0f})
            cv.fill(segment({x, 58}, {x, 66}, 3), kOrange);
    } else {
        body(cv, grow(polygon({{40, 44}, {60, 64}, {64, 44}}), 2), hex(0x4a98d0), 3);
    }
}

void bike(Canvas& cv, const Args&) {
    const P w1{34, 66}, w2{116, 66};
    for (P w : {w1, w2}) {
        cv.fill(ring(circle(w, 26), 9), kInk);
        cv.fill(ring(circle(w, 26), 4), hex(0x6a6a7a));
        for (int i = 0; i < 6; ++i) {
            const float ang = static_cast<float>(i) * 0.5236f;
            cv.fill(segment({w.x - 20 * std::cos(ang), w.y - 20 * std::sin(ang)},
                            {w.x + 20 * std::cos(ang), w.y + 20 * std::sin(ang)}, 1.5f),
                    withAlpha(kInk, 0.6f));
        }
        body(cv, circle(w, 4), kStone, 2);
    }
    const P pedal{72, 68}, seat{60, 30}, head{104, 26};
    const Shape frame = polyline({w1, seat, pedal, w1}, 7);
    const Shape front = polyline({pedal, {100, 36}, seat}, 7);
    outlined(cv, unite(frame, unite(front, segment({100, 36}, w2, 7))), solid(kRed), 3);
    body(cv, segment({100, 36}, head, 6), kRed, 3);
    body(cv, segment({head.x - 8, head.y - 4}, {head.x + 10, head.y - 2}, 6), hex(0x6a6a7a), 2.5f);
    body(cv, rrect(48, 20, 72, 30, 5), kInk, 2);
    body(cv, circle(pedal, 7), kYellow, 2.5f);
}

void pool(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape rim = rrect(6, 10, W - 6, H - 8, 34);
    shadow(cv, rim, 5);
    body(cv, rim, kStone);
    const Shape water = rrect(22, 24, W - 22, H - 22, 22);
    outlined(cv, water, vgrad(24, hex(0x7fd3f5), H - 22, hex(0x3f9fd8)), 3);
    for (int i = 0; i < 3; ++i) {
        const float y = 45 + 22 * static_cast<float>(i);
        std::vector<P> wave;
        for (int k = 0; k <= 12; ++k) {
            const float x =
                40 + static_cast<float>(k) * (W - 110) / 12 + static_cast<float>(i) * 12;
            wave.push_back({x, y + 4 * std::sin(static_cast<float>(k) * 1.3f)});
        }
        cv.fill(intersect(polyline(wave, 3), water), withAlpha(kWhite, 0.65f));
    }
    // Ladder on the right.
    for (float x : {W - 46, W - 30})
        cv.fill(segment({x, 8}, {x, 46}, 5), kInk);
    for (float y : {20.0f, 34.0f})
        cv.fill(segment({W - 46, y}, {W - 30, y}, 4), kInk);
    // A ring float.
    cv.fill(ring(circle({60, H / 2 + 4}, 13), 10), kInk);
    cv.fill(ring(circle({60, H / 2 + 4}, 13), 7), kCoral);
}

void fountain(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float cx = W / 2;
    // Water arcs first so the bowls sit in front of them.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<P> jet;
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16;
            jet.push_back(
                {cx + side * t * 52, 42 - 26 * std::sin(t * 3.14159f * 0.75f) + t * t * 70});
        }
        cv.fill(polyline(jet, 6), withAlpha(kWater, 0.85f));
    }
    body(cv, rrect(cx - 12, 60, cx + 12, H - 40, 5), kStone);
    const Shape basin =
        unite(ellipse({cx, H - 44}, W / 2 - 8, 14), rrect(12, H - 44, W - 12, H - 10, 16));
    body(cv, basin, kStone);
    cv.fill(ellipse({cx, H - 44}, W / 2 - 18, 8), kWater);
    const Shape top = unite(ellipse({cx, 66}, 38, 8), rrect(cx - 36, 66, cx + 36, 80, 12));
    body(cv, top, kStone);
    cv.fill(ellipse({cx, 66}, 30, 4), kWater);
    body(cv, rrect(cx - 5, 36, cx + 5, 62, 3), kStone, 3);
    body(cv, circle({cx, 34}, 7), kWater, 3);
}

void playground(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    // Swing frame on the left.
    body(cv, segment({20, H - 10}, {60, 30}, 9), kRed, 3);
    body(cv, segment({100, H - 10}, {60, 30}, 9), kRed, 3);
    body(cv, segment({20, 30}, {120, 30}, 9), kRed, 3);
    for (float x : {45.0f, 75.0f})
        cv.fill(segment({x, 32}, {x, 140}, 2.5f), kInk);
    body(cv, rrect(38, 136, 82, 146, 4), kYellow, 3);
    // Slide on the right with its ladder.
    body(cv, grow(polygon({{150, 60}, {168, 60}, {232, H - 16}, {210, H - 16}}), 2), kYellow);
    for (float x : {140.0f, 158.0f})
        body(cv, segment({x, H - 10}, {x, 56}, 6), kBlue, 2.5f);
    for (int i = 0; i < 6; ++i) {
        const float y = 76 + 20 * static_cast<float>(i);
        cv.fill(segment({140, y}, {158, y}, 4), kInk);
    }
    body(cv, rrect(132, 48, 172, 60, 4), kBlue, 3);
}

void dustbin(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const bool front = !a.empty() && a[0] == "front";
    const P mouth{W / 2, 42};
    const float rx = W / 2 - 12, ry = 16;
    const Shape opening = ellipse(mouth, rx - 8, ry - 5);
    if (!front) {
        // The back: rim and the dark inside the litter falls into.
        body(cv, ellipse(mouth, rx, ry), kGreenDark);
        cv.fill(opening, vgrad(mouth.y - ry, hex(0x2f4a33), mouth.y + ry, hex(0x3f6b45)));
        return;
    }
    const Shape shell = unite(ellipse(mouth, rx, ry), polygon({{mouth.x - rx, mouth.y},
                                                               {mouth.x + rx, mouth.y},
                                                               {mouth.x + rx - 14, H - 10},
                                                               {mouth.x - rx + 14, H - 10}}));
    const Shape front_ = subtract(shell, opening);
    const Shape lower = subtract(front_, rrect(0, 0, W, mouth.y, 0));
    outlined(cv, lower, shade(kGreen, lower));
    // Ribs and a leaf badge.
    for (float x : {-30.0f, 30.0f})
        cv.fill(intersect(segment({mouth.x + x, mouth.y + 30}, {mouth.x + x * 0.85f, H - 24}, 5),
                          lower),
                withAlpha(kGreenDark, 0.5f));
    leafSprig(cv, {mouth.x - 4, mouth.y + 78}, 22, -60);
    cv.fill(intersect(ring(ellipse(mouth, rx - 4, ry - 2), 6), rrect(0, mouth.y, W, H, 0)),
            withAlpha(kWhite, 0.45f));
}

void hand(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    const float cy = H / 2;
    // Points left: the finger tip touches the middle of the left edge.
    const Shape finger = segment({10, cy}, {50, cy}, 15);
    const Shape palm = rrect(40, cy - 16, 80, cy + 24, 14);
    const Shape curled = unite(
        {segment({44, cy + 10}, {52, cy + 10}, 12), segment({46, cy + 20}, {54, cy + 20}, 11)});
    const Shape thumb = segment({50, cy - 12}, {62, cy - 22}, 11);
    const Shape handS = unite({finger, palm, curled, thumb});
    cv.fill(grow(handS, 3), kInk);
    cv.fill(handS, shade(kSkin, handS));
    cv.fill(segment({46, cy + 15}, {56, cy + 15}, 2), withAlpha(kInk, 0.5f));
    cv.fill(segment({16, cy - 2}, {22, cy - 2}, 3), withAlpha(kWhite, 0.6f));
    const Shape cuff = rrect(76, cy - 20, 88, cy + 28, 4);
    cv.fill(grow(cuff, 2), kInk);
    cv.fill(cuff, shade(kBlue, cuff));
}

// --- Level 1: the main room and its two close-up panels ------------------------------------
//
// Pictures that must line up with the room or a panel take their places from the tables
// below, in room points (y up), the same points the level puts its sprites at.

// Maps room points into a picture whose sprite stands at `centre`.
struct Placed {
    P centre;
    float w = 0, h = 0; // stored size
    P at(float x, float y) const {
        return {(x - centre.x + w / 2) * kSqueeze, centre.y + h / 2 - y};
    }
    P at(P p) const { return at(p.x, p.y); }
};

Placed place(Canvas& cv, P centre) {
    return {centre, static_cast<float>(cv.width()), static_cast<float>(cv.height())};
}

Shape boxShape(P a, P b, float radius = 0) {
    return rrect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                 radius);
}

// A fixed scatter in 0..1, so the hand-drawn wobble of dirt is the same on every build.
float scatter(int i, int k) {
    const float v = std::sin(static_cast<float>(i * 127 + k * 311) * 12.9898f) * 43758.547f;
    return v - std::floor(v);
}

// Catmull-Rom through the points: wires and cracks are given by a few points each.
std::vector<P> smooth(const std::vector<P>& pts, int steps = 10) {
    std::vector<P> out;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const P p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const P p3 = pts[std::min(i + 2, pts.size() - 1)];
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t,
                        t3 = t2 * t;
            auto f = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                               (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(pts.back());
    return out;
}

Shape scaledAbout(const Shape& s, P c, float k) {
    const Box b{c.x + (s.box.x0 - c.x) * k, c.y + (s.box.y0 - c.y) * k, c.x + (s.box.x1 - c.x) * k,
                c.y + (s.box.y1 - c.y) * k};
    const auto d = s.d;
    return {b, [=](P p) { return k * d({c.x + (p.x - c.x) / k, c.y + (p.y - c.y) / k}); }};
}

// Draws a figure part by part, or only its silhouette: the grey outline that shows where the
// figure belongs is made from the very same parts, so it always matches.
class Pen {
  public:
    Pen(Canvas& cv, P pivot, float turn, bool silhouette, float size = 1)
        : cv_(cv), pivot_(pivot), turn_(turn), size_(size), silhouette_(silhouette) {}
    Shape t(const Shape& s) const {
        const Shape sized = size_ == 1 ? s : scaledAbout(s, pivot_, size_);
        return turn_ == 0 ? sized : rotated(sized, pivot_, turn_);
    }
    void part(const Shape& s, Color c, float line = 3) {
        if (silhouette_)
            outline_.push_back(grow(t(s), line));
        else
            body(cv_, t(s), c, line);
    }
    void detail(const Shape& s, Color c) {
        if (!silhouette_) cv_.fill(t(s), c);
    }
    void finish() {
        if (!silhouette_ || outline_.empty()) return;
        const Shape all = unite(outline_);
        cv_.fill(all, withAlpha(hex(0x5d5a66), 0.35f));
        cv_.fill(intersect(ring(all, 5), all), withAlpha(kInk, 0.5f));
    }

  private:
    Canvas& cv_;
    P pivot_;
    float turn_, size_;
    bool silhouette_;
    std::vector<Shape> outline_;
};

bool isOutline(const Args& a) {
    return !a.empty() && a[0] == "outline";
}
bool isLoose(const Args& a) {
    return !a.empty() && a[0] == "loose";
}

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
    std::vector<P> star;
    for (int i = 0; i < 10; ++i) {
        const float ang = (static_cast<float>(i) * 36 - 90) * 3.14159f / 180;
        const float r = i % 2 ? 4.5f : 10;
        star.push_back({q(20, 26).x + r * std::cos(ang), q(20, 26).y + r * std::sin(ang)});
    }
    pen.part(polygon(star), kYellow, 2);
    pen.detail(segment(q(13, 45), q(27, 45), 2.5f), withAlpha(kWhite, 0.8f));
    pen.finish();
}

void book(Canvas& cv, const Args& a) {
    const P c{cv.shownWidth() / 2, static_cast<float>(cv.height()) / 2};
    Pen pen(cv, c, isLoose(a) ? -72.0f : 0.0f, isOutline(a));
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
    Pen pen(cv, c, isLoose(a) ? 18.0f : 0.0f, isOutline(a));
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
        const P glow{cx, 80};
        cv.fill(circle(glow, W / 2 - 1),
                radial(glow, W / 2 - 1, withAlpha(hex(0xfff2a8), 0.75f), withAlpha(kYellow, 0)));
    }
    body(cv, ellipse({cx, H - 14}, 44, 10), kWoodDark);
    body(cv, rrect(cx - 5, 100, cx + 5, H - 16, 3), kWood, 3);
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

// Dark stains, each a different blob made from its number.
void stain(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const P c{W / 2, H / 2};
    std::vector<Shape> blobs{ellipse(c, W * 0.3f, H * 0.28f)};
    for (int k = 0; k < 6; ++k) {
        const float ang = scatter(n, k) * 6.283f;
        const float r = std::min(W, H) * (0.14f + 0.1f * scatter(n, k + 20));
        const float dx = (W / 2 - r - 3) * 0.8f * std::cos(ang),
                    dy = (H / 2 - r - 3) * 0.8f * std::sin(ang);
        blobs.push_back(circle({c.x + dx, c.y + dy}, r));
    }
    const Shape s = unite(blobs);
    const Color dark = mix(kInk, kSoil, 0.3f);
    cv.fill(s, withAlpha(dark, 0.9f), 1.5f);
    cv.fill(grow(s, -std::min(W, H) * 0.15f), withAlpha(mix(dark, kInk, 0.5f), 0.6f), 4);
    for (int k = 0; k < 3; ++k) {
        const float ang = scatter(n, k + 40) * 6.283f;
        cv.fill(
            circle({c.x + (W / 2 - 4) * std::cos(ang), c.y + (H / 2 - 4) * std::sin(ang)}, 2.5f),
            withAlpha(dark, 0.85f));
    }
    cv.fill(ellipse({c.x - W * 0.1f, c.y - H * 0.1f}, W * 0.08f, H * 0.05f),
            withAlpha(kWhite, 0.18f));
}

void puddle(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const P c{W / 2, H / 2};
    std::vector<Shape> parts{ellipse(c, W * 0.36f, H * 0.3f)};
    for (int k = 0; k < 4; ++k) {
        const float x = W * (0.2f + 0.6f * scatter(n + 50, k)),
                    y = H * (0.35f + 0.3f * scatter(n + 60, k));
        parts.push_back(ellipse({x, y}, W * 0.16f, H * 0.2f));
    }
    const Shape s = unite(parts);
    cv.fill(s, withAlpha(hex(0x5fb3ea), 0.75f));
    cv.fill(grow(s, -2.5f), vgrad(0, withAlpha(kWater, 0.8f), H, withAlpha(hex(0xa9def5), 0.8f)));
    cv.fill(ellipse({c.x - W * 0.14f, c.y - H * 0.08f}, W * 0.12f, H * 0.07f),
            withAlpha(kWhite, 0.7f));
    cv.fill(circle({c.x + W * 0.18f, c.y + H * 0.1f}, 3), withAlpha(kWhite, 0.7f));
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

// Litter: ten kinds, each filling its picture.
void litter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "paper" : a[0];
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
    } else { // a yogurt cup on its side, lid half off
        const Shape cup = rotated(polygon({{c.x - 20, c.y - 24},
                                           {c.x + 20, c.y - 24},
                                           {c.x + 15, c.y + 26},
                                           {c.x - 15, c.y + 26}}),
                                  c, -62);
        body(cv, cup, kWhite, 3);
        cv.fill(intersect(rotated(rrect(c.x - 30, c.y - 6, c.x + 30, c.y + 10, 0), c, -62), cup),
                kPink);
        body(cv, rotated(ellipse({c.x, c.y - 28}, 22, 6), {c.x, c.y - 24}, -90), hex(0xdcdcdc),
             2.5f);
        cv.fill(rotated(circle({c.x + 2, c.y + 2}, 4), c, -62), kCoral);
    }
}

// --- Tools: each is drawn around the square the level rubs with (see the recipe comments) ---

// Held at the bottom-right corner; the rub square is 50 x 50, 50 above the finger and to its
// left, so the bristles go there. A wooden back with a straight handle rising to the upper
// left, tilted a little, and a thick row of bristle tufts under it.
void scrubBrush(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const P pivot{W * 0.62f, 62};
    auto t = [&](const Shape& s) { return rotated(s, pivot, 10); };
    const Color bristle = hex(0xf6dd9a), bristleDark = hex(0xd9ab55);
    // The handle first, so the back covers its foot; a hole to hang it by near the end.
    const P foot{W * 0.34f, 46}, end{14, 15};
    body(cv, segment(foot, end, 16), kWood);
    cv.fill(segment({foot.x - 4, foot.y - 6}, {end.x + 6, end.y - 1}, 3), withAlpha(kWhite, 0.35f));
    outlined(cv, circle({end.x + 2, end.y + 2}, 3.5f), solid(kCream), 2.5f);
    // Bristles: a solid bed with tufts along the bottom, each tuft a few strands.
    const float x0 = W * 0.2f, x1 = W - 7, top = 60, tips = 100;
    std::vector<Shape> tufts{rrect(x0 + 4, top, x1 - 4, tips - 10, 4)};
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        const float x = x0 + 9 + static_cast<float>(i) * (x1 - x0 - 18) / (n - 1);
        tufts.push_back(rrect(x - 5, top, x + 5, tips, 4));
    }
    const Shape bed = t(unite(tufts));
    body(cv, bed, bristle, 3);
    for (int i = 0; i < n; ++i) {
        const float x = x0 + 9 + static_cast<float>(i) * (x1 - x0 - 18) / (n - 1);
        for (float dx : {-2.5f, 2.5f})
            cv.fill(intersect(t(segment({x + dx, top + 6}, {x + dx, tips - 3}, 1.4f)), bed),
                    bristleDark);
    }
    // The wooden back, with a groove and a little grain.
    const Shape back = t(rrect(x0 - 6, 30, x1 + 2, 66, 16));
    shadow(cv, back, 3, 0.18f);
    body(cv, back, kWood);
    cv.fill(intersect(t(segment({x0 + 2, 58}, {x1 - 6, 58}, 3)), back), withAlpha(kWoodDark, 0.7f));
    for (auto [y, a, b] : {std::tuple{40.0f, 0.3f, 0.7f}, {48.0f, 0.45f, 0.9f}})
        cv.fill(intersect(t(segment({x0 + (x1 - x0) * a, y}, {x0 + (x1 - x0) * b, y}, 2)), back),
                withAlpha(kWoodDark, 0.4f));
    gloss(cv, back);
}

// Held at the top, a tenth of the way in; the rub square lies 150 .. 200 below the grip, on
// the sponge head.
void mop(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const P grip{W * 0.1f, 10};
    const P foot{W * 0.48f, 140};
    body(cv, segment(grip, foot, 7), kBlue);
    body(cv, circle(grip, 7), kCoral, 3);
    body(cv, rrect(2, 140, W - 3, 150, 4), kGrey, 3);
    const Shape sponge = rrect(3, 148, W - 4, 202, 8);
    body(cv, sponge, kYellow);
    for (int i = 0; i < 7; ++i) {
        const float x = 10 + scatter(3, i) * (W - 22), y = 158 + scatter(4, i) * 36;
        cv.fill(circle({x, y}, 2.5f), withAlpha(kOrange, 0.5f));
    }
    gloss(cv, sponge);
}

// Held at the top-right corner; the rub square lies 100 .. 150 below and 50 .. 100 to the left
// of the finger, on the cloth pad.
void floorWiper(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const P grip{W - 8, 10};
    const P foot{W * 0.46f, 104};
    body(cv, segment(grip, foot, 7), kGreenDark);
    body(cv, rrect(W - 16, 2, W - 2, 24, 6), kCoral, 3);
    const Shape pad = rrect(4, 104, W - 8, 150, 10);
    body(cv, pad, kPink);
    for (int i = 0; i < 6; ++i) {
        const float x = 12 + static_cast<float>(i) * (W - 30) / 5;
        cv.fill(intersect(segment({x, 140}, {x + 4, 160}, 4), grow(pad, 8)), hex(0xf28dba));
    }
    body(cv, rrect(W * 0.3f, 98, W * 0.62f, 110, 4), kGrey, 3);
    gloss(cv, pad);
}

// --- The picture on the wall and the jigsaw that mends it -----------------------------------

// One friendly picture, 501 x 426 shown units at scale 1, drawn with its top-left at `o`.
void meadow(Canvas& cv, P o, float k) {
    auto q = [&](float x, float y) { return P{o.x + x * k, o.y + y * k}; };
    cv.fill(rrect(o.x - 4, o.y - 4, o.x + 505 * k, o.y + 430 * k, 0),
            vgrad(o.y, kSkyTop, o.y + 300 * k, kSky));
    const P sunAt = q(405, 88);
    for (int i = 0; i < 8; ++i) {
        const float ang = static_cast<float>(i) * 0.785f;
        cv.fill(segment({sunAt.x + 52 * k * std::cos(ang), sunAt.y + 52 * k * std::sin(ang)},
                        {sunAt.x + 72 * k * std::cos(ang), sunAt.y + 72 * k * std::sin(ang)},
                        8 * k),
                kYellow);
    }
    sun(cv, sunAt, 40 * k);
    cloudShape(cv, q(30, 60), 0.75f * k);
    cloudShape(cv, q(230, 140), 0.45f * k);
    body(cv, ellipse(q(120, 340), 270 * k, 120 * k), hex(0xb7e3a0), std::max(2.0f, 4 * k));
    body(cv, ellipse(q(430, 360), 240 * k, 100 * k), kLeaf, std::max(2.0f, 4 * k));
    cv.fill(rrect(o.x - 4, q(0, 350).y, o.x + 505 * k, o.y + 430 * k, 0),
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
constexpr float kFrameBorder = 14;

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
        const P nail = r.at(524, 677);
        cv.fill(
            polyline({r.at(kFrameX0 + 20, kFrameY1 + 8), nail, r.at(kFrameX1 - 20, kFrameY1 + 8)},
                     2.5f),
            kInk);
        frameOf(cv, opening, kFrameBorder);
        body(cv, circle(nail, 4), kGrey, 2.5f);
    } else if (what == "picture") {
        const Placed r = place(cv, {523, 589});
        const Shape opening = frameOpening(r);
        meadow(cv, {opening.box.x0, opening.box.y0}, (kFrameY1 - kFrameY0) / kMeadowH);
        cv.keepOnly(grow(opening, 3));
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
        const Shape piece = rotated(moved(unite(corner, jag), 3, 4), {x1 - 58, y1 - 7}, 14);
        shadow(cv, piece, 3);
        outlined(cv, piece, shade(hex(0xd39a5e), piece), 3);
        cv.fill(rotated(moved(segment({x1 - 50, y1 - 7}, {x1 - 20, y1 - 7}, 2), 3, 4),
                        {x1 - 58, y1 - 7}, 14),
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
        const Shape all = intersect(unite(cracks), grow(opening, -2));
        cv.fill(grow(all, 1), withAlpha(kWhite, 0.9f));
        cv.fill(all, withAlpha(kInk, 0.85f));
    }
}

// The jigsaw: a 3 x 3 grid in room points with a knob on every inner edge. Each knob's depth
// is chosen so that every piece's box is centred on the target the level gives it.
constexpr float kGridX[] = {206, 416, 626, 832};
constexpr float kGridY[] = {571, 429, 287, 145}; // rows from the top
constexpr P kPieceTargets[] = {{311, 475}, {521, 500}, {729, 479}, {342, 358}, {521, 358},
                               {696, 358}, {311, 239}, {519, 217}, {728, 238}};

struct Knob {
    int owner, other; // piece indices 0..8
    float depth;      // room points
};

// Edges between columns (the knob points from the owner into the other piece) and rows.
constexpr Knob kKnobs[] = {{1, 0, 40}, {1, 2, 40}, {3, 4, 62}, {5, 4, 66}, {7, 6, 44}, {7, 8, 40},
                           {0, 3, 50}, {6, 3, 46}, {4, 1, 44}, {4, 7, 44}, {2, 5, 42}, {8, 5, 44}};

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
    meadow(cv, o, (kGridY[0] - kGridY[3]) / kMeadowH);
}

void jigsawPiece(Canvas& cv, const Args& a) {
    const int k = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 9) - 1;
    const Placed r = place(cv, kPieceTargets[k]);
    const Shape s = pieceShape(r, k);
    drawMeadowAt(cv, r);
    // The seam is drawn before the mask, so that edge pixels keep exactly the piece's cover
    // and placed pieces add up to the whole picture.
    cv.fill(intersect(ring(s, 5), s), withAlpha(kInk, 0.55f));
    cv.keepOnly(s);
}

void jigsawBoard(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const Shape picture = boxShape(r.at(kGridX[0], kGridY[0]), r.at(kGridX[3], kGridY[3]));
    // A ribbon the frame hangs from.
    const P top = r.at(519, kGridY[0] + 40);
    const P bow = r.at(519, kGridY[0] + 92);
    cv.fill(polyline({{top.x - 150, top.y}, bow, {top.x + 150, top.y}}, 6), kCoral);
    for (float s : {-1.0f, 1.0f})
        body(cv, polygon({bow, {bow.x + s * 26, bow.y - 14}, {bow.x + s * 26, bow.y + 14}}), kPink,
             3);
    body(cv, circle(bow, 7), kCoral, 3);
    frameOf(cv, picture, 40);
    cv.fill(picture, vgrad(picture.box.y0, kCream, picture.box.y1, hex(0xf3e0bf)));
    // Faint piece outlines show the player where the pieces go.
    for (int k = 0; k < 9; ++k)
        cv.fill(intersect(ring(pieceShape(r, k), 2.5f), picture), withAlpha(kWoodDark, 0.35f));
    cv.fill(ring(picture, 3), kInk);
    for (P c :
         {P{picture.box.x0 - 20, picture.box.y0 - 20}, P{picture.box.x1 + 20, picture.box.y0 - 20},
          P{picture.box.x0 - 20, picture.box.y1 + 20}, P{picture.box.x1 + 20, picture.box.y1 + 20}})
        leafSprig(cv, c, 16, c.x < picture.box.x0 ? 200.0f : -20.0f);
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
    woodPlate(cv, plate);
    const Shape inner = rrect(40, 40, W - 40, H - 44, 26);
    outlined(cv, inner, vgrad(40, hex(0xf4ead8), H - 44, hex(0xe6d6bb)), 3);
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
    const Shape bars = unite(rrect((glass.box.x0 + glass.box.x1) / 2 - 4, glass.box.y0,
                                   (glass.box.x0 + glass.box.x1) / 2 + 4, glass.box.y1, 0),
                             rrect(glass.box.x0, (glass.box.y0 + glass.box.y1) / 2 - 4,
                                   glass.box.x1, (glass.box.y0 + glass.box.y1) / 2 + 4, 0));
    outlined(cv, unite(subtract(grow(glass, 10), glass), bars), solid(kWhite), 3);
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

// --- Particle textures: light, so the definitions' colours tint them -----------------------

// Emitters draw every particle as a square in a squeezed layer, whatever the texture's size:
// its shown frame is 0.8 of its height wide. Returns that frame.
struct Frame {
    float w, h;
};
Frame particleFrame(Canvas& cv) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    cv.setShownScale(kSqueeze * H / W);
    return {cv.shownWidth(), H};
}

void spark(Canvas& cv, const Args&) {
    const Frame f = particleFrame(cv);
    const P c{f.w / 2, f.h / 2};
    const float R = std::min(f.w, f.h) / 2;
    cv.fill(circle(c, R), radial(c, R, withAlpha(kWhite, 0.9f), withAlpha(kWhite, 0)));
    const float r = R * 0.92f, k = R * 0.2f;
    cv.fill(polygon({{c.x, c.y - r},
                     {c.x + k, c.y - k},
                     {c.x + r, c.y},
                     {c.x + k, c.y + k},
                     {c.x, c.y + r},
                     {c.x - k, c.y + k},
                     {c.x - r, c.y},
                     {c.x - k, c.y - k}}),
            kWhite);
}

void leafTexture(Canvas& cv, const Args&) {
    const Frame f = particleFrame(cv);
    const float W = std::min(f.w, f.h);
    const P c{f.w / 2, f.h / 2};
    const Shape l = rotated(intersect(circle({c.x - W * 0.2f, c.y}, W * 0.42f),
                                      circle({c.x + W * 0.2f, c.y}, W * 0.42f)),
                            c, 45);
    cv.fill(grow(l, 1.5f), hex(0xb0b0b0));
    cv.fill(l, vgrad(c.y - W / 2, kWhite, c.y + W / 2, hex(0xdedede)));
    cv.fill(rotated(segment({c.x, c.y - W * 0.3f}, {c.x, c.y + W * 0.34f}, 1.5f), c, 45),
            hex(0xa0a0a0));
}

void butterflyTexture(Canvas& cv, const Args&) {
    const Frame f = particleFrame(cv);
    // Wings spread wider than the body is tall: 5 wide for 4 tall.
    const float W = std::min(f.w, f.h * 1.25f), H = W * 0.8f;
    const P c{f.w / 2, f.h / 2};
    for (float side : {-1.0f, 1.0f}) {
        const Shape up = ellipse({c.x + side * W * 0.22f, c.y - H * 0.14f}, W * 0.22f, H * 0.26f);
        const Shape low = ellipse({c.x + side * W * 0.17f, c.y + H * 0.2f}, W * 0.15f, H * 0.18f);
        cv.fill(grow(unite(up, low), 1.2f), hex(0x707070));
        cv.fill(unite(up, low), kWhite);
        cv.fill(circle({c.x + side * W * 0.24f, c.y - H * 0.16f}, W * 0.07f), hex(0xc8c8c8));
    }
    cv.fill(ellipse(c, W * 0.05f, H * 0.36f), hex(0x505050));
    cv.fill(polyline({{c.x, c.y - H * 0.3f}, {c.x - W * 0.1f, c.y - H * 0.46f}}, 1.2f),
            hex(0x505050));
    cv.fill(polyline({{c.x, c.y - H * 0.3f}, {c.x + W * 0.1f, c.y - H * 0.46f}}, 1.2f),
            hex(0x505050));
}

void dropTexture(Canvas& cv, const Args&) {
    const Frame f = particleFrame(cv);
    // A drop three wide for four tall.
    const float H = std::min(f.h, f.w / 0.75f), W = H * 0.75f;
    const float x0 = (f.w - W) / 2, y0 = (f.h - H) / 2;
    auto q = [&](float x, float y) { return P{x0 + W * x, y0 + H * y}; };
    const Shape d = unite(circle(q(0.5f, 0.64f), W * 0.4f),
                          polygon({q(0.5f, 0.04f), q(0.88f, 0.58f), q(0.12f, 0.58f)}));
    cv.fill(d, vgrad(y0, withAlpha(kWhite, 0.85f), y0 + H, withAlpha(hex(0xe8f4ff), 0.95f)));
    cv.fill(ellipse(q(0.38f, 0.62f), W * 0.1f, H * 0.12f), kWhite);
}

void confettiTexture(Canvas& cv, const Args&) {
    const Frame f = particleFrame(cv);
    cv.fill(rrect(0.8f, 2, f.w - 0.8f, f.h - 2, 2), kWhite);
}

const std::map<std::string, std::function<void(Canvas&, const Args&)>>& recipes() {
    static const std::map<std::string, std::function<void(Canvas&, const Args&)>> r{
        {"play", play},
        {"speaker", speaker},
        {"more_games", moreGames},
        {"privacy", privacy},
        {"menu", menu},
        {"home", home},
        {"arrow", arrow},
        {"done", done},
        {"pill", pill},
        {"popup_board", popupBoard},
        {"title", title},
        {"board", board},
        {"caption", caption},
        {"level_button", levelButton},
        {"loading", loading},
        {"veil", veil},
        {"bubble", bubble},
        {"splash", splash},
        {"menu_background", menuBackground},
        {"map_background", mapBackground},
        {"map_front", mapFront},
        {"character", character},
        {"frog", frog},
        {"cloud", cloud},
        {"flower", menuFlower},
        {"sprout", sprout},
        {"bird", bird},
        {"bike", bike},
        {"pool", pool},
        {"fountain", fountain},
        {"playground", playground},
        {"dustbin", dustbin},
        {"hand", hand},
        {"room_background", roomBackground},
        {"puddle", puddle},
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
        {"spark", spark},
        {"leaf", leafTexture},
        {"butterfly", butterflyTexture},
        {"drop", dropTexture},
        {"confetti", confettiTexture},
    };
    return r;
}

// --- Particles, font and index --------------------------------------------------------------

std::string base64(const std::vector<unsigned char>& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        unsigned v = static_cast<unsigned>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<unsigned>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= in[i + 2];
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += i + 1 < in.size() ? t[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? t[v & 63] : '=';
    }
    return out;
}

std::vector<unsigned char> gzip(const std::vector<unsigned char>& in) {
    z_stream z{};
    // 15 + 16: a gzip wrapper rather than a bare zlib one, as the emitter format expects.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<unsigned char> out(deflateBound(&z, in.size()) + 32);
    z.next_in = const_cast<unsigned char*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::vector<unsigned char>{};
}

std::optional<std::string> readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeText(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary);
    out << s;
    return static_cast<bool>(out.flush());
}

// Puts the picture into the definition as textureImageData, replacing any value there.
bool embed(std::string& plist, const std::vector<unsigned char>& png) {
    const std::string data = "<string>" + base64(gzip(png)) + "</string>";
    const std::string key = "<key>textureImageData</key>";
    const std::size_t k = plist.find(key);
    if (k != std::string::npos) {
        const std::size_t s = plist.find("<string", k);
        const std::size_t e = plist.find("</string>", s);
        if (s == std::string::npos || e == std::string::npos) return false;
        plist.replace(s, e + 9 - s, data);
        return true;
    }
    const std::size_t end = plist.rfind("</dict>");
    if (end == std::string::npos) return false;
    plist.insert(end, "    " + key + "\n    " + data + "\n");
    return true;
}

int fail(const std::string& msg) {
    std::cerr << "artgen: " << msg << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: artgen MANIFEST PARTICLE_DIR OUT_DIR");
    const fs::path particleDir = argv[2], out = argv[3];
    std::string error;
    const auto entries = manifest::read(argv[1], error);
    if (!entries) return fail(error);
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) return fail("cannot create " + out.string());

    std::map<std::string, std::vector<unsigned char>> pngs;
    std::ostringstream index;
    for (const manifest::Entry& e : *entries) {
        const std::string where = std::string(argv[1]) + ":" + std::to_string(e.line) + ": ";
        if (e.kind == "picture") {
            const int w = std::atoi(e.fields[0].c_str()), h = std::atoi(e.fields[1].c_str());
            std::vector<std::string> recipe = e.words(2);
            if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return fail(where + "bad size");
            if (recipe.empty() || !recipes().count(recipe[0]))
                return fail(where + "unknown recipe for " + e.name);
            Canvas cv(w, h);
            cv.setShownScale(kSqueeze);
            recipes().at(recipe[0])(cv, Args(recipe.begin() + 1, recipe.end()));
            pngs[e.name] = cv.png();
            if (pngs[e.name].empty() ||
                !writeText(out / e.name, std::string(pngs[e.name].begin(), pngs[e.name].end())))
                return fail("cannot write " + (out / e.name).string());
            index << e.name << '\t' << e.name << '\n';
        } else if (e.kind == "particle") {
            auto text = readText(particleDir / e.name);
            if (!text) return fail(where + "missing particle definition " + e.name);
            const std::vector<std::string> opt = e.words(0);
            if (opt.size() == 2 && opt[0] == "embed") {
                auto png = pngs.find(opt[1]);
                if (png == pngs.end())
                    return fail(where + "embed names " + opt[1] +
                                ", not a picture listed above it");
                if (!embed(*text, png->second)) return fail(where + e.name + " has no <dict>");
            }
            if (!writeText(out / e.name, *text)) return fail("cannot write " + e.name);
            index << e.name << '\t' << e.name << '\n';
        } else if (e.kind == "sound") {
            index << e.name << '\t' << e.fields[0] << '\n';
        } else if (e.kind == "font") {
            const fs::path source = e.fields[1];
            if (!fs::exists(source))
                return fail(source.string() + " is missing: install the Debian package " +
                            e.fields[2] + " (apt-get install " + e.fields[2] + ")");
            fs::create_directories((out / e.fields[0]).parent_path(), ec);
            fs::copy_file(source, out / e.fields[0], fs::copy_options::overwrite_existing, ec);
            if (ec) return fail("cannot copy " + source.string() + ": " + ec.message());
            index << e.name << '\t' << e.fields[0] << '\n';
        }
    }
    // The index goes last and in one step: the build treats it as the pack's stamp.
    const fs::path tmp = out / "pack.index.tmp";
    if (!writeText(tmp, index.str())) return fail("cannot write the index");
    fs::rename(tmp, out / "pack.index", ec);
    if (ec) return fail("cannot write the index: " + ec.message());
    return 0;
}
