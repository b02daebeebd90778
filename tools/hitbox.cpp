// Draws boxes over a picture, to see where a tool's hit test looks against what is drawn: a
// screenshot with the boxes in design points, or one of the pack's pictures with them in its
// own pixels. Both count from the bottom left, y up, as the game's nodes do. A transparent
// picture is laid over light grey first so what it draws shows.
//
//   hitbox IN.png OUT.png [--zoom K] [--crop X Y W H] X Y W H [X Y W H...]
//
// Each box is outlined in red; a box of width and height 0 is a cross at its point. `--crop`
// keeps only that part of the picture (a tool on a screenshot), `--zoom` enlarges it.

#include "tools/rgba_png.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using rgba::Image;
using rgba::load;

// The picture K times larger (nearest pixel), opaque over grey.
Image flattened(const Image& src, int k) {
    Image out;
    out.w = src.w * k;
    out.h = src.h * k;
    out.rgba.resize(static_cast<std::size_t>(out.w) * out.h * 4);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const std::uint8_t* s =
                &src.rgba[(static_cast<std::size_t>(y / k) * src.w + x / k) * 4];
            const bool check = ((x / 8 + y / 8) % 2) == 0;
            const unsigned back = check ? 215 : 200;
            std::uint8_t* d = out.at(x, y);
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>((s[c] * s[3] + back * (255u - s[3])) / 255u);
            d[3] = 255;
        }
    return out;
}

void dot(Image& im, int x, int y) {
    if (x < 0 || y < 0 || x >= im.w || y >= im.h) return;
    std::uint8_t* d = im.at(x, y);
    d[0] = 235, d[1] = 30, d[2] = 40, d[3] = 255;
}

// A box in bottom-left units, zoomed by k, outlined 2 pixels wide; what lies off the picture
// is left out, so a box reaching past an edge shows where it is cut.
void outline(Image& im, float x, float y, float w, float h, int k) {
    const int x0 = static_cast<int>(x * k), x1 = static_cast<int>((x + w) * k);
    const int y0 = im.h - static_cast<int>((y + h) * k), y1 = im.h - static_cast<int>(y * k);
    if (w == 0 && h == 0) {
        for (int i = -8; i <= 8; ++i)
            for (int t = 0; t < 2; ++t) {
                dot(im, x0 + i, y1 + t);
                dot(im, x0 + t, y1 + i);
            }
        return;
    }
    for (int t = 0; t < 2; ++t) {
        for (int px = x0; px <= x1; ++px) {
            dot(im, px, y0 + t);
            dot(im, px, y1 - t);
        }
        for (int py = y0; py <= y1; ++py) {
            dot(im, x0 + t, py);
            dot(im, x1 - t, py);
        }
    }
}

// The part of the picture inside a box in bottom-left units zoomed by k, clamped to it.
Image cropped(Image& im, float x, float y, float w, float h, int k) {
    const int x0 = std::clamp(static_cast<int>(x * k), 0, im.w - 1);
    const int x1 = std::clamp(static_cast<int>((x + w) * k), x0 + 1, im.w);
    const int y0 = std::clamp(im.h - static_cast<int>((y + h) * k), 0, im.h - 1);
    const int y1 = std::clamp(im.h - static_cast<int>(y * k), y0 + 1, im.h);
    Image out;
    out.w = x1 - x0;
    out.h = y1 - y0;
    out.rgba.resize(static_cast<std::size_t>(out.w) * out.h * 4);
    for (int py = 0; py < out.h; ++py)
        std::copy_n(im.at(x0, y0 + py), static_cast<std::size_t>(out.w) * 4, out.at(0, py));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        std::cerr << "usage: hitbox IN.png OUT.png [--zoom K] [--crop X Y W H] X Y W H...\n";
        return 1;
    }
    int zoom = 1;
    std::size_t i = 2;
    if (i + 1 < args.size() && args[i] == "--zoom") {
        zoom = std::clamp(std::atoi(args[i + 1].c_str()), 1, 8);
        i += 2;
    }
    std::vector<float> crop;
    if (i + 4 < args.size() && args[i] == "--crop") {
        for (int c = 1; c <= 4; ++c)
            crop.push_back(std::strtof(args[i + c].c_str(), nullptr));
        i += 5;
    }
    if ((args.size() - i) % 4 != 0) {
        std::cerr << "hitbox: each box is four numbers\n";
        return 1;
    }
    Image in;
    if (!load(args[0], in)) {
        std::cerr << "hitbox: cannot read " << args[0] << "\n";
        return 1;
    }
    Image out = flattened(in, zoom);
    for (; i < args.size(); i += 4)
        outline(out, std::strtof(args[i].c_str(), nullptr),
                std::strtof(args[i + 1].c_str(), nullptr),
                std::strtof(args[i + 2].c_str(), nullptr),
                std::strtof(args[i + 3].c_str(), nullptr), zoom);
    if (!crop.empty()) out = cropped(out, crop[0], crop[1], crop[2], crop[3], zoom);
    if (!rgba::save(args[1], out)) {
        std::cerr << "hitbox: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
