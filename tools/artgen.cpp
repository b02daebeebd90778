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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const Round b{{W / 2, H / 2 - 2}, std::min(W, H) / 2 - 8};
    const Shape face = circle(b.c, b.r);
    shadow(cv, face, 5);
    body(cv, face, c);
    cv.fill(ring(circle(b.c, b.r - 6), 3), withAlpha(kWhite, 0.35f));
    gloss(cv, face);
    return b;
}

Shape pillShape(Canvas& cv) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const float plateBottom = H * 0.68f;
    body(cv, rrect(W / 2 - 7, plateBottom - 10, W / 2 + 7, H - 6, 4), kWoodDark, 3);
    const Shape plate = rrect(8, 6, W - 8, plateBottom, 14);
    woodPlate(cv, plate);
    const std::string t = joined(a, 0);
    lettering(cv, t, {W / 2, (6 + plateBottom) / 2},
              fitHeight(t, W - 40, (plateBottom - 6) * 0.45f));
}

void caption(Canvas& cv, const Args& a) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const Shape s = rrect(5, 5, W - 5, H - 6, (H - 11) / 2);
    shadow(cv, s, 3, 0.18f);
    outlined(cv, s, vgrad(5, kCream, H - 6, hex(0xf7e3c0)), 3);
    const std::string t = joined(a, 0);
    const Shape txt = text(t, {W / 2, H / 2}, fitHeight(t, W - 30, H * 0.42f), 3.2f);
    cv.fill(txt, kInk);
}

void levelButton(Canvas& cv, const Args& a) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const int lit = a.empty() ? 0 : std::stoi(a[0]);
    for (int i = 0; i < 4; ++i) {
        const bool on = i == lit;
        const Shape dot = circle({W * (0.2f + 0.2f * static_cast<float>(i)), H / 2}, on ? 17 : 11);
        body(cv, dot, on ? kOrange : kCream, 3);
    }
}

void bubble(Canvas& cv, const Args&) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    // The tail reaches the bottom-left corner, where the bubble grows from.
    const Shape round = rrect(30, 8, W - 8, H - 46, 70);
    const Shape tail = polygon({{70, H - 90}, {140, H - 52}, {6, H - 6}});
    const Shape b = unite(round, grow(tail, 3));
    shadow(cv, b, 5, 0.18f);
    outlined(cv, b, vgrad(8, kWhite, H, kCream));
    cv.fill(ring(grow(round, -12), 3), withAlpha(kSky, 0.7f));
}

void veil(Canvas& cv, const Args&) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    cv.fill(rrect(-10, -10, W + 10, H + 10, 0), withAlpha(hex(0x2c2438), 0.45f));
}

// --- Scenery --------------------------------------------------------------------------------

void sky(Canvas& cv, float horizon) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width());
    for (int i = 0; i < 4; ++i) {
        const float x = W * (0.1f + 0.3f * static_cast<float>(i));
        cv.fill(grow(ellipse({x, y + 60}, W * 0.22f, 110), 3), withAlpha(kInk, 0.35f));
        cv.fill(ellipse({x, y + 60}, W * 0.22f, 110), vgrad(y - 50, back, y + 80, front));
    }
}

void lawn(Canvas& cv, float y) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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

void splash(Canvas& cv, const Args& a) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    // Picture x = design x + 128; picture y = 768 - design y.
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    auto at = [](float x, float y) { return P{x + 128, 768 - y}; };
    sky(cv, H * 0.55f);
    sun(cv, at(120, 660), 55);
    cloudShape(cv, at(280, 720), 0.7f, 0.9f);
    hills(cv, H * 0.42f, hex(0xb7e3a0), hex(0x8fd07a));
    cottage(cv, at(660, 390), 0.9f);
    lawn(cv, H * 0.52f);
    // A path winding up to the cottage.
    cv.fill(polygon({at(560, 0), at(760, 0), at(680, 390), at(640, 390)}), hex(0xf1dcae));
    pond(cv, at(215, 225), 165, 55);
    body(cv, ellipse(at(232, 240), 46, 12), kGreenDark, 3);
    tree(cv, at(950, 300), 1.25f);
    (void)W;
}

void mapBackground(Canvas& cv, const Args&) {
    // The map scrolls: picture x = content x + 238; picture y = 768 - content y.
    auto at = [](float x, float y) { return P{x + 238, 768 - y}; };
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
    body(cv, ellipse(at(390, 80), 105, 45), kSoil);
    cv.fill(ellipse(at(120, 60), 95, 32), hex(0xe9dcc0));
    body(cv, rrect(at(486, 0).x, at(0, 146).y, at(530, 0).x, at(0, 128).y, 6), kGrey, 3);
    body(cv, rrect(at(520, 0).x, at(0, 175).y, at(534, 0).x, at(0, 128).y, 4), kGrey, 3);
}

void mapFront(Canvas& cv, const Args&) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    kid(cv, s, (static_cast<float>(cv.width()) - 200 * s) / 2, girl, open);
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const Color c = named(a.empty() ? "pink" : a[0]);
    stemWithLeaves(cv, {W / 2, H + 10}, {W / 2, H * 0.32f}, 7);
    flower(cv, {W / 2, H * 0.3f}, W * 0.15f, c);
}

void sprout(Canvas& cv, const Args& a) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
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

// --- Particle textures: light, so the definitions' colours tint them -----------------------

void spark(Canvas& cv, const Args&) {
    const float W = static_cast<float>(cv.width());
    const P c{W / 2, W / 2};
    cv.fill(circle(c, W / 2), radial(c, W / 2, withAlpha(kWhite, 0.9f), withAlpha(kWhite, 0)));
    const float r = W * 0.46f, k = W * 0.1f;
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
    const float W = static_cast<float>(cv.width());
    const P c{W / 2, W / 2};
    const Shape l = rotated(intersect(circle({c.x - W * 0.2f, c.y}, W * 0.42f),
                                      circle({c.x + W * 0.2f, c.y}, W * 0.42f)),
                            c, 45);
    cv.fill(grow(l, 1.5f), hex(0xb0b0b0));
    cv.fill(l, vgrad(0, kWhite, W, hex(0xdedede)));
    cv.fill(rotated(segment({c.x, c.y - W * 0.3f}, {c.x, c.y + W * 0.34f}, 1.5f), c, 45),
            hex(0xa0a0a0));
}

void butterflyTexture(Canvas& cv, const Args&) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    for (float side : {-1.0f, 1.0f}) {
        const Shape up = ellipse({c.x + side * W * 0.22f, c.y - H * 0.14f}, W * 0.22f, H * 0.26f);
        const Shape low = ellipse({c.x + side * W * 0.17f, c.y + H * 0.2f}, W * 0.15f, H * 0.18f);
        cv.fill(grow(unite(up, low), 1.5f), hex(0x707070));
        cv.fill(unite(up, low), kWhite);
        cv.fill(circle({c.x + side * W * 0.24f, c.y - H * 0.16f}, W * 0.07f), hex(0xc8c8c8));
    }
    cv.fill(ellipse(c, W * 0.05f, H * 0.36f), hex(0x505050));
    cv.fill(polyline({{c.x, c.y - H * 0.3f}, {c.x - W * 0.1f, c.y - H * 0.46f}}, 1.5f),
            hex(0x505050));
    cv.fill(polyline({{c.x, c.y - H * 0.3f}, {c.x + W * 0.1f, c.y - H * 0.46f}}, 1.5f),
            hex(0x505050));
}

void dropTexture(Canvas& cv, const Args&) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const Shape d =
        unite(circle({W / 2, H * 0.64f}, W * 0.4f),
              polygon({{W / 2, H * 0.04f}, {W * 0.88f, H * 0.58f}, {W * 0.12f, H * 0.58f}}));
    cv.fill(d, vgrad(0, withAlpha(kWhite, 0.85f), H, withAlpha(hex(0xe8f4ff), 0.95f)));
    cv.fill(ellipse({W * 0.38f, H * 0.62f}, W * 0.1f, H * 0.12f), kWhite);
}

void confettiTexture(Canvas& cv, const Args&) {
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    cv.fill(rrect(1, 2, W - 1, H - 2, 2), kWhite);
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
