/*
 * Implements the tasks that phases are built from, one Step class for each kind: tapping, choosing
 * and confirming, placing, rubbing, binning litter and opening a panel. Touches come in through
 * began, moved and ended, or through dragged for carried things, and, panels aside, a finished
 * task calls complete or putAway. In parallel, aim or goal tells where a finger should go next,
 * and worksAt or worksThere whether it would achieve something at a point. Those are const and
 * repeat the conditions of the touch code, so change both sides together.
 */
#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

#include <algorithm>

// The kinds of task most rooms are made of: taps, objects to their places, tools over dirt,
// litter into the bin, panels opened.
namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

// --- taps --------------------------------------------------------------------------------------

class TapStep : public Step {
  public:
    explicit TapStep(Tap t) : t_(std::move(t)) {}
    void began(TaskLayer& layer) override {
        using C = Tap::Completes;
        // A target left ready (no state to leave) must not finish the task twice.
        if (completed_) return;
        // Remembers whether this touch hit a target, as a miss must not bring the hint back
        // further down.
        bool any = false;
        // No early stop: every target under the finger is tapped.
        for (std::size_t i = 0; i < t_.targets.size(); ++i) {
            Sprite* s = t_.targets[i];
            if (!layer.touched(s, t_.ready)) continue;
            const int k = static_cast<int>(i);
            TapSound();
            layer.hideHint();
            // As long as leaves differs from ready, this takes the target out of reach of later
            // touches, and allDone counts it as tapped.
            if (t_.leaves) s->setOpacity(*t_.leaves);
            if (t_.effect) t_.effect(k);
            any = true;
            if (t_.animation) {
                // Suppose two targets are tapped in phase 3. The first animation to end moves the
                // layer to phase 4; the second then finds 4 instead of 3 and shows only its
                // particle.
                const int from = layer.phase;
                s->runAction(
                    engine::Seq(t_.animation(), engine::CallFunc([this, &layer, s, k, from] {
                                    t_.particle.show(layer, *s, k);
                                    // Tapped twice, the first ending moved the phase on.
                                    if (t_.completes == C::AfterAnimation && layer.phase == from)
                                        done(layer);
                                })));
            } else {
                t_.particle.show(layer, *s, k);
            }
            // With no animation to wait for, AfterAnimation finishes as AtOnce does. The return
            // also ends the loop, so one touch finishes the task once.
            if (t_.completes == C::AtOnce || (t_.completes == C::AfterAnimation && !t_.animation)) {
                done(layer);
                return;
            }
        }
        if (!any || t_.completes != C::WhenAllDone) return;
        if (allDone()) {
            done(layer);
            return;
        }
        // Reached only when a target was tapped and others remain; the tap hid the hint, so it is
        // shown again for those.
        layer.displayIndication();
    }

    // Offers a target that is still ready, chosen by preferred from those left, and nothing once
    // the task is finished or no target remains.
    std::optional<Aim> aim(const TaskLayer&, const Preference& pref) const override {
        if (completed_) return std::nullopt;
        // A target may move of its own (an insect pulsing); only its tap's animation waits.
        const unsigned char ready = t_.ready;
        const bool animated = static_cast<bool>(t_.animation);
        const std::vector<int> left = which(t_.targets, [ready, animated](const Sprite& s) {
            return s.opacity() == ready && (!animated || still(&s));
        });
        const int k = preferred(left, t_.targets, pref.to);
        if (k < 0) return std::nullopt;
        const Sprite* s = t_.targets[static_cast<std::size_t>(k)];
        return pressOn(s, centreOf(s), true);
    }
    // A null on accepts whichever target lies under the finger; otherwise only that sprite counts.
    // The carried sprite is ignored, since a tap carries nothing.
    std::optional<bool> worksAt(const TaskLayer&, const Sprite*, Vec2 finger,
                                const Sprite* on) const override {
        if (completed_) return false;
        for (const Sprite* s : t_.targets)
            if ((!on || on == s) && s->opacity() == t_.ready &&
                s->boundingBox().containsPoint(finger))
                return true;
        return false;
    }

  private:
    // Taps and animation callbacks both end here. The mark is set before complete is called, so a
    // second arrival does nothing.
    void done(TaskLayer& layer) {
        if (completed_) return;
        completed_ = true;
        complete(layer, t_.onDone, t_.after);
    }
    // Needs a value in leaves: without one there is no trace of a tap, and a list with targets in
    // it never counts as done.
    bool allDone() const {
        for (const Sprite* s : t_.targets)
            if (!t_.leaves || s->opacity() != *t_.leaves) return false;
        return true;
    }
    Tap t_;
    bool completed_ = false;
};

// --- a choice, then its confirm ------------------------------------------------------------------

class ChooseStep : public Step {
  public:
    explicit ChooseStep(Choose c) : c_(std::move(c)) {}
    // A choice shows its picture on the sprites in shows and brings up the confirm sprite. It may
    // be changed freely until confirm is touched, which needs a choice made in this touch or an
    // earlier one.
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
            // Designs are counted from 0 and pictures from 1, so design 0 uses picture 1.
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
        // Not zero, thanks to the empty check above, so it can be divided by. With 4 designs, a
        // whim of 5 gives 5 / 4 = 1 and one choice; a whim of 12 gives 3, which divides by 3, and
        // so two choices.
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
        // offered holds indices into designs, hence the double lookup. With all 4 designs on offer
        // and a whim of 5, the first choice is 5 % 4 = 1 and the next 6 % 4 = 2. With a single
        // design the same one comes again.
        const Sprite* design = c_.designs[static_cast<std::size_t>(offered[next])];
        std::vector<const engine::Node*> others;
        for (const engine::Node* d : designs)
            if (d != design) others.push_back(d);
        // A touch on a design and the confirm sprite together would choose and confirm at once, so
        // a visible confirm is avoided too.
        if (confirmShown) others.push_back(c_.confirm);
        return pressFree(design, others);
    }

  private:
    // A tap on the node where nothing else would take the touch too.
    static std::optional<Aim> pressFree(const engine::Node* n,
                                        std::vector<const engine::Node*> avoid) {
        // Looked up before avoid is moved into the result. If other nodes cover the whole of this
        // one, there is no tap to offer.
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

// --- carried things: an object to its place, a tool over dirt ----------------------------------

class PlaceStep : public CarryStep {
  public:
    // The base class is initialised before p_, so p.object is read before p is moved from.
    explicit PlaceStep(PlaceObject p) : CarryStep(p.object), p_(std::move(p)) {}

  private:
    // Its place: a target point for the object itself, or where its placed copy stands.
    bool there(const engine::Rect& box) const {
        // Three tests in order of priority: a target point must lie in the object's box; with
        // Intersects it is enough that the box touches that of the placed copy; otherwise the box
        // must cover the copy's position.
        return p_.target                          ? box.containsPoint(*p_.target)
               : p_.test == PlaceTest::Intersects ? box.intersectsRect(p_.placed->boundingBox())
                                                  : box.containsPoint(p_.placed->position());
    }
    void dragged(TaskLayer& layer, Sprite& o) override {
        if (!there(o.boundingBox())) return;
        o.stopAllActions();
        // Takes the object out of play before the task completes. With a target the object itself
        // stays as the finished picture; without one it is parked and its placed copy appears
        // instead.
        o.setOpacity(kSpent);
        if (p_.target) {
            o.setScale(p_.snapScale);
            o.setPosition(*p_.target);
        } else {
            park(&o);
            p_.placed->setOpacity(kAvailable);
        }
        layer.particleAt(p_.target ? *p_.target : p_.placed->position());
        complete(layer, p_.onDone, p_.after);
    }
    // The lift is taken off because the object rides that far from the finger: for a place at
    // (300, 200) and a lift of (0, 40), the finger goes to (300, 160).
    std::optional<Aim> goal(const TaskLayer&, const Sprite&, const Preference&) const override {
        // The object stands where the finger is, lifted: put it on its place.
        return Aim{.to = (p_.target ? *p_.target : p_.placed->position()) - carry().lift};
    }
    // Uses the same test as dragged, but on a supposed pose, so nothing has to be moved to ask.
    bool worksThere(const Pose& object, Vec2, const Sprite* on) const override {
        return (!on || on == p_.placed) && there(object.box);
    }
    PlaceObject p_;
};

// A tool carried over dirt. Which part of the tool cleans is decided by r_.hit, and what a touch
// does to a spot, and when it counts as cleared, by r_.rule. The tool is put away when each spot
// is cleared.
class RubStep : public CarryStep {
  public:
    explicit RubStep(RubDirt r) : CarryStep(r.tool), r_(std::move(r)) {}

  private:
    void dragged(TaskLayer& layer, Sprite& tool) override {
        // The loop goes on after a hit, so one move can clean several spots. The rule is applied
        // only to spots the tool reaches, and with an empty dirt list nothing changes, so the task
        // does not finish.
        bool changed = false;
        for (Sprite* d : r_.dirt)
            if (r_.hit.hits(poseOf(tool), *d) && r_.rule.apply(layer, *d)) changed = true;
        // Only the move that clears the last of it finishes, so a delayed finish is started
        // once however long the finger goes on moving.
        if (!changed) return;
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
        // hit.aim gives the tool's position for reaching the spot; taking off the lift turns it
        // into the finger's position.
        return Aim{.to = r_.hit.aim(tool, *r_.dirt[static_cast<std::size_t>(k)]) - carry().lift};
    }
    Vec2 toolReach() const override { return reachOf(r_.hit); }
    // Cleared dirt does not count even when the tool is over it, so rubbing a clean place is
    // reported as useless.
    bool worksThere(const Pose& tool, Vec2, const Sprite* on) const override {
        for (const Sprite* d : r_.dirt)
            if ((!on || on == d) && !r_.rule.cleared(*d) && r_.hit.hits(tool, *d)) return true;
        return false;
    }
    RubDirt r_;
};

// --- litter into the bin -----------------------------------------------------------------------

class LitterStep : public Step {
  public:
    explicit LitterStep(LitterIntoBin l) : l_(std::move(l)) {}
    void began(TaskLayer& layer) override {
        // No early stop: of overlapping pieces the highest-numbered one is taken.
        for (std::size_t k = 0; k < l_.pieces.size(); ++k) {
            if (!layer.touched(l_.pieces[k], kAvailable)) continue;
            TapSound();
            layer.hideHint();
            // Kept in the layer as index plus one, with 0 for no piece, so moved and ended can
            // find it again through held.
            layer.pickedLitter = static_cast<int>(k) + 1;
        }
    }
    void moved(TaskLayer& layer) override {
        Sprite* piece = held(layer);
        if (!piece) return;
        piece->setLocalZOrder(10);
        // Placed before the mouth test, which therefore uses the lifted piece and not the finger.
        piece->setPosition(layer.touchPoint + kLift);
        const Dustbin& bin = l_.bin;
        if (!piece->boundingBox().containsPoint(bin.mouth)) return;

        // pickedLitter stays set until the fall has ended, so a further move would find this same
        // piece; touches are held off meanwhile.
        layer.holdTouchOff(kHoldAfterDrop);
        piece->stopAllActions();
        piece->setPosition(bin.mouth);
        piece->setLocalZOrder(l_.droppedZ);
        // Marked at the drop and not after the fall, so the count below includes this piece and
        // aim does not offer it again.
        piece->setTag(kBinnedTag);
        // For a mouth at y = 280 and a depth of 70, the piece falls to y = 210.
        const Vec2 bottom{bin.mouth.x, bin.mouth.y - bin.depth};
        // Two turns of 0.15 s take as long as the 0.3 s shrinking and falling, so all three end
        // together.
        piece->runAction(
            engine::Seq(engine::Together(engine::Repeat(engine::RotateBy(0.15f, 360), 2),
                                         engine::ScaleTo(0.3f, 0.3f), engine::MoveTo(0.3f, bottom)),
                        engine::CallFunc([&layer, piece, bottom] {
                            layer.particleAt(bottom);
                            piece->setOpacity(kHidden);
                            layer.displayIndication();
                            layer.pickedLitter = 0;
                        })));

        // One piece without the mark keeps the task open. The last drop goes on to complete while
        // its own fall is still running.
        for (const Sprite* s : l_.pieces)
            if (s->tag() != kBinnedTag) return;
        // Copied out so that the callback holds the two sprites and does not reach back into this
        // step.
        Sprite* back = bin.back;
        Sprite* front = bin.front;
        complete(layer, l_.onDone, l_.after, [back, front] {
            park(back);
            park(front);
        });
    }
    void ended(TaskLayer& layer) override {
        Sprite* piece = held(layer);
        if (!piece) return;
        // In range, as held returned a piece: pickedLitter 3 gives index 2. homes must therefore
        // be at least as long as pieces and in the same order.
        const std::size_t k = static_cast<std::size_t>(layer.pickedLitter - 1);
        layer.holdTouchOff(kHoldAfterReturn);
        piece->stopAllActions();
        const int z = l_.restingZ;
        piece->runAction(engine::Seq(engine::MoveTo(kFlightHome, l_.homes[k]),
                                     engine::CallFunc([&layer, piece, z] {
                                         layer.displayIndication();
                                         piece->setLocalZOrder(z);
                                         layer.pickedLitter = 0;
                                     })));
    }

    std::optional<Aim> aim(const TaskLayer& layer, const Preference& pref) const override {
        if (layer.pickedLitter != 0) {
            const Sprite* piece = held(layer);
            if (!piece || piece->tag() == kBinnedTag) return std::nullopt;
            // With the mouth at (115, 280) the finger goes to (115, 240), and the piece, carried
            // 40 further in y, arrives at the mouth.
            return Aim{.to = l_.bin.mouth - kLift};
        }
        const std::vector<int> left = which(l_.pieces, [](const Sprite& p) {
            return p.opacity() == kAvailable && p.tag() != kBinnedTag && still(&p);
        });
        return pressOneOf(l_.pieces, left, preferred(left, l_.pieces, pref.from));
    }
    Vec2 reach() const override { return kLift; }
    // Answers only for a carried piece of this task, so with nothing carried it is false. The
    // piece's box is worked out for the finger's point without moving the sprite.
    std::optional<bool> worksAt(const TaskLayer&, const Sprite* carried, Vec2 finger,
                                const Sprite* on) const override {
        if (!carried || (on && on != carried) ||
            std::find(l_.pieces.begin(), l_.pieces.end(), carried) == l_.pieces.end())
            return false;
        return carried->tag() != kBinnedTag &&
               poseAt(*carried, finger + kLift).box.containsPoint(l_.bin.mouth);
    }

  private:
    // A piece is carried this far above the finger.
    static constexpr Vec2 kLift{0, 40};
    // Gives null for 0 and for a number past the list, so callers need only one check before using
    // the piece.
    Sprite* held(const TaskLayer& layer) const {
        const int k = layer.pickedLitter;
        if (k <= 0 || k > static_cast<int>(l_.pieces.size())) return nullptr;
        return l_.pieces[static_cast<std::size_t>(k - 1)];
    }
    LitterIntoBin l_;
};

// --- open a panel ------------------------------------------------------------------------------

class PanelStep : public Step {
  public:
    explicit PanelStep(OpenPanel p) : p_(std::move(p)) {}
    // Works in two ways. With an opened flag, a touch in the spot or an area opens the panel once
    // and the flag remembers it; without one, the trigger sprite's opacity does that job.
    void began(TaskLayer& layer) override {
        if (p_.opened) {
            // A spot of the room: any of its places, once.
            if (*p_.opened || !where(layer.touchPoint)) return;
            *p_.opened = true;
        } else {
            if (!layer.touched(p_.trigger, p_.ready)) return;
            // One below ready, say 254 for 255, looks almost the same but no longer matches, so a
            // second touch does not open another panel. ready must be above 0, or the cast wraps
            // to 255.
            p_.trigger->setOpacity(static_cast<unsigned char>(p_.ready - 1));
        }
        TapSound();
        layer.hideHint();
        // open may return null, in which case nothing is added, though the flag or trigger is
        // already used up.
        if (auto panel = p_.open()) layer.addChild(std::move(panel), 100);
    }
    std::optional<Aim> aim(const TaskLayer&, const Preference& pref) const override {
        if (!p_.opened) {
            if (p_.trigger->opacity() != p_.ready) return std::nullopt;
            return pressOn(p_.trigger, centreOf(p_.trigger), true);
        }
        if (*p_.opened) return std::nullopt;
        if (p_.spot) {
            // A spot has no sprite to press on, so the aim is filled by hand with the rectangle
            // and its middle.
            Aim a;
            a.box = *p_.spot;
            a.at = {p_.spot->midX(), p_.spot->midY()};
            a.tap = true;
            return a;
        }
        const int k =
            preferred(which(p_.areas, [](const Sprite&) { return true; }), p_.areas, pref.to);
        if (k < 0) return std::nullopt;
        const Sprite* area = p_.areas[static_cast<std::size_t>(k)];
        return pressOn(area, centreOf(area), true);
    }
    std::optional<bool> worksAt(const TaskLayer&, const Sprite*, Vec2 finger,
                                const Sprite*) const override {
        if (!p_.opened)
            return p_.trigger->opacity() == p_.ready &&
                   p_.trigger->boundingBox().containsPoint(finger);
        return !*p_.opened && where(finger);
    }

  private:
    // The spot and the areas are alternatives: either may be absent, and a point in one of them is
    // enough.
    bool where(Vec2 p) const {
        if (p_.spot && p_.spot->containsPoint(p)) return true;
        for (const Sprite* s : p_.areas)
            if (s->boundingBox().containsPoint(p)) return true;
        return false;
    }
    OpenPanel p_;
};

} // namespace

// The classes above are local to this source, so these functions are the way to make them. Each
// takes its description by value and moves it into the step, which then owns it.
StepPtr tap(Tap t) {
    return std::make_unique<TapStep>(std::move(t));
}
StepPtr choose(Choose c) {
    return std::make_unique<ChooseStep>(std::move(c));
}
StepPtr placeObject(PlaceObject p) {
    return std::make_unique<PlaceStep>(std::move(p));
}
StepPtr rubDirt(RubDirt r) {
    return std::make_unique<RubStep>(std::move(r));
}
StepPtr litterIntoBin(LitterIntoBin l) {
    return std::make_unique<LitterStep>(std::move(l));
}
StepPtr openPanel(OpenPanel p) {
    return std::make_unique<PanelStep>(std::move(p));
}

} // namespace levels
