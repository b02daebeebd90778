/*
 * PNG bytes become an SDL surface in two stages: the header is read and its size checked, then the
 * surface is made and the pixels decoded straight into it.
 */
#include "engine/picture_file.h"

#include <png.h>

namespace engine {

std::string tooLargeWhy(unsigned width, unsigned height) {
    // The limit is inclusive: 8192 x 8192 passes, 8193 x 1 does not.
    if (width <= kMaxPictureSide && height <= kMaxPictureSide) return {};
    return "is too large a picture (" + std::to_string(width) + " x " + std::to_string(height) +
           ", at most " + std::to_string(kMaxPictureSide) + " a side)";
}

sdl::SurfacePtr decodePicture(const unsigned char* data, std::size_t size, std::string* why) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    // The decoder keeps its complaints in `message` rather than printing them.
    const auto failed = [&](const std::string& what) {
        *why = what;
        if (img.message[0]) *why += std::string(" (") + img.message + ")";
        // Frees the state begin_read allocated, which finish_read would otherwise release.
        png_image_free(&img);
        return sdl::SurfacePtr();
    };
    if (!data || !png_image_begin_read_from_memory(&img, data, size))
        return failed("is not a readable PNG picture");
    if (const std::string large = tooLargeWhy(img.width, img.height); !large.empty()) {
        // A warning from the header read may linger here and would be appended to an unrelated
        // reason.
        img.message[0] = '\0';
        return failed(large);
    }
    // Matches RGBA32's byte order, so libpng converts any PNG colour type in place.
    img.format = PNG_FORMAT_RGBA;
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(img.width), static_cast<int>(img.height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        img.message[0] = '\0';
        return failed(std::string("cannot be held (") + SDL_GetError() + ")");
    }
    if (!png_image_finish_read(&img, nullptr, s->pixels, s->pitch, nullptr))
        return failed("is not a readable PNG picture");
    return s;
}

} // namespace engine
