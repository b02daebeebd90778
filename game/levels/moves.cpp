/*
 * Supplies the shared mechanics of carried tools and of aiming at targets. A sprite's opacity
 * doubles as its state: pick() turns kAvailable into kHeld, and sendHome() or putAway() ends that.
 * A carry may have a body, in which case the sprite is an icon that keeps the state while the body
 * does the moving. Finishing goes through complete(), which runs the task's effect before the
 * layer follows on.
 */
#include "game/levels/moves.h"

#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

namespace levels::moves {

using engine::Sprite;
using engine::Vec2;

Vec2 centreOf(const engine::Node* n) {
    const engine::Rect b = n->boundingBox();
    return {b.midX(), b.midY()};
}

// Nothing is moving it: not flying home, not being animated.
bool still(const engine::Node* n) {
    return n->numberOfRunningActions() == 0;
}

// Null slots are skipped, so partly filled arrays are fine, and the results are indices into the
// original list: {a, null, b} with both kept gives {0, 2}.
std::vector<int> which(Sprites sprites, const std::function<bool(const Sprite&)>& keep) {
    std::vector<int> out;
    for (std::size_t k = 0; k < sprites.size(); ++k)
        if (sprites[k] && keep(*sprites[k])) out.push_back(static_cast<int>(k));
    return out;
}

int preferred(const std::vector<int>& candidates, Sprites sprites, std::optional<Vec2> p) {
    // -1 stands for nothing to choose; pressOneOf() accepts it and returns no aim.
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
    // Tries a 7 by 7 grid at eighths of the box, leaving out the edges. For a box at {100, 200}
    // sized 80 by 40, the first point tried is {110, 205}.
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            const Vec2 p{b.origin.x + b.size.width * static_cast<float>(i) / 8,
                         b.origin.y + b.size.height * static_cast<float>(j) / 8};
            if (free(p)) return p;
        }
    return std::nullopt;
}

Aim pressOn(const engine::Node* n, Vec2 at, bool tap) {
    Aim a;
    a.press = n;
    a.box = n->boundingBox();
    a.at = at;
    a.tap = tap;
    return a;
}

// Pressing sprite k of a list where the highest-numbered of those under the finger is taken.
std::optional<Aim> pressOneOf(Sprites sprites, const std::vector<int>& candidates, int k) {
    if (k < 0) return std::nullopt;
    Aim a;
    // Higher-numbered candidates would take the touch, so their boxes are avoided: with candidates
    // 1, 3 and 4, aiming at 3 avoids 4. If they cover all the points tried, there is no aim.
    for (int other : candidates)
        if (other > k) a.avoid.push_back(sprites[static_cast<std::size_t>(other)]);
    const Sprite* s = sprites[static_cast<std::size_t>(k)];
    const std::optional<Vec2> at = freePoint(s, a.avoid);
    if (!at) return std::nullopt;
    a.press = s;
    a.box = s->boundingBox();
    a.at = *at;
    return a;
}

bool ready(const Carry& c) {
    // An icon in use has scale 0, so the scale tells whether it can be picked.
    if (c.body) return c.sprite->scale() != 0 && !isParked(c.sprite);
    return c.sprite->opacity() == kAvailable && still(c.sprite);
}

bool pick(TaskLayer& layer, const Carry& c) {
    if (c.body) {
        if (!layer.touched(c.sprite) || c.sprite->scale() == 0) return false;
    } else if (!layer.touched(c.sprite, kAvailable)) {
        return false;
    }
    TapSound();
    layer.hideHint();
    c.sprite->setOpacity(kHeld);
    if (c.outline) c.outline->setOpacity(kAvailable);
    if (c.body) {
        // Scaling to 0 hides the icon while its opacity goes on saying kHeld, which drag and
        // return both check.
        c.sprite->setScale(0);
        c.body->setPosition(layer.touchPoint + c.lift);
    }
    return true;
}

void drag(TaskLayer& layer, Sprite* s, Vec2 lift, std::optional<int> z) {
    if (z) s->setLocalZOrder(*z);
    s->setPosition(layer.touchPoint + lift);
}

void sendHome(TaskLayer& layer, const Carry& c) {
    // Ignores a release when nothing was picked, or when the task has already put the tool away.
    if (!c.sprite || c.sprite->opacity() != kHeld) return;
    Sprite* s = c.moving();
    if (c.outline) c.outline->setOpacity(kHidden);
    // The opacity stays kHeld during the flight, so a drag could still move the thing; holding
    // touches for 0.55 s outlasts the 0.5 s flight.
    layer.holdTouchOff(kHoldAfterReturn);
    // Must come before runAction(), or it would cancel the flight home as well.
    if (c.stopOnReturn) s->stopAllActions();
    // Copied out of c because the callback runs after this function has returned. The layer is
    // captured by reference and has to outlive the flight.
    const std::optional<int> z = c.restingZ;
    Sprite* held = c.sprite;
    Sprite* body = c.body;
    s->runAction(engine::Seq(engine::MoveTo(kFlightHome, c.home),
                             engine::CallFunc([&layer, s, held, body, z] {
                                 layer.displayIndication();
                                 if (z) s->setLocalZOrder(*z);
                                 held->setOpacity(kAvailable);
                                 if (body) {
                                     held->setScale(1);
                                     park(body);
                                 }
                             })));
}

void complete(TaskLayer& layer, const std::function<void()>& onDone, Then then,
              std::function<void()> first) {
    if (onDone) onDone();
    layer.follow(then, std::move(first));
}

void putAway(TaskLayer& layer, const Carry& c, const std::function<void()>& onDone, Then then) {
    switch (c.away) {
    case PutAway::FlyHome:
        sendHome(layer, c);
        break;
    case PutAway::HideAtHome:
        // A move still running would pull the sprite away from home again after setPosition().
        c.moving()->stopAllActions();
        c.sprite->setOpacity(kHidden);
        c.moving()->setPosition(c.home);
        break;
    case PutAway::Park: {
        Sprite* state = c.sprite;
        Sprite* moving = c.moving();
        const unsigned char spent = c.spent;
        auto away = [state, moving, spent] {
            // A tool let go meanwhile is flying home: it stays parked.
            moving->stopAllActions();
            state->setOpacity(spent);
            park(moving);
        };
        if (then.delay > 0) {
            // The parking is passed on to run after the delay, and the return keeps complete()
            // below from running a second time.
            complete(layer, onDone, then, away);
            return;
        }
        away();
        break;
    }
    }
    complete(layer, onDone, then);
}

} // namespace levels::moves
