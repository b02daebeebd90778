/*
 * Turns shapes described by distance functions into pixels and PNG bytes. The builders return a
 * bounding box with a distance lambda, and the combining functions wrap those lambdas in new ones,
 * so no distance is worked out until a Canvas samples the shape. Canvas::fill turns distance into
 * coverage and blends the paint over a float buffer, which rgba converts to bytes for the PNG and
 * for the edge check. fill visits only pixels near the box, so a box smaller than its shape would
 * cut the drawing. Scale and zoom affect only the drawing that follows them.
 */
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <png.h>
#include <sstream>
#include <utility>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

float len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float capsule(P p, P a, P b) {
    const float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    const float bb = bx * bx + by * by;
    const float h = bb > 0 ? std::clamp((px * bx + py * by) / bb, 0.0f, 1.0f) : 0.0f;
    return len(px - bx * h, py - by * h);
}

Box boxOf(const std::vector<P>& pts, float pad) {
    // Starts from the first point rather than zeros, which would pull the origin into the box; pts
    // must therefore hold at least one point.
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const P& p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

Box join(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

} // namespace

// Takes the colour as 0xRRGGBB: 0xFF8000 gives red 1, green 128/255 and blue 0.
Color hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f,
            static_cast<float>((rgb >> 8) & 255) / 255.0f, static_cast<float>(rgb & 255) / 255.0f,
            alpha};
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

Shape circle(P c, float r) {
    return {{c.x - r, c.y - r, c.x + r, c.y + r},
            [c, r](P p) { return len(p.x - c.x, p.y - c.y) - r; }};
}

Shape ellipse(P c, float rx, float ry) {
    return {{c.x - rx, c.y - ry, c.x + rx, c.y + ry}, [c, rx, ry](P p) {
                // A close approximation of the true distance that stays smooth at the centre.
                const float x = (p.x - c.x) / rx, y = (p.y - c.y) / ry;
                // k0 is 1 on the outline, and dividing by k1 turns the excess back into pixels.
                // With rx 4, ry 2 and p 6 to the right of the centre, k0 is 1.5, k1 is 0.375 and
                // the result is 2, the true distance.
                const float k0 = len(x, y);
                const float k1 = len(x / rx, y / ry);
                // At the centre k0 and k1 are both 0, so the quotient would be undefined; the
                // depth there is the distance to the nearest edge, the smaller radius.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            }};
}

Shape rrect(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // The radius cannot exceed half the shorter side: a 100 by 20 box asked for radius 50 gets 10
    // and becomes a pill.
    const float r = std::min({radius, hx, hy});
    return {{x0, y0, x1, y1}, [=](P p) {
                const float qx = std::abs(p.x - cx) - (hx - r);
                const float qy = std::abs(p.y - cy) - (hy - r);
                // The first term measures to the rounded corner for points beyond the straight
                // parts; the second is negative inside and gives the depth to the nearest side.
                return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                       std::min(std::max(qx, qy), 0.0f) - r;
            }};
}

Shape polygon(std::vector<P> pts) {
    const Box b = boxOf(pts, 0);
    // The points sit behind a shared pointer because combining shapes copies their distance
    // functions; the copies then share one list.
    auto v = std::make_shared<std::vector<P>>(std::move(pts));
    return {b, [v](P p) {
                const std::vector<P>& q = *v;
                const std::size_t n = q.size();
                float best = 1e30f;
                bool inside = false;
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    best = std::min(best, capsule(p, q[j], q[i]));
                    // Each edge crossed by a ray to the right of p flips inside, the even-odd
                    // rule, so winding order does not matter and doubly covered areas count as
                    // outside. Comparing both ends with > counts a shared corner once and skips
                    // level edges, whose height difference would be a zero divisor.
                    if ((q[i].y > p.y) != (q[j].y > p.y) &&
                        p.x < (q[j].x - q[i].x) * (p.y - q[i].y) / (q[j].y - q[i].y) + q[i].x)
                        inside = !inside;
                }
                return inside ? -best : best;
            }};
}

Shape segment(P a, P b, float width) {
    return polyline({a, b}, width);
}

Shape polyline(std::vector<P> pts, float width) {
    const float hw = width / 2;
    const Box b = boxOf(pts, hw);
    auto v = std::make_shared<std::vector<P>>(std::move(pts));
    return {b, [v, hw](P p) {
                const std::vector<P>& q = *v;
                // A single point has no segments to measure, so its own distance is used and it
                // draws as a round dot.
                float best = q.size() == 1 ? len(p.x - q[0].x, p.y - q[0].y) : 1e30f;
                for (std::size_t i = 1; i < q.size(); ++i)
                    best = std::min(best, capsule(p, q[i - 1], q[i]));
                return best - hw;
            }};
}

std::vector<P> arcPoints(P c, float rx, float ry, float a0, float a1, int n) {
    std::vector<P> out;
    // Both ends are included, giving n + 1 points: 0 to 90 with n of 2 yields 0, 45 and 90
    // degrees. An a0 above a1 walks the arc the other way, as several glyphs do; n must be at
    // least 1.
    for (int i = 0; i <= n; ++i) {
        const float a =
            (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180;
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

Shape unite(const Shape& a, const Shape& b) {
    return {join(a.box, b.box), [da = a.d, db = b.d](P p) { return std::min(da(p), db(p)); }};
}

Shape unite(const std::vector<Shape>& shapes) {
    // at() throws on an empty list, so callers must pass at least one shape.
    Shape out = shapes.at(0);
    for (std::size_t i = 1; i < shapes.size(); ++i)
        out = unite(out, shapes[i]);
    return out;
}

Shape subtract(const Shape& a, const Shape& b) {
    // Negating b's distance swaps its inside and outside, and max keeps what is inside a and
    // outside b. The result cannot reach past a, so a's box still covers it.
    return {a.box, [da = a.d, db = b.d](P p) { return std::max(da(p), -db(p)); }};
}

Shape intersect(const Shape& a, const Shape& b) {
    const Box box{std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0),
                  std::min(a.box.x1, b.box.x1), std::min(a.box.y1, b.box.y1)};
    return {box, [da = a.d, db = b.d](P p) { return std::max(da(p), db(p)); }};
}

Shape grow(const Shape& s, float by) {
    // Shrinking keeps the old box, which is larger than needed but still covers the shape.
    const float pad = std::max(by, 0.0f);
    return {{s.box.x0 - pad, s.box.y0 - pad, s.box.x1 + pad, s.box.y1 + pad},
            [d = s.d, by](P p) { return d(p) - by; }};
}

Shape ring(const Shape& s, float width) {
    // The band straddles the outline, half inside and half outside: a circle of radius 10 with
    // width 4 gives a ring from radius 8 to 12.
    const float hw = width / 2;
    return {{s.box.x0 - hw, s.box.y0 - hw, s.box.x1 + hw, s.box.y1 + hw},
            [d = s.d, hw](P p) { return std::abs(d(p)) - hw; }};
}

Shape moved(const Shape& s, float dx, float dy) {
    return {{s.box.x0 + dx, s.box.y0 + dy, s.box.x1 + dx, s.box.y1 + dy}, [d = s.d, dx, dy](P p) {
                // The shape stays put and the sample point moves back by the same offset, which
                // shows the shape shifted forward.
                return d({p.x - dx, p.y - dy});
            }};
}

Shape rotated(const Shape& s, P pivot, float degrees) {
    const float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    std::vector<P> corners{
        {s.box.x0, s.box.y0}, {s.box.x1, s.box.y0}, {s.box.x0, s.box.y1}, {s.box.x1, s.box.y1}};
    // The corners turn forward while the lambda below turns the sample point back, hence the
    // opposite signs on sn. With y down, 90 degrees takes (1,0) to (0,1), which is clockwise on
    // screen. The new upright box around the corners may be roomier than the shape.
    for (P& c : corners) {
        const float x = c.x - pivot.x, y = c.y - pivot.y;
        c = {pivot.x + x * cs - y * sn, pivot.y + x * sn + y * cs};
    }
    return {boxOf(corners, 0), [d = s.d, pivot, cs, sn](P p) {
                const float x = p.x - pivot.x, y = p.y - pivot.y;
                return d({pivot.x + x * cs + y * sn, pivot.y - x * sn + y * cs});
            }};
}

Shape mirroredX(const Shape& s, float axis) {
    // The sides trade places so that x0 stays the smaller: mirrored at 50, a box from 10 to 30
    // becomes 70 to 90.
    return {{2 * axis - s.box.x1, s.box.y0, 2 * axis - s.box.x0, s.box.y1}, [d = s.d, axis](P p) {
                return d({2 * axis - p.x, p.y});
            }};
}

Paint solid(Color c) {
    return [c](P) { return c; };
}

Paint vgrad(float y0, Color c0, float y1, Color c1) {
    // Above or below the two heights the nearer end colour carries on. y0 and y1 must differ, as
    // their difference is the divisor.
    return [=](P p) { return mix(c0, c1, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint radial(P c, float r, Color c0, Color c1) {
    return [=](P p) { return mix(c0, c1, std::clamp(len(p.x - c.x, p.y - c.y) / r, 0.0f, 1.0f)); };
}

// --- Stroke font ----------------------------------------------------------------------------
// Glyphs on a 4 x 6 grid (y down), written as pen paths: "M x y" starts a stroke, "L x y"
// draws to a point, "A cx cy rx ry a0 a1" draws an arc.

namespace {

// An arc continues the current stroke with a straight join, or opens a stroke if there is none
// yet. In 'S' the first arc ends at (2,3), just where the second begins; '8' needs an M between
// its loops to keep them apart.
const std::map<char, const char*>& glyphPaths() {
    static const std::map<char, const char*> g{
        {'A', "M0 6 L2 0 L4 6 M0.7 4 L3.3 4"},
        {'B', "M0 3 L0 0 L2.4 0 A2.4 1.5 1.5 1.5 -90 90 L0 3 L0 6 L2.5 6 A2.5 4.5 1.5 1.5 90 "
              "-90 L0 3"},
        {'C', "A2.1 3 2.1 3 -45 -315"},
        {'D', "M0 0 L0 6 L1.4 6 A1.4 3 2.6 3 90 -90 L0 0"},
        {'E', "M4 0 L0 0 L0 6 L4 6 M0 3 L3 3"},
        {'F', "M4 0 L0 0 L0 6 M0 3 L3 3"},
        {'G', "A2.1 3 2.1 3 -45 -360 L4.2 3.4 L2.4 3.4"},
        {'H', "M0 0 L0 6 M4 0 L4 6 M0 3 L4 3"},
        {'I', "M2 0 L2 6 M0.8 0 L3.2 0 M0.8 6 L3.2 6"},
        {'J', "M4 0 L4 4.2 A2 4.2 2 1.8 0 180"},
        {'K', "M0 0 L0 6 M4 0 L0 3.8 M1.3 2.7 L4 6"},
        {'L', "M0 0 L0 6 L4 6"},
        {'M', "M0 6 L0 0 L2 3.6 L4 0 L4 6"},
        {'N', "M0 6 L0 0 L4 6 L4 0"},
        {'O', "A2 3 2.1 3 0 360"},
        {'P', "M0 6 L0 0 L2.3 0 A2.3 1.6 1.7 1.6 -90 90 L0 3.2"},
        {'Q', "A2 3 2.1 3 0 360 M2.6 4.4 L4.1 6.2"},
        {'R', "M0 6 L0 0 L2.3 0 A2.3 1.6 1.7 1.6 -90 90 L0 3.2 M2 3.2 L4 6"},
        {'S', "A2 1.5 1.9 1.5 -25 -270 A2 4.5 2 1.5 -90 155"},
        {'T', "M0 0 L4 0 M2 0 L2 6"},
        {'U', "M0 0 L0 4 A2 4 2 2 180 0 L4 0"},
        {'V', "M0 0 L2 6 L4 0"},
        {'W', "M0 0 L1 6 L2 2.4 L3 6 L4 0"},
        {'X', "M0 0 L4 6 M4 0 L0 6"},
        {'Y', "M0 0 L2 3 L4 0 M2 3 L2 6"},
        {'Z', "M0 0 L4 0 L0 6 L4 6"},
        {'0', "A2 3 1.9 3 0 360"},
        {'1', "M0.8 1.2 L2.2 0 L2.2 6 M0.8 6 L3.6 6"},
        {'2', "A2 1.8 1.9 1.8 -160 20 L0 6 L4 6"},
        {'3', "A2 1.5 1.8 1.5 -150 90 A2 4.5 2 1.5 -90 150"},
        {'4', "M3 6 L3 0 L0 4.2 L4 4.2"},
        {'5', "M4 0 L0.4 0 L0.2 2.8 A2 4.1 2 1.9 -130 150"},
        {'6', "A2 4.2 2 1.8 0 360 M0 4.3 A2.4 3.2 2.4 3.2 180 290"},
        {'7', "M0 0 L4 0 L1.5 6"},
        {'8', "A2 1.5 1.7 1.5 0 360 M4 4.4 A2 4.4 2 1.6 0 360"},
        {'9', "A2 1.8 2 1.8 0 360 M4 1.8 L4 3 A1.6 3 2.4 3 0 110"},
        {'?', "A2 1.6 1.9 1.6 -160 60 L2 4.2 M2 5.8 L2 5.9"},
        {'!', "M2 0 L2 4 M2 5.8 L2 5.9"},
        {'-', "M0.8 3 L3.2 3"},
        {'.', "M2 5.8 L2 5.9"},
    };
    return g;
}

struct Glyph {
    std::vector<std::vector<P>> strokes;
};

const Glyph& glyph(char c) {
    // Each path is parsed once, on first use. Characters without a path are cached as an empty
    // glyph, and the returned references stay valid because a std::map does not move its entries
    // when others are added.
    static std::map<char, Glyph> cache;
    auto it = cache.find(c);
    if (it != cache.end()) return it->second;
    Glyph g;
    auto path = glyphPaths().find(c);
    if (path != glyphPaths().end()) {
        std::string spaced;
        // A space after each letter lets the stream read the command apart from its first number:
        // "M0 6" becomes "M 0 6".
        for (const char* p = path->second; *p; ++p) {
            spaced += *p;
            if (*p == 'M' || *p == 'L' || *p == 'A') spaced += ' ';
        }
        std::istringstream in(spaced);
        std::string op;
        while (in >> op) {
            if (op == "M") {
                P p;
                in >> p.x >> p.y;
                g.strokes.push_back({p});
            } else if (op == "L") {
                P p;
                in >> p.x >> p.y;
                // Relies on a stroke being open already, so every path must begin with M or A.
                g.strokes.back().push_back(p);
            } else if (op == "A") {
                float cx, cy, rx, ry, a0, a1;
                in >> cx >> cy >> rx >> ry >> a0 >> a1;
                if (g.strokes.empty()) g.strokes.emplace_back();
                for (const P& p : arcPoints({cx, cy}, rx, ry, a0, a1, 20))
                    g.strokes.back().push_back(p);
            }
        }
    }
    return cache.emplace(c, std::move(g)).first->second;
}

constexpr float kAdvance = 5.6f; // glyph width 4 plus spacing, in grid units
constexpr float kSpace = 3.0f;

} // namespace

float textWidth(const std::string& s, float height) {
    const float u = height / 6;
    float w = 0;
    for (char c : s)
        w += (c == ' ' ? kSpace : kAdvance) * u;
    // The last character has no gap after it, so its 1.6 units of spacing come off. "AB" at height
    // 60 has 10 pixels to the unit: 2 x 56 - 16 = 96.
    return s.empty() ? 0 : w - (kAdvance - 4) * u;
}

Shape text(const std::string& s, P centre, float height, float stroke) {
    const float u = height / 6;
    float x = centre.x - textWidth(s, height) / 2;
    const float y = centre.y - height / 2;
    // A character's strokes already in picture coordinates, with their own box so that distant
    // characters can be skipped when sampling.
    struct Placed {
        Box box;
        std::vector<std::vector<P>> strokes;
    };
    auto placed = std::make_shared<std::vector<Placed>>();
    for (char c : s) {
        const Glyph& g = glyph(c);
        // A space or a character the font lacks draws nothing, but x still advances below and
        // leaves a gap.
        if (!g.strokes.empty()) {
            Placed pl;
            for (const auto& st : g.strokes) {
                std::vector<P> pts;
                for (const P& p : st)
                    pts.push_back({x + p.x * u, y + p.y * u});
                pl.strokes.push_back(std::move(pts));
            }
            std::vector<P> all;
            for (const auto& st : pl.strokes)
                all.insert(all.end(), st.begin(), st.end());
            pl.box = boxOf(all, 0);
            placed->push_back(std::move(pl));
        }
        x += (c == ' ' ? kSpace : kAdvance) * u;
    }
    const float hw = stroke / 2;
    // Starting at the centre gives text without any strokes a valid small box; its distance stays
    // huge, so nothing is drawn.
    Box box{centre.x, centre.y, centre.x, centre.y};
    for (const Placed& pl : *placed)
        box = join(box, pl.box);
    box = {box.x0 - hw, box.y0 - hw, box.x1 + hw, box.y1 + hw};
    return {box, [placed, hw](P p) {
                float best = 1e30f;
                for (const Placed& pl : *placed) {
                    // bx and by are the gaps from p to the character's box, 0 when within it. No
                    // stroke can be nearer than its box, so a box farther away than the best
                    // distance found lets the whole character be skipped.
                    const float bx = std::max({pl.box.x0 - p.x, 0.0f, p.x - pl.box.x1});
                    const float by = std::max({pl.box.y0 - p.y, 0.0f, p.y - pl.box.y1});
                    if (len(bx, by) > best) continue;
                    for (const auto& st : pl.strokes) {
                        if (st.size() == 1)
                            best = std::min(best, len(p.x - st[0].x, p.y - st[0].y));
                        for (std::size_t i = 1; i < st.size(); ++i)
                            best = std::min(best, capsule(p, st[i - 1], st[i]));
                    }
                }
                return best - hw;
            }};
}

// --- Canvas ---------------------------------------------------------------------------------

unsigned edgesDrawnOn(const std::vector<std::uint8_t>& rgba, int w, int h) {
    constexpr std::uint8_t kShows = 64;
    const auto alpha = [&](int x, int y) {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                     static_cast<std::size_t>(x)) *
                        4 +
                    3];
    };
    unsigned edges = 0;
    // Only the outermost rows and columns are examined, and a corner pixel counts for both of its
    // edges. w and h must be at least 1 and match the size of rgba.
    for (int x = 0; x < w; ++x) {
        if (alpha(x, 0) >= kShows) edges |= kTopEdge;
        if (alpha(x, h - 1) >= kShows) edges |= kBottomEdge;
    }
    for (int y = 0; y < h; ++y) {
        if (alpha(0, y) >= kShows) edges |= kLeftEdge;
        if (alpha(w - 1, y) >= kShows) edges |= kRightEdge;
    }
    return edges;
}

std::string edgeNames(unsigned edges) {
    std::string out;
    // The names come out in this fixed order whichever bits are set: 5 gives "left, right".
    for (auto [bit, name] : {std::pair{kLeftEdge, "left"}, std::pair{kTopEdge, "top"},
                             std::pair{kRightEdge, "right"}, std::pair{kBottomEdge, "bottom"}})
        if (edges & bit) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h * 4, 0.0f) {}

P Canvas::drawn(int x, int y) const {
    // The half takes the sample at the pixel's middle, and the scale turns stored pixels into
    // shown units. The zoom is then undone about the centre: at zoom 0.5 on a width of 100, shown
    // x 75 reads the drawing at 50 + 25 / 0.5 = 100.
    const P p{(static_cast<float>(x) + 0.5f) * sx_, (static_cast<float>(y) + 0.5f) * sy_};
    if (zoom_ == 1) return p;
    const P c{shownWidth() / 2, shownHeight() / 2};
    return {c.x + (p.x - c.x) / zoom_, c.y + (p.y - c.y) / zoom_};
}

void Canvas::fill(const Shape& s, const Paint& paint, float soft) {
    // Coverage fades out soft / 2 beyond the outline, so this margin takes in the whole ramp with
    // some to spare.
    const float pad = soft + 1;
    // The shape's box as it shows through the zoom.
    const P c{shownWidth() / 2, shownHeight() / 2};
    const Box b{c.x + (s.box.x0 - c.x) * zoom_, c.y + (s.box.y0 - c.y) * zoom_,
                c.x + (s.box.x1 - c.x) * zoom_, c.y + (s.box.y1 - c.y) * zoom_};
    // Dividing by the scale goes back from shown units to stored pixels, and clamping to the
    // canvas lets shapes reach past its edges.
    const int x0 = std::max(0, static_cast<int>(std::floor((b.x0 - pad) / sx_)));
    const int y0 = std::max(0, static_cast<int>(std::floor((b.y0 - pad) / sy_)));
    const int x1 = std::min(w_, static_cast<int>(std::ceil((b.x1 + pad) / sx_)));
    const int y1 = std::min(h_, static_cast<int>(std::ceil((b.y1 + pad) / sy_)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const P p = drawn(x, y);
            // Multiplying by the zoom keeps the ramp equally wide on screen at any zoom. Coverage
            // is 0.5 on the outline and falls from 1 to 0 over soft units: a distance of 1 with
            // soft 4 at zoom 1 gives 0.25.
            const float cov = std::clamp(0.5f - s.d(p) * zoom_ / soft, 0.0f, 1.0f);
            if (cov <= 0) continue;
            const Color c = paint(p);
            const float a = std::clamp(c.a, 0.0f, 1.0f) * cov;
            float* d = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
            // Blends the new colour over the old; the buffer is premultiplied, so the old part
            // needs only the factor 1 - a. Half-opaque paint laid twice on a clear pixel gives
            // alpha 0.5, then 0.75.
            d[0] = c.r * a + d[0] * (1 - a);
            d[1] = c.g * a + d[1] * (1 - a);
            d[2] = c.b * a + d[2] * (1 - a);
            d[3] = a + d[3] * (1 - a);
        }
    }
}

void Canvas::keepOnly(const Shape& s) {
    // Unlike fill, this has to visit the whole canvas, because pixels far from the shape must be
    // cleared. The box test spares them the distance call.
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const P p = drawn(x, y);
            const bool inBox = p.x >= s.box.x0 - 2 && p.x <= s.box.x1 + 2 && p.y >= s.box.y0 - 2 &&
                               p.y <= s.box.y1 + 2;
            const float cov = inBox ? std::clamp(0.5f - s.d(p) * zoom_, 0.0f, 1.0f) : 0.0f;
            float* d = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
            // Scaling colour and alpha together keeps the pixel correctly premultiplied.
            for (int k = 0; k < 4; ++k)
                d[k] *= cov;
        }
    }
}

std::vector<std::uint8_t> Canvas::rgba() const {
    std::vector<std::uint8_t> out(px_.size());
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        const float a = px_[i + 3];
        const std::uint8_t ab = byte(a);
        out[i + 3] = ab;
        if (ab == 0) continue; // fully clear pixels stay black, which compresses best
        // Dividing by alpha returns the straight colour that PNG stores: 0.25 held at alpha 0.5
        // becomes 0.5, written as 128. The check above also keeps a zero alpha from reaching this
        // division.
        for (int k = 0; k < 3; ++k)
            out[i + k] = byte(px_[i + k] / a);
    }
    return out;
}

std::vector<std::uint8_t> Canvas::png() const {
    const std::vector<std::uint8_t> pixels = rgba();
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w_);
    img.height = static_cast<png_uint_32>(h_);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer the call only reports the size needed; the second call does the writing. A
    // row stride of 0 means tightly packed rows, as rgba returns them.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

bool Canvas::writePng(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = png();
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the test so that the file is closed even after a short write; it also
    // reports errors from data still buffered.
    return std::fclose(f) == 0 && ok;
}

} // namespace art
