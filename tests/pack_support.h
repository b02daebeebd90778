// What the asset pack's tests share: the manifest, the built pack's index and its files, and
// pictures decoded to RGBA with the pixel look-ups that place a sprite's picture on the screen.
#pragma once

#include "tools/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <png.h>
#include <string>
#include <vector>

namespace pack_support {

inline const std::filesystem::path kPack = std::filesystem::path(MOSSGROVE_BUILD_DIR) / "assets";

inline const std::vector<manifest::Entry>& entries() {
    static const std::vector<manifest::Entry> all = [] {
        std::string error;
        auto e = manifest::read(std::string(MOSSGROVE_SOURCE_DIR) + "/assets/manifest.txt", error);
        EXPECT_TRUE(e) << error;
        return e ? *e : std::vector<manifest::Entry>{};
    }();
    return all;
}

inline std::vector<manifest::Entry> ofKind(const std::string& kind) {
    std::vector<manifest::Entry> out;
    for (const auto& e : entries())
        if (e.kind == kind) out.push_back(e);
    return out;
}

inline const std::map<std::string, std::string>& packIndex() {
    static const std::map<std::string, std::string> index = [] {
        std::map<std::string, std::string> m;
        std::ifstream in(kPack / "pack.index");
        for (std::string line; std::getline(in, line);) {
            const auto f = manifest::splitTabs(line);
            if (f.size() == 2) m[f[0]] = f[1];
        }
        return m;
    }();
    return index;
}

inline std::vector<unsigned char> bytesOf(const std::string& name) {
    auto it = packIndex().find(name);
    if (it == packIndex().end()) return {};
    std::ifstream in(kPack / it->second, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    int alpha(float fx, float fy) const {
        const int x = std::clamp(static_cast<int>(fx * static_cast<float>(w)), 0, w - 1);
        const int y = std::clamp(static_cast<int>(fy * static_cast<float>(h)), 0, h - 1);
        return rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    }
    int alphaAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    }
};

inline std::optional<Image> decode(const std::vector<unsigned char>& png) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, png.data(), png.size())) return std::nullopt;
    img.format = PNG_FORMAT_RGBA;
    Image out;
    out.w = static_cast<int>(img.width);
    out.h = static_cast<int>(img.height);
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) return std::nullopt;
    return out;
}

// Where a sprite centred on `at` (design points, y up) covers the point `p`, in its pixels.
struct Pixel {
    int x, y;
};
inline Pixel pixelOf(const Image& img, float atX, float atY, float px, float py) {
    return {static_cast<int>(std::floor(px - (atX - static_cast<float>(img.w) / 2))),
            static_cast<int>(std::floor((atY + static_cast<float>(img.h) / 2) - py))};
}

// The RGBA of that pixel; nullptr off the picture.
inline const std::uint8_t* pixelAt(const Image& img, float atX, float atY, float x, float y) {
    const Pixel p = pixelOf(img, atX, atY, x, y);
    if (p.x < 0 || p.y < 0 || p.x >= img.w || p.y >= img.h) return nullptr;
    return &img.rgba[(static_cast<std::size_t>(p.y) * img.w + p.x) * 4];
}

// A room's backdrop, 1280 wide round x = 512, at the room point (x, y); off it, its nearest
// edge pixel.
inline const std::uint8_t* backdropAt(const Image& bg, float x, float y) {
    const int px = std::clamp(static_cast<int>(std::floor(x + 128)), 0, bg.w - 1);
    const int py = std::clamp(static_cast<int>(std::floor(768 - y)), 0, bg.h - 1);
    return &bg.rgba[(static_cast<std::size_t>(py) * bg.w + px) * 4];
}

} // namespace pack_support
