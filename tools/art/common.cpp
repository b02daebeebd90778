/*
 * Keeps the table of drawing recipes and supplies the shapes, shadings and scenery that pictures
 * are put together from. A shape carries a bounding box and a distance function, negative inside,
 * so it can be grown, clipped or merged before it is filled. Later fills lie over earlier ones:
 * shadows and ink go down first, then the face, then the highlights, and the order of calls
 * decides what stays visible. Coordinates grow downward, so a light top means the smaller y.
 * Scattered detail comes from fixed arithmetic on indices and seeds, so the same arguments give
 * the same picture.
 */
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct Table {
    std::map<std::string, Recipe> byName;
    std::vector<std::string> twice;
};

// The table is built on the first call, so Recipes objects at namespace scope can register in
// whichever order their source files are initialised.
Table& table() {
    static Table t;
    return t;
}

} // namespace

// emplace leaves an existing entry alone, so the first recipe under a name stays and the later one
// is dropped, its name going to the other list. A name given three times is listed there two
// times.
Recipes::Recipes(std::initializer_list<std::pair<const char*, Recipe>> entries) {
    Table& t = table();
    for (const auto& [name, recipe] : entries)
        if (!t.byName.emplace(name, recipe).second) t.twice.emplace_back(name);
}

const std::map<std::string, Recipe>& allRecipes() {
    return table().byName;
}

const std::vector<std::string>& recipesNamedTwice() {
    return table().twice;
}

// An unknown name gives green without an error, and the match is case-sensitive: "Red" comes out
// green.
Color named(const std::string& name) {
    static const std::map<std::string, Color> colours{
        {"green", kGreen}, {"red", kRed},       {"blue", kBlue},     {"orange", kOrange},
        {"pink", kPink},   {"purple", kPurple}, {"yellow", kYellow}, {"coral", kCoral},
    };
    auto it = colours.find(name);
    return it == colours.end() ? kGreen : it->second;
}

// The gradient spans the shape's own box, a quarter of the way to white at the top and 12% towards
// ink at the bottom, so it has to be worked out from the shape in its final place.
Paint shade(Color c, const Shape& s) {
    return vgrad(s.box.y0, mix(c, kWhite, 0.25f), s.box.y1, mix(c, kInk, 0.12f));
}

// The ink copy is larger by `line` on every side and only its rim stays visible under the face. A
// shape 100 wide with a line of 3 therefore covers 106, which matters near the canvas edge.
void outlined(Canvas& cv, const Shape& s, const Paint& p, float line) {
    cv.fill(grow(s, line), kInk);
    cv.fill(s, p);
}

void body(Canvas& cv, const Shape& s, Color c, float line) {
    outlined(cv, s, shade(c, s), line);
}

// Has to be drawn before the shape that casts it, or it would darken that shape's face.
void shadow(Canvas& cv, const Shape& s, float dy, float alpha) {
    cv.fill(moved(s, 0, dy), withAlpha(kInk, alpha), 5);
}

// For a box 100 by 100 the highlight is centred at (42, 27) and reaches 30 sideways and 14 up and
// down. Clipping it to the shape drawn in by 6% of its width keeps it off the outline.
void gloss(Canvas& cv, const Shape& s) {
    const Box b = s.box;
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    const Shape hi = ellipse({b.x0 + w * 0.42f, b.y0 + h * 0.27f}, w * 0.3f, h * 0.14f);
    cv.fill(intersect(hi, grow(s, -w * 0.06f)), withAlpha(kWhite, 0.4f));
}

void lettering(Canvas& cv, const std::string& s, P c, float h, Color fill, Color edge) {
    const Shape t = text(s, c, h, h * 0.2f);
    cv.fill(grow(t, std::max(2.0f, h * 0.1f)), edge);
    cv.fill(t, fill);
}

// The width at height 1 is the width per unit of height. With 5 for the text, a maxW of 100 and a
// maxH of 30, the height is 20; a maxW of 200 would give 40 and is held to 30. Text without width
// gets maxH, which also avoids dividing by zero.
float fitHeight(const std::string& s, float maxW, float maxH) {
    const float w = textWidth(s, 1);
    return w > 0 ? std::min(maxH, maxW / w) : maxH;
}

void icon(Canvas& cv, const Shape& s, float edge) {
    cv.fill(grow(s, edge), kInk);
    cv.fill(s, kWhite);
}

// The disc sits 2 above the middle to leave room for the shadow below. On a canvas 100 by 100 the
// centre is (50, 48) and the radius 42, so the face ends at 90 and its shadow at 95. The returned
// circle is what arrowIcon scales itself by.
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

// The radius is half the height left between the margins, so the ends are full half circles: a
// canvas 76 high gives a pill from 6 to 66 with radius 30.
Shape pillShape(Canvas& cv) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    return rrect(7, 6, W - 7, H - 10, (H - 16) / 2);
}

// A start past the last argument gives an empty string. The arguments a, b, c from 1 give "b c".
std::string joined(const Args& a, std::size_t from) {
    std::string s;
    for (std::size_t i = from; i < a.size(); ++i)
        s += (s.empty() ? "" : " ") + a[i];
    return s;
}

// The fallback stands in only for a missing argument; one that is there but does not start with a
// number makes std::stoi throw.
int number(const Args& a, std::size_t i, int fallback) {
    return i < a.size() ? std::stoi(a[i]) : fallback;
}

void woodPlate(Canvas& cv, const Shape& plate) {
    shadow(cv, plate, 6);
    body(cv, plate, kWood);
    cv.fill(ring(grow(plate, -9), 3), withAlpha(kWoodDark, 0.6f));
    // A few grain lines, clipped to the plate.
    for (int i = 1; i < 4; ++i) {
        const float y = plate.box.y0 + (plate.box.y1 - plate.box.y0) * static_cast<float>(i) / 4;
        // The remainder staggers the starts: 57, 34 and 71 from the left edge for the three lines.
        const float x0 = plate.box.x0 + 20 + static_cast<float>(i * 37 % 60);
        cv.fill(intersect(segment({x0, y}, {x0 + (plate.box.x1 - plate.box.x0) * 0.35f, y}, 2),
                          grow(plate, -12)),
                withAlpha(kWoodDark, 0.35f));
    }
}

// A rim of equal width all round is the board shrunk by `rim`; the overload below does the drawing
// and returns the face, for the caller to place things on.
Shape panelBoard(Canvas& cv, const Shape& board, float rim, const Paint& face) {
    return panelBoard(cv, board, grow(board, -rim), face);
}

Shape panelBoard(Canvas& cv, const Shape& board, const Shape& inside, const Paint& face) {
    woodPlate(cv, board);
    outlined(cv, inside, face, 3);
    return inside;
}

Paint creamFace(const Shape& face) {
    return vgrad(face.box.y0, hex(0xf4ead8), face.box.y1, hex(0xe6d6bb));
}

void leafSprig(Canvas& cv, P at, float size, float angle) {
    // The overlap of the two circles is the leaf: for size 100 it is 50 wide and about 97 tall. It
    // is moved sideways before turning, so both leaves swing about `at` instead of their own
    // middles.
    const Shape leafA = intersect(circle({at.x - size * 0.35f, at.y}, size * 0.6f),
                                  circle({at.x + size * 0.35f, at.y}, size * 0.6f));
    const Shape l1 = rotated(moved(leafA, size * 0.45f, 0), at, angle);
    const Shape l2 = rotated(moved(leafA, size * 0.45f, 0), at, angle + 60);
    body(cv, l1, kLeaf, 3);
    body(cv, l2, kGreen, 3);
}

// The glass itself is not painted, so the view has to be drawn first and shows between the bars.
// The frame stands 10 outside the glass, with its ink beyond that.
void windowFrame(Canvas& cv, const Shape& glass, bool crossed) {
    const Box g = glass.box;
    const float midX = (g.x0 + g.x1) / 2, midY = (g.y0 + g.y1) / 2;
    Shape bars = rrect(midX - 4, g.y0, midX + 4, g.y1, 0);
    if (crossed) bars = unite(bars, rrect(g.x0, midY - 4, g.x1, midY + 4, 0));
    outlined(cv, unite(subtract(grow(glass, 10), glass), bars), solid(kWhite), 3);
}

Curtain tiedCurtain(const Box& glass, float x, float side) {
    // The two halves of the cloth meet here, 55% of the way down: glass from 0 to 100 is tied at
    // 55. The height is returned with the shape.
    const float tie = glass.y0 + (glass.y1 - glass.y0) * 0.55f;
    return {unite(polygon({{x - 22, glass.y0 - 16},
                           {x + 22, glass.y0 - 16},
                           {x + side * 4, tie},
                           {x - side * 4, tie}}),
                  polygon({{x - side * 4, tie},
                           {x + side * 4, tie},
                           {x + 20, glass.y1 + 2},
                           {x - 20, glass.y1 + 2}})),
            tie};
}

Shape arrowIcon(const Round& b) {
    // The points are laid out for a button of radius 40 and scale with it, so radius 20 halves
    // each of them, the final widening included.
    const float u = b.r / 40;
    const P c{b.c.x + 2 * u, b.c.y};
    return grow(polygon({{c.x - 18 * u, c.y - 7 * u},
                         {c.x, c.y - 7 * u},
                         {c.x, c.y - 18 * u},
                         {c.x + 19 * u, c.y},
                         {c.x, c.y + 18 * u},
                         {c.x, c.y + 7 * u},
                         {c.x - 18 * u, c.y + 7 * u}}),
                2 * u);
}

// As y grows downward, positive angles turn clockwise on the canvas and -90 points straight up.
P polar(P c, float r, float deg) {
    return {c.x + r * std::cos(deg * kPi / 180), c.y + r * std::sin(deg * kPi / 180)};
}

// Tips and notches alternate, so there are two corners for each point: five points put a corner at
// every 36 degrees. The first tip lies at `turn`, and `inner` is the notch radius as a fraction of
// r.
Shape starShape(P c, float r, float inner, int points, float turn) {
    std::vector<P> pts;
    for (int i = 0; i < 2 * points; ++i)
        pts.push_back(polar(c, i % 2 ? r * inner : r,
                            turn + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    return polygon(pts);
}

Shape heartShape(P c, float s) {
    const float r = s * 0.52f;
    return unite({circle({c.x - s * 0.46f, c.y - s * 0.28f}, r),
                  circle({c.x + s * 0.46f, c.y - s * 0.28f}, r),
                  polygon({{c.x - s * 0.96f, c.y - s * 0.16f},
                           {c.x + s * 0.96f, c.y - s * 0.16f},
                           {c.x, c.y + s * 0.92f}})});
}

Shape leafShape(P base, float len, float deg, float width) {
    const float w = len * width;
    // The radius of a circle whose arc spans `len` and bulges by w / 2. For len 40 and w 20 it is
    // (400 + 100) / 20 = 25, with centres 15 to either side of the axis, so the arcs cross exactly
    // at the base and the tip. The width must be above zero, since w divides.
    const float rr = (len * len / 4 + w * w / 4) / w;
    const P m{base.x + len / 2, base.y};
    return rotated(
        intersect(circle({m.x, m.y + rr - w / 2}, rr), circle({m.x, m.y - rr + w / 2}, rr)), base,
        deg);
}

void leaf(Canvas& cv, P base, float len, float deg, Color c, float line) {
    const Shape l = leafShape(base, len, deg);
    body(cv, l, c, line);
    // The vein runs 80% of the way to the tip and is clipped to the leaf, as a strongly narrowed
    // leaf could be thinner than the stroke.
    cv.fill(intersect(segment(base, polar(base, len * 0.8f, deg), std::max(1.0f, line * 0.4f)), l),
            withAlpha(kGreenDark, 0.6f));
}

// Each layer's own opacity is multiplied by `alpha`, so the whole drop fades evenly.
void waterDrop(Canvas& cv, P c, float r, float alpha) {
    cv.fill(circle(c, r + 1.2f), withAlpha(hex(0x4f9fd0), 0.55f * alpha));
    cv.fill(circle(c, r), radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.4f,
                                 withAlpha(hex(0xe4f6ff), 0.75f * alpha),
                                 withAlpha(hex(0x8fd0f0), 0.7f * alpha)));
    cv.fill(circle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.28f),
            withAlpha(kWhite, 0.95f * alpha));
}

void sparkle(Canvas& cv, P c, float r) {
    const Shape s = starShape(c, r, 0.28f, 4, -90);
    cv.fill(circle(c, r * 0.9f),
            radial(c, r * 0.9f, withAlpha(kWhite, 0.7f), withAlpha(kWhite, 0)));
    cv.fill(grow(s, 1.6f), hex(0x6fb8e6));
    cv.fill(s, kWhite);
}

void sky(Canvas& cv, float horizon) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    cv.fill(rrect(-2, -2, W + 2, H + 2, 0), vgrad(0, kSkyTop, horizon, kSky));
}

namespace {

// Ray k of the sun: a short rounded stroke standing off the disc.
Shape sunRay(P c, float r, float kx, int k) {
    const float ang = static_cast<float>(k) * 30 * 3.14159f / 180;
    const P d{std::cos(ang) * kx, std::sin(ang)};
    // With r at 100 the ray runs from 128 to 162 from the centre and is 17 thick. kx narrows the
    // horizontal distance only, not the thickness.
    return segment({c.x + d.x * r * 1.28f, c.y + d.y * r * 1.28f},
                   {c.x + d.x * r * 1.62f, c.y + d.y * r * 1.62f}, std::max(1.5f, r * 0.17f));
}

} // namespace

// Disc and rays as a single shape, laid out with the same radii as in sun, so that the two match.
Shape sunShape(P c, float r, float kx) {
    std::vector<Shape> all{ellipse(c, r * kx, r)};
    for (int k = 0; k < 12; ++k)
        all.push_back(sunRay(c, r, kx, k));
    return unite(all);
}

void sun(Canvas& cv, P c, float r, float kx, const std::function<Shape(const Shape&)>& turn) {
    // An empty `turn` leaves each piece where it is; otherwise every piece passes through it, so
    // the sun moves as one.
    auto t = [&](const Shape& sh) { return turn ? turn(sh) : sh; };
    // The glow's gradient needs a point, but `turn` only maps shapes. A tiny circle is turned
    // instead, and the middle of its box gives the new centre.
    const Shape mid = t(circle(c, 0.5f));
    const P at{(mid.box.x0 + mid.box.x1) / 2, (mid.box.y0 + mid.box.y1) / 2};
    const float line = std::clamp(r * 0.09f, 1.5f, 3.5f);
    const float glow = r * 1.8f;
    cv.fill(t(ellipse(c, glow * kx, glow)),
            radial(at, glow, withAlpha(hex(0xfff2a8), 0.7f), withAlpha(hex(0xfff2a8), 0)));
    for (int k = 0; k < 12; ++k)
        body(cv, t(sunRay(c, r, kx, k)), kYellow, line);
    body(cv, t(ellipse(c, r * kx, r)), kYellow, line);
    cv.fill(t(ellipse({c.x - r * 0.34f * kx, c.y - r * 0.36f}, r * 0.3f * kx, r * 0.2f)),
            withAlpha(kWhite, 0.5f));
}

void cloudShape(Canvas& cv, P o, float s, float alpha) {
    const Shape c =
        unite({circle({o.x + 40 * s, o.y + 20 * s}, 35 * s), circle({o.x + 85 * s, o.y}, 45 * s),
               circle({o.x + 135 * s, o.y + 15 * s}, 38 * s),
               circle({o.x + 165 * s, o.y + 30 * s}, 25 * s),
               rrect(o.x + 10 * s, o.y + 15 * s, o.x + 180 * s, o.y + 55 * s, 20 * s)});
    cv.fill(grow(c, 3), withAlpha(hex(0x9fc4dc), alpha));
    // The colour is white down to o.y and reaches pale blue at 55 * s below it; clamping keeps the
    // puffs above o.y from running past white.
    cv.fill(c, [&](P p) {
        return withAlpha(mix(kWhite, hex(0xe3f1fa), std::clamp((p.y - o.y) / (55 * s), 0.0f, 1.0f)),
                         alpha);
    });
}

void hills(Canvas& cv, float y, Color back, Color front) {
    const float W = cv.shownWidth();
    for (int i = 0; i < 4; ++i) {
        // The middles lie at 10, 40, 70 and 100% of the width. The hills are 44% wide, so
        // neighbours overlap without a gap. Each reaches down to y + 170, so ground meant to hide
        // the lower halves has to be drawn later.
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
        // The remainder wraps the steps back into the canvas: with W at 1000, tuft 11 lands at
        // 70.3 instead of 1070.3. The ground must be more than 30 deep, as the same is done with H
        // - y - 30 for the height.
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
    // The crown's middle is 200 * s above the foot while the trunk ends at 150 * s. The crown
    // reaches down to 120 * s, and being drawn later it covers the trunk's top.
    const P c{base.x, base.y - 200 * s};
    const Shape crown = unite({circle({c.x - 70 * s, c.y + 20 * s}, 65 * s),
                               circle({c.x + 70 * s, c.y + 20 * s}, 65 * s),
                               circle({c.x, c.y - 40 * s}, 85 * s), circle(c, 80 * s)});
    body(cv, crown, kGreen);
    for (int i = 0; i < 6; ++i) {
        // 1.05 radians is about 60 degrees, so the six go once round the crown.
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
    // The roof comes after the walls and overlaps their top by 8 * s, which hides the seam. `base`
    // is the middle of the ground line.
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

void flower(Canvas& cv, P head, float r, Color petals) {
    for (int i = 0; i < 6; ++i) {
        const float ang = static_cast<float>(i) * 60 * 3.14159f / 180;
        // Petal middles are 1.2 * r from the head and from each other, so the petals overlap, each
        // lying over the one before. The flower reaches 2.2 * r plus its outline, and the yellow
        // centre goes on last to cover where they meet.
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

// Builds a fuller outline from `s` first, then textures it. `leaf` must be above zero because both
// grids advance by multiples of it; a smaller one means many more tufts, and every edge tuft adds
// to the cost of the merged shape.
void foliage(Canvas& cv, const Shape& s, Color c, int seed, float leaf) {
    // The edge: tufts round the inside of the outline, each bulging a little past it.
    std::vector<Shape> edge{s};
    const float step = leaf * 1.15f;
    int i = 0;
    for (float y = s.box.y0; y <= s.box.y1; y += step)
        for (float x = s.box.x0; x <= s.box.x1; x += step, ++i) {
            const P p{x + step * 0.4f * (scatter(seed, i) - 0.5f),
                      y + step * 0.4f * (scatter(seed + 1, i) - 0.5f)};
            // Only points a little inside the outline get a tuft. With a leaf of 20 the middle
            // lies between 3 and 17 deep, so the circle bulges out by 17 to 3.
            const float d = s.d(p);
            if (d < -leaf * 0.15f && d > -leaf * 0.85f) edge.push_back(circle(p, leaf));
        }
    const Shape bush = unite(edge);
    body(cv, bush, c, 3);
    // Tufts in rows over the face, each a crescent catching the light on its upper side, and
    // a shadowed one under it; lighter towards the top.
    const Box b = bush.box;
    const float h = std::max(1.0f, b.y1 - b.y0);
    // The crescents are clipped short of the outline, so they leave its ink line alone.
    const Shape inside = grow(bush, -2.5f);
    int row = 0;
    for (float y = b.y0 + leaf * 0.8f; y < b.y1 - leaf * 0.4f; y += leaf * 1.25f, ++row)
        for (float x = b.x0 + (row % 2 ? leaf * 0.9f : 0); x < b.x1; x += leaf * 1.8f, ++i) {
            const P p{x + leaf * 0.5f * (scatter(seed + 2, i) - 0.5f),
                      y + leaf * 0.4f * (scatter(seed + 3, i) - 0.5f)};
            // Tufts too near the edge are left out, as little more than a sliver would remain
            // after clipping.
            if (!(bush.d(p) < -leaf * 0.7f)) continue;
            // 1 at the top of the bush and 0 at the bottom, which takes the lit crescents from an
            // opacity of 0.9 down to 0.45.
            const float up = 1 - (p.y - b.y0) / h;
            const Shape tuft = circle(p, leaf * 0.8f);
            cv.fill(
                intersect(subtract(circle({p.x, p.y + leaf * 0.3f}, leaf * 0.85f), tuft), inside),
                withAlpha(mix(c, kInk, 0.35f), 0.45f));
            cv.fill(intersect(subtract(tuft, circle({p.x + leaf * 0.1f, p.y + leaf * 0.35f},
                                                    leaf * 0.75f)),
                              inside),
                    withAlpha(mix(c, kLeaf, 0.6f), 0.45f + 0.45f * up));
        }
    // The underside in the shade of the rest.
    cv.fill(inside, vgrad(b.y0 + h * 0.45f, withAlpha(kInk, 0), b.y1, withAlpha(kInk, 0.2f)));
}

Placed place(Canvas& cv, P centre) {
    return {centre, static_cast<float>(cv.width()), static_cast<float>(cv.height())};
}

// Accepts two opposite corners in either order and sorts them into the left, top, right and bottom
// that rrect takes.
Shape boxShape(P a, P b, float radius) {
    return rrect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                 radius);
}

// The fraction left of a large sine, between 0 and 1 and the same for the same pair. floor rounds
// down for negatives too, so -2.3 gives 0.7 and not -0.3.
float scatter(int i, int k) {
    const float v = std::sin(static_cast<float>(i * 127 + k * 311) * 12.9898f) * 43758.547f;
    return v - std::floor(v);
}

// A Catmull-Rom curve that passes through every given point. Four points at 5 steps give 3 * 5 + 1
// = 16. The list must not be empty, since its last point is appended at the end.
std::vector<P> smooth(const std::vector<P>& pts, int steps) {
    std::vector<P> out;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // At both ends the missing neighbour is replaced by the end point itself.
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
    // The point is mapped back to the unscaled shape and the distance found there is multiplied by
    // k, so it stays a true length and outlines keep their width. With k at 2, a point 20 from c
    // is looked up at 10, and -3 there becomes -6. k must be above zero. The function is copied,
    // so the result does not depend on `s` staying alive.
    const auto d = s.d;
    return {b, [=](P p) { return k * d({c.x + (p.x - c.x) / k, c.y + (p.y - c.y) / k}); }};
}

// Draws a figure part by part, or only its silhouette: the grey outline that shows where the

bool isOutline(const Args& a) {
    // The emptiness check has to come first, as a[0] does not exist in an empty list.
    return !a.empty() && a[0] == "outline";
}
bool isLoose(const Args& a) {
    return !a.empty() && a[0] == "loose";
}

void smudge(Canvas& cv, int n, Color dark) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    std::vector<Shape> blobs{ellipse(c, W * 0.3f, H * 0.28f)};
    for (int k = 0; k < 6; ++k) {
        const float ang = scatter(n, k) * 6.283f;
        // Each blob's radius is taken off before its offset is chosen, so it stays on the canvas.
        // At 100 by 100 with a radius of 19 the offset is at most 22.4, and the blob ends 41.4
        // from the middle, short of the edge at 50.
        const float r = std::min(W, H) * (0.14f + 0.1f * scatter(n, k + 20));
        const float dx = (W / 2 - r - 3) * 0.8f * std::cos(ang),
                    dy = (H / 2 - r - 3) * 0.8f * std::sin(ang);
        blobs.push_back(circle({c.x + dx, c.y + dy}, r));
    }
    const Shape s = unite(blobs);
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

void crumpledTissue(Canvas& cv, P c, float size, int seed, int points) {
    std::vector<P> pts;
    for (int i = 0; i < points; ++i) {
        const float ang = static_cast<float>(i) * 6.283f / static_cast<float>(points);
        // The corners stand at even angles, but their distance varies from 0.3 to 0.42 of the
        // size, and that gives the ragged outline.
        const float rr = size * (0.3f + 0.12f * scatter(seed, i));
        pts.push_back({c.x + rr * 1.15f * std::cos(ang), c.y + rr * std::sin(ang)});
    }
    const Shape s = polygon(pts);
    body(cv, s, hex(0xf4f8fc), 2.5f);
    // The creases have a fixed length whatever the size, so they are clipped to the tissue.
    for (int i = 0; i < 3; ++i)
        cv.fill(intersect(polyline({{c.x - 16 + 12.0f * i, c.y - 12},
                                    {c.x - 8 + 10.0f * i, c.y + 2},
                                    {c.x - 14 + 11.0f * i, c.y + 14}},
                                   1.5f),
                          s),
                withAlpha(kGrey, 0.7f));
}

void figureRecipe(Canvas& cv, const Args& a, const Belonging& (*of)(int k)) {
    // The first argument is the figure's number, 1 when there is none, and the one after it the
    // way to draw it: "3 loose" draws figure 3 turned by its own angle, "3 outline" its silhouette
    // unturned.
    const int k = a.empty() ? 1 : std::stoi(a[0]);
    // The minimum keeps the start within an empty list, where one past the beginning would be out
    // of range.
    const Args rest(a.begin() + std::min<std::size_t>(1, a.size()), a.end());
    const Belonging& b = of(k);
    const P c{cv.shownWidth() / 2, static_cast<float>(cv.height()) / 2};
    Pen pen(cv, c, isLoose(rest) ? b.turn : 0.0f, isOutline(rest));
    b.draw(pen, c);
}

} // namespace art
