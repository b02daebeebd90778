#include "engine/director.h"
#include "game/menus/links.h"
#include "game/menus/setting_panel.h"
#include "game/menus/story_view.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"
#include "game_support.h"
#include "support.h"
#include "voices_support.h"

using engine::Director;
using engine::Vec2;

namespace {

// A recorded call as text: its name and its first argument, if any.
std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const engine::Call& c : Director::instance().callLog().take()) {
        std::string s = c.what;
        // Appended piece by piece: `" " + std::to_string(n)` sets off a false -Wrestrict in
        // GCC 12 at -O3.
        if (!c.args.empty()) {
            // Only text and whole numbers are written out; a first argument of another type leaves
            // the bare name. An effect call thus reads "playEffect Tap.mp3" and its further
            // arguments are dropped.
            if (const auto* text = std::get_if<std::string>(&c.args[0]))
                s.append(" ").append(*text);
            else if (const auto* n = std::get_if<long long>(&c.args[0]))
                s.append(" ").append(std::to_string(*n));
        }
        out.push_back(s);
    }
    return out;
}

// Uses the world box, so the room's 0.8 scale is already in the point and it can be tapped as it
// is.
Vec2 centre(const engine::Node* n) {
    const engine::Rect r = n->worldBoundingBox();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

class Pause : public testing_support::Stage {
  protected:
    void SetUp() override {
        Stage::SetUp();
        testing_support::launchedState();
        // Stands in for a level: drawn 0.8 wide, as every room is.
        room = add<engine::Layer>(scene);
        // Set before the panel is added, so positions inside the room differ from those on the
        // screen: x 1054 is drawn at 945.6.
        room->setScaleX(0.8f);
        panel = room->addChild(game::createLayer<SettingPanel>(), 100);
        frames(1);
        // Throws away what the set-up recorded, so tests start from an empty log.
        calls();
    }
    void TearDown() override {
        Stage::TearDown();
        game::resetGlobals();
    }
    // No frame runs between press and release or after them, so the checks that follow see what
    // the touch did at once. A scene change still needs a frame from the test.
    static void tap(Vec2 p) {
        auto& e = Director::instance().events();
        e.dispatchTouch(engine::EventDispatcher::Phase::Began, 0, p);
        e.dispatchTouch(engine::EventDispatcher::Phase::Ended, 0, p);
    }
    static void back() { Director::instance().events().dispatchKeyReleased(engine::Key::Back); }
    // Not the opposite of isClosed(): if the flag, the global and the position disagree, both are
    // false. Tests therefore ask for the state they expect instead of negating the other one.
    bool isOpen() const {
        return panel->popupShown && isLevelPopupEnable &&
               panel->pauseLayer->position() == Vec2(0, 0);
    }
    // A closed popup is not removed but parked far off the screen, so its buttons still exist and
    // have a position.
    bool isClosed() const {
        return !panel->popupShown && !isLevelPopupEnable &&
               panel->pauseLayer->position() == Vec2(100000, 100000);
    }
    engine::Layer* room = nullptr;
    SettingPanel* panel = nullptr;
};

TEST_F(Pause, MenuButtonSitsInTheTopRightCornerOfTheScreen) {
    EXPECT_EQ(panel->menuButton->position(), Vec2(1054, 618));
    const Vec2 c = centre(panel->menuButton);
    // The room shrinks about x 512, the middle of the screen: 512 + 542 * 0.8 = 945.6. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(c.x, 512 + (1054 - 512) * 0.8f, 0.01);
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(panel->pauseText->text(), "All Changes Will Be Lost, Do you Want to Exit?");
    EXPECT_EQ(panel->pauseText->fontSize(), 50);
    EXPECT_EQ(panel->pauseText->box(), engine::Size(650, 300));
    // From the top of its box, so the question sits above the buttons.
    EXPECT_EQ(panel->pauseText->alignment(), engine::TextAlign::Center);
    EXPECT_EQ(panel->pauseText->verticalAlignment(), engine::VerticalAlign::Top);
    EXPECT_EQ(panel->pauseDim->opacity(), 150);
    EXPECT_EQ(panel->pauseDim->color(), (engine::Color3{0, 0, 0}));
}

// `after` lists the calls that follow the choice, in order. An empty `scene` means the room stays
// and `open` tells the popup's state; with a scene named, `open` is not looked at. No and More put
// the ads back after the tap sound, Yes before it.
TEST_F(Pause, EachButtonMakesItsCallsInOrder) {
    enum class Button { None, Yes, No, More };
    struct Case {
        Button button;
        std::vector<std::string> after;
        bool open;
        const char* scene;
    } cases[] = {
        {Button::None, {}, true, ""},
        {Button::No, {"playEffect Tap.mp3", "HideBoxAd 1", "showBanner 1"}, false, ""},
        {Button::More,
         {"playEffect Tap.mp3", std::string("openURL ") + game::storeDeveloperURL(), "HideBoxAd 1",
          "showBanner 1"},
         false,
         ""},
        {Button::Yes,
         {"HideBoxAd 1", "showBanner 1", "playEffect Tap.mp3",
          "analytics Scrubbledom:Level_screen"},
         true,
         "Level_screen"},
    };
    for (const Case& c : cases) {
        SetUp();
        tap(centre(panel->menuButton));
        EXPECT_EQ(calls(), (std::vector<std::string>{"ShowBoxAd 1", "hideBanner 1", "hideBanner 0",
                                                     "playEffect Tap.mp3"}));
        EXPECT_TRUE(isOpen());
        // With the popup up the menu button is covered.
        tap(centre(panel->menuButton));
        EXPECT_TRUE(calls().empty());

        const engine::Sprite* target = c.button == Button::Yes    ? panel->yesButton
                                       : c.button == Button::No   ? panel->noButton
                                       : c.button == Button::More ? panel->moreGamesButton
                                                                  : nullptr;
        // The None case presses a spot away from the buttons, which must neither call anything nor
        // close the popup.
        tap(target ? centre(target) : Vec2(512, 600));
        const auto made = calls();
        // Must hold before the next line, which builds a range of that length from the start of
        // `made`.
        ASSERT_GE(made.size(), c.after.size());
        // Compares only the beginning, because after Yes the new map may add calls of its own. The
        // cases that stay in the room check the full count below.
        EXPECT_EQ(std::vector<std::string>(made.begin(), made.begin() + c.after.size()), c.after);
        if (*c.scene) {
            frames(1);
            EXPECT_EQ(testing_support::runningScreen(), c.scene);
            EXPECT_FALSE(isLevelPopupEnable); // the map's set-up clears it
        } else {
            EXPECT_EQ(made.size(), c.after.size());
            EXPECT_EQ(c.open ? isOpen() : isClosed(), true);
        }
        TearDown();
    }
}

// The key opens the popup without the tap sound and with one hideBanner call where the menu button
// makes two. Pressed again it repeats its ad calls and leaves the popup open; it does not close
// it.
TEST_F(Pause, BackKeyOpensThePopupExceptDuringTheStory) {
    struct Case {
        bool story;
        int presses;
        std::vector<std::string> made;
        bool open;
    } cases[] = {
        {false, 1, {"ShowBoxAd 1", "hideBanner 0"}, true},
        {false, 2, {"ShowBoxAd 1", "hideBanner 0", "ShowBoxAd 1", "hideBanner 0"}, true},
        {true, 2, {}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.story) {
            room->addChild(game::createLayer<StoryView>(), 101);
            // Lets the story come up, then its own calls are dropped so that the key presses are
            // checked alone.
            frames(1);
            calls();
        }
        for (int i = 0; i < c.presses; ++i)
            back();
        EXPECT_EQ(calls(), c.made);
        EXPECT_EQ(c.open ? isOpen() : isClosed(), true);
        if (c.story) {
            // The menu button still works while the story shows.
            tap(centre(panel->menuButton));
            EXPECT_TRUE(isOpen());
            // Once the story has gone the key works again.
            tap(centre(panel->noButton));
            // Waits out the story, and the log is emptied so only the key press after it counts.
            seconds(StoryDelay);
            calls();
            back();
            EXPECT_TRUE(isOpen());
        }
        TearDown();
    }
}

// Read aloud, the question is spoken as the popup opens, by the menu button or the back key, not
// again while it stays up, and stopped as it closes. In the background it stops, and a popup
// opened then stays silent.
TEST_F(Pause, ReadAloudTheQuestionIsSpokenAtEachOpeningAndStoppedAsItCloses) {
    using Heard = std::vector<std::string>;
    // In place before the first opening. Its entries number the spoken lines, so "stop#1" ends
    // "say#1" and a line spoken unexpectedly would shift the later numbers.
    auto& heard = testing_support::HeardVoices::install();
    Director::instance().settings().setBool("readAloud", true);
    const auto menu = [this] { tap(centre(panel->menuButton)); };
    // The button's centre is worked out at each call, so after closing the tap follows it to
    // wherever it is then.
    const auto no = [this] { tap(centre(panel->noButton)); };

    menu();
    EXPECT_EQ(heard.take(), Heard{"say#1 Voice_Pause.wav"});
    back();
    menu(); // covered by the popup
    EXPECT_EQ(heard.take(), Heard{});
    no();
    EXPECT_EQ(heard.take(), Heard{"stop#1"});
    // The popup is already closed: nothing is speaking, so there must be no second stop.
    no();
    EXPECT_EQ(heard.take(), Heard{});

    back();
    EXPECT_EQ(heard.take(), Heard{"say#2 Voice_Pause.wav"});
    tap(centre(panel->moreGamesButton));
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(heard.take(), Heard{"stop#2"});

    AppDelegate app;
    menu();
    app.applicationDidEnterBackground();
    EXPECT_EQ(heard.take(), (Heard{"say#3 Voice_Pause.wav", "stop#3"}));
    no();
    back();
    // Shows that the popup did open, so the silence checked below is not just a missed key press.
    // Coming to the foreground must not start the question late either.
    ASSERT_TRUE(isOpen());
    app.applicationWillEnterForeground();
    no();
    EXPECT_EQ(heard.take(), Heard{});

    menu();
    tap(centre(panel->yesButton));
    // Checked before the frame that changes the scene, so Yes itself stops the voice. The last
    // check then shows that the room's going adds no second stop.
    EXPECT_EQ(heard.take(), (Heard{"say#4 Voice_Pause.wav", "stop#4"}));
    frames(1);
    ASSERT_EQ(testing_support::runningScreen(), "Level_screen");
    EXPECT_EQ(heard.take(), Heard{});
}

} // namespace
