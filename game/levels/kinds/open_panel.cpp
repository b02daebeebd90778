/*
 * Opens a close-up panel from a touch, in one of two modes chosen by whether an opened flag was
 * given. Without the flag a trigger sprite is tested and its opacity remembers the opening; with
 * it, a rectangle or a list of areas is tested and the flag remembers. The aim and worksAt queries
 * branch the same way as began, so a change to one mode must be made in all three.
 */
#include "game/levels/kinds/open_panel.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

namespace levels {

using engine::Sprite;
using engine::Vec2;
using namespace moves;

namespace {

// The flag belongs to someone else and is reached through a pointer, so it must outlive this step.
class PanelStep : public Step {
  public:
    explicit PanelStep(OpenPanel p) : p_(std::move(p)) {}
    void began(TaskLayer& layer) override {
        if (p_.opened) {
            // A spot of the room: any of its places, once.
            if (*p_.opened || !where(layer.touchPoint)) return;
            *p_.opened = true;
        } else {
            if (!layer.touched(p_.trigger, p_.ready)) return;
            // One step lower no longer equals the ready state: 200 becomes 199, and the test above
            // fails on the next touch.
            p_.trigger->setOpacity(static_cast<unsigned char>(p_.ready - 1));
        }
        TapSound();
        layer.hideHint();
        // An open that returns null adds nothing, yet the trigger or flag has already been used
        // up.
        if (auto panel = p_.open()) layer.addChild(std::move(panel), 100);
    }
    std::optional<Aim> aim(const TaskLayer&, const Preference& pref) const override {
        if (!p_.opened) {
            if (p_.trigger->opacity() != p_.ready) return std::nullopt;
            return pressOn(p_.trigger, centreOf(p_.trigger), true);
        }
        if (*p_.opened) return std::nullopt;
        if (p_.spot) {
            Aim a;
            a.box = *p_.spot;
            a.at = {p_.spot->midX(), p_.spot->midY()};
            a.tap = true;
            return a;
        }
        const int k =
            preferred(which(p_.areas, [](const Sprite&) { return true; }), p_.areas, pref.to);
        // Negative when there is no area to choose from, so no aim is given.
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
    bool where(Vec2 p) const {
        if (p_.spot && p_.spot->containsPoint(p)) return true;
        for (const Sprite* s : p_.areas)
            if (s->boundingBox().containsPoint(p)) return true;
        return false;
    }
    OpenPanel p_;
};

} // namespace

engine::Rect spotAround(Vec2 p, float side) {
    // The corner is half a side from the centre: (300, 200) with side 100 starts at (250, 150).
    return {p.x - side / 2, p.y - side / 2, side, side};
}

StepPtr openPanel(OpenPanel p) {
    return std::make_unique<PanelStep>(std::move(p));
}

} // namespace levels
