#include "engine/director.h"
#include "game/menus/story_view.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"
#include "support.h"
#include "voices_support.h"

using engine::Director;
using engine::Vec2;
using Heard = std::vector<std::string>;

namespace {

class Story : public testing_support::Stage {
  protected:
    void SetUp() override {
        Stage::SetUp();
        game::resetGlobals();
        // The bridge records into the director's own call log, which is where ReportsItsScreenName
        // looks for the analytics call.
        game::setBridge(std::make_unique<game::RecordingBridge>(Director::instance().callLog()));
        // Stands in for a level: drawn 0.8 wide, as every room is.
        room = add<engine::Layer>(scene);
        room->setScaleX(0.8f);
    }
    void TearDown() override {
        Stage::TearDown();
        // Reset last, so globals written while the stage is taken down, such as the story's flag,
        // are put back too.
        game::resetGlobals();
    }
    // The panel becomes a child of the room, so it lives under the room's 0.8 width and goes when
    // the room goes.
    StoryView* open() { return room->addChild(game::createLayer<StoryView>(), 101); }
    // Compares addresses and never follows `v`, so it may be asked about a panel that has already
    // been removed.
    bool stillUp(const StoryView* v) const {
        for (auto* c : room->children())
            if (c == v) return true;
        return false;
    }
    engine::Layer* room = nullptr;
};

TEST_F(Story, TheLineFollowsTheLevelInItsBoxAndFont) {
    // Lines exist for levels 1 to 11; 0, 12 and -3 lie just outside or below that range and must
    // give an empty text, not a failure.
    struct Case {
        int level;
        const char* line;
    } cases[] = {
        {1, "Ohh God! My home looks like garbage, lets start cleaning with main room "},
        {4, "I think Living Room is   totally messed up, we need to tidy up the living room"},
        {6, "Kitchen looks clean now, lets finish it by washing dirty plates in washbasin"},
        {10, "Swimming Pool is Full of Dirty Water, Help me to Clean It..! "},
        {11, "These soil looks empty, lets plant some flower to make it more beautiful."},
        {0, ""},
        {12, ""},
        {-3, ""},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once before the body and runs TearDown once more
        // after it, so both must bear being repeated.
        SetUp();
        WhichLevel = c.level;
        StoryView* v = open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->storyText, c.line) << c.level;
        engine::Label* l = v->storyLabel;
        EXPECT_EQ(l->text(), c.line);
        EXPECT_EQ(l->parent(), v->bubble);
        EXPECT_EQ(l->localZOrder(), 1);
        EXPECT_EQ(l->fontFile(), "teddybear.ttf");
        EXPECT_EQ(l->fontSize(), 30);
        EXPECT_EQ(l->box(), engine::Size(300, 300));
        // Centred lines that start at the top of the box.
        EXPECT_EQ(l->alignment(), engine::TextAlign::Center);
        EXPECT_EQ(l->verticalAlignment(), engine::VerticalAlign::Top);
        EXPECT_EQ(l->color(), (engine::Color3{0, 0, 0}));
        const engine::Size b = v->bubble->contentSize();
        // Measured from the bubble's own size: in a bubble 400 by 300 the label would stand at
        // (200, 80), 70 below the middle.
        EXPECT_EQ(l->position(), Vec2(b.width / 2, b.height / 2 - 70));
        TearDown();
    }
    // Every level has a line of its own.
    for (int level = 1; level <= 11; ++level)
        EXPECT_FALSE(StoryView::storyLine(level).empty()) << level;
}

TEST_F(Story, CharacterSlidesInThenTheBubbleGrowsFromItsCorner) {
    StoryView* v = open();
    EXPECT_EQ(v->storyCharacter->position(), Vec2(-506, 199));
    EXPECT_EQ(v->storyCharacter->scaleX(), -1);
    EXPECT_EQ(v->storyCharacter->texture(), "MS_Character1_1.png");
    // With the anchor at the lower left corner, scaling leaves that corner at (487, 298) and the
    // bubble spreads up and to the right.
    EXPECT_EQ(v->bubble->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(v->bubble->position(), Vec2(487, 298));
    EXPECT_EQ(v->bubble->scale(), 0);
    EXPECT_EQ(v->coverSprite->texture(), "Common_Transprent.png");
    seconds(0.3);
    EXPECT_EQ(v->storyCharacter->position(), Vec2(306, 199));
    // At 0.3 s the slide is over and the bubble is still at 0: the two run one after the other,
    // not together.
    EXPECT_EQ(v->bubble->scale(), 0);
    seconds(0.15); // back-out easing overshoots on the way
    // Only a lower bound, as the scale may be past 1 at this moment.
    EXPECT_GT(v->bubble->scale(), 0.9f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(v->bubble->scale(), 1.0f);
}

TEST_F(Story, ThePanelGoesAfterStoryDelayAndTheFlagWithIt) {
    // Two different delays show that the time comes from StoryDelay and is not fixed in the panel.
    for (int delay : {5, 2}) {
        SetUp();
        StoryDelay = delay;
        StoryView* v = open();
        EXPECT_TRUE(isStoryPopupEnable);
        // For a delay of 5 this is 299 frames, with the panel still up; the 300th takes away both
        // panel and flag.
        frames(delay * 60 - 1);
        EXPECT_TRUE(stillUp(v));
        EXPECT_TRUE(isStoryPopupEnable);
        frames(1);
        EXPECT_FALSE(stillUp(v)) << delay;
        EXPECT_FALSE(isStoryPopupEnable);
        TearDown();
    }
}

TEST_F(Story, AStoryThatGoesWithItsSceneClearsTheFlag) {
    open();
    seconds(1);
    // Makes sure the delay has not run out yet, so the flag can only be cleared by the reset
    // below.
    ASSERT_TRUE(isStoryPopupEnable);
    Director::instance().reset();
    EXPECT_FALSE(isStoryPopupEnable);
}

TEST_F(Story, DispatchComesBackOnTheNextFrameAndTouchesStillReachTheRoom) {
    int roomTouches = 0;
    Director::instance().events().addTouchListener(room, {[&](engine::Touch&) {
                                                              ++roomTouches;
                                                              return true;
                                                          },
                                                          {},
                                                          {},
                                                          {}});
    open();
    // What a level does in its set-up: off for the length of the story.
    Director::instance().events().setEnabled(false);
    // Still off within the same frame: the panel turns dispatch on again at the next one, not at
    // once.
    EXPECT_FALSE(Director::instance().events().isEnabled());
    frames(1);
    EXPECT_TRUE(Director::instance().events().isEnabled());
    Director::instance().events().dispatchTouch(engine::EventDispatcher::Phase::Began, 0,
                                                {512, 384});
    EXPECT_EQ(roomTouches, 1);
}

TEST_F(Story, ReportsItsScreenName) {
    open();
    const auto& calls = Director::instance().callLog().all();
    // Stops here on an empty log, since calls[0] would then read past its end.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].what, "analytics");
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "Scrubbledom:StoryView");
}

// Read aloud, the line is spoken once, as the bubble starts to grow (the character's slide of
// 0.3 s over), and stopped as the panel goes after StoryDelay. Whether the line has ended by
// then only the audio can tell: the panel always asks, and a line already over stops nothing.
TEST_F(Story, ReadAloudTheLineIsSpokenAsTheBubblePopsUpAndStoppedAsItGoes) {
    const struct {
        bool on;
        int level;
        const char* file; // null: nothing is said
    } cases[] = {{true, 1, "Voice_Story1.wav"},
                 {true, 7, "Voice_Story7.wav"},
                 {true, 11, "Voice_Story11.wav"},
                 {true, 0, nullptr},
                 {false, 1, nullptr}};
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(c.level);
        auto& heard = testing_support::HeardVoices::install();
        // The case with reading off writes nothing and comes last, so it relies on SetUp and
        // TearDown having dropped the setting from earlier rounds.
        if (c.on) Director::instance().settings().setBool("readAloud", true);
        WhichLevel = c.level;
        StoryDelay = 5;
        StoryView* v = open();
        // The slide's 0.3 s is 18 frames, so after 17 nothing may be heard yet.
        frames(17);
        EXPECT_EQ(heard.take(), Heard{});
        frames(1);
        EXPECT_EQ(heard.take(), c.file ? Heard{std::string("say#1 ") + c.file} : Heard{});
        // 17 + 1 + 281 makes 299 frames; the next one is the 300th, where the 5 s end.
        frames(5 * 60 - 18 - 1);
        EXPECT_EQ(heard.take(), Heard{});
        frames(1);
        ASSERT_FALSE(stillUp(v));
        EXPECT_EQ(heard.take(), c.file ? Heard{"stop#1"} : Heard{});
        // One more second, to catch a second stop or a line spoken late.
        frames(60);
        EXPECT_EQ(heard.take(), Heard{});
        TearDown();
    }
}

// A line still speaking stops when its scene goes, and on the way to the background; back in
// the foreground it does not start again, and the panel going later stops nothing more.
TEST_F(Story, ReadAloudTheLineStopsWithItsSceneAndInTheBackground) {
    for (const bool toBackground : {false, true}) {
        SetUp();
        SCOPED_TRACE(toBackground ? "background" : "scene replaced");
        auto& heard = testing_support::HeardVoices::install();
        Director::instance().settings().setBool("readAloud", true);
        WhichLevel = 2;
        StoryDelay = 5;
        open();
        // Past the 0.3 s at which the line starts and well before the 5 s at which the panel would
        // stop it itself.
        seconds(1);
        ASSERT_EQ(heard.take(), Heard{"say#1 Voice_Story2.wav"});
        AppDelegate app;
        if (toBackground) {
            app.applicationDidEnterBackground();
            EXPECT_EQ(heard.take(), Heard{"stop#1"});
            app.applicationWillEnterForeground();
            // Carries the clock to 6 s, beyond the panel's own end at 5 s, so its closing is
            // covered as well.
            seconds(5);
            EXPECT_EQ(heard.take(), Heard{});
        } else {
            Director::instance().replaceScene(std::make_unique<engine::Scene>());
            frames(1);
            EXPECT_EQ(heard.take(), Heard{"stop#1"});
        }
        TearDown();
    }
}

} // namespace
