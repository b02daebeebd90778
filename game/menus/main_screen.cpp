/*
 * Sets up the animated main menu and answers its buttons. init builds the scene and hangs the exit
 * question on a layer parked far away; touches and keys are connected two seconds later. Play
 * starts a burst and, after a second, Redirect replaces the menu with the level map, while the
 * privacy and more-games buttons go through the grown-ups' gate. The Back key brings the exit
 * layer into place and sets exitShown, and from then on a touch reaches the Yes and No buttons
 * alone until No parks the layer again.
 */
#include "game/menus/main_screen.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "game/menus/grown_up_gate.h"
#include "game/menus/level_screen.h"
#include "game/menus/links.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/preload.h"
#include "game/shell/screen.h"

#include <cstdint>

using namespace engine;

namespace {

constexpr Vec2 kFlowerPoints[] = {{952, 35}, {383, 32}};
// The exit layer is hidden by moving it here, so its sprites are built once and stay valid. Moving
// it back to (0, 0) is all that showing it takes.
constexpr Vec2 kParked{100000, 100000};

// Turns to four angles in turn, `step` seconds each, for ever.
ActionPtr wobble(float a, float b, float c, float d, float step) {
    // The angles are absolute, so the swing does not drift however long it runs. With -20, 0, 20,
    // 0 a full swing lasts 4 s at a step of 1 and 3.6 s at 0.9, which lets the play button fall in
    // and out of time with its neighbours.
    return RepeatForever(
        Seq(RotateTo(step, a), RotateTo(step, b), RotateTo(step, c), RotateTo(step, d)));
}

ActionPtr bounce() {
    return Seq(ScaleTo(0.3f, 0.8f), ScaleTo(0.3f, 1));
}

ParticleSystem* addEmitter(Node* parent, const char* file, Vec2 at, int z) {
    auto emitter = ParticleSystem::create(file);
    emitter->setPosition(at);
    return parent->addChild(std::move(emitter), z);
}

// `base` plus up to half a second.
float randomWait(float base) {
    // Adds 0 to 0.5 s, both ends included: a base of 2 gives 2 to 2.5 s.
    const std::uint32_t r = Director::instance().random().next();
    return static_cast<float>(base + 0.5 * r / 4294967295.0);
}

} // namespace

std::unique_ptr<Scene> Main_screen::createScene() {
    return game::createSceneWith<Main_screen>();
}

bool Main_screen::init() {
    if (!Layer::init()) return false;
    Director& d = Director::instance();
    game::reportScreen("Main_screen");
    d.audio().playBackgroundMusic("BG.mp3", true);

    bgSprite = createSprite(true, this, "MS_bg.png", {512, 384}, 1, 0);
    leafEmitter = addEmitter(this, "MS_LeafPar.plist", {926, 651}, 0);
    butterflyEmitter = addEmitter(this, "MS_ButterFly.plist", {164, 147}, 5);

    for (int i = 0; i < 2; ++i) {
        flowerPoints[i] = kFlowerPoints[i];
        flowers[i] = createSprite(true, this, i == 0 ? "MS_Flower1.png" : "MS_Flower2.png",
                                  flowerPoints[i], 1, 5);
    }

    character = createSprite(true, this, "MS_Character1_1.png", {864, 218}, 1, 0);
    character->runAction(RepeatForever(Seq(DelayTime(1.5f), SetTexture("MS_Character1_2.png"),
                                           DelayTime(0.2f), SetTexture("MS_Character1_1.png"))));

    frog = createSprite(true, this, "MS_Frog.png", {228, 292}, 1, 1);
    // Drawn once: every jump of this visit waits the same.
    const float w1 = randomWait(1);
    const float w2 = randomWait(2);
    // Waits, hops half a second to the landing point, vanishes by scaling to 0, then reappears at
    // the start. One round lasts w1 + 0.5 + w2, between 3.5 and 4.5 s.
    frog->runAction(
        RepeatForever(Seq(DelayTime(w1), JumpTo(0.5f, {202, 249}, 100, 1), ScaleTo(0, 0),
                          DelayTime(w2), ScaleTo(0, 1), MoveTo(0, {228, 292}))));

    playButton = createSprite(true, this, "PlayBtn.png", {496, 191}, 1, 1);
    playButton->runAction(wobble(-20, 0, 20, 0, 1));
    moreGamesButton = createSprite(true, this, "ms_moreapps.png", {677, 179}, 1, 1);
    moreGamesButton->runAction(wobble(-20, 0, 20, 0, 0.9f));
    soundButton = createSprite(true, this, "SoundOnBtn.png", {315, 179}, 1, 1);
    soundButton->runAction(wobble(-20, 0, 20, 0, 0.9f));

    // Created at scale 0, so the title is unseen for the first second and then grows for one more.
    // The wobble can run alongside because it changes only the rotation.
    titleSprite = createSprite(true, this, "Title.png", {493, 593}, 0, 2);
    titleSprite->runAction(Seq(DelayTime(1), ScaleTo(1, 1)));
    titleSprite->runAction(wobble(7, 0, -7, 0, 1));

    // The button was just made with its "on" picture, so a sound setting that is already off has
    // to be shown here.
    if (sound == 0) {
        soundButton->setTexture("SoundOffBtn.png");
        d.audio().setEffectsVolume(0);
    }

    if (isIphone5) setScaleX(0.8f);

    privacyButton = createSprite(true, this, "MS_privacypolicy.png", {125, 78}, 1, 10);

    exitShown = false;
    exitLayer = addChild(std::make_unique<Layer>(), 100);
    exitLayer->setPosition(kParked);
    exitDim = createSprite(true, exitLayer, "MS_bg.png", {512, 384}, 1, 0);
    exitDim->setColor({0, 0, 0});
    exitDim->setOpacity(150);
    exitPopup = createSprite(true, exitLayer, "Exit_Popup.png", {512, 384}, 1, 0);
    exitYes = createSprite(true, exitLayer, "Exit_Yes.png", {402, 344}, 1, 0);
    exitNo = createSprite(true, exitLayer, "Exit_No.png", {622, 344}, 1, 0);

    scheduleOnce([this] { ADCall(); }, 1, "ADCall");
    // No input for the first 2 s.
    scheduleOnce([this] { setTouchRegister(); }, 2, "setTouchRegister");
    return true;
}

void Main_screen::ADCall() {
    game::bridge().showBanner(1);
}

void Main_screen::Redirect() {
    game::replaceRunningScene(Level_screen::createScene());
}

void Main_screen::setTouchRegister() {
    listenToTouches();
    listenToKeys();
}

bool Main_screen::onTouchBegan(Touch& touch) {
    touchPoint = convertToNodeSpace(touch.location);
    Director& d = Director::instance();
    // Boxes are in the parent's coordinates and touchPoint is in this screen's. For the exit
    // buttons the two agree only while exitLayer stands at (0, 0), which is why they are tested
    // only under exitShown.
    const auto hit = [this](const Sprite* s) { return s->boundingBox().containsPoint(touchPoint); };

    if (exitShown) {
        if (hit(exitYes)) {
            exitVoice.stop();
            TapSound();
            // Settings are written out before the exit call, since nothing after it can be counted
            // on to run.
            d.settings().flush();
            d.platform().exit(0);
        } else if (hit(exitNo)) {
            exitVoice.stop();
            exitLayer->setPosition(kParked);
            exitShown = false;
        }
        // Taken for a touch anywhere else as well, so the menu under the question does not react.
        return true;
    }

    // The first tap sets 254, which fails this test, so a second tap cannot schedule Redirect
    // again. The branches form one chain: a touch sets off one button at most.
    if (playButton->opacity() == 255 && hit(playButton)) {
        playButton->setOpacity(254);
        playButton->runAction(bounce());
        playEffect(kSparkleSound);
        auto burst = ParticleSystem::create("ToolCompleteParticle.plist");
        burst->setScale(1);
        burst->setPosition(playButton->position());
        playBurst = addChild(std::move(burst), 20);
        // The map's pictures the menu does not hold are decoded in this second.
        game::mapComing();
        // One second leaves room for the 0.6 s bounce to finish before the scene changes.
        scheduleOnce([this] { Redirect(); }, 1.0f, "Redirect");
    } else if (hit(soundButton)) {
        soundButton->runAction(bounce());
        TapSound();
        if (sound != 0) {
            sound = 0;
            soundButton->setTexture("SoundOffBtn.png");
            d.audio().setBackgroundMusicVolume(0);
        } else {
            sound = 1;
            soundButton->setTexture("SoundOnBtn.png");
            // Music comes back at 0.15 of full volume, not at 1.
            d.audio().setBackgroundMusicVolume(0.15f);
        }
    } else if (hit(privacyButton)) {
        TapSound();
        privacyButton->runAction(bounce());
        game::openOutside(game::privacyPolicyURL());
    } else if (hit(moreGamesButton)) {
        playEffect("click_btn.mp3");
        moreGamesButton->runAction(bounce());
        game::openOutside(game::storeDeveloperURL());
    }
    return true;
}

void Main_screen::onTouchMoved(Touch& touch) {
    touchPoint = convertToNodeSpace(touch.location);
}

void Main_screen::onTouchEnded(Touch& touch) {
    touchPoint = convertToNodeSpace(touch.location);
}

void Main_screen::onTouchCancelled(Touch& touch) {
    touchPoint = convertToNodeSpace(touch.location);
}

void Main_screen::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    // The voice speaks only when the question first appears; pressing Back again neither repeats
    // it nor closes the question. Both answers stop the voice.
    if (!exitShown) exitVoice.say("Voice_Exit.wav");
    exitShown = true;
    exitLayer->setPosition(0, 0);
}
