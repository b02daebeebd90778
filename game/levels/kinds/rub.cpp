/*
 * Rubs a carried tool over a list of dirt sprites until the last is cleared. The work is split in
 * two exchangeable parts: a HitTest says when the tool meets a dirt and where the tool should go
 * for that, and a DirtRule says what a hit changes and when a dirt counts as cleared. RubStep
 * applies the rule to whatever the test reports on each drag, and uses the same pair to answer
 * aims and worksThere. The phase builders at the end pair common tools with a ready test and rule.
 */
#include "game/levels/kinds/rub.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"

#include <algorithm>

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

// --- where a tool meets a dirt -----------------------------------------------------------------

namespace {
// The offset leads to the rectangle's corner, not its centre, which is why the aims below also
// subtract half the size.
std::function<engine::Rect(const Pose&)> squareAt(Vec2 offset, engine::Size size) {
    return [offset, size](const Pose& tool) {
        const Vec2 c = tool.position + offset;
        return engine::Rect{c.x, c.y, size.width, size.height};
    };
}
engine::Rect boxOf(const Pose& tool) {
    return tool.box;
}
} // namespace

HitTest squareMeets(Vec2 offset, engine::Size size) {
    const Vec2 half{size.width / 2, size.height / 2};
    return {[offset, size](const Pose& tool, const Sprite& dirt) {
                const Vec2 c = tool.position + offset;
                return engine::Rect{c.x, c.y, size.width, size.height}.intersectsRect(
                    dirt.boundingBox());
            },
            [offset, half](const Sprite&, const Sprite& dirt) {
                // The square's centre on the dirt's centre.
                const engine::Rect b = dirt.boundingBox();
                // With offset (10, 20) and a 40 x 40 square, a dirt centred at (300, 200) puts the
                // tool at (270, 160); the square then starts at (280, 180) and is centred on the
                // dirt.
                return Vec2{b.midX(), b.midY()} - offset - half;
            },
            offset + half, false, squareAt(offset, size)};
}

HitTest squareContains(Vec2 offset, engine::Size size) {
    const Vec2 half{size.width / 2, size.height / 2};
    return {
        [offset, size](const Pose& tool, const Sprite& dirt) {
            const Vec2 c = tool.position + offset;
            // Stricter than squareMeets: the dirt's position must lie inside, and overlapping
            // boxes are not enough.
            return engine::Rect{c.x, c.y, size.width, size.height}.containsPoint(dirt.position());
        },
        [offset, half](const Sprite&, const Sprite& dirt) {
            return dirt.position() - offset - half;
        },
        offset + half, false, squareAt(offset, size)};
}

namespace {
// From the tool's position to its box's centre.
Vec2 boxReach(const Sprite& tool) {
    // Depends on the sprite's anchor: a tool at (100, 100) whose box is centred at (130, 80) gives
    // (30, -20).
    return centreOf(&tool) - tool.position();
}
// The finger at the tool's anchor with the tool's box centred on a point.
Vec2 boxCentredOn(const Sprite& tool, Vec2 p) {
    return p - boxReach(tool);
}
} // namespace

HitTest boxContains() {
    // No reach is stored for the box tests; the true flag tells reachOf to measure it from the
    // sprite.
    return {
        [](const Pose& tool, const Sprite& dirt) {
            return tool.box.containsPoint(dirt.position());
        },
        [](const Sprite& tool, const Sprite& dirt) { return boxCentredOn(tool, dirt.position()); },
        {},
        true,
        boxOf};
}

HitTest boxMeets() {
    return {[](const Pose& tool, const Sprite& dirt) {
                return tool.box.intersectsRect(dirt.boundingBox());
            },
            [](const Sprite& tool, const Sprite& dirt) {
                const engine::Rect b = dirt.boundingBox();
                return boxCentredOn(tool, {b.midX(), b.midY()});
            },
            {},
            true,
            boxOf};
}

HitTest toolContains(Vec2 point) {
    // The dirt is ignored, so while the tool covers the point every dirt in the list is hit.
    return {[point](const Pose& tool, const Sprite&) { return tool.box.containsPoint(point); },
            [point](const Sprite& tool, const Sprite&) { return boxCentredOn(tool, point); },
            {},
            true,
            boxOf};
}

Vec2 reachOf(const HitTest& hit, const Sprite& tool) {
    return hit.onBox ? boxReach(tool) : hit.reach;
}

std::optional<engine::Rect> testedAreaOf(const HitTest& hit, const Sprite& tool) {
    // A tool that is hidden or parked has no tested area, nor has a test that supplies none.
    if (!hit.area || tool.opacity() == kHidden || isParked(&tool)) return std::nullopt;
    return hit.area(poseOf(tool));
}

// --- what a hit does to a dirt -----------------------------------------------------------------

namespace {
// A fading dirt loses this much opacity a hit; a wipe fades it out over this long.
constexpr unsigned char kRubStep = 5;
constexpr float kWipeFade = 0.3f;
} // namespace

// With limit 6, a dirt at 255 loses 5 a hit and stands at 5 after 50 hits; the 51st hides it with
// the particle. The limit must be at least 5, or the subtraction could pass below 0 and wrap round
// to a high opacity.
DirtRule fade(int limit) {
    return {[limit](TaskLayer& layer, Sprite& d) {
                if (d.opacity() >= limit) {
                    d.setOpacity(static_cast<unsigned char>(d.opacity() - kRubStep));
                    return true;
                }
                // A cleared dirt reports no change, so rubbing it again cannot finish the task
                // twice.
                if (d.opacity() == kHidden) return false;
                layer.particleAt(d.position());
                d.setOpacity(kHidden);
                return true;
            },
            [](const Sprite& d) { return d.opacity() == kHidden; }};
}

// From 0 with step 5 and full 200, 40 hits reach 200 and the 41st sets kAvailable with the
// particle. Keep full + step at 255 or less: a sum that reaches 255 counts as cleared before the
// particle has been shown.
DirtRule fill(int step, int full) {
    return {[step, full](TaskLayer& layer, Sprite& d) {
                if (d.opacity() == kAvailable) return false;
                if (d.opacity() >= full) {
                    d.setOpacity(kAvailable);
                    layer.particleAt(d.position());
                } else {
                    d.setOpacity(static_cast<unsigned char>(std::min(255, d.opacity() + step)));
                }
                return true;
            },
            [](const Sprite& d) { return d.opacity() == kAvailable; }};
}

DirtRule fadeDraining(int limit, Sprite* drained) {
    DirtRule f = fade(limit);
    // Copied out first because f.apply is replaced next; calling through f would lead back to the
    // new function.
    auto apply = f.apply;
    f.apply = [apply, drained](TaskLayer& layer, Sprite& d) {
        const unsigned char left = drained->opacity();
        // The drained sprite pays for a hit even if the dirt does not change. From 6 it goes to 1,
        // and anything lower goes to 0.
        drained->setOpacity(left >= 6 ? static_cast<unsigned char>(left - kRubStep) : 0);
        return apply(layer, d);
    };
    return f;
}

DirtRule once(Once o) {
    // Serves both as the guard against a second hit and as the cleared test. When marking by
    // state, that state must differ from kAvailable, or untouched dirt would count as done.
    auto touched = [o](const Sprite& d) {
        return o.byTag ? d.tag() == kBinnedTag : d.opacity() == o.state;
    };
    return {[o, touched](TaskLayer& layer, Sprite& d) {
                // A mark by state needs the dirt untouched (255); a mark by tag only its tag.
                if (touched(d) || (!o.byTag && d.opacity() != kAvailable)) return false;
                if (o.particle) layer.particleAt(d.position());
                if (o.byTag)
                    d.setTag(kBinnedTag);
                else
                    d.setOpacity(o.state);
                // The action is made anew for each dirt, and starts after the mark is set.
                if (o.action) d.runAction(o.action());
                return true;
            },
            touched};
}

// One hit starts a 0.3 s fade to 0, in place of the many hits that fade needs.
DirtRule wipeOnce() {
    return once({.action = [] { return engine::FadeTo(kWipeFade, 0); }, .particle = true});
}

// --- a tool over dirt --------------------------------------------------------------------------

namespace {

class RubStep : public CarryStep {
  public:
    explicit RubStep(RubDirt r) : CarryStep(r.tool), r_(std::move(r)) {}

  private:
    void dragged(TaskLayer& layer, Sprite& tool) override {
        bool changed = false;
        // One move can hit several dirts, and all of them are treated. The rule runs only where
        // the test passes.
        for (Sprite* d : r_.dirt)
            if (r_.hit.hits(poseOf(tool), *d) && r_.rule.apply(layer, *d)) changed = true;
        // Only the move that clears the last of it finishes, so a delayed finish is started
        // once however long the finger goes on moving.
        if (!changed) return;
        // Since a change is required first, an empty list or one already clear does not complete
        // the task.
        for (const Sprite* d : r_.dirt)
            if (!r_.rule.cleared(*d)) return;
        putAway(layer, r_.tool, r_.onDone, r_.after);
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite& tool,
                            const Preference& pref) const override {
        const auto& cleared = r_.rule.cleared;
        const std::vector<int> left =
            which(r_.dirt, [cleared](const Sprite& d) { return !cleared(d); });
        const int k = preferred(left, r_.dirt, hinted(pref));
        if (k < 0) return std::nullopt;
        // The test gives the tool's position; taking off the lift turns it into the finger's.
        return Aim{.to = r_.hit.aim(tool, *r_.dirt[static_cast<std::size_t>(k)]) - carry().lift};
    }
    Vec2 toolReach() const override { return reachOf(r_.hit, *carry().moving()); }
    std::optional<engine::Rect> testedArea() const override {
        return testedAreaOf(r_.hit, *carry().moving());
    }
    bool worksThere(const Pose& tool, Vec2, const Sprite* on) const override {
        // With no sprite given under the finger any uncleared dirt will do, otherwise it must be
        // that very one.
        for (const Sprite* d : r_.dirt)
            if ((!on || on == d) && !r_.rule.cleared(*d) && r_.hit.hits(tool, *d)) return true;
        return false;
    }
    RubDirt r_;
};

} // namespace

StepPtr rubDirt(RubDirt r) {
    return std::make_unique<RubStep>(std::move(r));
}

Phase rubPhase(RubDirt r, Order hint, float angle) {
    // Taken before r is moved into the step; the hint likewise copies what it needs first.
    Sprite* tool = r.tool.sprite;
    Hint h = Hint::glide(r.tool.home, Spot::target(), angle).about({r.dirt, notHidden, hint});
    return {.show = {{tool}}, .step = rubDirt(std::move(r)), .hint = h};
}

Phase rubPhase(const ToolKind& kind, Carry tool, Sprites dirt, int limit, Order hint, float angle,
               Then after) {
    // Uses the tool kind just for its square and hands the rest to the overload above, with fade
    // as the rule.
    return rubPhase({.tool = tool,
                     .dirt = dirt,
                     .hit = squareMeets(kind.square),
                     .rule = fade(limit),
                     .after = after},
                    hint, angle);
}

Phase scrubPhase(Carry scrubber, Sprites stains, Then after) {
    // Limit 6 means 51 hits for a stain that starts at 255.
    return rubPhase(kScrubBrush, scrubber, stains, 6, Order::First, 60, after);
}

Phase mopPhase(Carry mop, Sprites puddles, Then after) {
    // Limit 11 stops one hit sooner: 49 hits bring 255 down to 10 and the 50th hides the puddle.
    return rubPhase(kMop, mop, puddles, 11, Order::First, -30, after);
}

} // namespace levels
