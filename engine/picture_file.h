// Pictures from PNG bytes, read by our own decoder so that a broken or outsized picture is
// refused with one reason of ours and nothing else on stderr.
#pragma once

#include "engine/sdl_handles.h"

#include <cstddef>
#include <string>

namespace engine {

// The largest side a picture may have: far above any screen's, within what a GL driver
// takes, and small enough that a header claiming more is refused before anything is made.
constexpr unsigned kMaxPictureSide = 8192;

// Why a picture of w x h is refused, or empty when it is not.
std::string tooLargeWhy(unsigned width, unsigned height);

// The picture in `data` as RGBA; null, with `why` (one phrase), when it cannot be read or is
// larger than kMaxPictureSide on a side.
sdl::SurfacePtr decodePicture(const unsigned char* data, std::size_t size, std::string* why);

} // namespace engine
