/*
 * Rubs a picture off a canvas as a tool is dragged, and decides when enough of it is gone.
 * addScratchCanvas() builds the canvas, the probe and the check points that a ScratchCanvas
 * carries into scratchCanvas(). A drag then places the probe, erases along the finger's path and
 * hides the check points that the probe's box meets. The erased pixels are not measured: progress
 * lives in the check points' opacity, which the drag, goal() and worksThere() read alike.
 */
#include "game/levels/kinds/scratch.h"

#include "engine/director.h"
#include "game/levels/moves.h"
#include "game/levels/task_layer.h"

#include <cmath>

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

void captureInto(engine::Canvas* canvas, std::initializer_list<const engine::Node*> nodes) {
    canvas->begin();
    for (const engine::Node* n : nodes)
        canvas->draw(*n);
    canvas->end();
}

// The canvas is moved into the layer, so the returned cast only points at it. `checkpoints` is an
// output: whatever its entries held is overwritten with new sprites.
ScratchCast addScratchCanvas(engine::Node& layer, int z, float probeScale,
                             std::span<engine::Sprite*> checkpoints,
                             std::span<const engine::Vec2> points, engine::Sprite* under) {
    const engine::Size w = engine::Director::instance().winSize();
    const bool wide = w.width > w.height;
    auto made = wide ? engine::Canvas::create(1024, 768) : engine::Canvas::create(768, 1024);
    made->setPosition(wide ? engine::Vec2{512, 384} : engine::Vec2{384, 512});
    ScratchCast cast;
    cast.canvas = layer.addChild(std::move(made), z);
    cast.probe = createSprite(true, &layer, "RT_Brush.png", kParked, probeScale, -12);
    // Drawing takes the node as it stands, so it is raised to full opacity before the capture. It
    // is hidden afterwards, or the node itself would show as well as its copy in the canvas.
    if (under) {
        under->setOpacity(kAvailable);
        captureInto(cast.canvas, {under});
        under->setOpacity(kHidden);
    }
    for (engine::Sprite*& c : checkpoints)
        c = createSprite(true, &layer, "RT_Brush.png", kParked, 1, -50);
    // The shorter list decides: spare points are ignored, and spare check points stay at kParked.
    for (std::size_t i = 0; i < checkpoints.size() && i < points.size(); ++i)
        checkpoints[i]->setPosition(points[i]);
    return cast;
}

namespace {

class ScratchStep : public CarryStep {
  public:
    // The base is built first, so it copies s.tool before the move empties `s`.
    explicit ScratchStep(ScratchCanvas s) : CarryStep(s.tool), s_(std::move(s)) {}

    // The tool's state is read before the base class handles the lift, and only a tool still at
    // kHeld gets its probe parked.
    void ended(TaskLayer& layer) override {
        if (s_.parkProbeOnLetGo && carry().sprite->opacity() == kHeld) park(s_.probe);
        CarryStep::ended(layer);
    }

  private:
    void dragged(TaskLayer& layer, Sprite&) override {
        const Vec2 cur = layer.touchPoint;
        const Vec2 prev = layer.previousTouchPoint;
        // Moved before the box tests below, which would otherwise use the last move's place. The
        // check points are tested only against the probe's box where the move ends, not along the
        // stroke.
        s_.probe->setPosition(cur + s_.offset);
        stroke(cur, prev);
        bool cleared = false;
        for (Sprite* c : s_.checkpoints) {
            if (c->opacity() == kHidden ||
                !c->boundingBox().intersectsRect(s_.probe->boundingBox()))
                continue;
            c->setOpacity(kHidden);
            cleared = true;
        }
        // The finish is looked for only on a move that hid a check point, so later drags cannot
        // repeat it, and an empty list of check points never finishes.
        if (!cleared) return;
        for (const Sprite* c : s_.checkpoints)
            if (c->opacity() != kHidden) return;
        s_.canvas->clear();
        layer.particleAt(s_.doneAt);
        park(s_.probe);
        putAway(layer, carry(), s_.onDone, s_.after);
    }
    // One erasing stamp a whole point of the way, from here back toward the last point.
    void stroke(Vec2 cur, Vec2 prev) {
        // From `cur` (10, 0) and `prev` (13, 4), `d` is (3, 4) and `dist` 5, so five stamps step
        // by (0.6, 0.8) from (10, 0) to (12.4, 3.2), each shifted by the offset. `prev` itself
        // gets none. The early return also keeps a still finger from dividing by zero.
        const Vec2 d = prev - cur;
        const float dist = std::sqrt(d.x * d.x + d.y * d.y);
        if (dist <= 1) return;
        const int n = static_cast<int>(dist);
        std::vector<std::unique_ptr<Sprite>> own;
        // With no `stamps` list given, the sprites die when this method returns; with one, they
        // live until the next move longer than one point.
        auto& stamps = s_.stamps ? *s_.stamps : own;
        stamps.clear();
        engine::Random& random = engine::Director::instance().random();
        s_.canvas->begin();
        for (int j = 0; j < n; ++j) {
            auto stamp = std::make_unique<Sprite>(s_.brush);
            stamp->setScale(s_.brushScale);
            stamp->setBlendFunc(engine::Canvas::kEraseBlend);
            stamp->setPosition(cur + d * (static_cast<float>(j) / dist) + s_.offset);
            stamp->setRotation(static_cast<float>(random.next() % 360));
            s_.canvas->erase(*stamp);
            stamps.push_back(std::move(stamp));
        }
        s_.canvas->end();
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite&,
                            const Preference& pref) const override {
        // For a check point at (400, 300), an offset of (-150, -150) and no lift, the aim is (550,
        // 450): a finger there puts the probe right on the point.
        const std::vector<int> left = which(s_.checkpoints, notHidden);
        const int k = preferred(left, s_.checkpoints, hinted(pref));
        if (k < 0) return std::nullopt;
        // The probe, `offset` from the finger, over the check point.
        return Aim{.to = s_.checkpoints[static_cast<std::size_t>(k)]->position() - s_.offset -
                         carry().lift};
    }
    // The probe follows the finger, whatever the tool's lift.
    Vec2 reach() const override { return s_.offset; }
    // The probe where it stands; parked, it is out of view.
    std::optional<engine::Rect> testedArea() const override {
        if (!s_.probe || isParked(s_.probe)) return std::nullopt;
        return s_.probe->boundingBox();
    }
    bool worksThere(const Pose&, Vec2 finger, const Sprite* on) const override {
        const engine::Rect probe = poseAt(*s_.probe, finger + s_.offset).box;
        for (const Sprite* c : s_.checkpoints)
            if ((!on || on == c) && c->opacity() != kHidden &&
                c->boundingBox().intersectsRect(probe))
                return true;
        return false;
    }
    ScratchCanvas s_;
};

} // namespace

StepPtr scratchCanvas(ScratchCanvas s) {
    return std::make_unique<ScratchStep>(std::move(s));
}

} // namespace levels
