/*
 * Sows a flower bed from a carried bottle and supplies the rule that makes sown spots grow. The
 * two halves share the seeds' opacity and the optional kinds array: a pour writes the bottle's
 * kind at once and shows the seed when it ends, and growing reads that kind when the seed is hit.
 * A seed at 0 therefore means an empty spot before sowing and a finished one after watering.
 */
#include "game/levels/kinds/pour.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"

#include <cstdio>
#include <string>

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

class PourStep : public CarryStep {
  public:
    explicit PourStep(Pour p) : CarryStep(p.bottle), p_(std::move(p)), over_(boxContains()) {}

  private:
    void dragged(TaskLayer& layer, Sprite& bottle) override {
        // No stop at a pour: the bottle, set beside this spot, may still cover a later one.
        for (std::size_t k = 0; k < p_.seeds.size(); ++k) {
            Sprite* seed = p_.seeds[k];
            // The pose is taken afresh for each spot, because an earlier pass of this loop may
            // have moved the bottle.
            if (seed->opacity() != kHidden || !over_.hits(poseOf(bottle), *seed)) continue;
            if (p_.kinds) p_.kinds[k] = p_.kind;
            // Also cancels a pour begun for an earlier spot in this same loop, so the last spot
            // that matches wins.
            bottle.stopAllActions();
            bottle.setOpacity(kSpent);
            // With the default offsets, a seed at (200, 150) puts the bottle at (270, 250) and the
            // falling seeds at (220, 220).
            bottle.setPosition(seed->position() + p_.beside);
            engine::ParticleSystem* falling = p_.falling;
            const Vec2 from = p_.fallFrom;
            Sprite* b = &bottle;
            bottle.runAction(engine::Seq(
                engine::RotateTo(p_.tiltTime, p_.tilt), engine::CallFunc([falling, b, from] {
                    if (!falling) return;
                    falling->setPosition(b->position() + from);
                    falling->resetSystem();
                }),
                engine::DelayTime(p_.pourTime), engine::CallFunc([this, &layer, seed, b] {
                    seed->setOpacity(kAvailable);
                    if (p_.falling) p_.falling->stopSystem();
                    layer.particleAt(seed->position());
                    park(b);
                    complete(layer, p_.onDone, p_.after);
                })));
        }
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite& bottle,
                            const Preference& pref) const override {
        const std::vector<int> free = which(p_.seeds, stillHidden);
        const int k = preferred(free, p_.seeds, hinted(pref));
        if (k < 0) return std::nullopt;
        return Aim{.to = over_.aim(bottle, *p_.seeds[static_cast<std::size_t>(k)]) - carry().lift};
    }
    Vec2 toolReach() const override { return reachOf(over_, *carry().moving()); }
    std::optional<engine::Rect> testedArea() const override {
        return testedAreaOf(over_, *carry().moving());
    }
    bool worksThere(const Pose& bottle, Vec2, const Sprite* on) const override {
        for (const Sprite* seed : p_.seeds)
            if ((!on || on == seed) && seed->opacity() == kHidden && over_.hits(bottle, *seed))
                return true;
        return false;
    }
    Pour p_;
    // The bottle is over a spot when its box holds the spot's point.
    HitTest over_;
};

} // namespace

StepPtr pour(Pour p) {
    return std::make_unique<PourStep>(std::move(p));
}

DirtRule grows(Sprites seeds, Sprites flowers, const int* kinds, const char* pattern, int stages,
               float step) {
    // The sprite lists are copied into the rule, but kinds and pattern are kept as pointers and
    // must stay valid as long as it is used.
    return {[=](TaskLayer& layer, Sprite& seed) {
                if (seed.opacity() != kAvailable) return false;
                std::size_t k = 0;
                while (k < seeds.size() && seeds[k] != &seed)
                    ++k;
                // Covers a seed that has no flower, and leaves before anything is changed.
                if (k >= flowers.size()) return false;
                seed.setOpacity(kHidden);
                Sprite* flower = flowers[k];
                flower->setOpacity(kAvailable);
                // Read at the hit and not when the rule is made, so later pours are seen. Without
                // kinds, the spot's own number from 1 is used.
                const int kind = kinds ? kinds[k] : static_cast<int>(k) + 1;
                // The chain grows by one picture and one wait per pass. With 4 stages 0.2 s apart,
                // pictures 2, 3 and 4 come at 0.2, 0.4 and 0.6 s and the particle at 0.8 s.
                engine::ActionPtr growth = engine::DelayTime(step);
                for (int s = 2; s <= stages; ++s) {
                    char file[96];
                    // The pattern must take two ints, kind then stage; a name over 95 characters
                    // is cut short.
                    std::snprintf(file, sizeof file, pattern, kind, s);
                    const std::string picture = file;
                    growth = engine::Seq(std::move(growth), engine::CallFunc([flower, picture] {
                                             flower->setTexture(picture);
                                         }),
                                         engine::DelayTime(step));
                }
                flower->runAction(engine::Seq(std::move(growth), engine::CallFunc([&layer, flower] {
                                                  layer.particleAt(flower->position());
                                              })));
                return true;
            },
            [](const Sprite& seed) { return seed.opacity() == kHidden; }};
}

} // namespace levels
