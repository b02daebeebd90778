// Text through SDL_ttf: font metrics for labels and their pictures, wrapped and aligned.
#pragma once

#include "engine/math.h"
#include "engine/node.h"
#include "engine/sdl_handles.h"

#include <optional>
#include <string>

namespace engine::text {

// Width of the longest line and the height of all lines, in points of `fontSize`; nothing
// when the font cannot be opened.
std::optional<Size> measure(const std::string& text, const std::string& font, float fontSize);

// Makes unboxed labels take their real size from the font.
void installLabelMeasure();

// The label's text in white on transparent, `pixelScale` pixels a point: a boxed label fills
// its box with word-wrapped lines placed by its alignments, an unboxed one is its text's size.
// Null when there is nothing to draw or the font is missing (reported once).
sdl::SurfacePtr renderLabel(const Label& label, float pixelScale);

} // namespace engine::text
