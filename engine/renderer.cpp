#include "engine/renderer.h"

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/picture_file.h"
#include "engine/picture_loader.h"
#include "engine/text.h"

#include <SDL2/SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// Takes blend factors by their OpenGL values, as a BlendFunc carries them: 770 is 0x302, so it
// gives source alpha. A value outside the table counts as one.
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

// The clamp keeps a value such as 1.2 from overflowing the byte, and the added half rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
unsigned char byte(float v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Every renderer, and every letting go of pictures, takes the next: a node's draw cache from
// before never matches again.
unsigned long lastGeneration = 0;

// y up with the origin at the bottom left, to pixels with the origin at the top left.
Affine flipY(float width, float height, float pixelsWide, float pixelsHigh) {
    // The scaling applies first, then the shift. With a 1024 x 768 design on 2048 x 1536 pixels, y
    // = 0 lands at 1536 and y = 768 at 1536 - 2 * 768 = 0. Width and height are divisors, so they
    // must not be zero.
    return Affine::translation(0, pixelsHigh) *
           Affine::scaling(pixelsWide / width, -pixelsHigh / height);
}

} // namespace

SDL_BlendMode Renderer::blendMode(BlendFunc f) {
    if (f == BlendFunc{770, 771}) return SDL_BLENDMODE_BLEND;
    if (f == BlendFunc{770, 1}) return SDL_BLENDMODE_ADD;
    // The alpha channel matters only in canvases: keep what an ordinary blend would leave.
    const SDL_BlendFactor srcAlpha = f.source == 770 ? SDL_BLENDFACTOR_ONE : factor(f.source);
    // With a source factor of 770 the colour is scaled by the source alpha but the alpha channel
    // is not: an alpha of 0.5 adds 0.5 there, where using the same factor twice would add only
    // 0.25.
    return SDL_ComposeCustomBlendMode(factor(f.source), factor(f.destination),
                                      SDL_BLENDOPERATION_ADD, srcAlpha, factor(f.destination),
                                      SDL_BLENDOPERATION_ADD);
}

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), generation_(++lastGeneration) {
    // A picture's pixels (and what the driver keeps of them) are mapped for themselves and
    // given back whole when the picture goes; the heap would otherwise keep them after the
    // first large one freed, scattered among smaller blocks where no scene can use them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Setting the threshold above also lowers the heap's own trimming to 128 KB, so the driver's
    // per-frame buffers were given back and faulted in again every frame; the heap is trimmed
    // after each scene's first frame instead.
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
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

// The surface stays the caller's. Returns null when SDL cannot make the texture, and callers fall
// back on that.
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
            hold(name, fromSurface(s.get()), *s);
        } else if (const auto path = Assets::instance().locate(name)) {
            wanted.push_back(name);
            files.push_back(*path);
        }
    }
    // What is missing or cannot be read is left to the first draw, which says so.
    std::vector<sdl::SurfacePtr> decoded = decodePictures(files);
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (sdl::TexturePtr t = decoded[i] ? fromSurface(decoded[i].get()) : nullptr)
            hold(wanted[i], std::move(t), *decoded[i]);
}

void Renderer::uploadAhead() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(3);
    std::string name;
    sdl::SurfacePtr s;
    while (Clock::now() < until && takeAnyDecodedAhead(&name, &s))
        if (!pictures_.count(name)) hold(name, fromSurface(s.get()), *s);
}

SDL_Texture* Renderer::picture(const std::string& name) {
    ++lookups_;
    if (auto it = pictures_.find(name); it != pictures_.end())
        return it->second.texture ? it->second.texture.get() : placeholder_.get();
    if (const Node* root = std::exchange(drawing_, nullptr)) {
        preload(picturesOf(*root));
        drawing_ = root;
        if (auto it = pictures_.find(name); it != pictures_.end())
            return it->second.texture ? it->second.texture.get() : placeholder_.get();
    }
    std::string why;
    sdl::SurfacePtr s = takeDecodedAhead(name);
    bool found = s != nullptr;
    if (!s) {
        if (const auto bytes = Assets::instance().readBytes(name)) {
            found = true;
            s = decodePicture(bytes->data(), bytes->size(), &why);
        }
    }
    sdl::TexturePtr t = s ? fromSurface(s.get()) : nullptr;
    if (s && !t) why = std::string("cannot be drawn (") + SDL_GetError() + ")";
    if (found && !t) Assets::instance().report(name, why);
    SDL_Texture* raw = t ? t.get() : placeholder_.get();
    if (t)
        hold(name, std::move(t), *s);
    else
        pictures_[name] = {nullptr, framesDrawn_};
    return raw;
}

void Renderer::hold(const std::string& name, sdl::TexturePtr t, const SDL_Surface& from) {
    if (!t) return;
    heldBytes_ += 4LL * from.w * from.h;
    pictures_[name] = {std::move(t), framesDrawn_};
}

SDL_Texture* Renderer::spriteTexture(const Sprite& sprite) {
    DrawCache& c = sprite.drawCache();
    if (c.generation != generation_) {
        c.texture = picture(sprite.texture());
        c.generation = generation_;
    }
    return static_cast<SDL_Texture*>(c.texture);
}

SDL_Texture* Renderer::particleTexture(const ParticleSystem& ps) {
    DrawCache& c = ps.drawCache();
    if (c.generation == generation_) return static_cast<SDL_Texture*>(c.texture);
    const ParticleDefinition& def = ps.definition();
    c.generation = generation_;
    ++lookups_;
    if (auto it = particleTextures_.find(&def); it != particleTextures_.end()) {
        c.texture = it->second.texture ? it->second.texture.get() : picture(def.textureFileName);
        return static_cast<SDL_Texture*>(c.texture);
    }
    sdl::TexturePtr t;
    if (!def.textureData.empty()) {
        std::string why;
        sdl::SurfacePtr s = decodePicture(def.textureData.data(), def.textureData.size(), &why);
        if (s) t = fromSurface(s.get());
        if (!t && def.textureFileName.empty())
            Assets::instance().report(ps.file(), "its embedded picture " + why);
    }
    SDL_Texture* raw = t ? t.get() : picture(def.textureFileName);
    particleTextures_[&def] = {ps.sharedDefinition(), std::move(t)};
    c.texture = raw;
    return raw;
}

void Renderer::keepOnlyWhatIsUsed(const Node& root) {
    std::set<std::string> names;
    std::set<const ParticleDefinition*> definitions;
    const auto walk = [&](const auto& self, const Node& n) -> void {
        if (n.drawn() == Node::Drawn::Sprite) {
            names.insert(static_cast<const Sprite&>(n).texture());
        } else if (n.drawn() == Node::Drawn::Particles) {
            const ParticleDefinition& def = static_cast<const ParticleSystem&>(n).definition();
            definitions.insert(&def);
            names.insert(def.textureFileName);
        }
        for (const Node* c : n.drawOrder())
            self(self, *c);
    };
    walk(walk, root);
    // What was loaded since the last frame belongs to the scene coming (drawn into its
    // canvases as it was set up, say); so does what was decoded ahead for it (its panels).
    const std::set<std::string> wished = wishedAhead();
    std::erase_if(pictures_, [&](const auto& e) {
        return !names.contains(e.first) && !wished.contains(e.first) &&
               e.second.loadedAt != framesDrawn_;
    });
    std::erase_if(particleTextures_, [&](const auto& e) { return !definitions.contains(e.first); });
    generation_ = ++lastGeneration;
    heldBytes_ = 0;
    for (const auto& [name, p] : pictures_) {
        int w = 0, h = 0;
        if (p.texture && SDL_QueryTexture(p.texture.get(), nullptr, nullptr, &w, &h) == 0)
            heldBytes_ += 4LL * w * h;
    }
    keptBytes_ = heldBytes_;
}

SDL_Texture* Renderer::labelTexture(const Label& label) {
    LabelPicture& p = labels_[&label];
    p.used = true;
    const float size = label.fontSize() * pixelScale_;
    if (!p.texture || p.text != label.text() || p.font != label.fontFile() || p.size != size ||
        p.box != label.contentSize() || p.align != label.alignment() ||
        p.valign != label.verticalAlignment()) {
        p.text = label.text();
        p.font = label.fontFile();
        p.size = size;
        p.box = label.contentSize();
        p.align = label.alignment();
        p.valign = label.verticalAlignment();
        sdl::SurfacePtr s = text::renderLabel(label, pixelScale_);
        p.texture = s ? fromSurface(s.get()) : nullptr;
    }
    return p.texture.get();
}

// Makes the canvas's texture on first use. Sizes below one pixel are raised to 1, since SDL
// refuses an empty texture.
SDL_Texture* Renderer::canvasTexture(const Canvas& canvas) {
    sdl::TexturePtr& t = canvases_[&canvas];
    if (!t) {
        t.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                  std::max(canvas.pixelWidth(), 1),
                                  std::max(canvas.pixelHeight(), 1)));
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        // A new target texture has undefined content, so it is cleared to transparent here. The
        // earlier target is put back because this can happen in the middle of a walk, with quads
        // still queued for that target.
        SDL_Texture* before = SDL_GetRenderTarget(sdl_);
        SDL_SetRenderTarget(sdl_, t.get());
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderClear(sdl_);
        SDL_SetRenderTarget(sdl_, before);
    }
    return t.get();
}

std::vector<Renderer::Held> Renderer::heldPictures() const {
    std::vector<Held> out;
    for (const auto& [name, p] : pictures_) {
        Held h{name};
        if (p.texture) SDL_QueryTexture(p.texture.get(), nullptr, nullptr, &h.width, &h.height);
        out.push_back(std::move(h));
    }
    return out;
}

void Renderer::send(std::size_t from, std::size_t to) {
    if (from == to) return;
    const std::size_t quads = (to - from) / 4;
    for (std::size_t q = indices_.size() / 6; q < quads; ++q) {
        const int base = static_cast<int>(4 * q);
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const int count = static_cast<int>(6 * quads);
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchMode_);
    if (recording_)
        recording_->push_back({batchTexture_,
                               batchMode_,
                               {vertices_.begin() + static_cast<std::ptrdiff_t>(from),
                                vertices_.begin() + static_cast<std::ptrdiff_t>(to)},
                               {indices_.begin(), indices_.begin() + count}});
    SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data() + from, static_cast<int>(to - from),
                       indices_.data(), count);
    ++drawCalls_;
}

void Renderer::flush() {
    send(batchStart_, used_);
    batchStart_ = used_ = 0;
}

SDL_Vertex* Renderer::room(std::size_t quads) {
    const std::size_t need = used_ + 4 * quads;
    if (need > vertices_.size()) vertices_.resize(std::max(need, 2 * vertices_.size()));
    return vertices_.data() + used_;
}

void Renderer::commit(SDL_Texture* texture, SDL_BlendMode mode, std::size_t vertices) {
    if (vertices == 0) return;
    // What came before goes as it was gathered; what was just written starts the next batch
    // where it lies.
    if (texture != batchTexture_ || mode != batchMode_) {
        send(batchStart_, used_);
        batchStart_ = used_;
        batchTexture_ = texture;
        batchMode_ = mode;
    }
    used_ += vertices;
}

void Renderer::quad(SDL_Texture* texture, SDL_BlendMode mode, const Vec2* corners, SDL_Color c) {
    if (!texture || c.a == 0) return;
    SDL_Vertex* v = room(1);
    v[0] = {{corners[0].x, corners[0].y}, c, {0, 0}};
    v[1] = {{corners[1].x, corners[1].y}, c, {1, 0}};
    v[2] = {{corners[2].x, corners[2].y}, c, {1, 1}};
    v[3] = {{corners[3].x, corners[3].y}, c, {0, 1}};
    commit(texture, mode, 4);
}

void Renderer::pass(const Node& root, const Affine& toTarget, bool erasing) {
    // Each target (the window's frame at one size, a canvas) has a key of its own for as long
    // as this renderer draws into it; a few are known at once.
    const unsigned long outer = target_;
    const bool outerKeep = keep_;
    target_ = 0;
    for (const PassTarget& t : targets_)
        if (t.toTarget == toTarget) target_ = t.key;
    if (!target_) {
        if (targets_.size() >= 8) targets_.clear();
        target_ = ++lastGeneration;
        targets_.push_back({toTarget, target_});
    }
    keep_ = recording_ == nullptr;
    visit(root, toTarget, 0, erasing);
    target_ = outer;
    keep_ = outerKeep;
}

void Renderer::build(const Node& node, const Affine& toTarget, Node::Kept& into) const {
    into.toTarget = toTarget * node.nodeToParentTransform();
    const Node::Drawn d = node.drawn();
    if (d == Node::Drawn::Sprite || d == Node::Drawn::Label || d == Node::Drawn::Canvas) {
        const Affine& m = into.toTarget;
        const float w = node.contentSize().width, h = node.contentSize().height;
        into.corners[0] = m.apply({0, h});
        into.corners[1] = m.apply({w, h});
        into.corners[2] = m.apply({w, 0});
        into.corners[3] = m.apply({0, 0});
    }
    into.target = target_;
    into.builtAt = Node::changeClock();
}

void Renderer::visit(const Node& node, const Affine& toTarget, unsigned long above, bool erasing) {
    if (!node.isVisible()) return;
    const unsigned long changed = std::max(above, node.changedAt());
    Node::Kept& k = node.kept();
    // Unchanged since it was last drawn here: its transform and corners as they were.
    if (k.target == target_ && k.builtAt >= changed) return visitWith(node, k, changed, erasing);
    if (keep_) {
        build(node, toTarget, k);
        return visitWith(node, k, changed, erasing);
    }
    Node::Kept fresh;
    build(node, toTarget, fresh);
    visitWith(node, fresh, changed, erasing);
}

void Renderer::visitWith(const Node& node, const Node::Kept& k, unsigned long changed,
                         bool erasing) {
    const std::vector<Node*>& kids = node.drawOrder();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        visit(*kids[i], k.toTarget, changed, erasing);
    drawSelf(node, k.toTarget, k.corners, erasing);
    for (; i < kids.size(); ++i)
        visit(*kids[i], k.toTarget, changed, erasing);
}

void Renderer::drawSelf(const Node& node, const Affine& m, const Vec2* corners, bool erasing) {
    static const SDL_BlendMode erase = blendMode(Canvas::kEraseBlend);
    switch (node.drawn()) {
    case Node::Drawn::Nothing:
        return;
    case Node::Drawn::Sprite: {
        const auto& s = static_cast<const Sprite&>(node);
        quad(spriteTexture(s), erasing ? erase : blendMode(s.blendFunc()), corners, color(node));
        return;
    }
    case Node::Drawn::Label:
        quad(labelTexture(static_cast<const Label&>(node)), erasing ? erase : SDL_BLENDMODE_BLEND,
             corners, color(node));
        return;
    case Node::Drawn::Particles:
        drawParticles(static_cast<const ParticleSystem&>(node), m, erasing);
        return;
    case Node::Drawn::Canvas:
        break;
    }
    {
        const auto* c = static_cast<const Canvas*>(&node);
        if (c == open_) return;
        if (erasing) {
            quad(canvasTexture(*c), erase, corners, color(node));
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
        quad(canvasTexture(*c), premultiplied, corners, k);
    }
}

void Renderer::drawParticles(const ParticleSystem& ps, const Affine& m, bool erasing) {
    const std::vector<Particle>& all = ps.particles();
    if (all.empty()) return;
    const ParticleDefinition& def = ps.definition();
    SDL_Texture* texture = particleTexture(ps);
    if (!texture) return;
    const SDL_BlendMode mode = erasing ? blendMode(Canvas::kEraseBlend)
                                       : blendMode({def.blendSource, def.blendDestination});
    const float opacity = ps.opacity() / 255.0f;
    // The same for every particle of the emitter.
    const bool grouped = ps.positionType() == ParticleSystem::PositionType::Grouped;
    const Affine space = grouped ? Affine::identity() : ps.particleSpace();
    // The turned ones' turns, all made at once.
    turns_.clear();
    for (const Particle& p : all)
        if (p.rotation != 0) turns_.push_back(p.rotation);
    cosines_.resize(turns_.size());
    sines_.resize(turns_.size());
    turnsOf(turns_.data(), cosines_.data(), sines_.data(), turns_.size());
    std::size_t turn = 0;
    // Written straight after the batch, as many as are seen.
    SDL_Vertex* const first = room(all.size());
    SDL_Vertex* v = first;
    for (const Particle& p : all) {
        const bool turned = p.rotation != 0;
        const std::size_t t = turned ? turn++ : 0;
        if (p.size <= 0) continue;
        const Uint8 alpha = byte(p.color.a * opacity);
        if (alpha == 0) continue;
        const Vec2 at = grouped ? p.pos : space.apply(p.pos);
        const float h = p.size * 0.5f;
        // m * translation(at): only the offset differs from m.
        Affine local = m;
        local.tx = m.a * at.x + m.c * at.y + m.tx;
        local.ty = m.b * at.x + m.d * at.y + m.ty;
        // Unturned, the turn would multiply by one and add zeros: leave it out.
        if (turned) local = local * Affine{cosines_[t], -sines_[t], sines_[t], cosines_[t], 0, 0};
        // local.apply at (+-h, +-h), each product made once: a * -h is -(a * h) exactly.
        const float ah = local.a * h, bh = local.b * h, ch = local.c * h, dh = local.d * h;
        const SDL_Color c{byte(p.color.r), byte(p.color.g), byte(p.color.b), alpha};
        v[0] = {{-ah + ch + local.tx, -bh + dh + local.ty}, c, {0, 0}};
        v[1] = {{ah + ch + local.tx, bh + dh + local.ty}, c, {1, 0}};
        v[2] = {{ah + -ch + local.tx, bh + -dh + local.ty}, c, {1, 1}};
        v[3] = {{-ah + -ch + local.tx, -bh + -dh + local.ty}, c, {0, 1}};
        v += 4;
    }
    commit(texture, mode, static_cast<std::size_t>(v - first));
}

void Renderer::drawFrame(const Node* root, int width, int height) {
    drawCalls_ = 0;
    lookups_ = 0;
    // A new scene keeps only what it uses; so does a scene that has taken on a screen's
    // worth of pictures since, as one changing a full-screen picture time after time does.
    constexpr long long kRegrowth = 1280LL * 768 * 4;
    if (const auto* scene = dynamic_cast<const Scene*>(root);
        scene && (scene->serial() != shownScene_ || heldBytes_ > keptBytes_ + kRegrowth)) {
        const bool changed = scene->serial() != shownScene_;
        shownScene_ = scene->serial();
        keepOnlyWhatIsUsed(*root);
        if (changed) {
            forgetWishedAhead();
            trimAfter_ = framesDrawn_ + 2;
        }
    }
    for (auto& [label, pic] : labels_)
        pic.used = false;
    const Size design = Director::instance().designSize();
    pixelScale_ = design.height > 0 ? static_cast<float>(height) / design.height : 1.0f;
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(sdl_);
    drawing_ = root;
    if (root)
        pass(*root,
             flipY(design.width, design.height, static_cast<float>(width),
                   static_cast<float>(height)),
             false);
    drawing_ = nullptr;
    flush();
    uploadAhead();
    lastDrawCalls_ = drawCalls_;
    lastLookups_ = lookups_;
    ++framesDrawn_;
    // Pictures of labels that are gone.
    std::erase_if(labels_, [](const auto& e) { return !e.second.used; });
#ifdef __GLIBC__
    // What the scene left and its first frame decoded is free by now, in holes among what
    // stays: the heap gives their pages back once, a frame after the one that opened the
    // scene (so not in its opening), and the whole game keeps no more than one screen needs.
    if (framesDrawn_ == trimAfter_) malloc_trim(0);
#endif
}

void Renderer::drawOver(const Node* root, int width, int height) {
    if (!root) return;
    const Size design = Director::instance().designSize();
    pass(*root,
         flipY(design.width, design.height, static_cast<float>(width), static_cast<float>(height)),
         false);
    flush();
}

sdl::SurfacePtr Renderer::capture(const Node* root, int width, int height, const Node* over) {
    flush();
    sdl::TexturePtr target(
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    sdl::SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target || !shot) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, target.get());
    drawFrame(root, width, height);
    if (over) drawOver(over, width, height);
    const bool ok =
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(sdl_, before);
    letGoOfTarget(target.get());
    return ok ? std::move(shot) : nullptr;
}

bool Renderer::screenshot(const Node* root, const std::filesystem::path& file, int width,
                          int height, const Node* over) {
    sdl::SurfacePtr shot = capture(root, width, height, over);
    const bool ok = shot && IMG_SavePNG(shot.get(), file.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "mossgrove: cannot write the screenshot \"%s\": %s\n", file.c_str(),
                     SDL_GetError());
    return ok;
}

void Renderer::clear(Canvas& canvas) {
    // Queued quads may show this very canvas; they are sent first so that they use its content
    // from before the clearing.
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
    // Only one canvas can be open. A begin() while another is open changes nothing, which keeps
    // the saved target intact.
    if (!t || open_) return;
    savedTarget_ = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, t);
    open_ = &canvas;
}

void Renderer::end(Canvas& canvas) {
    flush();
    // Ending a canvas that is not the open one only flushes.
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
    pass(node, flipY(w, h, w, h), erasing);
    pixelScale_ = saved;
    if (!framed) end(canvas);
}

void Renderer::forget(const Canvas& canvas) {
    if (open_ == &canvas) end(const_cast<Canvas&>(canvas));
    if (auto it = canvases_.find(&canvas); it != canvases_.end()) {
        letGoOfTarget(it->second.get());
        canvases_.erase(it);
    }
}

void Renderer::letGoOfTarget(SDL_Texture* target) {
    // SDL draws into a target through one framebuffer for each size, and a picture deleted
    // while still fastened to one that is not bound lives on in the driver, a whole canvas
    // for every size until another target of that size comes. Unfasten it first.
    if (!target) return;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_, &info) != 0 || !info.name) return;
    if (std::string_view(info.name) != "opengl" && std::string_view(info.name) != "opengles2")
        return;
    using Attach = void (*)(unsigned target, unsigned attachment, unsigned textarget,
                            unsigned texture, int level);
    const auto attach = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    if (!attach) return;
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    if (SDL_SetRenderTarget(sdl_, target) == 0) {
        constexpr unsigned kFramebuffer = 0x8D40, kColour0 = 0x8CE0, kTexture2D = 0x0DE1;
        attach(kFramebuffer, kColour0, kTexture2D, 0, 0);
    }
    SDL_SetRenderTarget(sdl_, before == target ? nullptr : before);
}

} // namespace engine
