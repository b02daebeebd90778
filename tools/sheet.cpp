// Lays screenshots out as small pictures on one contact sheet, each captioned with its file
// name, so a whole playthrough can be looked over at a glance.
//
//   sheet OUT.png COLUMNS IN.png...
#include "tools/canvas.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <png.h>
#include <string>
#include <vector>

namespace {

constexpr int kThumbW = 320, kThumbH = 240, kCaption = 22, kGap = 8;

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};

bool load(const std::string& path, Image& out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    out.w = static_cast<int>(img.width);
    out.h = static_cast<int>(img.height);
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    return png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

// A box filter: each small pixel is the mean of the screenshot's pixels under it.
void shrinkInto(const Image& src, Image& sheet, int left, int top) {
    for (int y = 0; y < kThumbH; ++y)
        for (int x = 0; x < kThumbW; ++x) {
            const int x0 = x * src.w / kThumbW, x1 = std::max(x0 + 1, (x + 1) * src.w / kThumbW);
            const int y0 = y * src.h / kThumbH, y1 = std::max(y0 + 1, (y + 1) * src.h / kThumbH);
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += src.rgba[(static_cast<std::size_t>(sy) * src.w + sx) * 4 + k];
            std::uint8_t* d =
                &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.w + left + x) * 4];
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint8_t>(sum[k] / n);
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
        if (!load(argv[3 + i], shot) || shot.w < kThumbW || shot.h < kThumbH) {
            std::cerr << "sheet: cannot read " << argv[3 + i] << "\n";
            return 1;
        }
        shrinkInto(shot, sheet, left, top);
        caption(sheet, std::filesystem::path(argv[3 + i]).stem().string(), left, top + kThumbH);
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(sheet.w);
    img.height = static_cast<png_uint_32>(sheet.h);
    img.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&img, argv[1], 0, sheet.rgba.data(), 0, nullptr)) {
        std::cerr << "sheet: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
