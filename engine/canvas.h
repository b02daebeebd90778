// A render-to-texture canvas. Until a drawing backend is attached it records what is drawn
// into it, in order, so that tests can read it back.
#pragma once

#include "engine/math.h"
#include "engine/node.h"

#include <string>
#include <vector>

namespace engine {

class Canvas : public Node {
public:
    struct Op {
        enum class Kind { Clear, Draw, Erase } kind;
        // Draw: the node's type and picture; Erase: the brush picture.
        std::string what;
        Vec2 at;
        unsigned char opacity = 255;
    };

    static std::unique_ptr<Canvas> create(int width, int height);
    Canvas(int width, int height);
    const char* typeName() const override { return "Canvas"; }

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
    const std::vector<Op>& ops() const { return ops_; }

private:
    std::vector<Op> ops_;
    bool drawing_ = false;
};

} // namespace engine
