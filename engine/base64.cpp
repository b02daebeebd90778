#include "engine/base64.h"

namespace engine {

namespace {

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int count = 0; // sextets in the current group of four
    int padding = 0;
    for (const char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            // Padding only completes a group that already holds two or three sextets.
            if (count + padding < 2) return std::nullopt;
            if (++padding + count > 4) return std::nullopt;
            continue;
        }
        const int v = sextet(c);
        if (v < 0 || padding > 0) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(v);
        if (++count == 4) {
            out.push_back(static_cast<unsigned char>(bits >> 16));
            out.push_back(static_cast<unsigned char>(bits >> 8));
            out.push_back(static_cast<unsigned char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // Padding, when present, fills the last group exactly; writers may also leave it off.
    if (padding > 0 && count + padding != 4) return std::nullopt;
    switch (count) {
    case 0:
        break;
    case 2:
        out.push_back(static_cast<unsigned char>(bits >> 4));
        break;
    case 3:
        out.push_back(static_cast<unsigned char>(bits >> 10));
        out.push_back(static_cast<unsigned char>(bits >> 2));
        break;
    default:
        return std::nullopt;
    }
    return out;
}

} // namespace engine
