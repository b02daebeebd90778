/*
 * Runs a screen as a list of numbered phases, with `phase` naming the current one. displayScreen
 * plays a phase's opening and arrival, then its sprites and hint are shown; touches go to the
 * phase's step, and follow moves on to the next phase or to finish. Set-up has an order: sprites
 * are made before the phases that hold pointers to them, and finishSetUp comes last. Beside the
 * phases, update polls the flags given to onReport and runs their reactions.
 */
#include "game/levels/task_layer.h"

#include "engine/director.h"
#include "game/guidance/hint_helper.h"
#include "game/menus/setting_panel.h"
#include "game/menus/story_view.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace levels {

using engine::Director;
using engine::Sprite;
using engine::Vec2;

TaskLayer::~TaskLayer() = default;

// --- set-up ------------------------------------------------------------------------------------

Vec2 TaskLayer::windowCentre() const {
    // These are fixed layout centres, not half of the real window: 1136 by 640 still gives {512,
    // 384}. A square window counts as portrait.
    const engine::Size w = Director::instance().winSize();
    return w.width > w.height ? Vec2{512, 384} : Vec2{384, 512};
}

void TaskLayer::makeSharedLayers(SharedLayers which) {
    auto story = [this] {
        storyPanel = addChild(game::createLayer<StoryView>(), 101);
        // Touches wait for the story (the layers switch them on again from the next frame),
        // and phase 1 begins when it ends.
        const float delay = static_cast<float>(StoryDelay);
        holdTouchOff(delay);
        // A quick child may have moved the phase on during the story (level 1 starts in phase
        // 1): phase 1 starts only where nothing has.
        runAction(engine::Seq(engine::DelayTime(delay), engine::CallFunc([this] {
                                  if (phase > 1) return;
                                  phase = 1;
                                  displayScreen();
                              })));
    };
    // Hint and pause share z 100, so the order of the calls below decides between them; the story
    // at 101 is above both in either order.
    auto hint = [this] { hintLayer = addChild(game::createLayer<HintHelper>(), 100); };
    auto pause = [this] { pausePanel = addChild(game::createLayer<SettingPanel>(), 100); };
    switch (which) {
    case SharedLayers::None:
        break;
    case SharedLayers::StoryHintPause:
        story();
        hint();
        pause();
        break;
    case SharedLayers::HintPauseStory:
        hint();
        pause();
        story();
        break;
    case SharedLayers::HintPause:
        hint();
        pause();
        break;
    case SharedLayers::PauseOnly:
        pause();
        break;
    }
}

Sprite* TaskLayer::add(const std::string& file, Vec2 at, int z, float scale) {
    return createSprite(true, this, file, at, scale, z);
}

Sprite* TaskLayer::addHidden(const std::string& file, Vec2 at, int z, float scale) {
    Sprite* s = add(file, at, z, scale);
    s->setOpacity(kHidden);
    return s;
}

void TaskLayer::addCast(std::initializer_list<Cast> groups) {
    std::size_t most = 0;
    for (const Cast& g : groups)
        most = std::max(most, g.at.size());
    // The outer loop runs to the longest group. Groups A and B with 2 and 3 points are made as A0,
    // B0, A1, B1, B2.
    for (std::size_t i = 0; i < most; ++i) {
        for (const Cast& g : groups) {
            if (i >= g.at.size()) continue;
            // More points than places to keep them is a level's mistake.
            assert(i < g.into.size());
            // Where assertions are compiled out, a surplus point is skipped here instead of being
            // written past the end of `into`.
            if (i >= g.into.size()) continue;
            // The number is the index plus `from`: with `from` 2, "WS1_Tool%d.png" gives picture 2
            // for the first point and 3 for the second.
            const std::string file = std::strstr(g.picture, "%d")
                                         ? numbered(g.picture, int(i) + g.from)
                                         : std::string(g.picture);
            const Vec2 at = g.at[i] + g.shift;
            Sprite* s = g.start == Start::Hidden ? addHidden(file, at, g.z, g.scale)
                                                 : add(file, at, g.z, g.scale);
            if (g.anchor) s->setAnchorPoint(*g.anchor);
            g.into[i] = s;
        }
    }
}

void TaskLayer::addDoneButton(const DoneButton& done) {
    done_ = done;
    const engine::Size w = Director::instance().winSize();
    // xOffset is read once, here, so it must be set before this call. In landscape with xOffset
    // 40, the default 924 becomes 964, and atLeft's 100 with sign -1 becomes 60.
    const float x = (w.width > w.height ? done.x : done.x - 256) + done.xOffsetSign * xOffset;
    doneButton = add(done.file, {x, done.y}, done.z);
    // Scale 0 keeps the button out of sight and out of use: touchBegan accepts it only at exactly
    // 1, so a tap while it is still growing does nothing.
    doneButton->setScale(0);
}

void TaskLayer::setPhase(int n, Phase p) {
    if (n < 0) return;
    // Numbers may come in any order and leave gaps, which hold empty phases that phaseAt reports
    // as absent. Growing the list can move every phase, so a Phase pointer must not be kept across
    // this call.
    if (static_cast<std::size_t>(n) >= phases_.size())
        phases_.resize(static_cast<std::size_t>(n) + 1);
    phases_[static_cast<std::size_t>(n)] = std::move(p);
}

void TaskLayer::setPhasesFrom(int first, std::vector<Phase> ps) {
    for (Phase& p : ps)
        setPhase(first++, std::move(p));
}

void TaskLayer::onReport(bool& flag, std::function<void()> reaction) {
    // The flag's address is kept, not its value, so the bool must live as long as this layer can
    // still be updated.
    reports_.push_back({&flag, std::move(reaction)});
}

void TaskLayer::finishSetUp() {
    scheduleOnce([this] { setTouchRegister(); }, 0, "setTouchRegister");
    scheduleUpdate();
}

// --- phases ------------------------------------------------------------------------------------

Phase* TaskLayer::phaseAt(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= phases_.size()) return nullptr;
    Phase& p = phases_[static_cast<std::size_t>(n)];
    // A phase counts as present only if it has a step, a hint, something to show or an arriving
    // sprite. One with nothing but `begins` or `afterHint` is taken as absent, and neither
    // callback runs.
    return p.step || p.hint.kind != Hint::Kind::None || !p.show.empty() || p.arrives.sprite
               ? &p
               : nullptr;
}

const Phase* TaskLayer::currentPhase() const {
    return const_cast<TaskLayer*>(this)->phaseAt(phase);
}

void TaskLayer::displayScreen() {
    const Phase* p = currentPhase();
    if (!p) return;
    if (p->begins) p->begins();
    const Arrival& a = p->arrives;
    if (a.sprite && a.action) {
        // The number is remembered so that an arrival ending after the phase has moved on does not
        // show the newer phase before its own arrival is over.
        const int n = phase;
        a.sprite->runAction(engine::Seq(a.action(), engine::CallFunc([this, n] {
                                            if (phase == n) showPhase();
                                        })));
        return;
    }
    showPhase();
}

void TaskLayer::showPhase() {
    const Phase* p = currentPhase();
    if (!p) return;
    for (const Reveal& r : p->show) {
        if (!r.sprite) continue;
        // State and place are each optional, and a missing one leaves the sprite as it is: a
        // reveal with only a place moves the sprite and keeps its opacity.
        if (r.state) r.sprite->setOpacity(*r.state);
        if (r.at) r.sprite->setPosition(*r.at);
    }
    displayIndication();
    if (p->afterHint) p->afterHint();
}

void TaskLayer::displayIndication() {
    if (const Phase* p = currentPhase())
        p->hint.show(hintLayer, p->step ? p->step->reach() : Vec2{});
}

void TaskLayer::toolTouchEnd() {
    if (Phase* p = phaseAt(phase); p && p->step) p->step->ended(*this);
}

void TaskLayer::follow(Then then, std::function<void()> first) {
    // With nothing to follow, `first` runs at once and any delay in `then` is ignored.
    if (then.kind == Then::Kind::Nothing) {
        if (first) first();
        return;
    }
    // The target is fixed now, not when the delay ends: a call made in phase 3 leads to phase 4
    // even if `phase` changes meanwhile, and two calls from the same phase do not skip one.
    const int next = phase + 1;
    auto go = [this, then, next, first = std::move(first)] {
        if (first) first();
        if (then.kind == Then::Kind::NextPhase) {
            phase = next;
            displayScreen();
        } else {
            finish();
        }
    };
    // Without a delay all of this happens inside the call, so on return `phase` may already be the
    // next one.
    if (then.delay <= 0)
        go();
    else
        runAction(engine::Seq(engine::DelayTime(then.delay), engine::CallFunc(std::move(go))));
}

void TaskLayer::particleAt(Vec2 at) {
    addParticle(kToolParticle, this, at, 100);
}

void TaskLayer::hideHint() {
    if (hintLayer) hintLayer->HideHand(0, 0);
}

// --- touches and frames ------------------------------------------------------------------------

void TaskLayer::touchBegan() {
    // The step is picked before the Done button is handled, so this touch goes to the phase that
    // was current when the finger came down.
    Phase* p = phaseAt(phase);
    Step* step = p ? p->step.get() : nullptr;
    // A task still running beside the Done button (a page arrow under its edge) keeps what is
    // its own: leaving is never an accident of the next tap.
    if (doneButton && touched(doneButton) && doneButton->scale() == 1 &&
        !(step && step->wantsTouch(*this))) {
        TapSound();
        // Parking comes before doneTapped and takes the button from under the finger, so a second
        // tap cannot set it off again while a delayed exit is pending.
        park(doneButton);
        doneTapped();
    }
    // The phase handling still runs for the touch that hit the Done button.
    if (step) step->began(*this);
}

void TaskLayer::touchMoved() {
    if (Phase* p = phaseAt(phase); p && p->step) p->step->moved(*this);
}

void TaskLayer::update(float) {
    for (const Report& r : reports_) {
        if (!*r.flag) continue;
        *r.flag = false;
        // The flag is already cleared at this point, so a reaction that sets it again is heard in
        // the next frame instead of being lost.
        r.reaction();
    }
}

} // namespace levels
