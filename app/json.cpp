/*
 * Builds JSON text piece by piece in one string. Values and opening brackets first call separate,
 * which adds a comma unless the item is the first in its container or follows a key. Apart from
 * the text, needComma_ is the only state, so callers must balance the brackets and put a key
 * before each value in an object.
 */
#include "app/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

void Json::separate() {
    if (needComma_) out_ += ',';
    needComma_ = true;
}

Json& Json::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

Json& Json::endObject() {
    out_ += '}';
    // The closed container is itself an item, so a sibling after it needs a comma.
    needComma_ = true;
    return *this;
}

Json& Json::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

Json& Json::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

Json& Json::key(std::string_view k) {
    // Written as a string value to get the comma and the escapes; clearing the flag afterwards
    // keeps a comma out between the colon and the value.
    value(k);
    out_ += ':';
    needComma_ = false;
    return *this;
}

Json& Json::value(std::string_view s) {
    separate();
    out_ += '"';
    // Unsigned, so that the bytes of UTF-8 text from 0x80 up do not count as below 0x20 and pass
    // through unchanged.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out_ += buf;
            } else {
                out_ += static_cast<char>(c);
            }
        }
    }
    out_ += '"';
    return *this;
}

Json& Json::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
    return *this;
}

Json& Json::null() {
    separate();
    out_ += "null";
    return *this;
}

Json& Json::value(long long i) {
    separate();
    out_ += std::to_string(i);
    return *this;
}

Json& Json::value(float f) {
    separate();
    if (!std::isfinite(f)) {
        // JSON has no way to write infinity or NaN.
        out_ += "null";
        return *this;
    }
    if (f == 0) f = 0; // no "-0"
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    out_.append(buf, res.ptr);
    return *this;
}

Json& Json::value(double d) {
    separate();
    if (!std::isfinite(d)) {
        out_ += "null";
        return *this;
    }
    if (d == 0) d = 0;
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    out_.append(buf, res.ptr);
    return *this;
}

} // namespace app
