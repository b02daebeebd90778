/*
 * Measures and draws label text with SDL_ttf. Both jobs take their font from one process-wide
 * cache, keyed by name and whole pixel size, and break the text into lines. Drawing also wraps
 * words when the label has a box, then copies each line in white onto a transparent surface that
 * the caller owns. Label receives the measuring as a callback, with an estimate for when no font
 * can be had.
 */
#include "engine/text.h"

#include "engine/assets.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace engine::text {

namespace {

// Open fonts by file and pixel size; SDL_ttf stays up as long as any font may be in use.
class Fonts {
  public:
    Fonts() : ok_(TTF_Init() == 0) {}
    ~Fonts() {
        // Fonts must be closed before TTF_Quit; left to the member's own destructor, they would be
        // closed after it.
        open_.clear();
        if (ok_) TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* get(const std::string& name, int pixels) {
        if (!ok_ || name.empty()) return nullptr;
        // Rounding a tiny size can give 0, so 1 is the smallest size asked for.
        pixels = std::max(pixels, 1);
        const auto key = std::make_pair(name, pixels);
        if (auto it = open_.find(key); it != open_.end()) return it->second.get();
        TTF_Font* font = nullptr;
        if (const auto path = Assets::instance().locate(name)) {
            font = TTF_OpenFont(path->c_str(), pixels);
            if (!font)
                Assets::instance().report(name,
                                          std::string("is not a readable font: ") + TTF_GetError());
        } else {
            Assets::instance().report(name, "missing from the asset pack");
        }
        // A failure is stored as null too, so a bad font is looked up and reported once per pixel
        // size. The cache keeps ownership; callers must not close what they get.
        open_[key].reset(font);
        return font;
    }

  private:
    bool ok_;
    std::map<std::pair<std::string, int>, sdl::FontPtr> open_;
};

// Built at the first call, so SDL_ttf starts only when a font is first wanted.
Fonts& fonts() {
    static Fonts f;
    return f;
}

int width(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
        lines.push_back(line);
    // Empty text yields no line from getline; one empty line lets it still count as one line high.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// Greedy word wrap; a word wider than the box gets a line of its own.
std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<std::string> out;
    for (const std::string& para : splitLines(text)) {
        std::istringstream words(para);
        std::string word, line;
        bool any = false;
        while (words >> word) {
            const std::string tryLine = line.empty() ? word : line + " " + word;
            // The first word of a line is taken whatever its width. With maxWidth 100, words 60
            // and 50 wide do not fit together, so the second starts a new line.
            if (!line.empty() && width(font, tryLine) > maxWidth) {
                out.push_back(line);
                line = word;
            } else {
                line = tryLine;
            }
            any = true;
        }
        // Adds the paragraph's last line, which the loop never pushes; a blank paragraph becomes
        // an empty line, keeping the gap.
        out.push_back(any ? line : std::string());
    }
    return out;
}

sdl::SurfacePtr blank(int w, int h) {
    // SDL zeroes new pixels, which is fully transparent in this format. Sides are at least 1, so
    // an empty area still gives a surface.
    return sdl::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32));
}

} // namespace

std::optional<Size> measure(const std::string& text, const std::string& font, float fontSize) {
    TTF_Font* f = fonts().get(font, static_cast<int>(std::lround(fontSize)));
    if (!f) return std::nullopt;
    const auto lines = splitLines(text);
    int w = 0;
    for (const auto& l : lines)
        w = std::max(w, width(f, l));
    // Height goes by line skip: three lines with a skip of 20 are 60 high.
    return Size{static_cast<float>(w),
                static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size()))};
}

void installLabelMeasure() {
    // The estimate counts bytes and ignores line breaks: 10 bytes at size 20 give 100 by 24.
    Label::setMeasure([](const std::string& text, const std::string& font, float size) {
        // Without the font, the same guess the headless engine makes.
        return measure(text, font, size)
            .value_or(Size{static_cast<float>(text.size()) * size * 0.5f, size * 1.2f});
    });
}

sdl::SurfacePtr renderLabel(const Label& label, float pixelScale) {
    // The font is opened at the scaled size, so glyphs are drawn at final resolution rather than
    // stretched: size 24 at scale 2 opens 48 pixels.
    TTF_Font* font =
        fonts().get(label.fontFile(), static_cast<int>(std::lround(label.fontSize() * pixelScale)));
    if (!font || label.text().empty()) return nullptr;
    const Size box = label.box();
    // Both sides must be positive to count as a box; otherwise lines break only at newlines and
    // the content size sets the area.
    const bool boxed = box.width > 0 && box.height > 0;
    const Size area = boxed ? box : label.contentSize();
    const int w = static_cast<int>(std::lround(area.width * pixelScale));
    const int h = static_cast<int>(std::lround(area.height * pixelScale));
    const auto lines = boxed ? wrap(font, label.text(), w) : splitLines(label.text());
    const int skip = TTF_FontLineSkip(font);
    const int total = skip * static_cast<int>(lines.size());

    int y = 0;
    // With h 100 and total 60, Center starts at 20 and Bottom at 40. Text taller than the area
    // gives a negative y, and the blit clips what falls outside.
    if (label.verticalAlignment() == VerticalAlign::Center) y = (h - total) / 2;
    if (label.verticalAlignment() == VerticalAlign::Bottom) y = h - total;

    sdl::SurfacePtr out = blank(w, h);
    if (!out) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    for (const std::string& line : lines) {
        if (!line.empty()) {
            sdl::SurfacePtr s(TTF_RenderUTF8_Blended(font, line.c_str(), white));
            if (s) {
                int x = 0;
                if (label.alignment() == TextAlign::Center) x = (w - s->w) / 2;
                if (label.alignment() == TextAlign::Right) x = w - s->w;
                // Copies the pixels with their alpha unchanged; blending onto transparent black
                // would darken the soft glyph edges.
                SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
                SDL_Rect at{x, y, s->w, s->h};
                SDL_BlitSurface(s.get(), nullptr, out.get(), &at);
            }
        }
        // Advances for empty or unrendered lines too, so later lines keep their places.
        y += skip;
    }
    return out;
}

} // namespace engine::text
