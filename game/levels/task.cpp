#include "game/levels/task.h"

#include "game/guidance/hint_helper.h"
#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

#include <algorithm>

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
    return which(sprites, filter);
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

void Hint::show(HintHelper* hand, Vec2 reach) const {
    if (!hand || kind == Kind::None) return;
    auto call = [&](Sprites targets, int k) {
        if (kind == Kind::Press)
            hand->ShowHand(0, angle, kHintRepeats, to.at(targets, k), 0);
        else
            hand->ShowHandOneDirectional(0, angle, kHintRepeats, kGlideDuration,
                                         from.at(targets, k), to.at(targets, k) - reach, 0);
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

// --- hit tests and dirt rules ------------------------------------------------------------------

Pose poseOf(const Sprite& s) {
    return {s.position(), s.boundingBox()};
}

Pose poseAt(const Sprite& s, Vec2 position) {
    engine::Rect box = s.boundingBox();
    box.origin = box.origin + (position - s.position());
    return {position, box};
}

HitTest squareMeets(Vec2 offset, engine::Size size) {
    const Vec2 half{size.width / 2, size.height / 2};
    return {[offset, size](const Pose& tool, const Sprite& dirt) {
                const Vec2 c = tool.position + offset;
                return engine::Rect{c.x, c.y, size.width, size.height}.intersectsRect(
                    dirt.boundingBox());
            },
            [offset, half](const Sprite&, const Sprite& dirt) {
                // The square's centre on the dirt's centre.
                const engine::Rect b = dirt.boundingBox();
                return Vec2{b.midX(), b.midY()} - offset - half;
            },
            offset + half};
}

HitTest squareContains(Vec2 offset, engine::Size size) {
    const Vec2 half{size.width / 2, size.height / 2};
    return {
        [offset, size](const Pose& tool, const Sprite& dirt) {
            const Vec2 c = tool.position + offset;
            return engine::Rect{c.x, c.y, size.width, size.height}.containsPoint(dirt.position());
        },
        [offset, half](const Sprite&, const Sprite& dirt) {
            return dirt.position() - offset - half;
        },
        offset + half};
}

namespace {
// The finger at the tool's anchor with the tool's box centred on a point.
Vec2 boxCentredOn(const Sprite& tool, Vec2 p) {
    const engine::Rect b = tool.boundingBox();
    return p - (Vec2{b.midX(), b.midY()} - tool.position());
}
} // namespace

HitTest boxContains() {
    return {
        [](const Pose& tool, const Sprite& dirt) {
            return tool.box.containsPoint(dirt.position());
        },
        [](const Sprite& tool, const Sprite& dirt) { return boxCentredOn(tool, dirt.position()); },
        {},
        true};
}

HitTest boxMeets() {
    return {[](const Pose& tool, const Sprite& dirt) {
                return tool.box.intersectsRect(dirt.boundingBox());
            },
            [](const Sprite& tool, const Sprite& dirt) {
                const engine::Rect b = dirt.boundingBox();
                return boxCentredOn(tool, {b.midX(), b.midY()});
            },
            {},
            true};
}

HitTest toolContains(Vec2 point) {
    return {[point](const Pose& tool, const Sprite&) { return tool.box.containsPoint(point); },
            [point](const Sprite& tool, const Sprite&) { return boxCentredOn(tool, point); },
            {},
            true};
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

DirtRule fill(int step, int full) {
    return {[step, full](TaskLayer& layer, Sprite& d) {
                if (d.opacity() == kAvailable) return false;
                if (d.opacity() >= full) {
                    d.setOpacity(kAvailable);
                    layer.particleAt(d.position());
                } else {
                    d.setOpacity(static_cast<unsigned char>(std::min(255, d.opacity() + step)));
                }
                return true;
            },
            [](const Sprite& d) { return d.opacity() == kAvailable; }};
}

DirtRule fadeDraining(int limit, Sprite* drained) {
    DirtRule f = fade(limit);
    auto apply = f.apply;
    f.apply = [apply, drained](TaskLayer& layer, Sprite& d) {
        const unsigned char left = drained->opacity();
        drained->setOpacity(left >= 6 ? static_cast<unsigned char>(left - kRubStep) : 0);
        return apply(layer, d);
    };
    return f;
}

engine::Rect spotAround(Vec2 p, float side) {
    return {p.x - side / 2, p.y - side / 2, side, side};
}

DirtRule once(Once o) {
    auto touched = [o](const Sprite& d) {
        return o.byTag ? d.tag() == kBinnedTag : d.opacity() == o.state;
    };
    return {[o, touched](TaskLayer& layer, Sprite& d) {
                // A mark by state needs the dirt untouched (255); a mark by tag only its tag.
                if (touched(d) || (!o.byTag && d.opacity() != kAvailable)) return false;
                if (o.particle) layer.particleAt(d.position());
                if (o.byTag)
                    d.setTag(kBinnedTag);
                else
                    d.setOpacity(o.state);
                if (o.action) d.runAction(o.action());
                return true;
            },
            touched};
}

DirtRule wipeOnce() {
    return once({.action = [] { return engine::FadeTo(kWipeFade, 0); }, .particle = true});
}

// --- factories ---------------------------------------------------------------------------------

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
        const auto i = sprites.size() == 1 ? 0 : static_cast<std::size_t>(k);
        if (i < sprites.size() && sprites[i]) layer.particleAt(sprites[i]->position());
        return;
    }
    }
}

std::function<engine::ActionPtr()> turnAndMove(float degrees, Vec2 to) {
    return [degrees, to] {
        return engine::Together(engine::RotateTo(0.5f, degrees), engine::MoveTo(0.5f, to));
    };
}

// --- whole phases ------------------------------------------------------------------------------

Phase tapPhase(Tap t, Spot at, float angle) {
    return {.step = tap(std::move(t)), .hint = Hint::press(at, angle)};
}

Phase placePhase(PlaceObject p) {
    const Vec2 home = p.object.home;
    const Spot to = p.target ? Spot(*p.target) : Spot(p.placed);
    return {.step = placeObject(std::move(p)), .hint = Hint::glide(home, to)};
}

Phase rubPhase(RubDirt r, Order hint, float angle) {
    Sprite* tool = r.tool.sprite;
    Hint h = Hint::glide(r.tool.home, Spot::target(), angle).about({r.dirt, notHidden, hint});
    return {.show = {{tool}}, .step = rubDirt(std::move(r)), .hint = h};
}

Phase rubPhase(const ToolKind& kind, Carry tool, Sprites dirt, int limit, Order hint, float angle,
               Then after) {
    return rubPhase({.tool = tool,
                     .dirt = dirt,
                     .hit = squareMeets(kind.square),
                     .rule = fade(limit),
                     .after = after},
                    hint, angle);
}

Phase putBackPhase(PutBack b) {
    return placePhase({.object = {.sprite = b.object,
                                  .home = b.home,
                                  .lift = {0, 40},
                                  .restingZ = b.restingZ,
                                  .outline = b.outline,
                                  .stopOnReturn = true},
                       .placed = b.placed,
                       .test = PlaceTest::ContainsPosition,
                       .onDone = std::move(b.onDone),
                       .after = Then::next(0.5f)});
}

Phase scrubPhase(Carry scrubber, Sprites stains, Then after) {
    return rubPhase(kScrubBrush, scrubber, stains, 6, Order::First, 60, after);
}

Phase mopPhase(Carry mop, Sprites puddles, Then after) {
    return rubPhase(kMop, mop, puddles, 11, Order::First, -30, after);
}

Phase litterPhase(LitterIntoBin l, Order hint, HintFrom from) {
    const Spot start = from == HintFrom::Home ? Spot::targetHome(l.homes) : Spot::target();
    Hint h = Hint::glide(start, l.bin.mouth).about({l.pieces, notHidden, hint});
    return {.show = {{l.bin.back}, {l.bin.front}}, .step = litterIntoBin(std::move(l)), .hint = h};
}

} // namespace levels
