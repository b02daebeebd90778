#include "game/autoplay/autoplay.h"

#include "engine/director.h"
#include "engine/particles.h"
#include "game/guidance/hint_helper.h"
#include "game/levels/cleaning_room.h"
#include "game/levels/panel.h"
#include "game/menus/level_screen.h"
#include "game/menus/main_screen.h"
#include "game/menus/setting_panel.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace game {

using engine::Director;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// No progress for this long and the level is stuck.
constexpr double kStuckAfter = 20;
// Progress is looked for once a second: walking the whole tree every frame would cost
// more than all the rest of the game's work, and being stuck is a matter of seconds.
constexpr int kProgressEvery = 60;

// A panel open on the room (any task layer on it), the front-most; else the room itself.
// Asked every frame: the room's drawing order is kept between frames, so the last task layer
// in it (by z, then arrival, then as added) is found from the back, and only the game's own
// classes are asked whether they are task layers.
levels::TaskLayer& topLayer(levels::TaskLayer& room) {
    const std::vector<Node*>& order = room.drawOrder();
    for (auto c = order.rbegin(); c != order.rend(); ++c) {
        if (!*(*c)->className()) continue;
        if (auto* p = dynamic_cast<levels::TaskLayer*>(*c)) return *p;
    }
    return room;
}

Vec2 worldCentreOf(const Node* n) {
    const Rect b = n->worldBoundingBox();
    return {b.midX(), b.midY()};
}

Rect grown(Rect r, float by) {
    return {r.origin.x - by, r.origin.y - by, r.size.width + 2 * by, r.size.height + 2 * by};
}

std::string point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return buf;
}

// What counts as progress: the screens and their phases, and the state every sprite keeps in
// its opacity, tag and picture. Dragging alone changes none of it.
void hashInto(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
// What a node is drawn as tells sprites and emitters apart with no cast; only the nodes that
// draw nothing may be layers.
void signatureOf(const Node& n, std::size_t& h) {
    switch (n.drawn()) {
    case Node::Drawn::Particles:
        return;
    case Node::Drawn::Sprite: {
        const auto* s = static_cast<const engine::Sprite*>(&n);
        hashInto(h, s->opacity());
        hashInto(h, static_cast<std::size_t>(s->tag()));
        hashInto(h, std::hash<std::string>{}(s->texture()));
        hashInto(h, levels::isParked(s) ? 1 : 0);
        break;
    }
    case Node::Drawn::Nothing:
        if (dynamic_cast<const HintHelper*>(&n)) return;
        if (const auto* t = dynamic_cast<const levels::TaskLayer*>(&n))
            hashInto(h, static_cast<std::size_t>(t->phase) * 7919u);
        break;
    default:
        break;
    }
    for (const Node* c : n.children())
        signatureOf(*c, h);
}

} // namespace

Autoplay::Autoplay(Options options, Send send)
    : o_(std::move(options)), send_(std::move(send)), rng_(o_.seed), whims_(o_.seed ^ 0x5eed) {
    start_ = Director::instance().time();
    lastProgress_ = start_;
    speed_ = uniform(450, 750) / 60;
    level_ = o_.levels.empty() ? WhichLevel : o_.levels.front();
}

float Autoplay::uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

bool Autoplay::over() const {
    return stopped_ || allDone_ || !report_.stuck.empty();
}

void Autoplay::stop() {
    if (stopped_) return;
    if (down_) lift();
    stopped_ = true;
}

// --- the finger ----------------------------------------------------------------------------------

void Autoplay::press(Vec2 at) {
    finger_ = at;
    down_ = true;
    send_(Phase::Began, at);
}

void Autoplay::lift() {
    if (!down_) return;
    down_ = false;
    tapPending_ = false;
    letGoAfter_ = -1;
    send_(Phase::Ended, finger_);
    pause_ = static_cast<int>(uniform(8, 20));
}

void Autoplay::tapNode(const Node* n) {
    press(worldCentreOf(n));
    tapPending_ = true;
    ++report_.gestures;
}

void Autoplay::moveToward(Vec2 to) {
    const Vec2 d = to - finger_;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= speed_) {
        // There: a little scrubbing about the spot, every move of which counts.
        finger_ = to + Vec2{uniform(-1.5f, 1.5f), uniform(-1.5f, 1.5f)};
    } else {
        const float k = speed_ / len;
        finger_ = finger_ + d * k + Vec2{uniform(-1, 1), uniform(-1, 1)};
    }
    send_(Phase::Moved, finger_);
}

// --- one frame -----------------------------------------------------------------------------------

void Autoplay::step() {
    if (over()) return;
    Director& d = Director::instance();
    report_.t = d.time() - start_;
    Node* screen = runningScreen();
    if (screen) report_.scene = screen->className();
    watchProgress();
    if (over() || d.sceneChangePending()) return;
    if (tapPending_) {
        lift();
        return;
    }
    if (pause_ > 0) {
        --pause_;
        return;
    }
    if (auto* room = dynamic_cast<levels::TaskLayer*>(screen)) {
        if (leaving_) {
            // A Done or Next that led into the level's next scene: play on there.
            if (d.runningScene() == leftScene_) return;
            leaving_.reset();
            leftScene_ = nullptr;
        }
        play(*room);
    } else {
        navigate();
    }
}

void Autoplay::watchProgress() {
    if (progressCountdown_-- > 0) return;
    progressCountdown_ = kProgressEvery - 1;
    std::size_t h = 0;
    if (const engine::Scene* s = Director::instance().runningScene()) {
        hashInto(h, reinterpret_cast<std::uintptr_t>(s));
        signatureOf(*s, h);
    }
    const double now = Director::instance().time();
    if (h != signature_) {
        signature_ = h;
        lastProgress_ = now;
        return;
    }
    if (now - lastProgress_ < kStuckAfter) return;
    std::string where = report_.scene;
    if (auto* room = dynamic_cast<levels::TaskLayer*>(runningScreen())) {
        levels::TaskLayer& top = topLayer(*room);
        where = std::string(top.className()) + " phase " + std::to_string(top.phase);
    }
    report_.stuck = where;
    if (down_) lift();
}

// --- the menu and the map ------------------------------------------------------------------------

void Autoplay::navigate() {
    Node* screen = runningScreen();
    if (auto* menu = dynamic_cast<Main_screen*>(screen)) {
        if (menu->exitShown)
            tapNode(menu->exitNo);
        else
            tapNode(menu->playButton);
        return;
    }
    auto* map = dynamic_cast<Level_screen*>(screen);
    if (!map) return; // the splash
    if (leaving_) {
        // Back from a level: finished when its mark is there (outdoor levels have none).
        report_.finished = *leaving_ < 0 || LSLevelEnable[*leaving_] == 1;
        leaving_.reset();
        if (!report_.finished || o_.levels.empty() || ++next_ >= o_.levels.size()) {
            allDone_ = true;
            return;
        }
        level_ = o_.levels[next_];
        report_.finished = false;
    }
    if (is_loading || map->busy || map->contentLayer->numberOfRunningActions() > 0) return;
    const engine::Sprite* button = map->buttonFor(level_);
    if (!button) {
        allDone_ = true;
        return;
    }
    const Vec2 at = worldCentreOf(button);
    if (at.x < 0)
        tapNode(map->prevButton);
    else if (at.x > Director::instance().winSize().width)
        tapNode(map->nextButton);
    else
        tapNode(button);
}

// --- a level -------------------------------------------------------------------------------------

std::optional<Autoplay::HandShows> Autoplay::hand(const levels::TaskLayer& layer) {
    const HintHelper* hint = layer.hintLayer;
    if (!hint || !hint->hands[0]->isVisible()) return std::nullopt;
    const HintHelper::Shown& s = hint->shown[0];
    return HandShows{s.glide, layer.convertToNodeSpace(hint->convertToWorldSpace(s.from)),
                     layer.convertToNodeSpace(hint->convertToWorldSpace(s.to))};
}

levels::Preference Autoplay::preference(const levels::TaskLayer& layer) {
    if (hintLayer_ != &layer || hintPhase_ != layer.phase) {
        hintLayer_ = &layer;
        hintPhase_ = layer.phase;
        hintFrom_.reset();
        hintTo_.reset();
        whim_ = static_cast<unsigned>(whims_());
        // A new task: a moment to look at it (and at the hand) first.
        pause_ = static_cast<int>(uniform(10, 24));
    }
    if (const auto shows = hand(layer)) {
        hintFrom_ = shows->from;
        hintTo_ = shows->to;
    }
    return {hintFrom_, hintTo_, whim_};
}

void Autoplay::checkHint(const levels::TaskLayer& layer, const levels::Step& step,
                         const levels::Aim& aim) {
    const auto shows = hand(layer);
    if (!shows || !aim.pressing()) return;
    const engine::Sprite* named = nullptr;
    if (const levels::Phase* p = layer.currentPhase(); p && p->hint.over) {
        const int k = p->hint.over->chosen();
        if (k >= 0) named = p->hint.over->sprites[static_cast<std::size_t>(k)];
    }
    const auto [glide, from, to] = *shows;
    // A little slack: the hand's start may sit on the edge of what it shows. Its end has none:
    // the finger exactly there does the work.
    const Rect pressed = grown(aim.box, 6);
    // `to` by copy: clang (the fuzz and web builds) cannot capture a structured binding.
    auto works = [&, to = to](const engine::Sprite* carried, const engine::Sprite* on) {
        return step.worksAt(layer, carried, to, on).value_or(false);
    };
    bool ok = false;
    if (glide) {
        // What a press at its start takes, put exactly where it ends, does the work there; a
        // hint about the targets of a rule shows the one the rule names, taken or worked on.
        const auto* carried = dynamic_cast<const engine::Sprite*>(aim.press);
        ok =
            pressed.containsPoint(from) && works(carried, nullptr) &&
            (!named || grown(named->boundingBox(), 6).containsPoint(from) || works(carried, named));
    } else {
        ok = pressed.containsPoint(to) && works(nullptr, named);
    }
    if (ok) return;
    std::string what = aim.press ? "press" : "press the spot";
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(aim.press))
        what += " " + sprite->texture();
    report_.hintMismatches.push_back(
        {layer.className(), layer.phase,
         glide ? "glide " + point(from) + " to " + point(to) : "press " + point(to),
         what + " at " + point(aim.at)});
}

void Autoplay::play(levels::TaskLayer& room) {
    Director& d = Director::instance();
    if (isLevelPopupEnable && room.pausePanel) {
        tapNode(room.pausePanel->noButton);
        return;
    }
    // Wait out the story, as a child listens to it.
    if (isStoryPopupEnable) return;
    // Touches are held off (a drop, a knock, a flight home): the finger waits where it is.
    if (!d.events().isEnabled()) return;
    levels::TaskLayer& layer = topLayer(room);
    const levels::Phase* phase = layer.currentPhase();
    const levels::Preference pref = preference(layer);
    if (pause_ > 0 && !down_) return;
    std::optional<levels::Aim> aim;
    if (phase && phase->step) aim = phase->step->aim(layer, pref);

    if (down_) {
        if (!aim || !aim->to || letGoAfter_ == 0) {
            lift();
            return;
        }
        if (letGoAfter_ > 0) --letGoAfter_;
        moveToward(layer.convertToWorldSpace(*aim->to));
        return;
    }
    if (aim && aim->to && !aim->pressing()) {
        // Still held with no finger on it (lifted while the pause popup was up, where a lift
        // does nothing): a finger goes down anywhere and takes it on, as a child would.
        press(layer.convertToWorldSpace(*aim->to));
        ++report_.gestures;
        return;
    }
    if (!aim || !aim->pressing()) {
        // Nothing left to do here but the Done button: a panel's reports, a room's leaves.
        // (A tapped one is parked, its scale still 1, until the panel has reported.)
        if (layer.doneButton && layer.doneButton->scale() == 1 &&
            !levels::isParked(layer.doneButton)) {
            if (&layer == &room) {
                leaving_ = room.done().mapEntry;
                leftScene_ = d.runningScene();
            }
            tapNode(layer.doneButton);
        }
        return;
    }
    checkHint(layer, *phase->step, *aim);
    // Somewhere on the thing, not always its middle, and never on what would take the touch.
    Vec2 at = aim->at;
    const Rect box = aim->box;
    for (int tries = 0; tries < 6; ++tries) {
        const Vec2 p{box.midX() + uniform(-0.3f, 0.3f) * box.size.width,
                     box.midY() + uniform(-0.3f, 0.3f) * box.size.height};
        bool free = box.containsPoint(p);
        for (const engine::Node* o : aim->avoid)
            free = free && !o->boundingBox().containsPoint(p);
        if (free) {
            at = p;
            break;
        }
    }
    press(layer.convertToWorldSpace(at));
    ++report_.gestures;
    speed_ = uniform(450, 750) / 60;
    if (aim->tap) {
        tapPending_ = true;
        return;
    }
    // Now and then a child lets go too soon and starts again.
    letGoAfter_ = uniform(0, 1) < 0.06f ? static_cast<int>(uniform(5, 25)) : -1;
}

} // namespace game
