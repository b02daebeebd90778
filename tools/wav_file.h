// Writes 16-bit mono PCM WAV, as the pack's sounds are kept.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace wav {

inline void put32(std::ostream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o.put(static_cast<char>((v >> (8 * i)) & 255));
}

inline void put16(std::ostream& o, std::uint16_t v) {
    o.put(static_cast<char>(v & 255));
    o.put(static_cast<char>(v >> 8));
}

// Samples from -1 to 1, clamped. Written beside the target and renamed, so an interrupted
// build leaves no half file.
inline bool writeMono(const std::filesystem::path& p, const std::vector<double>& s, int rate) {
    const std::filesystem::path tmp = p.string() + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary);
        const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
        o.write("RIFF", 4);
        put32(o, 36 + bytes);
        o.write("WAVEfmt ", 8);
        put32(o, 16);
        put16(o, 1); // PCM
        put16(o, 1); // mono
        put32(o, static_cast<std::uint32_t>(rate));
        put32(o, static_cast<std::uint32_t>(rate * 2));
        put16(o, 2);
        put16(o, 16);
        o.write("data", 4);
        put32(o, bytes);
        for (double v : s)
            put16(o, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                         std::lround(std::clamp(v, -1.0, 1.0) * 32767.0))));
        if (!o.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, p, ec);
    return !ec;
}

} // namespace wav
