/*
 * Runs two drag tasks with the same outline: loose pieces put on their places, and cut wires
 * joined end to end. In both, a number counted from 1 names what is being dragged, with 0 for
 * nothing; began sets it, moved and ended return early without it, and success clears it before
 * the check for completion. Progress is not counted anywhere but read back from the sprites, by
 * opacity or by being parked.
 */
#include "game/levels/kinds/puzzle.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

// --- piece puzzle ------------------------------------------------------------------------------

class PuzzleStep : public Step {
  public:
    // picked_ refers to the caller's number if one is given, otherwise to own_. It reads p_ and
    // not p, which has been moved from by then.
    explicit PuzzleStep(PiecePuzzle p) : p_(std::move(p)), picked_(p_.picked ? *p_.picked : own_) {}
    void began(TaskLayer& layer) override {
        // No early stop: of overlapping pieces the highest-numbered one is held.
        for (std::size_t k = 0; k < p_.pieces.size(); ++k) {
            if (!layer.touched(p_.pieces[k], kAvailable)) continue;
            TapSound();
            picked_ = static_cast<int>(k) + 1;
            // Guides are optional here, so the index is checked. Parking on a snap and the
            // MeetsGuide test use them unchecked and need one per piece.
            if (k < p_.guides.size()) p_.guides[k]->setOpacity(p_.guide);
            if (p_.grows) p_.pieces[k]->runAction(engine::ScaleTo(0.2f, 1));
        }
    }
    void moved(TaskLayer& layer) override {
        if (picked_ == 0) return;
        const auto k = static_cast<std::size_t>(picked_ - 1);
        Sprite* piece = p_.pieces[k];
        drag(layer, piece, p_.lift);
        // The piece has just been moved by drag, so its box is tested where it now stands.
        const bool there = p_.fit == PiecePuzzle::Fit::ContainsTarget
                               ? piece->boundingBox().containsPoint(p_.targets[k])
                               : piece->boundingBox().intersectsRect(p_.guides[k]->boundingBox());
        if (!there) return;
        piece->stopAllActions();
        if (p_.parkOnSnap) {
            park(piece);
            p_.guides[k]->setOpacity(kAvailable);
        } else {
            piece->setOpacity(p_.snapped);
            piece->setPosition(p_.targets[k]);
            if (p_.snappedZ) piece->setLocalZOrder(*p_.snappedZ);
        }
        // The particle uses the target in either mode, so targets must be filled even when the fit
        // is tested against guides.
        layer.particleAt(p_.targets[k]);
        // Cleared on the snap so that lifting the finger does not send the placed piece home.
        picked_ = 0;
        for (std::size_t i = 0; i < p_.pieces.size(); ++i)
            if (!snapped(i)) return;
        // Reached on the snap of the last piece; an empty list never gets here, since nothing can
        // be picked.
        complete(layer, p_.onDone, p_.after);
    }
    void ended(TaskLayer& layer) override {
        if (picked_ == 0) return;
        const auto k = static_cast<std::size_t>(picked_ - 1);
        Sprite* piece = p_.pieces[k];
        layer.holdTouchOff(p_.hold);
        piece->stopAllActions();
        if (k < p_.guides.size()) p_.guides[k]->setOpacity(kHidden);
        engine::ActionPtr home = engine::MoveTo(kFlightHome, p_.homes[k]);
        // The shrinking lasts as long as the flight, so size and position arrive together.
        if (p_.grows)
            home = engine::Together(std::move(home), engine::ScaleTo(kFlightHome, p_.looseScale));
        const int z = p_.restingZ;
        // The number is kept until the piece lands. The callback works through this step, so the
        // step must outlive the flight.
        piece->runAction(engine::Seq(std::move(home), engine::CallFunc([this, piece, z] {
                                         piece->setLocalZOrder(z);
                                         piece->setOpacity(kAvailable);
                                         picked_ = 0;
                                     })));
    }
    std::optional<Aim> aim(const TaskLayer&, const Preference& pref) const override {
        if (picked_ != 0) {
            const auto k = static_cast<std::size_t>(picked_ - 1);
            // For a target at (300, 200) and a lift of (0, 40) the finger goes to (300, 160).
            return Aim{.to = p_.targets[k] - p_.lift};
        }
        const std::vector<int> loose = which(p_.pieces, [](const Sprite& s) {
            // A piece parked on its snap is given no new opacity in moved, so the parked test is
            // needed to leave it out.
            return s.opacity() == kAvailable && !isParked(&s) && still(&s);
        });
        return pressOneOf(p_.pieces, loose, preferred(loose, p_.pieces, pref.from));
    }

  private:
    // For this to tell loose from placed, the faint guide value and the snapped state must both
    // differ from kAvailable.
    bool snapped(std::size_t k) const {
        return p_.parkOnSnap ? p_.guides[k]->opacity() == kAvailable
                             : p_.pieces[k]->opacity() == p_.snapped;
    }
    PiecePuzzle p_;
    int own_ = 0;
    // Declared after p_ and own_ because members are initialised in that order and this one is
    // bound to one of them. As it may point inside the object, a copied step would share the first
    // one's number.
    int& picked_;
};

// --- join wires --------------------------------------------------------------------------------

// An end's opacity says how far its wire is: free, where the drag started, joined.
constexpr unsigned char kEndFree = 0;
// The value marks which end the drag left from, so that moved and aim can take the other as the
// goal.
constexpr unsigned char kEndStart = 1;
constexpr unsigned char kEndJoined = 2;

class JoinStep : public Step {
  public:
    explicit JoinStep(JoinWires j) : j_(std::move(j)), picked_(j_.picked ? *j_.picked : own_) {}
    void began(TaskLayer& layer) override {
        // Every wire is tested; a touch on ends of two starts the later one.
        for (std::size_t w = 0; w < j_.wires.size(); ++w) {
            const Wire& wire = j_.wires[w];
            // Only ends still at 0 start a drag; started and joined ends are passed over.
            const bool onLeft = layer.touched(wire.leftEnd, kEndFree);
            const bool onRight = layer.touched(wire.rightEnd, kEndFree);
            if (!onLeft && !onRight) continue;
            TapSound();
            wire.trail->resetSystem();
            wire.trail->setPosition(layer.touchPoint);
            picked_ = static_cast<int>(w) + 1;
            (layer.touched(wire.leftEnd) ? wire.leftEnd : wire.rightEnd)->setOpacity(kEndStart);
        }
    }
    void moved(TaskLayer& layer) override {
        if (picked_ == 0) return;
        const Wire& wire = j_.wires[static_cast<std::size_t>(picked_ - 1)];
        wire.trail->setPosition(layer.touchPoint);
        // The goal is the end the drag did not start from.
        Sprite* goal = wire.leftEnd->opacity() == kEndStart ? wire.rightEnd : wire.leftEnd;
        // The sparks' box is tested and not the finger's point, so the reach depends on the
        // trail's size.
        if (!wire.trail->boundingBox().intersectsRect(goal->boundingBox())) return;
        wire.trail->stopSystem();
        wire.leftEnd->setOpacity(kEndJoined);
        wire.rightEnd->setOpacity(kEndJoined);
        // A parked left piece is what marks a wire as joined, both in the loop below and in aim.
        park(wire.leftPiece);
        park(wire.rightPiece);
        wire.whole->setOpacity(kAvailable);
        layer.particleAt(wire.whole->position());
        // With the number at 0, the ended that follows returns early and leaves the joined ends
        // alone.
        picked_ = 0;
        for (const Wire& other : j_.wires)
            if (!isParked(other.leftPiece)) return;
        complete(layer, j_.onDone, j_.after);
    }
    void ended(TaskLayer&) override {
        if (picked_ == 0) return;
        // All wires are visited because one touch can start the trails of two, while picked_ names
        // just the later one.
        for (const Wire& wire : j_.wires) {
            wire.leftEnd->setOpacity(kEndFree);
            wire.rightEnd->setOpacity(kEndFree);
            wire.trail->stopSystem();
        }
        picked_ = 0;
    }

    std::optional<Aim> aim(const TaskLayer&, const Preference&) const override {
        if (picked_ != 0) {
            const Wire& wire = j_.wires[static_cast<std::size_t>(picked_ - 1)];
            const Sprite* goal =
                wire.leftEnd->opacity() == kEndStart ? wire.rightEnd : wire.leftEnd;
            return Aim{.to = centreOf(goal)};
        }
        for (const Wire& wire : j_.wires) {
            if (isParked(wire.leftPiece)) continue;
            Aim a;
            // The other wires' ends are to be avoided, since a touch that also covers one of them
            // could start that wire instead.
            for (const Wire& other : j_.wires) {
                if (&other == &wire) continue;
                a.avoid.push_back(other.leftEnd);
                a.avoid.push_back(other.rightEnd);
            }
            const std::optional<Vec2> at = freePoint(wire.leftEnd, a.avoid);
            // No clear point on this left end, so the next unjoined wire is tried.
            if (!at) continue;
            a.press = wire.leftEnd;
            a.box = wire.leftEnd->boundingBox();
            a.at = *at;
            return a;
        }
        return std::nullopt;
    }

  private:
    JoinWires j_;
    int own_ = 0;
    int& picked_;
};

} // namespace

StepPtr piecePuzzle(PiecePuzzle p) {
    return std::make_unique<PuzzleStep>(std::move(p));
}
StepPtr joinWires(JoinWires j) {
    return std::make_unique<JoinStep>(std::move(j));
}

} // namespace levels
