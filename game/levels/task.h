// What every kind of task shares: the targets a rule picks, the hint that goes with a task,
// what follows it, the thing a finger carries, where it stands and where a finger aims, the
// `Step` a kind is, and the `Phase` a level writes once from them; the machinery runs it on
// every touch. The kinds themselves live in kinds/, one header and source each.
#pragma once

#include "engine/actions.h"
#include "engine/math.h"
#include "engine/node.h"
#include "game/levels/touch_layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class HintHelper;

namespace levels {

class TaskLayer;

using Sprites = std::span<engine::Sprite* const>;
using Points = std::span<const engine::Vec2>;

// --- choosing targets --------------------------------------------------------------------------

// Which sprites of a list still count.
using Filter = bool (*)(const engine::Sprite&);
bool notHidden(const engine::Sprite& s);   // opacity not 0: dirt still there
bool notBinned(const engine::Sprite& s);   // tag not 10: not in the bin, not wiped
bool notPlaced(const engine::Sprite& s);   // opacity not 254
bool stillHidden(const engine::Sprite& s); // opacity 0

enum class Order { First, Last };

// A rule for picking targets out of a list: those that pass the filter, the first or the last.
struct Targets {
    Sprites sprites;
    Filter filter = notHidden;
    Order order = Order::First;
    // Indices of the sprites that pass, in index order.
    std::vector<int> remaining() const;
    // The one the rule names; -1 when none is left.
    int chosen() const;
};

// --- the hint hand -----------------------------------------------------------------------------

// One end of a hint: a fixed point, a sprite's position when the hint is shown, or the target
// the hint's rule chose (its position, or its entry in a table of homes).
struct Spot {
    enum class Kind { Point, SpriteAt, Target, TargetHome };
    Kind kind = Kind::Point;
    engine::Vec2 point;
    const engine::Sprite* sprite = nullptr;
    Points homes;

    Spot() = default;
    Spot(engine::Vec2 p) : point(p) {}
    Spot(const engine::Sprite* s) : kind(Kind::SpriteAt), sprite(s) {}
    static Spot target() { return Spot(Kind::Target); }
    static Spot targetHome(Points homes);
    engine::Vec2 at(Sprites targets, int chosen) const;

  private:
    explicit Spot(Kind k) : kind(k) {}
};

// Hand 0, no delay, 1000 repeats; a glide takes 2 (half-seconds). A glide shows where the thing
// goes: it ends where the finger must be for the thing to do its work on that point, short of it
// by the task's reach (a tool's offset square, a probe, a piece carried above the finger).
struct Hint {
    enum class Kind { None, Press, Glide };
    Kind kind = Kind::None;
    Spot from, to;
    float angle = 60;
    // When given, the hint is about the targets this rule picks, and with none left no call is
    // made. Order::Last calls the hand for every remaining one, so it ends on the last.
    std::optional<Targets> over;

    static Hint press(Spot at, float angle = 60);
    static Hint glide(Spot from, Spot to, float angle = 60);
    Hint& about(Targets t) {
        over = t;
        return *this;
    }
    void show(HintHelper* hand, engine::Vec2 reach = {0, 0}) const;
};

// --- what a phase does -------------------------------------------------------------------------

// What follows a finished task: the next phase, or the end of the layer's work (a room's
// completion, a panel's report), at once or after a delay.
struct Then {
    enum class Kind { NextPhase, Finish, Nothing };
    Kind kind = Kind::NextPhase;
    float delay = 0;
    static Then next(float delay = 0) { return {Kind::NextPhase, delay}; }
    static Then finish(float delay = 0) { return {Kind::Finish, delay}; }
    static Then nothing() { return {Kind::Nothing, 0}; }
};

// How a tool is put away once its task is done: parked out of play in its spent state (at
// once, or when what follows is due), hidden at its home to be used again later, or flown home
// as when it is let go early.
enum class PutAway { Park, HideAtHome, FlyHome };

// A tool or object the finger picks up and drags, and how it goes back when let go early.
// `sprite` holds the state (255 ready, 254 held); `body`, when given, is what the finger moves
// and what meets the targets: the sprite is then an icon in a panel, picked while it shows
// (scale not 0), hidden while its body is out, and shown again when the body is home and parked.
struct Carry {
    engine::Sprite* sprite = nullptr;
    engine::Vec2 home;
    engine::Sprite* body = nullptr;
    // Where it stands relative to the finger while dragged.
    engine::Vec2 lift{0, 0};
    // Its z while dragged; unchanged when empty (a tool already above all it passes over).
    std::optional<int> draggedZ = 10;
    // Its z once home again; unchanged when empty.
    std::optional<int> restingZ = 1;
    // The outline shown while it is held, hidden when it is let go.
    engine::Sprite* outline = nullptr;
    // Its running actions stopped before it flies home.
    bool stopOnReturn = false;
    PutAway away = PutAway::Park;
    // Its state once parked.
    unsigned char spent = kSpent;
    engine::Sprite* moving() const { return body ? body : sprite; }
};

// Where a carried thing stands: its position and its box. It is tested where it stands, or where
// a finger would put it (a hint's end, checked before anyone goes there).
struct Pose {
    engine::Vec2 position;
    engine::Rect box;
};
Pose poseOf(const engine::Sprite& s);
// The thing moved to `position`, all else as it is.
Pose poseAt(const engine::Sprite& s, engine::Vec2 position);

// What a finger does next for a task, read off the task itself (autoplay plays by it). Points
// and boxes are in the layer's own space. With nothing held: press `press` at `at` (a tap when
// `tap`), keeping off the boxes of `avoid`, which would take the touch instead. With something
// held: move to `to`.
struct Aim {
    // What is pressed (null for a spot of the room that is no sprite) and its box.
    const engine::Node* press = nullptr;
    engine::Rect box;
    bool pressing() const { return press || box.size.width > 0; }
    engine::Vec2 at;
    bool tap = false;
    std::vector<const engine::Node*> avoid;
    std::optional<engine::Vec2> to;
};
// Where the hint hand starts and ends, when it is shown: of several targets a player takes the
// one it points at. `whim` is drawn once for each task: a task that leaves the player a choice
// makes it from that, so the same whim plays the same way.
struct Preference {
    std::optional<engine::Vec2> from, to;
    unsigned whim = 0;
};

// One kind of task: what a touch picks, what a move does, what a release sends home.
class Step {
  public:
    virtual ~Step() = default;
    virtual void began(TaskLayer&) {}
    virtual void moved(TaskLayer&) {}
    virtual void ended(TaskLayer&) {}
    // The touch is on one of the task's buttons that would act on it: where such a button and
    // the Done button overlap, the task's button takes the touch.
    virtual bool wantsTouch(const TaskLayer&) const { return false; }
    // The finger's next move; nothing while there is nothing to do (an animation running, a
    // delayed finish due). Every kind says it: autoplay plays by it.
    virtual std::optional<Aim> aim(const TaskLayer&, const Preference&) const = 0;
    // The point, from the finger, that does the work on what lies under it (a tool's offset
    // square, a probe, a thing carried above the finger): a glide hint ends that far short of
    // its target.
    virtual engine::Vec2 reach() const { return {0, 0}; }
    // Whether the finger exactly at `finger` would do the task there: holding `carried` (what a
    // press at a glide's start takes, where the kind carries one of several), or else the kind's
    // own thing, and rubbing or letting go there; with nothing to carry, a press there. With
    // `on`, it must work on that one. Empty from a kind that cannot tell; autoplay checks every
    // hint by it.
    virtual std::optional<bool> worksAt(const TaskLayer&, const engine::Sprite* /*carried*/,
                                        engine::Vec2 /*finger*/,
                                        const engine::Sprite* /*on*/) const {
        return std::nullopt;
    }
    // Where the task tests its tool as it stands now, in the layer's points: an offset square,
    // the tool's box; empty for a task with no tool, or none in view. For the inspector.
    virtual std::optional<engine::Rect> testedArea() const { return std::nullopt; }
};
using StepPtr = std::unique_ptr<Step>;

// A sprite put into a state when the phase begins (a tool shown, a trigger armed), and moved
// where it is wanted (a panel's icon to its slot, the last one parked).
struct Reveal {
    engine::Sprite* sprite = nullptr;
    std::optional<unsigned char> state = kAvailable;
    std::optional<engine::Vec2> at;
};

// Something that comes on before the phase shows its task (a plate sliding in).
struct Arrival {
    engine::Sprite* sprite = nullptr;
    std::function<engine::ActionPtr()> action;
};

struct Phase {
    std::vector<Reveal> show;
    StepPtr step;
    Hint hint;
    // Anything else the phase sets up as it begins (a picture captured into a canvas).
    std::function<void()> begins;
    // With an arrival, what the phase shows and its hint wait until the arrival has run.
    Arrival arrives;
    // What the phase does once its hint is shown.
    std::function<void()> afterHint;
};

// --- where a particle shows --------------------------------------------------------------------

// Where a particle shows: nowhere, at the target, at a fixed point, or at another sprite (the
// target's partner in a list of the same length, or the one sprite of a list of one).
struct ParticleAt {
    enum class Kind { None, Target, Point, Sprite };
    Kind kind = Kind::Target;
    engine::Vec2 point;
    Sprites sprites;
    static ParticleAt none() { return {Kind::None, {}, {}}; }
    static ParticleAt target() { return {Kind::Target, {}, {}}; }
    static ParticleAt at(engine::Vec2 p) { return {Kind::Point, p, {}}; }
    static ParticleAt on(Sprites s) { return {Kind::Sprite, {}, s}; }
    // Shows it for target k.
    void show(TaskLayer& layer, const engine::Sprite& target, int k) const;
};

} // namespace levels
