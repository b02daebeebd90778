/*
 * Carries pieces of litter to a dustbin and completes the task once the last one is in. The
 * layer's pickedLitter ties the handlers together: began sets it, moved and ended act on the piece
 * it names, and it returns to 0 when the drop or the flight home has finished. A piece's tag
 * records that it is binned, and the end test, aim and worksAt read it. The phase built at the end
 * joins this step to its bins and hint.
 */
#include "game/levels/kinds/litter.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

#include <algorithm>

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

// Touches are held off this long once a piece drops in.
constexpr float kHoldAfterDrop = 0.5f;

class LitterStep : public Step {
  public:
    explicit LitterStep(LitterIntoBin l) : l_(std::move(l)) {}
    void began(TaskLayer& layer) override {
        // No early stop: of overlapping pieces the highest-numbered one is taken.
        for (std::size_t k = 0; k < l_.pieces.size(); ++k) {
            if (!layer.touched(l_.pieces[k], kAvailable)) continue;
            TapSound();
            layer.hideHint();
            // Counted from 1 so that 0 can mean no piece: index 2 is stored as 3, and held takes
            // the 1 off again.
            layer.pickedLitter = static_cast<int>(k) + 1;
        }
    }
    void moved(TaskLayer& layer) override {
        Sprite* piece = held(layer);
        if (!piece) return;
        piece->setLocalZOrder(10);
        piece->setPosition(layer.touchPoint + kLift);
        const Dustbin& bin = l_.bin;
        if (!piece->boundingBox().containsPoint(bin.mouth)) return;

        // The 0.5 s hold outlasts the 0.3 s fall below, so pickedLitter is 0 again by the time
        // touches return.
        layer.holdTouchOff(kHoldAfterDrop);
        piece->stopAllActions();
        piece->setPosition(bin.mouth);
        piece->setLocalZOrder(l_.droppedZ);
        // Tagged at once and not when the fall ends, because the loop below must already count
        // this piece as binned.
        piece->setTag(kBinnedTag);
        const Vec2 bottom{bin.mouth.x, bin.mouth.y - bin.depth};
        // Two turns of 0.15 s, the shrinking and the fall each take 0.3 s, so they end together
        // before the callback runs.
        piece->runAction(
            engine::Seq(engine::Together(engine::Repeat(engine::RotateBy(0.15f, 360), 2),
                                         engine::ScaleTo(0.3f, 0.3f), engine::MoveTo(0.3f, bottom)),
                        engine::CallFunc([&layer, piece, bottom] {
                            layer.particleAt(bottom);
                            piece->setOpacity(kHidden);
                            layer.displayIndication();
                            layer.pickedLitter = 0;
                        })));

        for (const Sprite* s : l_.pieces)
            if (s->tag() != kBinnedTag) return;
        Sprite* back = bin.back;
        Sprite* front = bin.front;
        // Called while the last piece is still falling. The default delay of 0.35 s is just longer
        // than that fall.
        complete(layer, l_.onDone, l_.after, [back, front] {
            park(back);
            park(front);
        });
    }
    void ended(TaskLayer& layer) override {
        Sprite* piece = held(layer);
        if (!piece) return;
        // The index is in range because held has checked the number; homes needs an entry for each
        // piece.
        const std::size_t k = static_cast<std::size_t>(layer.pickedLitter - 1);
        layer.holdTouchOff(kHoldAfterReturn);
        piece->stopAllActions();
        const int z = l_.restingZ;
        piece->runAction(engine::Seq(engine::MoveTo(kFlightHome, l_.homes[k]),
                                     engine::CallFunc([&layer, piece, z] {
                                         layer.displayIndication();
                                         // The resting order comes back on landing, so the piece
                                         // flies home at the raised z of 10.
                                         piece->setLocalZOrder(z);
                                         layer.pickedLitter = 0;
                                     })));
    }

    std::optional<Aim> aim(const TaskLayer& layer, const Preference& pref) const override {
        if (layer.pickedLitter != 0) {
            const Sprite* piece = held(layer);
            if (!piece || piece->tag() == kBinnedTag) return std::nullopt;
            // The finger's goal lies below the mouth by the lift: for a mouth at (300, 200) it is
            // (300, 160).
            return Aim{.to = l_.bin.mouth - kLift};
        }
        const std::vector<int> left = which(l_.pieces, [](const Sprite& p) {
            return p.opacity() == kAvailable && p.tag() != kBinnedTag && still(&p);
        });
        return pressOneOf(l_.pieces, left, preferred(left, l_.pieces, pref.from));
    }
    Vec2 reach() const override { return kLift; }
    std::optional<bool> worksAt(const TaskLayer&, const Sprite* carried, Vec2 finger,
                                const Sprite* on) const override {
        if (!carried || (on && on != carried) ||
            std::find(l_.pieces.begin(), l_.pieces.end(), carried) == l_.pieces.end())
            return false;
        // The piece's box is worked out for a finger position without moving the sprite.
        return carried->tag() != kBinnedTag &&
               poseAt(*carried, finger + kLift).box.containsPoint(l_.bin.mouth);
    }

  private:
    // A piece is carried this far above the finger.
    static constexpr Vec2 kLift{0, 40};
    Sprite* held(const TaskLayer& layer) const {
        const int k = layer.pickedLitter;
        if (k <= 0 || k > static_cast<int>(l_.pieces.size())) return nullptr;
        return l_.pieces[static_cast<std::size_t>(k - 1)];
    }
    LitterIntoBin l_;
};

} // namespace

StepPtr litterIntoBin(LitterIntoBin l) {
    return std::make_unique<LitterStep>(std::move(l));
}

Phase litterPhase(LitterIntoBin l, Order hint, HintFrom from) {
    const Spot start = from == HintFrom::Home ? Spot::targetHome(l.homes) : Spot::target();
    Hint h = Hint::glide(start, l.bin.mouth).about({l.pieces, notHidden, hint});
    // Braced values are evaluated left to right, so the bins are read before l is moved into the
    // step.
    return {.show = {{l.bin.back}, {l.bin.front}}, .step = litterIntoBin(std::move(l)), .hint = h};
}

} // namespace levels
