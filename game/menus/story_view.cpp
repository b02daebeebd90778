/*
 * Plays a timed sequence that starts in init and needs no input: the character slides in, its
 * callback opens the bubble and speaks, and a separate timer on the panel ends it all. A file-wide
 * count of live panels drives isStoryPopupEnable, which SettingPanel reads before it obeys the
 * back key. Both the timer and the destructor end in close(), which gives up a panel's place in
 * the count just once.
 */
#include "game/menus/story_view.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"

#include <iterator>

using namespace engine;

namespace {

// By level number, from 1; the lines keep their spacing as written.
constexpr const char* kStoryLines[] = {
    "Ohh God! My home looks like garbage, lets start cleaning with main room ",
    "It looks like my bed room also needs cleaning, get ready for it.",
    "My bathroom's wall is broken, need to repair the wall and wash the bathroom properly",
    "I think Living Room is   totally messed up, we need to tidy up the living room",
    "Yukk ! Kitchen smalls too bad, Help Me to clear dirty food on the table and Clean it!",
    "Kitchen looks clean now, lets finish it by washing dirty plates in washbasin",
    ("Will you help the lovely Princess Nelora clean up so that she can play outside in the "
     "garden"),
    "Throw away any trash and find a home for scattered items to clean my study room",
    "My friends throws garbage everywhere in playground, lets put it in dustbin",
    "Swimming Pool is Full of Dirty Water, Help me to Clean It..! ",
    "These soil looks empty, lets plant some flower to make it more beautiful.",
};

// Panels that are up; the flag is true exactly while there is one, even when a panel goes
// with its scene before its time.
int panelsUp = 0;

} // namespace

// Level 1 reads index 0 and level 11 reads index 10; 0 and 12 give an empty string. The limit
// follows the table's size, but a new line also needs its Voice_Story number in the asset list.
std::string StoryView::storyLine(int level) {
    constexpr int count = static_cast<int>(std::size(kStoryLines));
    if (level < 1 || level > count) return {};
    return kStoryLines[level - 1];
}

StoryView::~StoryView() {
    close();
}

// If a second panel starts before the first is destroyed, the count goes to 2, and closing the
// first brings it to 1, so the flag stays true for the second.
void StoryView::close() {
    voice.stop();
    // Also covers a panel whose init failed before it was counted, which must not lower the count.
    if (!showing) return;
    showing = false;
    if (--panelsUp == 0) isStoryPopupEnable = false;
}

bool StoryView::init() {
    if (!Layer::init()) return false;
    game::reportScreen("StoryView");
    isStoryPopupEnable = true;
    showing = true;
    ++panelsUp;

    coverSprite = createSprite(true, this, "Common_Transprent.png", {512, 384}, 1, 2);
    bubble = createSprite(true, this, "SV_Bubble.png", {487, 298}, 1, 2);
    // It grows out of its lower-left corner, next to the character's mouth.
    bubble->setAnchorPoint({0, 0});
    bubble->setScale(0);

    // Starts beyond the left edge at x -506 and slides to 306 at the same height; the negative x
    // scale mirrors the picture.
    storyCharacter = createSprite(true, this, "MS_Character1_1.png", {-506, 199}, 1, 2);
    storyCharacter->setScaleX(-1);
    Sprite* b = bubble;
    // Copied now, so the spoken line matches the shown one even if WhichLevel changes during the
    // slide.
    const int level = WhichLevel;
    // The callback reads storyText, which is filled in further down; that works because it runs
    // after the 0.3 second slide, when init has finished.
    storyCharacter->runAction(Seq(EaseBackOut(MoveTo(0.3f, {306, 199})), CallFunc([this, b, level] {
                                      b->runAction(EaseBackOut(ScaleTo(0.3f, 1)));
                                      // Spoken as the bubble pops up, the line it shows.
                                      if (!storyText.empty())
                                          voice.say(numbered("Voice_Story%d.wav", level));
                                  })));

    storyText = storyLine(WhichLevel);
    auto label = Label::create(storyText, "teddybear.ttf", 30, {300, 300}, TextAlign::Center,
                               VerticalAlign::Top);
    label->setColor({0, 0, 0});
    const Size bs = bubble->contentSize();
    // Measured inside the bubble, centred across and 70 below the middle; as the bubble's child
    // the text grows with it.
    label->setPosition(bs.width / 2, bs.height / 2 - 70);
    storyLabel = bubble->addChild(std::move(label), 1);

    // The delay runs from init, so it includes the slide and the bubble's growth. Removal comes
    // last because it may destroy the panel, and nothing may touch its members afterwards.
    runAction(Seq(DelayTime(static_cast<float>(StoryDelay)), CallFunc([this] {
                      close();
                      removeFromParent();
                  })));

    scheduleOnce([this] { setTouchRegister(); }, 0, "setTouchRegister");
    scheduleUpdate();
    return true;
}

void StoryView::setTouchRegister() {
    TouchListener l;
    l.began = [](Touch&) { return true; };
    Director::instance().events().addTouchListener(this, std::move(l));
    Director::instance().events().setEnabled(true);
}
