// Draws the scene graph with SDL_Renderer: every node as textured geometry with its whole
// transform, batched by picture and blend mode; also the drawing backend of canvases.
#pragma once

#include "engine/canvas.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/sdl_handles.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Label;
class ParticleSystem;
struct ParticleDefinition;

class Renderer : public CanvasBackend {
  public:
    // Draws with `sdl`, which must outlive this object. Attaches itself to canvases and gives
    // labels their real size.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the current target (w x h pixels) and draws `root` with the design area
    // stretched over all of it.
    void drawFrame(const Node* root, int width, int height);
    // Draws `root` over what is there, the design area stretched the same way.
    void drawOver(const Node* root, int width, int height);
    // Draws `root` (and `over` over it, when given) into a new w x h RGBA picture; null when
    // that cannot be done.
    sdl::SurfacePtr capture(const Node* root, int width = 1024, int height = 768,
                            const Node* over = nullptr);
    // The same written as PNG; false (and a line on stderr) when that cannot be done.
    bool screenshot(const Node* root, const std::filesystem::path& file, int width = 1024,
                    int height = 768, const Node* over = nullptr);
    // SDL_RenderGeometry calls of the last frame drawn.
    int drawCalls() const { return lastDrawCalls_; }
    // Pictures looked up by name in the last frame drawn: a frame like the one before needs
    // none.
    int lookupsByName() const { return lastLookups_; }
    // Sends what is batched to SDL.
    void flush();
    // Reads every one of these pictures that is not read yet, several at once (one missing or
    // unreadable is said so when first drawn). A frame that meets a picture not read yet first
    // reads all its tree's pictures this way.
    void preload(const std::vector<std::string>& names);

    // The canvas backend.
    void clear(Canvas& canvas) override;
    void begin(Canvas& canvas) override;
    void end(Canvas& canvas) override;
    void draw(Canvas& canvas, const Node& node, bool erasing) override;
    void forget(const Canvas& canvas) override;

    static SDL_BlendMode blendMode(BlendFunc f);

    // One SDL_RenderGeometry call as it was sent: what the benchmark replays on bare SDL.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // While set, every batch sent is also copied into `out`. What is kept of nodes between
    // frames is used but left as it was, so the frame drawn next costs what it would have
    // cost without the recorded one.
    void record(std::vector<Batch>* out) { recording_ = out; }

    // The pictures held now, with their sizes in pixels.
    struct Held {
        std::string name;
        int width = 0, height = 0;
    };
    std::vector<Held> heldPictures() const;

  private:
    // What a label's picture was made from: made again when any of it changes.
    struct LabelPicture {
        std::string text, font;
        float size = 0;
        Size box;
        TextAlign align = TextAlign::Left;
        VerticalAlign valign = VerticalAlign::Top;
        sdl::TexturePtr texture;
        bool used = false;
    };
    struct ParticlePicture {
        // Held so that the key stays the definition's while the entry lives.
        std::shared_ptr<const ParticleDefinition> definition;
        sdl::TexturePtr texture;
    };

    // Draws `root` and its tree into the current target, `toTarget` taking the root's parent
    // space to the target's pixels.
    void pass(const Node& root, const Affine& toTarget, bool erasing);
    // `above`: the latest change among the node's parents in this pass.
    void visit(const Node& node, const Affine& toTarget, unsigned long above, bool erasing);
    void visitWith(const Node& node, const Node::Kept& k, unsigned long changed, bool erasing);
    // The node's transform into this pass's target, and its picture's corners there.
    void build(const Node& node, const Affine& toTarget, Node::Kept& into) const;
    // `corners`: the node's picture in target pixels, from its top left clockwise.
    void drawSelf(const Node& node, const Affine& m, const Vec2* corners, bool erasing);
    void drawParticles(const ParticleSystem& ps, const Affine& m, bool erasing);
    void quad(SDL_Texture* texture, SDL_BlendMode mode, const Vec2* corners, SDL_Color c);
    // Room for `quads` more quads after the batch being gathered; commit() takes what was
    // written there into a batch of `texture` drawn with `mode`.
    SDL_Vertex* room(std::size_t quads);
    void commit(SDL_Texture* texture, SDL_BlendMode mode, std::size_t vertices);
    // Sends vertices [from, to) as one call.
    void send(std::size_t from, std::size_t to);
    SDL_Texture* picture(const std::string& name);
    SDL_Texture* spriteTexture(const Sprite& sprite);
    SDL_Texture* particleTexture(const ParticleSystem& ps);
    // Lets go of every picture the tree of `root` does not use.
    void keepOnlyWhatIsUsed(const Node& root);
    SDL_Texture* labelTexture(const Label& label);
    SDL_Texture* canvasTexture(const Canvas& canvas);
    sdl::TexturePtr fromSurface(SDL_Surface* surface);
    // Before a target picture goes: leaves the driver nothing of it to keep.
    void letGoOfTarget(SDL_Texture* target);
    // Pictures decoded ahead made into textures, a few milliseconds' worth a frame.
    void uploadAhead();

    SDL_Renderer* sdl_;
    // What is being drawn, whose pictures are read together at the first that is missing.
    const Node* drawing_ = nullptr;
    sdl::TexturePtr placeholder_;
    struct Picture {
        sdl::TexturePtr texture;
        // framesDrawn_ when it was loaded.
        unsigned long loadedAt = 0;
    };
    // A picture made from `from`, held under `name` with what it costs counted.
    void hold(const std::string& name, sdl::TexturePtr t, const SDL_Surface& from);
    std::map<std::string, Picture> pictures_;
    unsigned long framesDrawn_ = 0;
    std::map<const ParticleDefinition*, ParticlePicture> particleTextures_;
    // What nodes' draw caches must match; a new one each time pictures are let go.
    unsigned long generation_ = 0;
    // The serial of the scene last drawn.
    unsigned long shownScene_ = 0;
    // framesDrawn_ after the second frame of the scene last shown: then the heap is trimmed.
    unsigned long trimAfter_ = 0;
    // Bytes of the pictures held (w * h * 4), and as they stood after the last letting go.
    long long heldBytes_ = 0, keptBytes_ = 0;
    std::map<const Label*, LabelPicture> labels_;
    std::map<const Canvas*, sdl::TexturePtr> canvases_;

    // The batch being gathered: vertices_ [batchStart_, used_), sent at the next change of
    // picture or blend.
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchMode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::size_t batchStart_ = 0, used_ = 0;
    // Two triangles a quad, the same for every batch.
    std::vector<int> indices_;
    // The pass being drawn: what its kept transforms are for, and whether to keep new ones.
    unsigned long target_ = 0;
    bool keep_ = true;
    struct PassTarget {
        Affine toTarget;
        unsigned long key;
    };
    std::vector<PassTarget> targets_;
    // An emitter's particles' turns, and their cosines and sines.
    std::vector<float> turns_, cosines_, sines_;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    int lookups_ = 0, lastLookups_ = 0;
    std::vector<Batch>* recording_ = nullptr;
    float pixelScale_ = 1;

    // The canvas between begin() and end(), and the target to go back to.
    const Canvas* open_ = nullptr;
    SDL_Texture* savedTarget_ = nullptr;
};

} // namespace engine
