#include "game/levels/task.h"

#include "game/guidance/hint_helper.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

namespace levels {

using engine::Sprite;
using engine::Vec2;

namespace {
constexpr int kHintRepeats = 1000;
constexpr float kGlideDuration = 2;
constexpr unsigned char kRubStep = 5;
constexpr float kFlightHome = 0.5f;
constexpr float kHoldAfterReturn = 0.55f;
constexpr float kHoldAfterDrop = 0.5f;
constexpr float kWipeFade = 0.3f;
} // namespace

// --- choosing targets --------------------------------------------------------------------------

bool notHidden(const Sprite& s) {
    return s.opacity() != kHidden;
}
bool notBinned(const Sprite& s) {
    return s.tag() != kBinnedTag;
}
bool notPlaced(const Sprite& s) {
    return s.opacity() != kPlaced;
}
bool stillHidden(const Sprite& s) {
    return s.opacity() == kHidden;
}

std::vector<int> Targets::remaining() const {
    std::vector<int> out;
    for (std::size_t k = 0; k < sprites.size(); ++k)
        if (sprites[k] && filter(*sprites[k])) out.push_back(static_cast<int>(k));
    return out;
}

int Targets::chosen() const {
    const std::vector<int> r = remaining();
    if (r.empty()) return -1;
    return order == Order::First ? r.front() : r.back();
}

// --- the hint hand -----------------------------------------------------------------------------

Spot Spot::targetHome(Points homes) {
    Spot s(Kind::TargetHome);
    s.homes = homes;
    return s;
}

Vec2 Spot::at(Sprites targets, int chosen) const {
    const auto k = static_cast<std::size_t>(chosen);
    switch (kind) {
    case Kind::Point:
        return point;
    case Kind::SpriteAt:
        return sprite ? sprite->position() : Vec2{};
    case Kind::Target:
        return chosen >= 0 && k < targets.size() ? targets[k]->position() : Vec2{};
    case Kind::TargetHome:
        return chosen >= 0 && k < homes.size() ? homes[k] : Vec2{};
    }
    return {};
}

Hint Hint::press(Spot at, float angle) {
    Hint h;
    h.kind = Kind::Press;
    h.to = at;
    h.angle = angle;
    return h;
}

Hint Hint::glide(Spot from, Spot to, float angle) {
    Hint h;
    h.kind = Kind::Glide;
    h.from = from;
    h.to = to;
    h.angle = angle;
    return h;
}

void Hint::show(HintHelper* hand) const {
    if (!hand || kind == Kind::None) return;
    auto call = [&](Sprites targets, int k) {
        if (kind == Kind::Press)
            hand->ShowHand(0, angle, kHintRepeats, to.at(targets, k), 0);
        else
            hand->ShowHandOneDirectional(0, angle, kHintRepeats, kGlideDuration,
                                         from.at(targets, k), to.at(targets, k), 0);
    };
    if (!over) {
        call({}, -1);
        return;
    }
    if (over->order == Order::First) {
        if (const int k = over->chosen(); k >= 0) call(over->sprites, k);
        return;
    }
    // Every call restarts the hand, so it ends on the last one.
    for (int k : over->remaining())
        call(over->sprites, k);
}

std::optional<Hint::Shown> Hint::shown() const {
    if (kind == Kind::None) return std::nullopt;
    Sprites targets;
    int k = -1;
    if (over) {
        k = over->chosen();
        if (k < 0) return std::nullopt;
        targets = over->sprites;
    }
    const Vec2 to_ = to.at(targets, k);
    return Shown{kind == Kind::Press ? to_ : from.at(targets, k), to_};
}

// --- shared moves ------------------------------------------------------------------------------

namespace {

Vec2 centreOf(const engine::Node* n) {
    const engine::Rect b = n->boundingBox();
    return {b.midX(), b.midY()};
}

// Nothing is moving it: not flying home, not being animated.
bool still(const engine::Node* n) {
    return n->numberOfRunningActions() == 0;
}

// Of the candidates (indices into `sprites`), the one whose box holds the point, else the first.
int preferred(const std::vector<int>& candidates, Sprites sprites, std::optional<Vec2> p) {
    if (candidates.empty()) return -1;
    if (p)
        for (int k : candidates)
            if (sprites[static_cast<std::size_t>(k)]->boundingBox().containsPoint(*p)) return k;
    return candidates.front();
}

// A point inside the node's box that no box of `avoid` holds: its centre when that is free.
std::optional<Vec2> freePoint(const engine::Node* n,
                              const std::vector<const engine::Node*>& avoid) {
    const engine::Rect b = n->boundingBox();
    auto free = [&](Vec2 p) {
        for (const engine::Node* o : avoid)
            if (o->boundingBox().containsPoint(p)) return false;
        return true;
    };
    if (free(centreOf(n))) return centreOf(n);
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            const Vec2 p{b.origin.x + b.size.width * static_cast<float>(i) / 8,
                         b.origin.y + b.size.height * static_cast<float>(j) / 8};
            if (free(p)) return p;
        }
    return std::nullopt;
}

// Pressing sprite k of a list where the highest-numbered of those under the finger is taken.
std::optional<Aim> pressOneOf(Sprites sprites, const std::vector<int>& candidates, int k) {
    if (k < 0) return std::nullopt;
    Aim a;
    for (int other : candidates)
        if (other > k) a.avoid.push_back(sprites[static_cast<std::size_t>(other)]);
    const Sprite* s = sprites[static_cast<std::size_t>(k)];
    const std::optional<Vec2> at = freePoint(s, a.avoid);
    if (!at) return std::nullopt;
    a.press = s;
    a.at = *at;
    return a;
}

// An available sprite under the finger becomes held; its outline, if any, is shown.
bool pick(TaskLayer& layer, const Carry& c) {
    if (!layer.touched(c.sprite, kAvailable)) return false;
    TapSound();
    layer.hideHint();
    c.sprite->setOpacity(kHeld);
    if (c.outline) c.outline->setOpacity(kAvailable);
    return true;
}

void drag(TaskLayer& layer, Sprite* s, Vec2 lift) {
    s->setLocalZOrder(10);
    s->setPosition(layer.touchPoint + lift);
}

// A held sprite flies home over 0.5 s with touches off for 0.55 s; then the hint, its resting
// z and opacity 255.
void sendHome(TaskLayer& layer, const Carry& c) {
    if (!c.sprite || c.sprite->opacity() != kHeld) return;
    Sprite* s = c.flies ? c.flies : c.sprite;
    if (c.outline) c.outline->setOpacity(kHidden);
    layer.holdTouchOff(kHoldAfterReturn);
    if (c.stopOnReturn) s->stopAllActions();
    const std::optional<int> z = c.restingZ;
    Sprite* held = c.sprite;
    s->runAction(
        engine::Seq(engine::MoveTo(kFlightHome, c.home), engine::CallFunc([&layer, s, held, z] {
                        layer.displayIndication();
                        if (z) s->setLocalZOrder(*z);
                        held->setOpacity(kAvailable);
                    })));
}

// A tool whose task is done: spent and parked, at once or when `then` is due.
void putAway(TaskLayer& layer, Sprite* tool, Then then) {
    auto away = [tool] {
        // A tool let go meanwhile is flying home: it stays parked.
        tool->stopAllActions();
        tool->setOpacity(kSpent);
        park(tool);
    };
    if (then.delay <= 0) {
        away();
        layer.follow(then);
    } else {
        layer.follow(then, away);
    }
}

// --- tap to animate ----------------------------------------------------------------------------

class TapStep : public Step {
  public:
    explicit TapStep(TapToAnimate t) : t_(std::move(t)) {}
    void began(TaskLayer& layer) override {
        Sprite* s = t_.sprite;
        if (!layer.touched(s, kAvailable)) return;
        TapSound();
        layer.hideHint();
        if (t_.markHeld) s->setOpacity(kHeld);
        const int from = layer.phase;
        const Then after = t_.after;
        s->runAction(engine::Seq(t_.animation(), engine::CallFunc([&layer, s, from, after] {
                                     layer.particleAt(s->position());
                                     // Tapped twice, the first ending moved the phase on.
                                     if (layer.phase == from) layer.follow(after);
                                 })));
    }

    std::optional<Aim> aim(const TaskLayer&, const Preference&) const override {
        if (t_.sprite->opacity() != kAvailable || !still(t_.sprite)) return std::nullopt;
        return Aim{.press = t_.sprite, .at = centreOf(t_.sprite), .tap = true};
    }

  private:
    TapToAnimate t_;
};

// --- carried things: an object to its place, a tool over dirt ----------------------------------

// Picked when available, dragged while held, sent home when let go early; what a drag does
// is the kind's own.
class CarryStep : public Step {
  public:
    explicit CarryStep(const Carry& c) : carry_(c) {}
    void began(TaskLayer& layer) override { pick(layer, carry_); }
    void moved(TaskLayer& layer) override {
        if (carry_.sprite->opacity() != kHeld) return;
        drag(layer, carry_.sprite, carry_.lift);
        dragged(layer, *carry_.sprite);
    }
    void ended(TaskLayer& layer) override { sendHome(layer, carry_); }
    std::optional<Aim> aim(const TaskLayer& layer, const Preference& pref) const override {
        const Sprite* s = carry_.sprite;
        std::optional<Aim> a;
        if (s->opacity() == kHeld) {
            a = goal(layer, *s, pref);
        } else if (s->opacity() == kAvailable && still(s)) {
            a = goal(layer, *s, pref);
            if (a) {
                a->press = s;
                a->at = centreOf(s);
                a->to.reset();
            }
        }
        return a;
    }

  protected:
    virtual void dragged(TaskLayer& layer, Sprite& s) = 0;
    // Where the finger takes the held thing, and the boxes a hint may end in.
    virtual std::optional<Aim> goal(const TaskLayer& layer, const Sprite& s,
                                    const Preference& pref) const = 0;
    const Carry& carry() const { return carry_; }

  private:
    Carry carry_;
};

class PlaceStep : public CarryStep {
  public:
    explicit PlaceStep(PlaceObject p) : CarryStep(p.object), p_(std::move(p)) {}

  private:
    void dragged(TaskLayer& layer, Sprite& o) override {
        const bool there = p_.test == PlaceTest::Intersects
                               ? o.boundingBox().intersectsRect(p_.placed->boundingBox())
                               : o.boundingBox().containsPoint(p_.placed->position());
        if (!there) return;
        o.stopAllActions();
        o.setOpacity(kSpent);
        park(&o);
        p_.placed->setOpacity(kAvailable);
        layer.particleAt(p_.placed->position());
        layer.follow(p_.after);
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite&, const Preference&) const override {
        // The object stands where the finger is, lifted: put it on its placed copy.
        return Aim{.to = p_.placed->position() - carry().lift, .ends = {p_.placed->boundingBox()}};
    }
    PlaceObject p_;
};

class RubStep : public CarryStep {
  public:
    explicit RubStep(RubDirt r) : CarryStep(r.tool), r_(std::move(r)) {}

  private:
    void dragged(TaskLayer& layer, Sprite& tool) override {
        bool changed = false;
        for (Sprite* d : r_.dirt)
            if (r_.hit.hits(tool, *d) && r_.rule.apply(layer, *d)) changed = true;
        // Only the move that clears the last of it finishes, so a delayed finish is started
        // once however long the finger goes on moving.
        if (!changed) return;
        for (const Sprite* d : r_.dirt)
            if (!r_.rule.cleared(*d)) return;
        putAway(layer, &tool, r_.after);
    }
    std::optional<Aim> goal(const TaskLayer&, const Sprite& tool,
                            const Preference& pref) const override {
        std::vector<int> left;
        Aim a;
        for (std::size_t k = 0; k < r_.dirt.size(); ++k) {
            if (r_.rule.cleared(*r_.dirt[k])) continue;
            left.push_back(static_cast<int>(k));
            a.ends.push_back(r_.dirt[k]->boundingBox());
        }
        const int k = preferred(left, r_.dirt, pref.to);
        if (k < 0) return std::nullopt;
        a.to = r_.hit.aim(tool, *r_.dirt[static_cast<std::size_t>(k)]) - carry().lift;
        return a;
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
            layer.pickedLitter = static_cast<int>(k) + 1;
        }
    }
    void moved(TaskLayer& layer) override {
        Sprite* piece = held(layer);
        if (!piece) return;
        piece->setLocalZOrder(10);
        piece->setPosition(layer.touchPoint + Vec2{0, 40});
        const Dustbin& bin = l_.bin;
        if (!piece->boundingBox().containsPoint(bin.mouth)) return;

        layer.holdTouchOff(kHoldAfterDrop);
        piece->stopAllActions();
        piece->setPosition(bin.mouth);
        piece->setLocalZOrder(l_.droppedZ);
        piece->setTag(kBinnedTag);
        const Vec2 bottom{bin.mouth.x, bin.mouth.y - bin.depth};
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
        layer.follow(l_.after, [back, front] {
            park(back);
            park(front);
        });
    }
    void ended(TaskLayer& layer) override {
        Sprite* piece = held(layer);
        if (!piece) return;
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
        const engine::Rect mouth = binBox();
        if (layer.pickedLitter != 0) {
            const Sprite* piece = held(layer);
            if (!piece || piece->tag() == kBinnedTag) return std::nullopt;
            return Aim{.to = l_.bin.mouth - Vec2{0, 40}, .ends = {mouth}};
        }
        std::vector<int> left;
        for (std::size_t k = 0; k < l_.pieces.size(); ++k) {
            const Sprite* p = l_.pieces[k];
            if (p->opacity() == kAvailable && p->tag() != kBinnedTag && still(p))
                left.push_back(static_cast<int>(k));
        }
        std::optional<Aim> a = pressOneOf(l_.pieces, left, preferred(left, l_.pieces, pref.from));
        if (a) a->ends = {mouth};
        return a;
    }

  private:
    // Round the mouth: where the hand's glide to the bin may end.
    engine::Rect binBox() const { return {l_.bin.mouth.x - 60, l_.bin.mouth.y - 60, 120, 120}; }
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
    void began(TaskLayer& layer) override {
        if (!layer.touched(p_.trigger, p_.ready)) return;
        TapSound();
        p_.trigger->setOpacity(static_cast<unsigned char>(p_.ready - 1));
        layer.hideHint();
        if (auto panel = p_.open()) layer.addChild(std::move(panel), 100);
    }
    std::optional<Aim> aim(const TaskLayer&, const Preference&) const override {
        if (p_.trigger->opacity() != p_.ready) return std::nullopt;
        return Aim{.press = p_.trigger, .at = centreOf(p_.trigger), .tap = true};
    }

  private:
    OpenPanel p_;
};

// --- piece puzzle ------------------------------------------------------------------------------

class PuzzleStep : public Step {
  public:
    explicit PuzzleStep(PiecePuzzle p) : p_(std::move(p)), picked_(p_.picked ? *p_.picked : own_) {}
    void began(TaskLayer& layer) override {
        // No early stop: of overlapping pieces the highest-numbered one is held.
        for (std::size_t k = 0; k < p_.pieces.size(); ++k) {
            if (!layer.touched(p_.pieces[k], kAvailable)) continue;
            TapSound();
            picked_ = static_cast<int>(k) + 1;
            p_.placed[k]->setOpacity(p_.guide);
            p_.pieces[k]->runAction(engine::ScaleTo(0.2f, 1));
        }
    }
    void moved(TaskLayer& layer) override {
        if (picked_ == 0) return;
        const auto k = static_cast<std::size_t>(picked_ - 1);
        Sprite* piece = p_.pieces[k];
        drag(layer, piece, {0, 0});
        if (!piece->boundingBox().containsPoint(p_.targets[k])) return;
        piece->stopAllActions();
        park(piece);
        p_.placed[k]->setOpacity(kAvailable);
        layer.particleAt(p_.placed[k]->position());
        picked_ = 0;
        for (const Sprite* s : p_.placed)
            if (s->opacity() != kAvailable) return;
        layer.follow(p_.after);
    }
    void ended(TaskLayer& layer) override {
        if (picked_ == 0) return;
        const auto k = static_cast<std::size_t>(picked_ - 1);
        Sprite* piece = p_.pieces[k];
        layer.holdTouchOff(p_.hold);
        piece->stopAllActions();
        p_.placed[k]->setOpacity(kHidden);
        piece->runAction(engine::Seq(engine::Together(engine::MoveTo(kFlightHome, p_.homes[k]),
                                                      engine::ScaleTo(kFlightHome, p_.looseScale)),
                                     engine::CallFunc([this, piece] {
                                         piece->setLocalZOrder(1);
                                         picked_ = 0;
                                     })));
    }

    std::optional<Aim> aim(const TaskLayer&, const Preference& pref) const override {
        if (picked_ != 0) {
            const auto k = static_cast<std::size_t>(picked_ - 1);
            return Aim{.to = p_.targets[k], .ends = {p_.placed[k]->boundingBox()}};
        }
        std::vector<int> loose;
        for (std::size_t k = 0; k < p_.pieces.size(); ++k)
            if (p_.pieces[k]->opacity() == kAvailable && !isParked(p_.pieces[k]) &&
                still(p_.pieces[k]))
                loose.push_back(static_cast<int>(k));
        const int k = preferred(loose, p_.pieces, pref.from);
        std::optional<Aim> a = pressOneOf(p_.pieces, loose, k);
        if (a) a->ends = {p_.placed[static_cast<std::size_t>(k)]->boundingBox()};
        return a;
    }

  private:
    PiecePuzzle p_;
    int own_ = 0;
    int& picked_;
};

// --- join wires --------------------------------------------------------------------------------

// An end's opacity says how far its wire is: free, where the drag started, joined.
constexpr unsigned char kEndFree = 0;
constexpr unsigned char kEndStart = 1;
constexpr unsigned char kEndJoined = 2;

class JoinStep : public Step {
  public:
    explicit JoinStep(JoinWires j) : j_(std::move(j)), picked_(j_.picked ? *j_.picked : own_) {}
    void began(TaskLayer& layer) override {
        // Every wire is tested; a touch on ends of two starts the later one.
        for (std::size_t w = 0; w < j_.wires.size(); ++w) {
            const Wire& wire = j_.wires[w];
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
        if (!wire.trail->boundingBox().intersectsRect(goal->boundingBox())) return;
        wire.trail->stopSystem();
        wire.leftEnd->setOpacity(kEndJoined);
        wire.rightEnd->setOpacity(kEndJoined);
        park(wire.leftPiece);
        park(wire.rightPiece);
        wire.whole->setOpacity(kAvailable);
        layer.particleAt(wire.whole->position());
        picked_ = 0;
        for (const Wire& other : j_.wires)
            if (!isParked(other.leftPiece)) return;
        layer.follow(j_.after);
    }
    void ended(TaskLayer&) override {
        if (picked_ == 0) return;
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
            return Aim{.to = centreOf(goal), .ends = {goal->boundingBox()}};
        }
        for (const Wire& wire : j_.wires) {
            if (isParked(wire.leftPiece)) continue;
            Aim a;
            for (const Wire& other : j_.wires) {
                if (&other == &wire) continue;
                a.avoid.push_back(other.leftEnd);
                a.avoid.push_back(other.rightEnd);
            }
            const std::optional<Vec2> at = freePoint(wire.leftEnd, a.avoid);
            if (!at) continue;
            a.press = wire.leftEnd;
            a.at = *at;
            a.ends = {wire.rightEnd->boundingBox()};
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

// --- hit tests and dirt rules ------------------------------------------------------------------

HitTest squareMeets(Vec2 offset, engine::Size size) {
    return {[offset, size](const Sprite& tool, const Sprite& dirt) {
                const Vec2 c = tool.position() + offset;
                return engine::Rect{c.x, c.y, size.width, size.height}.intersectsRect(
                    dirt.boundingBox());
            },
            [offset, size](const Sprite&, const Sprite& dirt) {
                // The square's centre on the dirt's centre.
                const engine::Rect b = dirt.boundingBox();
                return Vec2{b.midX(), b.midY()} - offset - Vec2{size.width / 2, size.height / 2};
            }};
}

HitTest squareContains(Vec2 offset, engine::Size size) {
    return {
        [offset, size](const Sprite& tool, const Sprite& dirt) {
            const Vec2 c = tool.position() + offset;
            return engine::Rect{c.x, c.y, size.width, size.height}.containsPoint(dirt.position());
        },
        [offset, size](const Sprite&, const Sprite& dirt) {
            return dirt.position() - offset - Vec2{size.width / 2, size.height / 2};
        }};
}

HitTest toolContains(Vec2 point) {
    return {[point](const Sprite& tool, const Sprite&) {
                return tool.boundingBox().containsPoint(point);
            },
            [point](const Sprite& tool, const Sprite&) {
                // The finger at the anchor; the box's centre over the point.
                const engine::Rect b = tool.boundingBox();
                return point - (Vec2{b.midX(), b.midY()} - tool.position());
            }};
}

DirtRule fade(int limit) {
    return {[limit](TaskLayer& layer, Sprite& d) {
                if (d.opacity() >= limit) {
                    d.setOpacity(static_cast<unsigned char>(d.opacity() - kRubStep));
                    return true;
                }
                if (d.opacity() == kHidden) return false;
                layer.particleAt(d.position());
                d.setOpacity(kHidden);
                return true;
            },
            [](const Sprite& d) { return d.opacity() == kHidden; }};
}

DirtRule wipeOnce() {
    return {[](TaskLayer& layer, Sprite& d) {
                if (d.tag() == kBinnedTag) return false;
                layer.particleAt(d.position());
                d.setTag(kBinnedTag);
                d.runAction(engine::FadeTo(kWipeFade, 0));
                return true;
            },
            [](const Sprite& d) { return d.tag() == kBinnedTag; }};
}

// --- factories ---------------------------------------------------------------------------------

std::function<engine::ActionPtr()> turnAndMove(float degrees, Vec2 to) {
    return [degrees, to] {
        return engine::Together(engine::RotateTo(0.5f, degrees), engine::MoveTo(0.5f, to));
    };
}

StepPtr tapToAnimate(TapToAnimate t) {
    return std::make_unique<TapStep>(std::move(t));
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
StepPtr piecePuzzle(PiecePuzzle p) {
    return std::make_unique<PuzzleStep>(std::move(p));
}
StepPtr joinWires(JoinWires j) {
    return std::make_unique<JoinStep>(std::move(j));
}

// --- whole phases ------------------------------------------------------------------------------

Phase tapPhase(TapToAnimate t, Spot at, float angle) {
    return {.step = tapToAnimate(std::move(t)), .hint = Hint::press(at, angle)};
}

Phase placePhase(PlaceObject p) {
    const Vec2 home = p.object.home;
    Sprite* placed = p.placed;
    return {.step = placeObject(std::move(p)), .hint = Hint::glide(home, placed)};
}

Phase rubPhase(RubDirt r, Order hint, float angle) {
    Sprite* tool = r.tool.sprite;
    Hint h = Hint::glide(r.tool.home, Spot::target(), angle).about({r.dirt, notHidden, hint});
    return {.show = {{tool}}, .step = rubDirt(std::move(r)), .hint = h};
}

Phase litterPhase(LitterIntoBin l, Order hint, HintFrom from) {
    const Spot start = from == HintFrom::Home ? Spot::targetHome(l.homes) : Spot::target();
    Hint h = Hint::glide(start, l.bin.mouth).about({l.pieces, notHidden, hint});
    return {.show = {{l.bin.back}, {l.bin.front}}, .step = litterIntoBin(std::move(l)), .hint = h};
}

} // namespace levels
