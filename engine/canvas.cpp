/*
 * Keeps a list of the clears, draws and erases made on a canvas and passes each on to the backend,
 * if one is attached. All canvases share one backend pointer and one list of live canvases.
 * Attaching a backend walks that list and replays each canvas from its record.
 */
#include "engine/canvas.h"

#include "engine/assets.h"

#include <vector>

namespace engine {

namespace {
CanvasBackend* gBackend = nullptr;
// Holds plain pointers without owning them: the constructor adds a canvas and the destructor takes
// it out.
std::vector<Canvas*>& liveCanvases() {
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

void Canvas::setBackend(CanvasBackend* backend) {
    // Set before the loop because replay draws through gBackend, which must not be null there.
    gBackend = backend;
    if (!backend) return;
    for (Canvas* c : liveCanvases())
        c->replay();
}

void Canvas::replay() {
    std::size_t from = 0;
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].kind == Op::Kind::Clear) from = i;
    gBackend->clear(*this);
    gBackend->begin(*this);
    for (std::size_t i = from; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        // For a node that is not a sprite only type name, position and opacity were recorded, too
        // little to rebuild it, so replay passes over it.
        if (op.kind == Op::Kind::Clear || !op.sprite) continue;
        Sprite s(op.what);
        s.setAnchorPoint(op.anchor);
        s.setPosition(op.at);
        s.setScale(op.scale.x, op.scale.y);
        s.setRotation(op.rotation);
        s.setOpacity(op.opacity);
        if (op.erases) s.setBlendFunc(kEraseBlend);
        gBackend->draw(*this, s, op.kind == Op::Kind::Erase);
    }
    gBackend->end(*this);
}

void Canvas::record(Op::Kind kind, const Node& node) {
    Op op{kind, node.typeName(), node.position(), node.opacity()};
    if (const auto* s = dynamic_cast<const Sprite*>(&node)) {
        op.what = s->texture();
        op.sprite = true;
        op.anchor = s->anchorPoint();
        op.scale = {s->scaleX(), s->scaleY()};
        op.rotation = s->rotation();
        op.erases = s->blendFunc() == kEraseBlend;
    }
    // Erases are recorded at full opacity, whatever the stamp's own, and replay uses that value.
    if (kind == Op::Kind::Erase) op.opacity = 255;
    ops_.push_back(std::move(op));
}
CanvasBackend* Canvas::backend() {
    return gBackend;
}

std::unique_ptr<Canvas> Canvas::create(int width, int height) {
    return std::make_unique<Canvas>(width, height);
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    setDrawn(Drawn::Canvas);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    liveCanvases().push_back(this);
}

Canvas::~Canvas() {
    std::erase(liveCanvases(), this);
    if (gBackend) gBackend->forget(*this);
}

void Canvas::clear() {
    // Nothing drawn earlier is needed after a clear, so the record restarts. It therefore holds at
    // most one Clear, at index 0, and does not grow across clears.
    ops_.clear();
    ops_.push_back({Op::Kind::Clear, {}, {}, 0});
    if (gBackend) gBackend->clear(*this);
}

void Canvas::begin() {
    drawing_ = true;
    if (gBackend) gBackend->begin(*this);
}

void Canvas::end() {
    drawing_ = false;
    if (gBackend) gBackend->end(*this);
}

void Canvas::draw(const Node& node) {
    // Recording comes first and needs no backend, which is what lets a later setBackend redraw
    // this.
    record(Op::Kind::Draw, node);
    if (gBackend) gBackend->draw(*this, node, false);
}

void Canvas::erase(const std::string& brush, Vec2 at) {
    Sprite stamp(brush);
    stamp.setPosition(at);
    erase(stamp);
}

void Canvas::erase(const Node& stamp) {
    record(Op::Kind::Erase, stamp);
    if (gBackend) gBackend->draw(*this, stamp, true);
}

} // namespace engine
