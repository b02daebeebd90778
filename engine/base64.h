// Base64 as property lists embed binary data: the standard alphabet, white space ignored.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Nothing when the text holds a byte outside the alphabet or its padding is wrong.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text);

} // namespace engine
