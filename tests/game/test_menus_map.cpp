/*
 * Opens the level map on a fresh director, plays it by dispatching touches and back keys and
 * stepping time by frames, then checks the map's parts, the shell globals and the recorded calls.
 * A test takes its map from open(), which by default waits out the loading and empties the call
 * log, so later checks see only what the test caused. Levels are faked by factories that note
 * their number in the fixture. Timing counts at 60 frames a second, and each tap uses up one of
 * them. Tests that loop over cases run SetUp and TearDown by hand, inside the framework's own
 * pair.
 */
#include "engine/director.h"
#include "game/menus/level_registry.h"
#include "game/menus/level_screen.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"
#include "game_support.h"
#include "support.h"

using engine::Director;
using engine::Vec2;

namespace {

// A level scene stand-in that says which level it is.
class FakeLevel : public engine::Layer {
  public:
    // The name runningScreen() gives once a registered level has replaced the map.
    const char* className() const override { return "FakeLevel"; }
};

class Map : public testing_support::Stage {
  protected:
    // Does not go through Stage::SetUp. The looping tests call it again for each case, so it has
    // to start over from whatever state the fixture is in.
    void SetUp() override {
        Director::instance().reset();
        testing_support::launchedState();
        opened = 0;
    }
    void TearDown() override {
        // The registry outlives the fixture, and the factories from registerAll() hold its `this`.
        // Replacing each with an empty one keeps a later test from calling into a fixture that is
        // gone, and leaves the levels unbuilt again.
        for (int level = 1; level <= game::kLevelCount; ++level)
            game::registerLevelScene(level, {});
        testing_support::clearGame();
    }
    // Every level "built": its factory notes which level was opened.
    void registerAll() {
        for (int level = 1; level <= game::kLevelCount; ++level)
            game::registerLevelScene(level, [this, level] {
                // Written only when the map really asks for the level's scene, so `opened` staying
                // 0 shows that no level was started.
                opened = level;
                return game::createSceneWith<FakeLevel>();
            });
    }
    // Returns the map, taken as the scene's first child without a type check. With waitForLoading
    // false the map is still in its four seconds of loading and ignores input; tests that time
    // things from the map's creation need that.
    Level_screen* open(bool waitForLoading = true) {
        Director::instance().runWithScene(Level_screen::createScene());
        auto* m = static_cast<Level_screen*>(Director::instance().runningScene()->children()[0]);
        if (waitForLoading) seconds(4);
        Director::instance().callLog().clear();
        return m;
    }
    // World coordinates, the ones touches are dispatched in, so the point stays right when the
    // content has scrolled.
    static Vec2 centre(const engine::Node* n) {
        const engine::Rect r = n->worldBoundingBox();
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    static void tapAt(Vec2 p) {
        auto& e = Director::instance().events();
        e.dispatchTouch(engine::EventDispatcher::Phase::Began, 0, p);
        // A frame passes between press and release. Frame counts in the tests must include it: one
        // tap and frames(10) make 11 frames.
        frames(1);
        e.dispatchTouch(engine::EventDispatcher::Phase::Ended, 0, p);
    }
    static void tap(const engine::Node* n) { tapAt(centre(n)); }
    static void back() { Director::instance().events().dispatchKeyReleased(engine::Key::Back); }
    // Takes the names out of the log, so a second call lists only what was recorded since the
    // first.
    static std::vector<std::string> whats() {
        std::vector<std::string> out;
        for (const auto& c : Director::instance().callLog().take())
            out.push_back(c.what);
        return out;
    }
    // The level whose factory ran last, 0 for none. Reset in SetUp because all cases of a loop
    // share one fixture object.
    int opened = 0;
};

TEST_F(Map, LoadingHoldsInputForFourSecondsAndTheAdComesAfterOne) {
    Level_screen* m = open(false);
    EXPECT_TRUE(is_loading);
    frames(1);
    // Drops whatever the map's start recorded, leaving the ad as the only call expected in the
    // next second.
    Director::instance().callLog().clear();
    seconds(1);
    EXPECT_EQ(whats(), std::vector<std::string>{"showFullScreenAd"});
    frames(3 * 60 - 4); // just short of 4 s, counting the taps' frames below
    // By here 1 + 60 + 176 = 237 frames have run, and the two taps bring it to 239 of the 240 in
    // four seconds. The two frames after the checks then cross the limit.
    tap(m->nextButton);
    tap(m->homeButton);
    back();
    EXPECT_TRUE(whats().empty());
    EXPECT_EQ(LSNextPreCounter, 1);
    EXPECT_EQ(testing_support::runningScreen(), "Level_screen");
    EXPECT_EQ(m->loadingLayer->scale(), 1);
    frames(2);
    EXPECT_FALSE(is_loading);
    EXPECT_EQ(m->loadingLayer->scale(), 0);
    tap(m->nextButton);
    EXPECT_EQ(LSNextPreCounter, 2);
}

TEST_F(Map, ArrowsScrollBetweenTheViewsAndTheShownOneIsDimmed) {
    Level_screen* m = open();
    EXPECT_EQ(m->prevButton->opacity(), 150);
    EXPECT_EQ(m->nextButton->opacity(), 255);
    EXPECT_EQ(m->contentLayer->position(), Vec2(105, 0));

    tap(m->prevButton); // the view already shown: nothing at all
    EXPECT_TRUE(whats().empty());
    EXPECT_EQ(m->contentLayer->position(), Vec2(105, 0));

    tap(m->nextButton);
    EXPECT_EQ(whats(), std::vector<std::string>{"playEffect"});
    EXPECT_EQ(m->nextButton->opacity(), 150);
    EXPECT_EQ(m->prevButton->opacity(), 255);
    frames(10); // 11 of 24 frames
    EXPECT_GT(m->contentLayer->position().x, -105);
    EXPECT_LT(m->contentLayer->position().x, 105);
    // With the tap's frame and the ten above this makes 24, the whole scroll of 210 units from 105
    // to -105.
    frames(13);
    EXPECT_EQ(m->contentLayer->position(), Vec2(-105, 0));

    // Leaving and coming back keeps the view last chosen.
    game::replaceRunningScene(Level_screen::createScene());
    frames(1);
    // The old pointer belongs to the replaced map, so it is fetched again. Only one frame has run,
    // when a scroll from 105 would hardly have begun: the new map starts at the remembered view
    // instead of moving to it.
    m = static_cast<Level_screen*>(Director::instance().runningScene()->children()[0]);
    EXPECT_EQ(m->contentLayer->position(), Vec2(-105, 0));
    EXPECT_EQ(m->nextButton->opacity(), 150);
}

// Buttons are not in level order: button 4 opens level 6, button 5 level 5 and button 6 level 8.
// Each place is tapped from the starting view. The second tap goes to a different house button
// than the chosen one, button 1 for index 0 and button 0 otherwise, so a map that took it would
// change WhichLevel.
TEST_F(Map, EachPlaceOnTheMapStartsItsLevel) {
    enum What { House, Playground, Pool, PoolBoard, Garden, Flower };
    struct Case {
        What what;
        int index;
        int level;
    } cases[] = {
        {House, 0, 1},  {House, 1, 2},   {House, 2, 3},      {House, 3, 4},   {House, 4, 6},
        {House, 5, 5},  {House, 6, 8},   {Playground, 0, 9}, {Pool, 0, 10},   {PoolBoard, 0, 10},
        {Garden, 0, 7}, {Flower, 0, 11}, {Flower, 1, 11},    {Flower, 2, 11}, {Flower, 3, 11},
    };
    // The flowers' pictures overlap (the back ones reach down over the front ones and up over
    // the bed's sign): a tap on two of them is still one choice, one sound and one burst.
    for (const Case& c : cases) {
        SetUp();
        registerAll();
        Level_screen* m = open();
        const engine::Node* target = c.what == House        ? m->levelButtons[c.index]
                                     : c.what == Playground ? m->playgroundPicture
                                     : c.what == Pool       ? m->poolPicture
                                     : c.what == PoolBoard  ? m->poolBoard
                                     : c.what == Garden     ? m->gardenBoard
                                                            : m->flowerSprites[c.index];
        tap(target);
        EXPECT_EQ(WhichLevel, c.level) << c.what << " " << c.index;
        EXPECT_TRUE(m->busy);
        // Must stop the test here, as the lines below read through the pointer.
        ASSERT_NE(m->selectBurst, nullptr);
        EXPECT_EQ(m->selectBurst->parent(), m->contentLayer);
        EXPECT_EQ(m->selectBurst->localZOrder(), 20);
        EXPECT_EQ(whats(), std::vector<std::string>{"playEffect"});

        // Nothing else is taken until the level opens 0.3 s later.
        tap(m->levelButtons[c.index == 0 ? 1 : 0]);
        tap(m->nextButton);
        EXPECT_EQ(WhichLevel, c.level);
        EXPECT_TRUE(whats().empty());
        EXPECT_EQ(opened, 0);
        // The three taps took a frame each, so this makes 19, just past the 18 frames of 0.3 s.
        frames(16);
        EXPECT_EQ(opened, c.level);
        EXPECT_EQ(testing_support::runningScreen(), "FakeLevel");
        TearDown();
    }
}

TEST_F(Map, AHouseButtonShowsItsBurstOnTheButton) {
    Level_screen* m = open();
    tap(m->levelButtons[4]);
    EXPECT_EQ(m->levelButtons[4]->opacity(), 254);
    // In the content layer's coordinates, since that is the burst's parent.
    EXPECT_EQ(m->selectBurst->position(), Vec2(665, 275));
    EXPECT_EQ(m->selectBurst->file(), "ToolCompleteParticle.plist");
}

TEST_F(Map, FinishedLevelsShowTheirSecondPicture) {
    // Flags and pictures go by button index, not by the level opened: flag 5 changes button 5,
    // whose picture is LS_Level6 although it opens level 5.
    LSLevelEnable[2] = 1;
    LSLevelEnable[5] = 1;
    Level_screen* m = open();
    const char* expected[] = {"LS_Level1_1.png", "LS_Level2_1.png", "LS_Level3_2.png",
                              "LS_Level4_1.png", "LS_Level5_1.png", "LS_Level6_2.png",
                              "LS_Level7_1.png"};
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(m->levelButtons[j]->texture(), expected[j]);
}

TEST_F(Map, AnUnbuiltLevelLeavesTheMapUsable) {
    Level_screen* m = open();
    tap(m->levelButtons[1]);
    EXPECT_TRUE(m->busy);
    // Longer than the 0.3 s delay, so the map has tried to open level 2, found no factory and
    // given up the choice: busy is off and the button is back from 254 to 255.
    seconds(0.5);
    EXPECT_EQ(testing_support::runningScreen(), "Level_screen");
    EXPECT_FALSE(m->busy);
    EXPECT_EQ(m->levelButtons[1]->opacity(), 255);
    registerAll();
    tap(m->levelButtons[1]);
    seconds(0.5);
    EXPECT_EQ(opened, 2);
}

TEST_F(Map, HomeAndBackReturnToTheMenuEvenWhileBusy) {
    struct Case {
        bool select;
        bool useBack;
    } cases[] = {{false, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SetUp();
        registerAll();
        Level_screen* m = open();
        if (c.select) tap(m->levelButtons[0]);
        if (c.useBack)
            back();
        else
            tap(m->homeButton);
        frames(1);
        EXPECT_EQ(testing_support::runningScreen(), "Main_screen");
        // Well past the 18 frames after which a chosen level would open. In the case that selects
        // first, this shows that leaving the map drops the pending level.
        frames(30);
        EXPECT_EQ(opened, 0);
        TearDown();
    }
}

TEST_F(Map, ACloudEveryFiveSecondsGoesAfterItsDrift) {
    Level_screen* m = open(false);
    // Finds clouds by picture among the map's direct children, and looks afresh at each call, so
    // the result follows clouds as they come and go.
    const auto clouds = [m] {
        std::vector<engine::Sprite*> out;
        for (auto* c : m->children())
            if (auto* s = dynamic_cast<engine::Sprite*>(c); s && s->texture() == "MS_Cloud.png")
                out.push_back(s);
        return out;
    };
    seconds(4.9);
    EXPECT_TRUE(clouds().empty());
    seconds(0.2);
    auto first = clouds();
    ASSERT_EQ(first.size(), 1u);
    const Vec2 start = first[0]->position();
    EXPECT_GT(start.x, -200);
    EXPECT_LE(start.x, -100);
    EXPECT_GE(start.y, 670);
    EXPECT_LE(start.y, 750);
    EXPECT_EQ(first[0]->localZOrder(), 1);
    seconds(9.8); // 14.9 s: the first has nearly crossed; a second one has come
    ASSERT_EQ(clouds().size(), 2u);
    EXPECT_GT(first[0]->position().x, start.x + 1400);
    seconds(0.2); // 15.1 s: the first is gone, a third has come
    const auto now = clouds();
    ASSERT_EQ(now.size(), 2u);
    // Only the pointers are compared, as the first cloud has left the map by now.
    EXPECT_NE(now[0], first[0]);
}

} // namespace
