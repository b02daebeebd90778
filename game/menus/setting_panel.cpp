/*
 * Keeps the pause popup built from the start and shows it by moving its layer between a far-off
 * parking point and the origin. popupShown decides how a touch is read: while it is false just the
 * menu button answers, while it is true just the three popup buttons do. Opening also sets the
 * shared isLevelPopupEnable and lifts the panel above its siblings, and closing undoes both.
 */
#include "game/menus/setting_panel.h"

#include "engine/director.h"
#include "game/menus/grown_up_gate.h"
#include "game/menus/level_screen.h"
#include "game/menus/links.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

#include <algorithm>

using namespace engine;

namespace {
// Far outside the 1024 by 768 design area, so a parked layer is out of sight with no change to its
// visibility or its children.
constexpr Vec2 kParked{100000, 100000};
}

bool SettingPanel::init() {
    if (!Layer::init()) return false;
    // With the flag set the menu button's x becomes 924 + 130 = 1054; the popup's own parts do not
    // shift.
    xOffset = isIphone5 ? 130 : 0;
    menuButton = createSprite(true, this, "MenuBtn.png", {924 + xOffset, 618}, 1, 0);
    popupShown = false;
    isLevelPopupEnable = false;

    pauseLayer = addChild(std::make_unique<Layer>(), 100);
    pauseLayer->setPosition(kParked);
    pauseDim = createSprite(true, pauseLayer, "MS_bg.png", {512, 384}, 1, 0);
    pauseDim->setColor({0, 0, 0});
    pauseDim->setOpacity(150);
    auto text = Label::create(kPauseQuestion, "teddybear.ttf", 50, {650, 300}, TextAlign::Center,
                              VerticalAlign::Top);
    text->setPosition(512, 184);
    pauseText = pauseLayer->addChild(std::move(text), 0);
    yesButton = createSprite(true, pauseLayer, "Popup_YES.png", {262, 134}, 1, 0);
    moreGamesButton = createSprite(true, pauseLayer, "popup_more_games.png", {512, 134}, 1, 0);
    noButton = createSprite(true, pauseLayer, "Popup_NO.png", {762, 134}, 1, 0);

    scheduleOnce([this] { setTouchRegister(); }, 0, "setTouchRegister");
    scheduleUpdate();
    return true;
}

void SettingPanel::setTouchRegister() {
    listenToTouches();
    Director::instance().events().setEnabled(true);
    listenToKeys();
}

// Can be called again while the popup is up: the voice is skipped because popupShown is still
// true, and raise() returns early. The voice test must therefore come before popupShown is set.
void SettingPanel::openPopup() {
    // The back key over an open popup opens nothing new, and says nothing again.
    if (!popupShown) voice_.say("Voice_Pause.wav");
    isLevelPopupEnable = true;
    pauseLayer->setPosition(0, 0);
    popupShown = true;
    raise();
}

void SettingPanel::closePopup() {
    voice_.stop();
    game::bridge().HideBoxAd();
    game::bridge().showBanner(1);
    isLevelPopupEnable = false;
    pauseLayer->setPosition(kParked);
    popupShown = false;
    lower();
}

// Example: with the panel at 1 and siblings at 0 and 5, top goes from 1 to 6, one above the
// highest sibling.
void SettingPanel::raise() {
    Node* level = parent();
    // A second raise without a lower would save the raised order as the resting one, and the panel
    // could never return to its old place.
    if (raised_ || !level) return;
    raised_ = true;
    restingZ_ = localZOrder();
    restingArrival_ = orderOfArrival();
    int top = restingZ_;
    for (const Node* n : level->children())
        if (n != this) top = std::max(top, n->localZOrder() + 1);
    setLocalZOrder(top);
}

// The arrival order is put back last, so the saved value stands whatever the change of z order
// does to it.
void SettingPanel::lower() {
    if (!raised_) return;
    raised_ = false;
    setLocalZOrder(restingZ_);
    setOrderOfArrival(restingArrival_);
}

// The popup buttons are children of pauseLayer, yet they are tested against a point in the panel's
// space. The two agree because pauseLayer sits at (0, 0) while the popup is up.
void SettingPanel::locate(const Touch& touch) {
    touchPoint = convertToNodeSpace(touch.location);
}

bool SettingPanel::onTouchBegan(Touch& touch) {
    locate(touch);
    if (!popupShown) {
        if (menuButton->boundingBox().containsPoint(touchPoint)) {
            game::bridge().ShowBoxAd();
            game::bridge().hideBanner(1);
            game::bridge().hideBanner(0);
            TapSound();
            openPopup();
        }
        return true;
    }
    // Leaving does not go through closePopup(): the whole scene is replaced, so there is no need
    // to park the layer or lower the panel.
    if (yesButton->boundingBox().containsPoint(touchPoint)) {
        voice_.stop();
        game::bridge().HideBoxAd();
        game::bridge().showBanner(1);
        TapSound();
        // The map's set-up clears isLevelPopupEnable.
        game::replaceRunningScene(Level_screen::createScene());
    } else if (noButton->boundingBox().containsPoint(touchPoint)) {
        TapSound();
        closePopup();
    } else if (moreGamesButton->boundingBox().containsPoint(touchPoint)) {
        TapSound();
        game::openOutside(game::storeDeveloperURL());
        closePopup();
    }
    return true;
}

void SettingPanel::onTouchMoved(Touch& touch) {
    locate(touch);
}

void SettingPanel::onTouchEnded(Touch& touch) {
    locate(touch);
}

void SettingPanel::onTouchCancelled(Touch& touch) {
    locate(touch);
}

void SettingPanel::onKeyReleased(Key key) {
    // A story bubble blocks the back key until StoryView clears the flag.
    if (key != Key::Back || isStoryPopupEnable) return;
    game::bridge().ShowBoxAd();
    game::bridge().hideBanner(0);
    openPopup();
}
