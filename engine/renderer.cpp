#include "engine/renderer.h"

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/picture_loader.h"
#include "engine/text.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

SDL_BlendFactor factor(int gl) {
    switch (gl) {
    case 0:
        return SDL_BLENDFACTOR_ZERO;
    case 1:
        return SDL_BLENDFACTOR_ONE;
    case 0x300:
        return SDL_BLENDFACTOR_SRC_COLOR;
    case 0x301:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case 0x302:
        return SDL_BLENDFACTOR_SRC_ALPHA;
    case 0x303:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case 0x304:
        return SDL_BLENDFACTOR_DST_ALPHA;
    case 0x305:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case 0x306:
        return SDL_BLENDFACTOR_DST_COLOR;
    case 0x307:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    default:
        return SDL_BLENDFACTOR_ONE;
    }
}

SDL_Color color(const Node& n) {
    return {n.color().r, n.color().g, n.color().b, n.opacity()};
}

unsigned char byte(float v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// y up with the origin at the bottom left, to pixels with the origin at the top left.
Affine flipY(float width, float height, float pixelsWide, float pixelsHigh) {
    return Affine::translation(0, pixelsHigh) *
           Affine::scaling(pixelsWide / width, -pixelsHigh / height);
}

} // namespace

SDL_BlendMode Renderer::blendMode(BlendFunc f) {
    if (f == BlendFunc{770, 771}) return SDL_BLENDMODE_BLEND;
    if (f == BlendFunc{770, 1}) return SDL_BLENDMODE_ADD;
    // The alpha channel matters only in canvases: keep what an ordinary blend would leave.
    const SDL_BlendFactor srcAlpha = f.source == 770 ? SDL_BLENDFACTOR_ONE : factor(f.source);
    return SDL_ComposeCustomBlendMode(factor(f.source), factor(f.destination),
                                      SDL_BLENDOPERATION_ADD, srcAlpha, factor(f.destination),
                                      SDL_BLENDOPERATION_ADD);
}

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    // A magenta and white checker, plain to see where a picture is missing.
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) {
        auto* px = static_cast<Uint32*>(s->pixels);
        const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
        const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? white : magenta;
        placeholder_ = fromSurface(s.get());
        if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
    }
    Canvas::setBackend(this);
    text::installLabelMeasure();
    allowDecodeAhead(true, [this](const std::string& name) { return pictures_.count(name) > 0; });
}

Renderer::~Renderer() {
    if (Canvas::backend() == this) Canvas::setBackend(nullptr);
    allowDecodeAhead(false);
}

sdl::TexturePtr Renderer::fromSurface(SDL_Surface* surface) {
    sdl::TexturePtr t(SDL_CreateTextureFromSurface(sdl_, surface));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

void Renderer::preload(const std::vector<std::string>& names) {
    std::vector<std::string> wanted;
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names) {
        if (pictures_.count(name)) continue;
        if (sdl::SurfacePtr s = takeDecodedAhead(name)) {
            pictures_[name] = fromSurface(s.get());
        } else if (const auto path = Assets::instance().locate(name)) {
            wanted.push_back(name);
            files.push_back(*path);
        }
    }
    // What is missing or cannot be read is left to the first draw, which says so.
    std::vector<sdl::SurfacePtr> decoded = decodePictures(files);
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (sdl::TexturePtr t = decoded[i] ? fromSurface(decoded[i].get()) : nullptr)
            pictures_[wanted[i]] = std::move(t);
}

void Renderer::uploadAhead() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(3);
    std::string name;
    sdl::SurfacePtr s;
    while (Clock::now() < until && takeAnyDecodedAhead(&name, &s))
        if (!pictures_.count(name)) pictures_[name] = fromSurface(s.get());
}

SDL_Texture* Renderer::picture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end())
        return it->second ? it->second.get() : placeholder_.get();
    if (const Node* root = std::exchange(drawing_, nullptr)) {
        preload(picturesOf(*root));
        drawing_ = root;
        if (auto it = pictures_.find(name); it != pictures_.end())
            return it->second ? it->second.get() : placeholder_.get();
    }
    sdl::TexturePtr t;
    if (sdl::SurfacePtr s = takeDecodedAhead(name)) {
        t = fromSurface(s.get());
    } else if (const auto path = Assets::instance().locate(name)) {
        sdl::SurfacePtr s(IMG_Load(path->c_str()));
        if (s) t = fromSurface(s.get());
        if (!t) Assets::instance().report(name, "is not a readable PNG picture");
    } else {
        Assets::instance().report(name, "missing from the asset pack");
    }
    SDL_Texture* raw = t ? t.get() : placeholder_.get();
    pictures_[name] = std::move(t);
    return raw;
}

SDL_Texture* Renderer::particleTexture(const ParticleSystem& ps) {
    const ParticleDefinition& def = ps.definition();
    const std::string key = ps.file() + "\n" + def.textureFileName;
    if (auto it = particleTextures_.find(key); it != particleTextures_.end())
        return it->second ? it->second.get() : picture(def.textureFileName);
    sdl::TexturePtr t;
    if (!def.textureData.empty()) {
        SDL_RWops* rw =
            SDL_RWFromConstMem(def.textureData.data(), static_cast<int>(def.textureData.size()));
        sdl::SurfacePtr s(IMG_Load_RW(rw, 1));
        if (s) t = fromSurface(s.get());
        if (!t && def.textureFileName.empty())
            Assets::instance().report(ps.file(), "its embedded picture is not readable");
    }
    SDL_Texture* raw = t ? t.get() : picture(def.textureFileName);
    particleTextures_[key] = std::move(t);
    return raw;
}

SDL_Texture* Renderer::labelTexture(const Label& label) {
    const std::string key = label.text() + '\n' + label.fontFile() + '\n' +
                            std::to_string(label.fontSize() * pixelScale_) + '\n' +
                            std::to_string(label.contentSize().width) + 'x' +
                            std::to_string(label.contentSize().height) + '\n' +
                            std::to_string(static_cast<int>(label.alignment())) +
                            std::to_string(static_cast<int>(label.verticalAlignment()));
    LabelPicture& p = labels_[&label];
    p.used = true;
    if (p.key != key || !p.texture) {
        p.key = key;
        sdl::SurfacePtr s = text::renderLabel(label, pixelScale_);
        p.texture = s ? fromSurface(s.get()) : nullptr;
    }
    return p.texture.get();
}

SDL_Texture* Renderer::canvasTexture(const Canvas& canvas) {
    sdl::TexturePtr& t = canvases_[&canvas];
    if (!t) {
        t.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                  std::max(canvas.pixelWidth(), 1),
                                  std::max(canvas.pixelHeight(), 1)));
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        SDL_Texture* before = SDL_GetRenderTarget(sdl_);
        SDL_SetRenderTarget(sdl_, t.get());
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderClear(sdl_);
        SDL_SetRenderTarget(sdl_, before);
    }
    return t.get();
}

void Renderer::flush() {
    if (indices_.empty()) return;
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchMode_);
    SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Renderer::quad(SDL_Texture* texture, SDL_BlendMode mode, const Vec2 (&corners)[4],
                    SDL_Color c) {
    if (!texture || c.a == 0) return;
    if (texture != batchTexture_ || mode != batchMode_) {
        flush();
        batchTexture_ = texture;
        batchMode_ = mode;
    }
    static constexpr SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{corners[i].x, corners[i].y}, c, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void Renderer::rect(SDL_Texture* texture, SDL_BlendMode mode, const Affine& m, Size size,
                    SDL_Color c) {
    const float w = size.width, h = size.height;
    const Vec2 corners[4] = {m.apply({0, h}), m.apply({w, h}), m.apply({w, 0}), m.apply({0, 0})};
    quad(texture, mode, corners, c);
}

void Renderer::visit(const Node& node, const Affine& toTarget, bool erasing) {
    if (!node.isVisible()) return;
    const Affine m = toTarget * node.nodeToParentTransform();
    const std::vector<Node*> kids = node.sortedChildren();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        visit(*kids[i], m, erasing);
    drawSelf(node, m, erasing);
    for (; i < kids.size(); ++i)
        visit(*kids[i], m, erasing);
}

void Renderer::drawSelf(const Node& node, const Affine& m, bool erasing) {
    const SDL_BlendMode erase = blendMode(Canvas::kEraseBlend);
    if (const auto* s = dynamic_cast<const Sprite*>(&node)) {
        rect(picture(s->texture()), erasing ? erase : blendMode(s->blendFunc()), m,
             node.contentSize(), color(node));
    } else if (const auto* l = dynamic_cast<const Label*>(&node)) {
        rect(labelTexture(*l), erasing ? erase : SDL_BLENDMODE_BLEND, m, node.contentSize(),
             color(node));
    } else if (const auto* p = dynamic_cast<const ParticleSystem*>(&node)) {
        drawParticles(*p, m, erasing);
    } else if (const auto* c = dynamic_cast<const Canvas*>(&node)) {
        if (c == open_) return;
        if (erasing) {
            rect(canvasTexture(*c), erase, m, node.contentSize(), color(node));
            return;
        }
        // What is drawn into a canvas (and what its erasing leaves) is held premultiplied: a
        // plain blend would darken every half-erased or soft-edged pixel into a dark rim.
        static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_Color k = color(node);
        k.r = static_cast<Uint8>(k.r * k.a / 255);
        k.g = static_cast<Uint8>(k.g * k.a / 255);
        k.b = static_cast<Uint8>(k.b * k.a / 255);
        rect(canvasTexture(*c), premultiplied, m, node.contentSize(), k);
    }
}

void Renderer::drawParticles(const ParticleSystem& ps, const Affine& m, bool erasing) {
    const ParticleDefinition& def = ps.definition();
    SDL_Texture* texture = particleTexture(ps);
    const SDL_BlendMode mode = erasing ? blendMode(Canvas::kEraseBlend)
                                       : blendMode({def.blendSource, def.blendDestination});
    const float opacity = ps.opacity() / 255.0f;
    for (const Particle& p : ps.particles()) {
        if (p.size <= 0) continue;
        const Vec2 at = ps.particlePosition(p);
        const float h = p.size * 0.5f;
        const Affine local = m * Affine::translation(at.x, at.y) * Affine::rotation(p.rotation);
        const Vec2 corners[4] = {local.apply({-h, h}), local.apply({h, h}), local.apply({h, -h}),
                                 local.apply({-h, -h})};
        quad(texture, mode, corners,
             {byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a * opacity)});
    }
}

void Renderer::drawFrame(const Node* root, int width, int height) {
    drawCalls_ = 0;
    for (auto& [label, pic] : labels_)
        pic.used = false;
    const Size design = Director::instance().designSize();
    pixelScale_ = design.height > 0 ? static_cast<float>(height) / design.height : 1.0f;
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(sdl_);
    drawing_ = root;
    if (root)
        visit(*root,
              flipY(design.width, design.height, static_cast<float>(width),
                    static_cast<float>(height)),
              false);
    drawing_ = nullptr;
    flush();
    uploadAhead();
    lastDrawCalls_ = drawCalls_;
    // Pictures of labels that are gone.
    std::erase_if(labels_, [](const auto& e) { return !e.second.used; });
}

void Renderer::drawOver(const Node* root, int width, int height) {
    if (!root) return;
    const Size design = Director::instance().designSize();
    visit(*root,
          flipY(design.width, design.height, static_cast<float>(width), static_cast<float>(height)),
          false);
    flush();
}

sdl::SurfacePtr Renderer::capture(const Node* root, int width, int height) {
    flush();
    sdl::TexturePtr target(
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    sdl::SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target || !shot) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, target.get());
    drawFrame(root, width, height);
    const bool ok =
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(sdl_, before);
    return ok ? std::move(shot) : nullptr;
}

bool Renderer::screenshot(const Node* root, const std::filesystem::path& file, int width,
                          int height) {
    sdl::SurfacePtr shot = capture(root, width, height);
    const bool ok = shot && IMG_SavePNG(shot.get(), file.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "mossgrove: cannot write the screenshot \"%s\": %s\n", file.c_str(),
                     SDL_GetError());
    return ok;
}

void Renderer::clear(Canvas& canvas) {
    flush();
    SDL_Texture* t = canvasTexture(canvas);
    if (!t) return;
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, t);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(sdl_);
    SDL_SetRenderTarget(sdl_, before);
}

void Renderer::begin(Canvas& canvas) {
    flush();
    SDL_Texture* t = canvasTexture(canvas);
    if (!t || open_) return;
    savedTarget_ = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, t);
    open_ = &canvas;
}

void Renderer::end(Canvas& canvas) {
    flush();
    if (open_ != &canvas) return;
    SDL_SetRenderTarget(sdl_, savedTarget_);
    open_ = nullptr;
    savedTarget_ = nullptr;
}

void Renderer::draw(Canvas& canvas, const Node& node, bool erasing) {
    // Drawing outside begin() and end() still lands in the canvas.
    const bool framed = open_ == &canvas;
    if (!framed) begin(canvas);
    if (open_ != &canvas) return;
    const float w = static_cast<float>(canvas.pixelWidth());
    const float h = static_cast<float>(canvas.pixelHeight());
    const float saved = pixelScale_;
    pixelScale_ = 1;
    visit(node, flipY(w, h, w, h), erasing);
    pixelScale_ = saved;
    if (!framed) end(canvas);
}

void Renderer::forget(const Canvas& canvas) {
    if (open_ == &canvas) end(const_cast<Canvas&>(canvas));
    canvases_.erase(&canvas);
}

} // namespace engine
