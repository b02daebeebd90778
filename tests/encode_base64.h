// Base64 as a particle definition carries its picture, for the tests and the fuzz targets that
// write one; wrapped in short indented lines, as editors write it, when asked.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

inline std::string encodeBase64(const std::vector<unsigned char>& in, bool wrapped = false) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const unsigned n = (unsigned(in[i]) << 16) | (i + 1 < in.size() ? in[i + 1] << 8 : 0) |
                           (i + 2 < in.size() ? in[i + 2] : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kAlphabet[n & 63] : '=';
        if (wrapped && i % 30 == 27) out += "\n\t\t";
    }
    return out;
}

} // namespace testing_support
