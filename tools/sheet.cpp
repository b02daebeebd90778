// Lays screenshots (or the pack's pictures) out as small pictures on one contact sheet, each
// captioned with its file name, so a whole playthrough can be looked over at a glance.
//
//   sheet OUT.png COLUMNS IN.png...
#include "tools/canvas.h"

#include "tools/rgba_png.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using rgba::Image;
using rgba::load;

constexpr int kThumbW = 320, kThumbH = 240, kCaption = 22, kGap = 8;

// Fits the picture into its cell (a box filter where it shrinks), over a light grey so the
// pack's transparent pictures show too, with a thin red frame round the picture's own edges so
// a drawing cut by them is seen at once.
void fitInto(const Image& src, Image& sheet, int left, int top) {
    const double k =
        std::min(static_cast<double>(kThumbW) / src.w, static_cast<double>(kThumbH) / src.h);
    const int tw = std::max(1, static_cast<int>(src.w * k)),
              th = std::max(1, static_cast<int>(src.h * k));
    const int ox = left + (kThumbW - tw) / 2, oy = top + (kThumbH - th) / 2;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const int x0 = x * src.w / tw, x1 = std::max(x0 + 1, (x + 1) * src.w / tw);
            const int y0 = y * src.h / th, y1 = std::max(y0 + 1, (y + 1) * src.h / th);
            unsigned sum[4] = {0, 0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n) {
                    const std::uint8_t* p =
                        &src.rgba[(static_cast<std::size_t>(sy) * src.w + sx) * 4];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c] * p[3] / 255u;
                    sum[3] += p[3];
                }
            std::uint8_t* d =
                &sheet.rgba[(static_cast<std::size_t>(oy + y) * sheet.w + ox + x) * 4];
            const unsigned a = sum[3] / n;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>(sum[c] / n + 200u * (255u - a) / 255u);
            const bool frame = src.w < 1024 && (x == 0 || y == 0 || x == tw - 1 || y == th - 1);
            if (frame && a < 64) d[0] = 230, d[1] = 60, d[2] = 60;
            d[3] = 255;
        }
}

// The caption in the tools' stroke font, which has capitals, digits and a little punctuation.
void caption(Image& sheet, const std::string& name, int left, int top) {
    std::string s;
    for (char c : name)
        s += c == '_' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    art::Canvas cv(kThumbW, kCaption);
    const float h = std::min(14.0f, 14.0f * (kThumbW - 8.0f) / art::textWidth(s, 14.0f));
    cv.fill(art::text(s, {kThumbW / 2.0f, kCaption / 2.0f}, h, 1.8f), art::hex(0x333333));
    const std::vector<std::uint8_t> px = cv.rgba();
    for (int y = 0; y < kCaption; ++y)
        for (int x = 0; x < kThumbW; ++x) {
            const std::uint8_t* s4 = &px[(static_cast<std::size_t>(y) * kThumbW + x) * 4];
            std::uint8_t* d =
                &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.w + left + x) * 4];
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint8_t>((s4[k] * s4[3] + d[k] * (255 - s4[3])) / 255);
        }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: sheet OUT.png COLUMNS IN.png...\n";
        return 1;
    }
    const int columns = std::max(1, std::atoi(argv[2]));
    const int count = argc - 3;
    const int rows = (count + columns - 1) / columns;
    Image sheet;
    sheet.w = kGap + columns * (kThumbW + kGap);
    sheet.h = kGap + rows * (kThumbH + kCaption + kGap);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.w) * sheet.h * 4, 240);
    for (int i = 0; i < count; ++i) {
        const int left = kGap + (i % columns) * (kThumbW + kGap);
        const int top = kGap + (i / columns) * (kThumbH + kCaption + kGap);
        Image shot;
        if (!load(argv[3 + i], shot)) {
            std::cerr << "sheet: cannot read " << argv[3 + i] << "\n";
            return 1;
        }
        fitInto(shot, sheet, left, top);
        caption(sheet, std::filesystem::path(argv[3 + i]).stem().string(), left, top + kThumbH);
    }
    if (!rgba::save(argv[1], sheet)) {
        std::cerr << "sheet: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
