// What a phase is made of: the kinds of task (tap, place, rub, litter, open a panel...), the
// hint that goes with it and what it shows when it begins. A level writes each phase once, as
// a `Phase` built from these; the machinery runs it on every touch.
#pragma once

#include "engine/actions.h"
#include "engine/canvas.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "game/levels/touch_layer.h"

#include <functional>
#include <initializer_list>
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

// --- the kinds of task -------------------------------------------------------------------------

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

// The animation of a thing set right with a tap: it turns to `degrees` while it moves to `to`,
// both over 0.5 s.
std::function<engine::ActionPtr()> turnAndMove(float degrees, engine::Vec2 to);

// Taps on targets in their `ready` state. A tap leaves the target in `leaves` (unchanged when
// empty) and runs its `effect`; with an animation the particle shows when it ends, else at once.
// Every target under the finger is tapped. It completes after the animation (at once when there
// is none), at once even while an animation runs, or when every target is in its `leaves`
// state (the hint coming back after each tap until then).
struct Tap {
    Sprites targets;
    unsigned char ready = kAvailable;
    std::optional<unsigned char> leaves;
    std::function<engine::ActionPtr()> animation;
    std::function<void(int k)> effect;
    ParticleAt particle = ParticleAt::target();
    enum class Completes { AfterAnimation, AtOnce, WhenAllDone };
    Completes completes = Completes::AfterAnimation;
    // Runs once when the task completes, before what follows (also before a finish).
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr tap(Tap t);

// A choice among designs, then a confirm. A tap on a design in its `ready` state puts that
// design's picture (`pattern` with its number, from 1) on every sprite of `shows`, available,
// with the particle, and shows `confirm`; another design replaces it, as often as the player
// likes. The confirm, tested after the designs in the same touch, completes the task while it
// shows (with the particle again) and the last choice stays; nothing is chosen after it.
struct Choose {
    Sprites designs;
    unsigned char ready = kAvailable;
    Sprites shows;
    const char* pattern = "";
    engine::Sprite* confirm = nullptr;
    ParticleAt particle = ParticleAt::target();
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr choose(Choose c);

// An object dragged onto its place: it is put there when the test passes during the drag.
enum class PlaceTest {
    Intersects,       // its box meets the placed copy's box
    ContainsPosition, // its box contains the placed copy's position
};
struct PlaceObject {
    Carry object;
    engine::Sprite* placed = nullptr;
    PlaceTest test = PlaceTest::Intersects;
    // Without a placed copy: the object's box holding `target` puts the object itself there,
    // spent, at `snapScale`.
    std::optional<engine::Vec2> target;
    float snapScale = 1;
    // What else changes in the room the moment it is placed.
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr placeObject(PlaceObject p);

// Where a carried thing stands: its position and its box. It is tested where it stands, or where
// a finger would put it (a hint's end, checked before anyone goes there).
struct Pose {
    engine::Vec2 position;
    engine::Rect box;
};
Pose poseOf(const engine::Sprite& s);
// The thing moved to `position`, all else as it is.
Pose poseAt(const engine::Sprite& s, engine::Vec2 position);

// Where a tool meets a dirt: the hit test, and where a finger puts the tool to hit it.
struct HitTest {
    std::function<bool(const Pose& tool, const engine::Sprite& dirt)> hits;
    // The finger point, in the layer, that makes the tool hit the dirt.
    std::function<engine::Vec2(const engine::Sprite& tool, const engine::Sprite& dirt)> aim;
    // The point, from the tool's position, that hits a dirt whose point it lies on: the centre of
    // an offset square.
    engine::Vec2 reach{0, 0};
    // A test on the tool's own box reaches from the box's centre instead: a finger rubbing about
    // the hint's end keeps the box over the point, where the box's edge would lose it.
    bool onBox = false;
};
// A square at the tool's position plus `offset` (its lower-left corner) meets the dirt's box.
HitTest squareMeets(engine::Vec2 offset, engine::Size size = {50, 50});
// The same square contains the dirt's position.
HitTest squareContains(engine::Vec2 offset, engine::Size size = {50, 50});
// The tool's box contains a fixed point (the dirt lies there, whatever its box).
HitTest toolContains(engine::Vec2 point);
// The tool's box contains the dirt's position.
HitTest boxContains();
// The tool's box meets the dirt's box.
HitTest boxMeets();

// The rubbing tools every room shares: the picture, the point of it under the finger, and where
// its rub square lies from there.
struct ToolKind {
    const char* file;
    engine::Vec2 anchor;
    engine::Vec2 square;
};
inline constexpr ToolKind kScrubBrush{"RC_CleanTool1.png", {1, 0}, {-50, 50}};
inline constexpr ToolKind kMop{"RC_CleanTool2.png", {0.1f, 1}, {-5, -200}};
inline constexpr ToolKind kFloorWiper{"RC_CleanTool3.png", {1, 1}, {-100, -150}};

// What a hit does to a dirt: true when it changed the dirt.
struct DirtRule {
    std::function<bool(TaskLayer&, engine::Sprite& dirt)> apply;
    // The dirt no longer needs the tool.
    std::function<bool(const engine::Sprite&)> cleared;
};
// Lowers the opacity by 5 while it is at `limit` or more; below, a particle and opacity 0.
DirtRule fade(int limit);
// One touch is enough: a dirt not yet touched is marked (tag 10, or with `byTag` false the
// `state` opacity) and runs `action`; with `particle`, a particle at once.
struct Once {
    bool byTag = true;
    unsigned char state = kHeld;
    std::function<engine::ActionPtr()> action;
    bool particle = false;
};
DirtRule once(Once o);
// One touch: a particle, tag 10, a fade to 0 over 0.3 s.
DirtRule wipeOnce();
// A meter that rises: each hit adds `step` to the opacity; at `full` or more it becomes 255,
// with a particle, and is done.
DirtRule fill(int step, int full);
// As fade(limit), and every hit also drains `drained` by 5 (to 0 below 6).
DirtRule fadeDraining(int limit, engine::Sprite* drained);

// A tool rubbed over dirt. Done on the move that clears the last of it: the tool is put away
// (a park waits for `after`'s delay, if any), then `after`.
struct RubDirt {
    Carry tool;
    Sprites dirt;
    HitTest hit;
    DirtRule rule;
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr rubDirt(RubDirt r);

// Litter: the higher-numbered of overlapping pieces is taken, dragged 40 above the finger, and
// over the bin's mouth it drops in. After the last piece the bins are parked 0.35 s later.
struct Dustbin {
    engine::Vec2 mouth;
    engine::Sprite* back = nullptr;
    engine::Sprite* front = nullptr;
    float depth = 100;
};
struct LitterIntoBin {
    Sprites pieces;
    Points homes;
    Dustbin bin;
    int droppedZ = 3;
    int restingZ = 1;
    std::function<void()> onDone;
    Then after = Then::next(0.35f);
};
StepPtr litterIntoBin(LitterIntoBin l);

// A trigger in its ready state opens a panel on top of the layer at z 100 and drops one step,
// so it cannot open a second. The panel is made by `open`; the layer learns of its end from the
// panel's report.
// A room's spot may be no sprite: with `opened` given, a touch inside `spot` or inside any of
// `areas` opens the panel once, and the flag stays set.
struct OpenPanel {
    engine::Sprite* trigger = nullptr;
    unsigned char ready = kArmed;
    std::function<std::unique_ptr<engine::Node>()> open;
    bool* opened = nullptr;
    std::optional<engine::Rect> spot;
    Sprites areas;
};
// The 100 x 100 square centred on a point.
engine::Rect spotAround(engine::Vec2 p, float side = 100);
StepPtr openPanel(OpenPanel p);

// Pieces from a tray onto their places. The higher-numbered of overlapping loose pieces is
// taken and dragged `lift` from the finger; its guide (a faint copy, an outline), if any, shows
// while it is held. At its place it snaps during the drag: either the loose piece is parked and
// its guide shown in full, or the piece itself stays at its target in the `snapped` state; a
// snapped piece is never picked again. Let go short, it flies back (touches off for `hold`).
// When all are snapped, `after`.
struct PiecePuzzle {
    Sprites pieces;
    Points targets;
    Points homes;
    Sprites guides;
    unsigned char guide = 100;
    enum class Fit { ContainsTarget, MeetsGuide };
    Fit fit = Fit::ContainsTarget;
    bool parkOnSnap = true;
    unsigned char snapped = kPlaced;
    std::optional<int> snappedZ;
    engine::Vec2 lift{0, 0};
    // A held piece grows to full size over 0.2 s and shrinks back to `looseScale` going home.
    bool grows = false;
    float looseScale = 1;
    float hold = 0.55f;
    int restingZ = 1;
    // The layer's count of the piece being held (from 1; 0 = none).
    int* picked = nullptr;
    std::function<void()> onDone;
    Then after = Then::finish(1);
};
StepPtr piecePuzzle(PiecePuzzle p);

// Wires joined by a drag from one cut end to the other, a trail of sparks under the finger.
struct Wire {
    engine::Sprite* leftPiece = nullptr;
    engine::Sprite* rightPiece = nullptr;
    engine::Sprite* whole = nullptr;
    engine::Sprite* leftEnd = nullptr;
    engine::Sprite* rightEnd = nullptr;
    engine::ParticleSystem* trail = nullptr;
};
struct JoinWires {
    std::vector<Wire> wires;
    // The layer's count of the wire being joined (from 1; 0 = none).
    int* picked = nullptr;
    std::function<void()> onDone;
    Then after = Then::finish(1);
};
StepPtr joinWires(JoinWires j);

// A tool that sets off a scripted sequence when it meets a target still `ready`: touches are
// held off for `hold` from the hit, the tool's actions stop and it is set at `at` (with
// `fromTarget`, the target's position plus `at`, or plus its entry of `offsets`), in the
// `during` state if given; `plays` starts the sequence on the tool and whatever else moves.
// After `lasts` comes the outcome for that target and the particle; the tool is held again if it
// was put in another state, and goes home once touches are back if the finger was lifted
// meanwhile (never heard, as touches were off). Each target is struck once; when all have been,
// the tool is put away and `after` follows (its delay counted from that last outcome).
struct ToolTrigger {
    Carry tool;
    Sprites targets;
    Filter ready = notHidden;
    HitTest hit;
    float hold = 2;
    engine::Vec2 at;
    bool fromTarget = false;
    Points offsets;
    std::optional<unsigned char> during;
    std::function<void(engine::Sprite& tool, int k)> plays;
    float lasts = 2;
    std::function<void(int k)> outcome;
    ParticleAt particle = ParticleAt::target();
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr toolTrigger(ToolTrigger t);

// The tool trigger as a hammer knocking at targets at 255: from `knockFrom` to `knockTo` above
// the target and back, `knocks` times, for `hold` seconds; then the target is gone (opacity 0)
// with a particle, the tool still held. `dust` shows at the target while it is struck.
struct TimedStrike {
    Carry tool;
    Sprites targets;
    HitTest hit;
    float hold = 2;
    engine::Vec2 knockFrom{0, 320}, knockTo{0, 350};
    int knocks = 10;
    float knockTime = 0.1f;
    engine::Node* dust = nullptr;
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr timedStrike(TimedStrike t);

// A tool stroked over a canvas: along the finger's way from its last point, one erasing stamp
// a point, and a probe `offset` from the finger clearing the check points it meets. When all
// are cleared the canvas is emptied, a particle shows at `doneAt`, the tool and the probe are
// put away, and `after`.
struct ScratchCanvas {
    Carry tool;
    engine::Canvas* canvas = nullptr;
    const char* brush = "RT_Brush.png";
    float brushScale = 1.5f;
    engine::Vec2 offset{-150, -150};
    engine::Sprite* probe = nullptr;
    // The probe is parked when the tool is let go (it stays where it was otherwise).
    bool parkProbeOnLetGo = false;
    Sprites checkpoints;
    engine::Vec2 doneAt;
    // The stamps of the last move, kept until the next.
    std::vector<std::unique_ptr<engine::Sprite>>* stamps = nullptr;
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr scratchCanvas(ScratchCanvas s);
// Draws the nodes into the canvas, in order, as they stand.
void captureInto(engine::Canvas* canvas, std::initializer_list<const engine::Node*> nodes);

// --- whole phases of the usual shape -----------------------------------------------------------

// A tap; the hand presses on `at`.
Phase tapPhase(Tap t, Spot at, float angle = 60);
// An object onto its place; the hand glides from its home to its placed copy (or target point).
Phase placePhase(PlaceObject p);
// The tool shown and rubbed over its dirt; the hand glides from the tool's home to the first or
// the last dirt still there.
Phase rubPhase(RubDirt r, Order hint, float angle = 60);
// The same with one of the shared tools, its square meeting the dirt, the dirt fading below
// `limit`.
Phase rubPhase(const ToolKind& kind, Carry tool, Sprites dirt, int limit, Order hint,
               float angle = 60, Then after = Then::next());
// The rooms' usual tidying, each phase written once for all of them. A belonging put back: it
// is carried 40 above the finger with its outline showing and goes in when its box holds its
// placed copy's point, the next phase half a second later; let go early it flies home, its
// actions stopped, to `restingZ`. The hand glides from its home to its placed copy.
struct PutBack {
    engine::Sprite* object = nullptr;
    engine::Vec2 home;
    engine::Sprite* placed = nullptr;
    engine::Sprite* outline = nullptr;
    std::optional<int> restingZ = 1;
    std::function<void()> onDone;
};
Phase putBackPhase(PutBack b);
// Stains scrubbed away below opacity 6, puddles mopped below 11; the hand glides to the first
// still there (at -30 for the mop).
Phase scrubPhase(Carry scrubber, Sprites stains, Then after = Then::next());
Phase mopPhase(Carry mop, Sprites puddles, Then after = Then::next());
// The bins shown and the litter dropped in; the hand glides from the first or last piece still
// there (from its home, or from where it lies) to the bin's mouth.
enum class HintFrom { Home, WhereItLies };
Phase litterPhase(LitterIntoBin l, Order hint, HintFrom from);

} // namespace levels
