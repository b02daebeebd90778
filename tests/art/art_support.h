// Where a sprite's picture lands in its room and what it stands on: the checks the tests of
// each screen's art share (room points, y up).
#pragma once

#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace pack_support {

// A quarter turn on screen, clockwise or anticlockwise, the way a sprite's rotation turns it.
inline Image quarterTurn(const Image& in, bool clockwise) {
    Image out;
    out.w = in.h;
    out.h = in.w;
    out.rgba.resize(in.rgba.size());
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const int sx = clockwise ? y : in.w - 1 - y, sy = clockwise ? in.h - 1 - x : x;
            std::copy_n(&in.rgba[(static_cast<std::size_t>(sy) * in.w + sx) * 4], 4,
                        &out.rgba[(static_cast<std::size_t>(y) * out.w + x) * 4]);
        }
    return out;
}

// The lowest opaque point of a sprite centred on (atX, atY): its room y and the room x of the
// middle of the first opaque run in that row.
struct Foot {
    float x, y;
    int runs; // separate opaque runs along that row
};
inline Foot lowestPoint(const Image& img, float atX, float atY) {
    for (int y = img.h - 1; y >= 0; --y) {
        int runs = 0, first0 = -1, first1 = -1;
        for (int x = 0; x < img.w; ++x) {
            const bool on = img.alphaAt(x, y) >= 128;
            if (on && (x == 0 || img.alphaAt(x - 1, y) < 128))
                ++runs, first0 = first0 < 0 ? x : first0;
            if (on && first0 >= 0 && runs == 1) first1 = x;
        }
        if (runs > 0)
            return {atX - static_cast<float>(img.w) / 2 + static_cast<float>(first0 + first1) / 2 +
                        0.5f,
                    atY + static_cast<float>(img.h) / 2 - static_cast<float>(y + 1), runs};
    }
    return {atX, atY, 0};
}

// How far below `y` (negative: above) the first outline of the backdrop lies in column x, looking
// from 4 points above to 10 below; nothing found gives 99.
inline float outlineBelow(const Image& bg, float x, float y) {
    for (float d = -4; d <= 10; d += 1) {
        const std::uint8_t* p = backdropAt(bg, x, y - d);
        if (std::abs(p[0] - 0x4a) + std::abs(p[1] - 0x3b) + std::abs(p[2] - 0x4f) <= 40) return d;
    }
    return 99;
}

// A grey place (see-through) is its standing picture's own shape, a little grown: the same size,
// covering all of the figure and not much more.
inline void expectOutlineOf(const Image& placed, const Image& outline) {
    ASSERT_EQ(outline.w, placed.w);
    ASSERT_EQ(outline.h, placed.h);
    int figure = 0, place = 0, uncovered = 0;
    for (int y = 0; y < placed.h; ++y)
        for (int x = 0; x < placed.w; ++x) {
            const bool f = placed.alphaAt(x, y) >= 128, p = outline.alphaAt(x, y) >= 64;
            figure += f, place += p, uncovered += f && !p;
        }
    EXPECT_EQ(uncovered, 0);
    EXPECT_GT(static_cast<float>(figure), 0.75f * static_cast<float>(place));
}

// Sprite pictures laid out on a grid of room points: mask of where each covers and its alpha.
struct Layout {
    int x0, y0, w, h; // room rectangle: x0 .. x0 + w, y0 .. y0 + h
    std::vector<int> alpha;
    Layout(int x0_, int y0_, int w_, int h_)
        : x0(x0_), y0(y0_), w(w_), h(h_), alpha(static_cast<std::size_t>(w_) * h_, 0) {}
    // Index of the grid cell whose middle is the room point (x + 0.5, y + 0.5).
    int at(int x, int y) const {
        return x < x0 || y < y0 || x >= x0 + w || y >= y0 + h ? -1 : (y - y0) * w + (x - x0);
    }
    void add(const Image& img, float atX, float atY) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const Pixel p = pixelOf(img, atX, atY, static_cast<float>(x) + 0.5f,
                                        static_cast<float>(y) + 0.5f);
                alpha[static_cast<std::size_t>(at(x, y))] += img.alphaAt(p.x, p.y);
            }
    }
};

// A panel's loose pieces as they lie before the first is picked (room points on the squeezed
// layer, y up), drawn on a grid of room points; what each covers counts from alpha 128.
struct Spread {
    static constexpr int kX0 = -128, kW = 1280, kH = 768; // the whole screen
    std::vector<int> owner = std::vector<int>(static_cast<std::size_t>(kW) * kH, 0);
    int overlaps = 0;
    // Adds piece `id` (from 1) at `at` shown `scale` times its size; calls `each` with every
    // room point it covers.
    template <class F>
    void add(int id, const Image& img, float atX, float atY, float scale, F each) {
        for (int y = 0; y < kH; ++y)
            for (int x = kX0; x < kX0 + kW; ++x) {
                const float px =
                    (static_cast<float>(x) + 0.5f - atX) / scale + static_cast<float>(img.w) / 2;
                const float py =
                    (atY - static_cast<float>(y) - 0.5f) / scale + static_cast<float>(img.h) / 2;
                if (img.alphaAt(static_cast<int>(std::floor(px)),
                                static_cast<int>(std::floor(py))) < 128)
                    continue;
                int& o = owner[static_cast<std::size_t>(y) * kW + (x - kX0)];
                overlaps += o != 0 && o != id;
                o = id;
                each(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            }
    }
};

} // namespace pack_support
