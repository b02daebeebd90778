#include "engine/director.h"
#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

// A tool knocked at targets, each knock holding touches off for its whole time.
namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

class StrikeStep : public CarryStep {
  public:
    explicit StrikeStep(TimedStrike t) : CarryStep(t.tool), t_(std::move(t)) {}

  private:
    void dragged(TaskLayer& layer, Sprite& tool) override {
        const engine::Rect sq = square(tool);
        // No stop at a hit: a square over two targets knocks at both.
        for (Sprite* target : t_.targets) {
            if (target->opacity() != kAvailable || !sq.intersectsRect(target->boundingBox()))
                continue;
            knock(layer, &tool, target);
        }
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite&,
                            const Preference& pref) const override {
        std::vector<int> left;
        std::vector<engine::Rect> ends;
        for (std::size_t k = 0; k < t_.targets.size(); ++k) {
            if (t_.targets[k]->opacity() != kAvailable) continue;
            left.push_back(static_cast<int>(k));
            ends.push_back(t_.targets[k]->boundingBox());
        }
        const int k = preferred(left, t_.targets, pref.to);
        if (k < 0) return std::nullopt;
        // The square's middle on the target's.
        const Vec2 c = centreOf(t_.targets[static_cast<std::size_t>(k)]);
        return Aim{.to = c - t_.square - Vec2{t_.size.width / 2, t_.size.height / 2} - t_.tool.lift,
                   .ends = std::move(ends)};
    }

    engine::Rect square(const Sprite& tool) const {
        const Vec2 c = tool.position() + t_.square;
        return {c.x, c.y, t_.size.width, t_.size.height};
    }
    void knock(TaskLayer& layer, Sprite* tool, Sprite* target) {
        layer.holdTouchOff(t_.hold);
        const Vec2 at = target->position();
        if (t_.dust) {
            t_.dust->setOpacity(kAvailable);
            t_.dust->setPosition(at);
        }
        tool->setPosition(at + t_.knockFrom);
        tool->runAction(engine::Repeat(engine::Seq(engine::MoveTo(t_.knockTime, at + t_.knockTo),
                                                   engine::MoveTo(t_.knockTime, at + t_.knockFrom)),
                                       t_.knocks));
        tool->runAction(engine::Seq(engine::DelayTime(t_.hold),
                                    engine::CallFunc([this, &layer, tool, target, at] {
                                        target->setOpacity(kHidden);
                                        if (t_.dust) {
                                            t_.dust->setOpacity(kHidden);
                                            park(t_.dust);
                                        }
                                        layer.particleAt(at);
                                        for (const Sprite* s : t_.targets)
                                            if (s->opacity() != kHidden) return;
                                        putAway(layer, tool, t_.after);
                                    })));
    }
    TimedStrike t_;
};

} // namespace

StepPtr timedStrike(TimedStrike t) {
    return std::make_unique<StrikeStep>(std::move(t));
}

} // namespace levels
