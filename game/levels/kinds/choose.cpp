#include "game/levels/kinds/choose.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

#include <string>

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

class ChooseStep : public Step {
  public:
    explicit ChooseStep(Choose c) : c_(std::move(c)) {}
    void began(TaskLayer& layer) override {
        // Confirmed, the choice is made for good.
        if (completed_) return;
        // No early stop: of overlapping designs the last one under the finger is chosen.
        for (std::size_t i = 0; i < c_.designs.size(); ++i) {
            Sprite* design = c_.designs[i];
            if (!layer.touched(design, c_.ready)) continue;
            const int k = static_cast<int>(i);
            TapSound();
            layer.hideHint();
            const std::string picture = numbered(c_.pattern, k + 1);
            for (Sprite* s : c_.shows) {
                s->setTexture(picture);
                s->setOpacity(kAvailable);
            }
            c_.particle.show(layer, *design, k);
            c_.confirm->setOpacity(kAvailable);
            chosen_ = k;
            ++choices_;
        }
        // After the designs: a touch on both chooses, then confirms.
        if (chosen_ < 0 || !layer.touched(c_.confirm, kAvailable)) return;
        completed_ = true;
        c_.particle.show(layer, *c_.confirm, chosen_);
        complete(layer, c_.onDone, c_.after);
    }

    std::optional<Aim> aim(const TaskLayer&, const Preference& pref) const override {
        if (completed_) return std::nullopt;
        const unsigned char ready = c_.ready;
        const std::vector<int> offered =
            which(c_.designs, [ready](const Sprite& s) { return s.opacity() == ready; });
        if (offered.empty()) return std::nullopt;
        const auto n = static_cast<unsigned>(offered.size());
        // One choice, and now and then a change of mind first.
        const int times = (pref.whim / n) % 3 == 0 ? 2 : 1;
        const bool confirmShown = c_.confirm->opacity() == kAvailable;
        std::vector<const engine::Node*> designs;
        for (int k : offered)
            designs.push_back(c_.designs[static_cast<std::size_t>(k)]);
        if (chosen_ >= 0 && confirmShown && choices_ >= times)
            return pressFree(c_.confirm, designs);
        // Each choice another design than the one before.
        const auto next = (pref.whim + static_cast<unsigned>(choices_)) % n;
        const Sprite* design = c_.designs[static_cast<std::size_t>(offered[next])];
        std::vector<const engine::Node*> others;
        for (const engine::Node* d : designs)
            if (d != design) others.push_back(d);
        if (confirmShown) others.push_back(c_.confirm);
        return pressFree(design, others);
    }

  private:
    // A tap on the node where nothing else would take the touch too.
    static std::optional<Aim> pressFree(const engine::Node* n,
                                        std::vector<const engine::Node*> avoid) {
        const std::optional<Vec2> at = freePoint(n, avoid);
        if (!at) return std::nullopt;
        Aim a = pressOn(n, *at, true);
        a.avoid = std::move(avoid);
        return a;
    }
    Choose c_;
    int chosen_ = -1;
    int choices_ = 0;
    bool completed_ = false;
};

} // namespace

StepPtr choose(Choose c) {
    return std::make_unique<ChooseStep>(std::move(c));
}

} // namespace levels
