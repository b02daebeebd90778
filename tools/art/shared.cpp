// Pictures every level shows: the story bubble, the pause button and veil, the hint hand,
// the done button, the dustbin, the puddles of several rooms and the particle textures.
#include "tools/art/common.h"

#include <algorithm>
#include <vector>

namespace art {
namespace {

void menu(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kOrange);
    const float w = b.r * 0.5f, g = b.r * 0.3f;
    std::vector<Shape> bars;
    for (int i = -1; i <= 1; ++i)
        bars.push_back(
            segment({b.c.x - w, b.c.y + i * g}, {b.c.x + w, b.c.y + i * g}, b.r * 0.17f));
    icon(cv, unite(bars));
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

void bubble(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // The tail points to the bottom-left corner, where the bubble grows from. The body runs
    // nearly to the bottom: the story's line sits low in the bubble.
    const Shape round = rrect(30, 8, W - 8, H - 12, 70);
    const Shape tail = polygon({{32, H - 120}, {70, H - 40}, {11, H - 11}});
    const Shape b = unite(round, grow(tail, 3));
    shadow(cv, b, 5, 0.18f);
    outlined(cv, b, vgrad(8, kWhite, H, kCream));
    cv.fill(ring(grow(round, -12), 3), withAlpha(kSky, 0.7f));
}

void veil(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    cv.fill(rrect(-10, -10, W + 10, H + 10, 0), withAlpha(hex(0x2c2438), 0.45f));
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
                                                               {mouth.x + rx - 14, H - 22},
                                                               {mouth.x - rx + 14, H - 22}}));
    const Shape front_ = subtract(shell, opening);
    const Shape lower = subtract(front_, rrect(0, 0, W, mouth.y, 0));
    outlined(cv, lower, shade(kGreen, lower));
    // Ribs and a leaf badge.
    for (float x : {-30.0f, 30.0f})
        cv.fill(intersect(segment({mouth.x + x, mouth.y + 30}, {mouth.x + x * 0.85f, H - 36}, 5),
                          lower),
                withAlpha(kGreenDark, 0.5f));
    leafSprig(cv, {mouth.x - 4, mouth.y + 78}, 22, -60);
    cv.fill(intersect(ring(ellipse(mouth, rx - 4, ry - 2), 6), rrect(0, mouth.y, W, H, 0)),
            withAlpha(kWhite, 0.45f));
}

void hand(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    const float cy = H / 2;
    // Points left: the finger tip touches the middle of the left edge, the one edge it may
    // meet, since that is the point it shows.
    cv.mayCut(kLeftEdge);
    const Shape finger = segment({10, cy}, {50, cy}, 15);
    const Shape palm = rrect(40, cy - 16, 80, cy + 24, 14);
    const Shape curled = unite(
        {segment({44, cy + 10}, {52, cy + 10}, 12), segment({46, cy + 20}, {54, cy + 20}, 11)});
    const Shape thumb = segment({50, cy - 12}, {61, cy - 19}, 11);
    const Shape handS = unite({finger, palm, curled, thumb});
    cv.fill(grow(handS, 3), kInk);
    cv.fill(handS, shade(kSkin, handS));
    cv.fill(segment({46, cy + 15}, {56, cy + 15}, 2), withAlpha(kInk, 0.5f));
    cv.fill(segment({16, cy - 2}, {22, cy - 2}, 3), withAlpha(kWhite, 0.6f));
    const Shape cuff = rrect(74, cy - 20, 85, cy + 26, 4);
    cv.fill(grow(cuff, 2), kInk);
    cv.fill(cuff, shade(kBlue, cuff));
}

// A puddle of spilt water on a floor, each a different shape made from its number.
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
    const float W = std::min(f.w, f.h * 1.25f) * 0.92f, H = W * 0.8f;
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

// Where autoplay's finger is: a soft dot with a ring, drawn over the screen itself (not in a
// squeezed layer).
void fingertip(Canvas& cv, const Args&) {
    cv.setShownScale(1);
    const float W = static_cast<float>(cv.width());
    const P c{W / 2, W / 2};
    cv.fill(circle(c, W * 0.46f), withAlpha(kInk, 0.35f));
    cv.fill(circle(c, W * 0.40f), withAlpha(kWhite, 0.55f));
    cv.fill(circle(c, W * 0.22f), withAlpha(kWhite, 0.9f));
}

void confettiTexture(Canvas& cv, const Args&) {
    const Frame f = particleFrame(cv);
    cv.fill(rrect(0.8f, 2, f.w - 0.8f, f.h - 2, 2), kWhite);
}

const Recipes kRecipes{
    {"menu", menu},           {"done", done},
    {"bubble", bubble},       {"veil", veil},
    {"dustbin", dustbin},     {"puddle", puddle},
    {"hand", hand},           {"spark", spark},
    {"leaf", leafTexture},    {"butterfly", butterflyTexture},
    {"drop", dropTexture},    {"confetti", confettiTexture},
    {"fingertip", fingertip},
};

} // namespace
} // namespace art
