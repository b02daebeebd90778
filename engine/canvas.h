// A render-to-texture canvas. It records what is drawn into it, in order, so that tests can read
// it back; when a drawing backend is attached the drawing also lands in the canvas's picture.
#pragma once

#include "engine/math.h"
#include "engine/node.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;

// What draws into canvases; the window backend attaches one while it lives.
class CanvasBackend {
  public:
    virtual ~CanvasBackend() = default;
    virtual void clear(Canvas& canvas) = 0;
    virtual void begin(Canvas& canvas) = 0;
    virtual void end(Canvas& canvas) = 0;
    // Draws `node` and its children with the node's own transform as if the canvas were its
    // parent; `erasing` forces the erase blend on every picture drawn.
    virtual void draw(Canvas& canvas, const Node& node, bool erasing) = 0;
    // The canvas is going away.
    virtual void forget(const Canvas& canvas) = 0;
};

class Canvas : public Node {
  public:
    struct Op {
        enum class Kind { Clear, Draw, Erase } kind;
        // Draw: the node's type and picture; Erase: the brush picture.
        std::string what;
        Vec2 at;
        unsigned char opacity = 255;
        // A sprite drawn or erased with, as it stood, so the drawing can be made again.
        bool sprite = false;
        Vec2 anchor{0.5f, 0.5f};
        Vec2 scale{1, 1};
        float rotation = 0;
        // Drawn with the erase blend.
        bool erases = false;
    };
    // Source zero, destination one minus source alpha: what lies under opaque pixels goes.
    static constexpr BlendFunc kEraseBlend{0, 771};

    static std::unique_ptr<Canvas> create(int width, int height);
    Canvas(int width, int height);
    ~Canvas() override;
    const char* typeName() const override { return "Canvas"; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }

    // Everything transparent again.
    void clear();
    // Draws between begin() and end() go into the canvas.
    void begin();
    void end();
    bool drawing() const { return drawing_; }
    // Draws a node (and its children) as it stands, in the canvas's pixels.
    void draw(const Node& node);
    // Erases what lies under the opaque pixels of `brush` placed at `at`.
    void erase(const std::string& brush, Vec2 at);
    // Erases what lies under the opaque pixels of `stamp`, placed, scaled and turned as it is.
    void erase(const Node& stamp);
    const std::vector<Op>& ops() const { return ops_; }

    // Attaching a backend draws into every canvas again what was drawn into it before, from its
    // last clear on, so a canvas drawn with no backend still shows once one is there.
    static void setBackend(CanvasBackend* backend);
    static CanvasBackend* backend();

  private:
    void record(Op::Kind kind, const Node& node);
    void replay();
    int width_, height_;
    std::vector<Op> ops_;
    bool drawing_ = false;
};

} // namespace engine
