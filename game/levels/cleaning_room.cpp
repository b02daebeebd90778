#include "game/levels/cleaning_room.h"

#include "engine/director.h"
#include "game/guidance/hint_helper.h"
#include "game/menus/level_screen.h"
#include "game/menus/setting_panel.h"
#include "game/menus/story_view.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"

#include <cstdio>

namespace levels {

using engine::Director;
using engine::Sprite;
using engine::Vec2;

namespace {
constexpr int kHintRepeats = 1000;
constexpr float kDragHintDuration = 2;
constexpr unsigned char kRubStep = 5;
constexpr int kWipedTag = 10;
constexpr float kFlightHome = 0.5f;
constexpr float kHoldAfterReturn = 0.55f;
constexpr float kHoldAfterDrop = 0.5f;
constexpr float kPhaseDelay = 0.35f;
} // namespace

CleaningRoom::~CleaningRoom() = default;

// --- set-up --------------------------------------------------------------------------------

Vec2 CleaningRoom::windowCentre() const {
    const engine::Size w = Director::instance().winSize();
    return w.width > w.height ? Vec2{512, 384} : Vec2{384, 512};
}

bool CleaningRoom::setUpRoom(const RoomSetup& setup) {
    if (!Layer::init()) return false;
    setup_ = setup;
    xOffset = 0;
    pickedLitter = 0;
    phase = setup.startPhase;
    if (isIphone5) {
        xOffset = 130;
        setScaleX(0.8f);
    }
    game::reportScreen(setup.className);

    auto story = [this] { storyPanel = addChild(game::createLayer<StoryView>(), 101); };
    auto hint = [this] { hintLayer = addChild(game::createLayer<HintHelper>(), 100); };
    auto pause = [this] { pausePanel = addChild(game::createLayer<SettingPanel>(), 100); };
    auto storyHold = [this] {
        const float delay = static_cast<float>(StoryDelay);
        holdTouchOff(delay);
        runAction(engine::Seq(engine::DelayTime(delay), engine::CallFunc([this] {
                                  phase = 1;
                                  screenMethod();
                              })));
    };
    switch (setup.layers) {
    case SharedLayers::StoryHintPause:
        story();
        storyHold();
        hint();
        pause();
        break;
    case SharedLayers::HintPauseStory:
        hint();
        pause();
        story();
        storyHold();
        break;
    case SharedLayers::HintPause:
        hint();
        pause();
        break;
    case SharedLayers::PauseOnly:
        pause();
        break;
    }

    bgSprite = add(setup.background, windowCentre(), 1);
    const engine::Size w = Director::instance().winSize();
    const float doneX =
        (w.width > w.height ? setup.doneX : setup.doneX - 256) + setup.doneXOffset * xOffset;
    doneButton = add("Common_Done.png", {doneX, 100}, setup.doneZ);
    doneButton->setScale(0);
    return true;
}

void CleaningRoom::finishSetUp() {
    scheduleOnce([this] { setTouchRegister(); }, 0, "setTouchRegister");
    scheduleUpdate();
}

Sprite* CleaningRoom::add(const std::string& file, Vec2 at, int z, float scale) {
    return createSprite(true, this, file, at, scale, z);
}

Sprite* CleaningRoom::addHidden(const std::string& file, Vec2 at, int z, float scale) {
    Sprite* s = add(file, at, z, scale);
    s->setOpacity(kHidden);
    return s;
}

// --- phases ----------------------------------------------------------------------------------

void CleaningRoom::nextPhase(float delay) {
    const int next = phase + 1;
    if (delay <= 0) {
        phase = next;
        screenMethod();
        return;
    }
    runAction(engine::Seq(engine::DelayTime(delay), engine::CallFunc([this, next] {
                              phase = next;
                              screenMethod();
                          })));
}

void CleaningRoom::particleAt(Vec2 at) {
    addParticle(kToolParticle, this, at, 100);
}

// --- touch-began -----------------------------------------------------------------------------

void CleaningRoom::touchBegan() {
    doneTouched();
    // The phase handling still runs for the touch that hit the Done button.
    phaseBegan();
}

bool CleaningRoom::doneTouched() {
    if (!touched(doneButton) || doneButton->scale() != 1) return false;
    if (setup_.mapEntry >= 0 && setup_.mapEntry < 10) LSLevelEnable[setup_.mapEntry] = 1;
    TapSound();
    park(doneButton);
    auto next = setup_.next;
    runAction(engine::Seq(engine::DelayTime(setup_.doneDelay), engine::CallFunc([next] {
                              game::replaceRunningScene(next ? next()
                                                             : Level_screen::createScene());
                          })));
    return true;
}

bool CleaningRoom::pick(Sprite* s, Sprite* outline) {
    if (!touched(s, kAvailable)) return false;
    TapSound();
    hideHint();
    s->setOpacity(kHeld);
    if (outline) outline->setOpacity(kAvailable);
    return true;
}

bool CleaningRoom::tapToAnimate(Sprite* s, engine::ActionPtr animation, bool markHeld,
                                std::function<void()> then) {
    if (!touched(s, kAvailable)) return false;
    TapSound();
    hideHint();
    if (markHeld) s->setOpacity(kHeld);
    s->runAction(engine::Seq(std::move(animation), engine::CallFunc(std::move(then))));
    return true;
}

bool CleaningRoom::pickLitter(Sprites litter) {
    bool any = false;
    for (std::size_t k = 0; k < litter.size(); ++k) {
        if (!touched(litter[k], kAvailable)) continue;
        TapSound();
        hideHint();
        pickedLitter = static_cast<int>(k) + 1;
        any = true;
    }
    return any;
}

// --- dragging --------------------------------------------------------------------------------

void CleaningRoom::drag(Sprite* s, Vec2 lift) {
    s->setLocalZOrder(10);
    s->setPosition(touchPoint + lift);
}

bool CleaningRoom::place(Sprite* object, Sprite* placed, PlaceTest test, float nextPhaseDelay) {
    const bool there = test == PlaceTest::Intersects
                           ? object->boundingBox().intersectsRect(placed->boundingBox())
                           : object->boundingBox().containsPoint(placed->position());
    if (!there) return false;
    object->stopAllActions();
    object->setOpacity(kSpent);
    park(object);
    placed->setOpacity(kAvailable);
    particleAt(placed->position());
    nextPhase(nextPhaseDelay);
    return true;
}

// --- dirt ------------------------------------------------------------------------------------

namespace {
engine::Rect rubRect(const Sprite* tool, RubSquare sq) {
    const Vec2 corner = tool->position() + sq.offset;
    return {corner.x, corner.y, sq.size.width, sq.size.height};
}
} // namespace

bool CleaningRoom::rub(const Sprite* tool, RubSquare square, Sprites dirt, int limit) {
    const engine::Rect r = rubRect(tool, square);
    for (Sprite* d : dirt) {
        if (!r.intersectsRect(d->boundingBox())) continue;
        if (d->opacity() >= limit) {
            d->setOpacity(static_cast<unsigned char>(d->opacity() - kRubStep));
        } else if (d->opacity() != 0) {
            particleAt(d->position());
            d->setOpacity(0);
        }
    }
    return allGone(dirt);
}

bool CleaningRoom::allGone(Sprites dirt) const {
    for (const Sprite* d : dirt)
        if (d->opacity() != 0) return false;
    return true;
}

bool CleaningRoom::wipeOnce(const Sprite* tool, RubSquare square, Sprites dirt) {
    const engine::Rect r = rubRect(tool, square);
    bool all = true;
    bool wiped = false;
    for (Sprite* d : dirt) {
        if (d->tag() != kWipedTag && r.intersectsRect(d->boundingBox())) {
            particleAt(d->position());
            d->setTag(kWipedTag);
            d->runAction(engine::FadeTo(0.3f, 0));
            wiped = true;
        }
        all = all && d->tag() == kWipedTag;
    }
    // Only the move that wipes the last one finishes the task, so the tool's delayed
    // parking is started once however long the finger goes on moving.
    return all && wiped;
}

void CleaningRoom::toolDone(Sprite* tool, float delay) {
    if (delay <= 0) {
        tool->setOpacity(kSpent);
        park(tool);
        nextPhase();
        return;
    }
    const int next = phase + 1;
    runAction(engine::Seq(engine::DelayTime(delay), engine::CallFunc([this, tool, next] {
                              // A tool let go meanwhile is flying home: it stays parked.
                              tool->stopAllActions();
                              tool->setOpacity(kSpent);
                              park(tool);
                              phase = next;
                              screenMethod();
                          })));
}

// --- litter ----------------------------------------------------------------------------------

void CleaningRoom::dragLitter(Sprites litter, const Dustbin& bin, int droppedZ) {
    if (pickedLitter <= 0 || pickedLitter > static_cast<int>(litter.size())) return;
    Sprite* piece = litter[static_cast<std::size_t>(pickedLitter - 1)];
    piece->setLocalZOrder(10);
    piece->setPosition(touchPoint + Vec2{0, 40});
    if (!piece->boundingBox().containsPoint(bin.mouth)) return;

    holdTouchOff(kHoldAfterDrop);
    piece->stopAllActions();
    piece->setPosition(bin.mouth);
    piece->setLocalZOrder(droppedZ);
    piece->setTag(kWipedTag);
    const Vec2 bottom{bin.mouth.x, bin.mouth.y - bin.depth};
    piece->runAction(
        engine::Seq(engine::Together(engine::Repeat(engine::RotateBy(0.15f, 360), 2),
                                     engine::ScaleTo(0.3f, 0.3f), engine::MoveTo(0.3f, bottom)),
                    engine::CallFunc([this, piece, bottom] {
                        particleAt(bottom);
                        piece->setOpacity(0);
                        indicationMethod();
                        pickedLitter = 0;
                    })));

    for (const Sprite* s : litter)
        if (s->tag() != kWipedTag) return;
    const int next = phase + 1;
    Sprite* back = bin.back;
    Sprite* front = bin.front;
    runAction(
        engine::Seq(engine::DelayTime(kPhaseDelay), engine::CallFunc([this, back, front, next] {
                        park(back);
                        park(front);
                        phase = next;
                        screenMethod();
                    })));
}

// --- sending home ------------------------------------------------------------------------------

bool CleaningRoom::sendHome(Sprite* s, Vec2 home, int restingZ, Sprite* outline, bool stopActions) {
    if (!held(s)) return false;
    if (outline) outline->setOpacity(kHidden);
    holdTouchOff(kHoldAfterReturn);
    if (stopActions) s->stopAllActions();
    s->runAction(
        engine::Seq(engine::MoveTo(kFlightHome, home), engine::CallFunc([this, s, restingZ] {
                        indicationMethod();
                        s->setLocalZOrder(restingZ);
                        s->setOpacity(kAvailable);
                    })));
    return true;
}

bool CleaningRoom::sendLitterHome(Sprites litter, Points homes, int restingZ) {
    if (pickedLitter <= 0 || pickedLitter > static_cast<int>(litter.size())) return false;
    const std::size_t k = static_cast<std::size_t>(pickedLitter - 1);
    Sprite* piece = litter[k];
    holdTouchOff(kHoldAfterReturn);
    piece->stopAllActions();
    piece->runAction(engine::Seq(engine::MoveTo(kFlightHome, homes[k]),
                                 engine::CallFunc([this, piece, restingZ] {
                                     indicationMethod();
                                     piece->setLocalZOrder(restingZ);
                                     pickedLitter = 0;
                                 })));
    return true;
}

// --- hints -------------------------------------------------------------------------------------

void CleaningRoom::tapHint(Vec2 at, float angle) {
    if (hintLayer) hintLayer->ShowHand(0, angle, kHintRepeats, at, 0);
}

void CleaningRoom::dragHint(Vec2 from, Vec2 to, float angle) {
    if (hintLayer)
        hintLayer->ShowHandOneDirectional(0, angle, kHintRepeats, kDragHintDuration, from, to, 0);
}

void CleaningRoom::dirtHint(Vec2 from, Sprites dirt, HintOrder order, float angle) {
    for (const Sprite* d : dirt) {
        if (d->opacity() == 0) continue;
        dragHint(from, d->position(), angle);
        // Every call restarts the hand, so without a stop it ends on the last one.
        if (order == HintOrder::FirstRemaining) return;
    }
}

void CleaningRoom::litterHint(Sprites litter, Vec2 to, HintOrder order, Points homes, float angle) {
    for (std::size_t k = 0; k < litter.size(); ++k) {
        if (litter[k]->opacity() == 0) continue;
        dragHint(k < homes.size() ? homes[k] : litter[k]->position(), to, angle);
        if (order == HintOrder::FirstRemaining) return;
    }
}

void CleaningRoom::hideHint() {
    if (hintLayer) hintLayer->HideHand(0, 0);
}

// --- the end -----------------------------------------------------------------------------------

void CleaningRoom::complete() {
    doneButton->setScale(1);
    playEffect("view_complete.mp3");
    const engine::Size w = Director::instance().winSize();
    const Vec2 top = w.width > w.height ? Vec2{512, 768} : Vec2{384, 1024};
    for (int k = 1; k <= 9; ++k) {
        char file[32];
        std::snprintf(file, sizeof file, "parti_celebra_%d.plist", k);
        addParticle_view_cmplt(file, this, top, 100);
    }
}

void CleaningRoom::update(float) {
    perFrame();
}

} // namespace levels
