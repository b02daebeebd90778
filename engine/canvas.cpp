#include "engine/canvas.h"

#include "engine/assets.h"

namespace engine {

namespace {
CanvasBackend* gBackend = nullptr;
} // namespace

void Canvas::setBackend(CanvasBackend* backend) {
    gBackend = backend;
}
CanvasBackend* Canvas::backend() {
    return gBackend;
}

std::unique_ptr<Canvas> Canvas::create(int width, int height) {
    return std::make_unique<Canvas>(width, height);
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

Canvas::~Canvas() {
    if (gBackend) gBackend->forget(*this);
}

void Canvas::clear() {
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
    std::string what = node.typeName();
    if (const auto* s = dynamic_cast<const Sprite*>(&node)) what = s->texture();
    ops_.push_back({Op::Kind::Draw, what, node.position(), node.opacity()});
    if (gBackend) gBackend->draw(*this, node, false);
}

void Canvas::erase(const std::string& brush, Vec2 at) {
    Sprite stamp(brush);
    stamp.setPosition(at);
    erase(stamp);
}

void Canvas::erase(const Node& stamp) {
    std::string what = stamp.typeName();
    if (const auto* s = dynamic_cast<const Sprite*>(&stamp)) what = s->texture();
    ops_.push_back({Op::Kind::Erase, what, stamp.position(), 255});
    if (gBackend) gBackend->draw(*this, stamp, true);
}

} // namespace engine
