/*
 * Carries a tool over targets and, at a hit, swings it back and forth there for a set time before
 * the target disappears. dragged looks for available targets the tool reaches and starts knock,
 * which holds touches off and gives the tool two actions, one to swing it and one to wait and
 * clean up. The target's opacity is the state that dragged, goal and the finish all read.
 */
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
        // No stop at a hit: a square over two targets knocks at both.
        for (Sprite* target : t_.targets) {
            if (target->opacity() != kAvailable || !t_.hit.hits(tool, *target)) continue;
            knock(layer, &tool, target);
        }
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite& tool,
                            const Preference& pref) const override {
        const std::vector<int> left =
            which(t_.targets, [](const Sprite& s) { return s.opacity() == kAvailable; });
        const int k = preferred(left, t_.targets, pref.to);
        if (k < 0) return std::nullopt;
        return Aim{.to = t_.hit.aim(tool, *t_.targets[static_cast<std::size_t>(k)]) - t_.tool.lift,
                   .ends = boxesOf(t_.targets, left)};
    }
    void knock(TaskLayer& layer, Sprite* tool, Sprite* target) {
        layer.holdTouchOff(t_.hold);
        const Vec2 at = target->position();
        if (t_.dust) {
            t_.dust->setOpacity(kAvailable);
            t_.dust->setPosition(at);
        }
        tool->setPosition(at + t_.knockFrom);
        // Each knock is two moves, so five knocks at 0.1 seconds a move last 1 second. t_.hold is
        // set separately and has to cover this for the swinging to be over when the target goes.
        tool->runAction(engine::Repeat(engine::Seq(engine::MoveTo(t_.knockTime, at + t_.knockTo),
                                                   engine::MoveTo(t_.knockTime, at + t_.knockFrom)),
                                       t_.knocks));
        tool->runAction(engine::Seq(engine::DelayTime(t_.hold),
                                    engine::CallFunc([this, &layer, tool, target, at] {
                                        // Until here the target keeps kAvailable; hiding it takes
                                        // it out of goal and of later hits.
                                        target->setOpacity(kHidden);
                                        if (t_.dust) {
                                            t_.dust->setOpacity(kHidden);
                                            park(t_.dust);
                                        }
                                        layer.particleAt(at);
                                        // When one move knocks at two targets, the first ending
                                        // finds the other not yet hidden and returns; the last one
                                        // puts the tool away.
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
