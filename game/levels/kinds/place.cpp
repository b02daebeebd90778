/*
 * Finishes the task as soon as a carried object reaches its place, tested while it is being
 * dragged. The place is either a bare target point, where the object itself stays, or a placed
 * copy that is shown while the object is parked. The same test serves the drag and worksThere, so
 * both agree on what counts as there. The phase builders wrap this step with a hint, singly or for
 * a list of belongings.
 */
#include "game/levels/kinds/place.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

class PlaceStep : public CarryStep {
  public:
    // The base is built first, from p.object while p is still whole; the move into p_ follows.
    explicit PlaceStep(PlaceObject p) : CarryStep(p.object), p_(std::move(p)) {}

  private:
    // Its place: a target point for the object itself, or where its placed copy stands.
    bool there(const engine::Rect& box) const {
        // A target takes priority over the chosen test. Without one, placed must be set, since
        // both other cases read it.
        return p_.target                          ? box.containsPoint(*p_.target)
               : p_.test == PlaceTest::Intersects ? box.intersectsRect(p_.placed->boundingBox())
                                                  : box.containsPoint(p_.placed->position());
    }
    void dragged(TaskLayer& layer, Sprite& o) override {
        if (!there(o.boundingBox())) return;
        o.stopAllActions();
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
    std::optional<Aim> goal(const TaskLayer&, const Sprite&, const Preference&) const override {
        // The object stands where the finger is, lifted: put it on its place.
        return Aim{.to = (p_.target ? *p_.target : p_.placed->position()) - carry().lift};
    }
    bool worksThere(const Pose& object, Vec2, const Sprite* on) const override {
        // Another sprite under the finger rules the spot out, unless it is the placed copy.
        return (!on || on == p_.placed) && there(object.box);
    }
    PlaceObject p_;
};

} // namespace

StepPtr placeObject(PlaceObject p) {
    return std::make_unique<PlaceStep>(std::move(p));
}

Phase placePhase(PlaceObject p) {
    // Home and goal are read here because p is moved into the step below.
    const Vec2 home = p.object.home;
    const Spot to = p.target ? Spot(*p.target) : Spot(p.placed);
    return {.step = placeObject(std::move(p)), .hint = Hint::glide(home, to)};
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

std::vector<Phase> putBackPhases(const Belongings& b) {
    std::vector<Phase> phases;
    // The count comes from homes; things, placed and outlines must be at least as long.
    for (std::size_t i = 0; i < b.homes.size(); ++i) {
        std::function<void()> done;
        // The callback keeps its own copy of the function and its index, so it does not depend on
        // b or the loop. Three homes give calls with 0, 1 and 2.
        if (b.onDone) done = [f = b.onDone, i] { f(int(i)); };
        phases.push_back(putBackPhase({.object = b.things[i],
                                       .home = b.homes[i],
                                       .placed = b.placed[i],
                                       .outline = b.outlines[i],
                                       .restingZ = b.restingZ,
                                       .onDone = std::move(done)}));
    }
    return phases;
}

} // namespace levels
