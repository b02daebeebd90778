#include "engine/canvas.h"

#include "engine/assets.h"

namespace engine {

std::unique_ptr<Canvas> Canvas::create(int width, int height) {
    return std::make_unique<Canvas>(width, height);
}

Canvas::Canvas(int width, int height) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

void Canvas::clear() {
    ops_.clear();
    ops_.push_back({Op::Kind::Clear, {}, {}, 0});
}

void Canvas::begin() { drawing_ = true; }

void Canvas::end() { drawing_ = false; }

void Canvas::draw(const Node& node) {
    std::string what = node.typeName();
    if (const auto* s = dynamic_cast<const Sprite*>(&node)) what = s->texture();
    ops_.push_back({Op::Kind::Draw, what, node.position(), node.opacity()});
}

void Canvas::erase(const std::string& brush, Vec2 at) {
    Assets::instance().pictureSize(brush);
    ops_.push_back({Op::Kind::Erase, brush, at, 255});
}

} // namespace engine
