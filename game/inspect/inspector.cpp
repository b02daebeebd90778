/*
 * Rebuilds, at each update, a set of coloured bars and labels showing what a touch can reach on
 * the running screen. The room and its open panels are listed first; the last of them has its
 * sprites, tested area and hint hands outlined, and all of them get a line of text at the top
 * left. Everything hangs from one root node kept outside the scene and emptied at the start, so no
 * drawing carries over from one update to the next.
 */
#include "game/inspect/inspector.h"

#include "engine/director.h"
#include "game/guidance/hint_helper.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

using engine::Color3;
using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr const char* kWhite = "Inspector_White.png";
constexpr float kPicture = 8; // the white picture's side

// The colour of each opacity state.
Color3 stateColour(unsigned char opacity) {
    switch (opacity) {
    case levels::kAvailable:
        return {60, 200, 80};
    case levels::kHeld: // also armed and placed
        return {255, 150, 0};
    case levels::kSpent:
        return {150, 150, 150};
    case levels::kHidden:
        return {70, 130, 255};
    default: // dirt part way rubbed, a meter filling
        return {200, 230, 60};
    }
}

// Turns shapes into child nodes of the root it is given. It holds only a reference, so the root
// must outlive it.
class Painter {
  public:
    explicit Painter(Node& root) : root_(root) {}
    // `at` is the bottom left corner. Each side is scaled from the picture's 8 points, so a
    // 4-point dot gets scale 0.5; sides under 1 point are raised to 1 so that a thin bar still
    // shows.
    void bar(Vec2 at, Vec2 size, Color3 c, unsigned char opacity = 230) {
        Sprite* s = createSprite(true, &root_, kWhite, at, 1, 0);
        s->setAnchorPoint({0, 0});
        s->setScaleX(std::max(size.x, 1.0f) / kPicture);
        s->setScaleY(std::max(size.y, 1.0f) / kPicture);
        s->setColor(c);
        s->setOpacity(opacity);
    }
    // The four bars lie inside the rectangle's edges, so the outline never spreads beyond the box
    // it marks.
    void box(const Rect& r, Color3 c, float width) {
        const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
        bar({x, y}, {w, width}, c);
        bar({x, y + h - width}, {w, width}, c);
        bar({x, y}, {width, h}, c);
        bar({x + w - width, y}, {width, h}, c);
    }
    void dots(Vec2 from, Vec2 to, Color3 c) {
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        // Dots stand about 14 points apart: a length of 100 gives n = 7, so 8 dots. At least 1
        // keeps the division below valid when both ends coincide, as they do for a press.
        const int n = std::max(1, static_cast<int>(length / 14));
        for (int i = 0; i <= n; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(n);
            bar(from + (to - from) * f - Vec2{2, 2}, {4, 4}, c);
        }
    }
    void text(const std::string& s, Vec2 at, Color3 c) {
        auto l = engine::Label::create(s, "teddybear.ttf", 20, {0, 0}, engine::TextAlign::Left,
                                       engine::VerticalAlign::Top);
        l->setAnchorPoint({0, 1});
        l->setPosition(at);
        l->setColor(c);
        root_.addChild(std::move(l), 1);
    }

  private:
    Node& root_;
};

// Converts two opposite corners, then sorts them with min and abs, so a mirrored layer still gives
// a rectangle of positive size.
Rect worldRect(const Node& space, const Rect& r) {
    const Vec2 a = space.convertToWorldSpace(r.origin);
    const Vec2 b =
        space.convertToWorldSpace({r.origin.x + r.size.width, r.origin.y + r.size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The running screen, if it is a room, and the panels open on it, front-most last.
std::vector<levels::TaskLayer*> taskLayers() {
    std::vector<levels::TaskLayer*> layers;
    auto* room = dynamic_cast<levels::TaskLayer*>(runningScreen());
    if (!room) return layers;
    layers.push_back(room);
    for (Node* c : room->sortedChildren())
        if (auto* panel = dynamic_cast<levels::TaskLayer*>(c)) layers.push_back(panel);
    return layers;
}

void paintLayer(Painter& p, const levels::TaskLayer& layer) {
    const engine::Size win = engine::Director::instance().designSize();
    for (const Node* c : layer.sortedChildren()) {
        const auto* s = dynamic_cast<const Sprite*>(c);
        if (!s || levels::isParked(s) || !s->isVisible()) continue;
        // Both sides must reach 90% to be skipped: with a 1024 x 768 design, a 1024 x 100 strip is
        // still outlined.
        const Rect r = s->worldBoundingBox();
        // Backdrops and veils are no one's to touch.
        if (r.size.width >= win.width * 0.9f && r.size.height >= win.height * 0.9f) continue;
        p.box(r, stateColour(s->opacity()), s->opacity() == levels::kHidden ? 1 : 2);
    }
    if (const levels::Phase* ph = layer.currentPhase(); ph && ph->step)
        if (const auto area = ph->step->testedArea())
            p.box(worldRect(layer, *area), {255, 40, 40}, 3);
    if (const HintHelper* hint = layer.hintLayer) {
        for (int i = 0; i < HintHelper::kHandCount; ++i) {
            const Sprite* hand = hint->hands[i];
            if (!hand || !hand->isVisible() || hand->opacity() == 0) continue;
            const Vec2 from = hint->convertToWorldSpace(hint->shown[i].from);
            // The points are kept in the hint layer's own space, so that layer converts them, not
            // the task layer.
            const Vec2 to = hint->convertToWorldSpace(hint->shown[i].to);
            p.dots(from, to, {230, 60, 230});
            p.box({to.x - 18, to.y - 18, 36, 36}, {230, 60, 230}, 3);
        }
    }
}

} // namespace

Inspector::Inspector() : root_(std::make_unique<Node>()) {}
Inspector::~Inspector() = default;

void Inspector::update() {
    // What is made here is drawn over the scene, not in it: the scene's order of arrival stays
    // as it would be without the inspector, so a recording made with it open replays the same.
    const unsigned long arrivals = Node::arrivalCounter();
    root_->removeAllChildren();
    Painter p(*root_);
    engine::Director& d = engine::Director::instance();
    const std::vector<levels::TaskLayer*> layers = taskLayers();
    // Only what a touch reaches: the front-most panel, else the room.
    if (!layers.empty()) paintLayer(p, *layers.back());

    const engine::Size win = d.designSize();
    std::vector<std::string> lines;
    // The screen, or the room and each panel open on it with its phase.
    const Node* screen = runningScreen();
    if (layers.empty())
        lines.push_back(screen ? std::string(screen->className()) : std::string("(no screen)"));
    for (const levels::TaskLayer* l : layers)
        lines.push_back(std::string(l->className()) + "  phase " + std::to_string(l->phase));
    if (!d.events().isEnabled()) lines.push_back("touch input off");
    // Lines run downwards from 8 points below the top. Each bar is 26 high and the step is 30,
    // leaving a gap of 4. Its width is estimated at 11 points a byte, so 20 bytes give 220, and 10
    // or fewer give the minimum of 120.
    float y = win.height - 8;
    for (const std::string& line : lines) {
        p.bar({6, y - 26}, {std::max(120.0f, 11.0f * static_cast<float>(line.size())), 26},
              {0, 0, 0}, 150);
        p.text(line, {12, y - 2},
               line == "touch input off" ? Color3{255, 90, 90} : Color3{255, 255, 255});
        y -= 30;
    }
    // Has to follow the last node made here; returning earlier would leave the counter advanced.
    Node::setArrivalCounter(arrivals);
}

} // namespace game
