// A reader for the XML property-list files that tools write: dictionaries, arrays, strings,
// numbers, booleans and data, with comments and the prologue skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlistValue {
    enum class Kind { Dict, Array, String, Real, Integer, Bool, Data, Date };
    Kind kind = Kind::String;
    // The decoded text of a string, number, data or date element.
    std::string text;
    bool boolean = false;
    // A dictionary's keys in file order; `items` holds its values, or an array's elements.
    std::vector<std::string> keys;
    std::vector<PlistValue> items;

    // A dictionary's value for `key` (the last one when a key repeats), or nullptr.
    const PlistValue* find(std::string_view key) const;
};

// The value inside <plist>; nothing, with the reason in `error`, when the text is not a
// well-formed property list.
std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error = nullptr);

} // namespace engine
