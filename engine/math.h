// Value types for 2D geometry: points, sizes, rectangles and affine transforms.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Axis-aligned rectangle; origin is the lower-left corner. Both tests include the edges.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    // Sizes are not normalised: with a negative width minX exceeds maxX, and no point is inside.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Tests for a gap on either axis and negates it. Rectangles (0, 0, 10, 10) and (10, 0, 5,
        // 5) share just an edge and still intersect.
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() ||
                 r.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // (a, b) is where the x unit vector goes, (c, d) where the y unit vector goes, and (tx, ty)
    // where the origin goes; the defaults form the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive degrees turn clockwise on a y-up screen.
    static Affine rotation(float degrees) {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(r));
        const float sn = static_cast<float>(std::sin(r));
        // At 90 degrees cs is about 0 and sn is 1, so (1, 0) maps to (0, -1): from pointing right
        // to pointing down.
        return {cs, -sn, sn, cs, 0, 0};
    }

    // (this * o): apply o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr bool operator==(const Affine&) const = default;
    Affine inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // Axis-aligned bounds of the transformed rectangle.
    Rect applyRect(const Rect& r) const {
        const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                           apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// The cosines and sines that Affine::rotation(degrees[i]) turns by, for n turns at once, each the
// same to the bit and made in about half the time.
void turnsOf(const float* degrees, float* cosines, float* sines, std::size_t n);

struct Color3 {
    unsigned char r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

// Floating-point channels with alpha, opaque white by default; Color3 uses bytes and has no alpha.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

} // namespace engine
