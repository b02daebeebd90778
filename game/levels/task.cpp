/*
 * Answers the questions tasks share: which targets are left, where a hint points, where a carried
 * thing would stand and where a particle shows. Progress is read from the sprites' own opacity and
 * tag, so there is no separate record to keep in step. A hint with a rule asks Targets for
 * indices, turns each into points through Spot, and hands those to the HintHelper.
 */
#include "game/levels/task.h"

#include "game/guidance/hint_helper.h"
#include "game/levels/moves.h"
#include "game/levels/task_layer.h"

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {
constexpr int kHintRepeats = 1000;
constexpr float kGlideDuration = 2;
} // namespace

// --- choosing targets --------------------------------------------------------------------------

bool notHidden(const Sprite& s) {
    // Only the exact hidden value drops out, so a half-faded sprite still counts.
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

// Worked out afresh on each call. The numbers are positions in `sprites`, which lets them index a
// parallel table of homes as well.
std::vector<int> Targets::remaining() const {
    return which(sprites, filter);
}

int Targets::chosen() const {
    const std::vector<int> r = remaining();
    // front() and back() are undefined on an empty vector, so this test must come first. With {2,
    // 5, 7} left, First gives 2 and Last gives 7.
    if (r.empty()) return -1;
    return order == Order::First ? r.front() : r.back();
}

// --- the hint hand -----------------------------------------------------------------------------

Spot Spot::targetHome(Points homes) {
    Spot s(Kind::TargetHome);
    // Only a view is stored, so the table must outlive the Spot.
    s.homes = homes;
    return s;
}

Vec2 Spot::at(Sprites targets, int chosen) const {
    // A chosen of -1 becomes a huge value here, which is harmless because both uses test chosen >=
    // 0 before indexing.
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

void Hint::show(HintHelper* hand, Vec2 reach) const {
    if (!hand || kind == Kind::None) return;
    // Reach shortens only the end of a glide: with a target at (400, 300) and a reach of (0, 60)
    // the hand stops at (400, 240). A press ignores it.
    auto call = [&](Sprites targets, int k) {
        if (kind == Kind::Press)
            hand->ShowHand(0, angle, kHintRepeats, to.at(targets, k), 0);
        else
            hand->ShowHandOneDirectional(0, angle, kHintRepeats, kGlideDuration,
                                         from.at(targets, k), to.at(targets, k) - reach, 0);
    };
    // With no rule there is no index, so only fixed points and sprite spots give a real place;
    // target spots would fall back to a default Vec2.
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

// --- where a carried thing stands --------------------------------------------------------------

Pose poseOf(const Sprite& s) {
    return {s.position(), s.boundingBox()};
}

Pose poseAt(const Sprite& s, Vec2 position) {
    engine::Rect box = s.boundingBox();
    // The box moves by the same step as the position and keeps its size. A sprite at (100, 100)
    // with box origin (80, 90), posed at (150, 100), gets origin (130, 90). The sprite itself is
    // not moved.
    box.origin = box.origin + (position - s.position());
    return {position, box};
}

// --- where a particle shows --------------------------------------------------------------------

void ParticleAt::show(TaskLayer& layer, const Sprite& target, int k) const {
    switch (kind) {
    case Kind::None:
        return;
    case Kind::Target:
        layer.particleAt(target.position());
        return;
    case Kind::Point:
        layer.particleAt(point);
        return;
    case Kind::Sprite: {
        if (sprites.empty()) return;
        // A list of one serves every target; otherwise k picks the partner. An index past the end,
        // or a null partner, shows nothing.
        const auto i = sprites.size() == 1 ? 0 : static_cast<std::size_t>(k);
        if (i < sprites.size() && sprites[i]) layer.particleAt(sprites[i]->position());
        return;
    }
    }
}

} // namespace levels
