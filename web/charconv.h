// The web build's C++ library has std::from_chars and std::to_chars for integers only; these
// give it the floating-point overloads the game uses (plain form, as the standard's: shortest
// text that reads back to the same value, fixed or scientific, whichever is shorter). The web
// build includes this before every source (see CMakeLists.txt); the desktop build never sees it.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(__cplusplus)

namespace mossgrove_web {

template <class T> std::from_chars_result readFloat(const char* first, const char* last, T& value) {
    // No leading space or plus sign, and "0x..." reads as its 0, as from_chars has it.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || *p == '+' || std::isspace(static_cast<unsigned char>(*p)))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        text.resize(static_cast<std::size_t>(p - first) + 1);
    char* end = nullptr;
    errno = 0;
    const T v = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &end))
                                           : static_cast<T>(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc{}};
}

template <class T> std::to_chars_result writeFloat(char* first, char* last, T value) {
    char sci[64], fixed[400];
    const char* out = sci;
    if (!std::isfinite(value) || value == 0) {
        std::snprintf(sci, sizeof sci, "%g", static_cast<double>(value));
    } else {
        const int most = sizeof(T) == sizeof(float) ? 9 : 17;
        int digits = 1;
        for (; digits < most; ++digits) {
            std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
            const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(sci, nullptr))
                                                      : static_cast<T>(std::strtod(sci, nullptr));
            if (back == value) break;
        }
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        const int exp = std::atoi(std::strchr(sci, 'e') + 1);
        const int decimals = digits - 1 - exp > 0 ? digits - 1 - exp : 0;
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
        if (std::strlen(fixed) <= std::strlen(sci)) out = fixed;
    }
    const std::size_t n = std::strlen(out);
    if (static_cast<std::size_t>(last - first) < n) return {last, std::errc::value_too_large};
    std::memcpy(first, out, n);
    return {first + n, std::errc{}};
}

} // namespace mossgrove_web

namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return mossgrove_web::readFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return mossgrove_web::readFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return mossgrove_web::writeFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return mossgrove_web::writeFloat(first, last, value);
}
} // namespace std

#endif
