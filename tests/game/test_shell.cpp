/*
 * Checks the app's start, its trips to the background and back, the callbacks that come in through
 * the bridge, and small helpers for sprites, particles and sounds. The fixture resets the director
 * and the globals itself instead of calling Stage::SetUp, so that launch sets up the view and the
 * first scene. Its bridge records into the director's call log, the same list that the sound
 * effects land in, and time moves as the tests run frames, 60 to the second.
 */
#include "engine/director.h"
#include "engine/particles.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game_support.h"
#include "support.h"

#include <filesystem>
#include <fstream>

using engine::Director;

namespace {

class Shell : public testing_support::Stage {
  protected:
    void SetUp() override {
        Director::instance().reset();
        game::resetGlobals();
        game::setBridge(std::make_unique<game::RecordingBridge>(Director::instance().callLog()));
    }
    void TearDown() override {
        Director::instance().reset();
        game::resetGlobals();
    }
    static std::vector<std::string> whats() {
        std::vector<std::string> out;
        for (const auto& c : Director::instance().callLog().all())
            out.push_back(c.what);
        return out;
    }
    AppDelegate app;
};

TEST_F(Shell, LaunchSetsTheStageAndTheSplashGivesWayToTheMenuAfterThreeSeconds) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    Director& d = Director::instance();
    ASSERT_NE(d.openGLView(), nullptr);
    EXPECT_EQ(d.openGLView()->name(), "Mossgrove");
    EXPECT_EQ(d.designSize(), engine::Size(1024, 768));
    EXPECT_DOUBLE_EQ(d.animationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(d.displayStats());
    EXPECT_TRUE(isIphone5);
    EXPECT_FLOAT_EQ(d.audio().backgroundMusicVolume(), 0.15f);
    // The fallback is true, so false can only come from a value that launch stored.
    EXPECT_FALSE(d.settings().getBool("isRequestedHint", true));
    EXPECT_FLOAT_EQ(d.settings().getFloat("adScaleRatio"), 1.0f);
    EXPECT_EQ(d.settings().getInt("totalHint", 0), 0);

    EXPECT_EQ(testing_support::runningScreen(), "SplashScene");
    auto* splash = d.runningScene()->children()[0]->children()[0];
    EXPECT_EQ(static_cast<engine::Sprite*>(splash)->texture(), "splash_bg.png");
    EXPECT_EQ(splash->position(), engine::Vec2(512, 384));
    EXPECT_EQ(splash->localZOrder(), 1);

    // Touches on the splash change nothing.
    d.events().dispatchTouch(engine::EventDispatcher::Phase::Began, 0, {512, 384});
    // Three seconds are 180 frames: the splash must last through the 179th and give way on the
    // 180th.
    frames(179);
    EXPECT_EQ(testing_support::runningScreen(), "SplashScene");
    frames(1);
    EXPECT_EQ(testing_support::runningScreen(), "Main_screen");
    EXPECT_FLOAT_EQ(d.runningScene()->scaleY(), 1.0f);
}

TEST_F(Shell, EveryLaterSceneTakesTheStoredScaleAtItsReplacement) {
    app.applicationDidFinishLaunching();
    EXPECT_FLOAT_EQ(Director::instance().runningScene()->scaleY(), 1.0f);
    // Set after launch, because launch writes 1.0 itself; the menu must read this newer value when
    // it replaces the splash.
    Director::instance().settings().setFloat("adScaleRatio", 0.75f);
    seconds(3);
    EXPECT_EQ(testing_support::runningScreen(), "Main_screen");
    EXPECT_FLOAT_EQ(Director::instance().runningScene()->scaleY(), 0.75f);
}

TEST_F(Shell, ForegroundRestoresFullMusicOnlyWithTheSoundOn) {
    struct Case {
        int sound;
        float after;
    } cases[] = {{1, 1.0f}, {0, 0.0f}};
    for (const Case& c : cases) {
        // This resets the director and the globals before anything else, so the cases need no
        // TearDown between them.
        SetUp();
        app.applicationDidFinishLaunching();
        sound = c.sound;
        app.applicationDidEnterBackground();
        EXPECT_FLOAT_EQ(Director::instance().audio().backgroundMusicVolume(), 0.0f);
        app.applicationWillEnterForeground();
        // Coming back sets the volume to 1.0 with the sound on, not to the 0.15 that launch left.
        EXPECT_FLOAT_EQ(Director::instance().audio().backgroundMusicVolume(), c.after);
    }
}

TEST_F(Shell, NothingAdvancesInTheBackground) {
    app.applicationDidFinishLaunching();
    app.applicationDidEnterBackground();
    // Ten seconds is well past the three the splash lasts, so a timer still running would have
    // changed the scene.
    seconds(10);
    EXPECT_EQ(testing_support::runningScreen(), "SplashScene");
    app.applicationWillEnterForeground();
    seconds(3);
    EXPECT_EQ(testing_support::runningScreen(), "Main_screen");
}

TEST_F(Shell, HintRewardCountsOnlyARequestedHintAndStoresIt) {
    const auto file = std::filesystem::path(testing::TempDir()) / "mossgrove-hint" / "settings";
    // A file left by an earlier run would break the check below that nothing was written.
    std::filesystem::remove_all(file.parent_path());
    Director::instance().setSettings(std::make_unique<engine::SettingsStore>(file));
    // Fetched after the swap, so that it refers to the file-backed store.
    auto& s = Director::instance().settings();

    game::onHintReward(); // not requested: nothing, not even a file
    EXPECT_FALSE(s.has("totalHint"));
    EXPECT_FALSE(std::filesystem::exists(file));

    s.setBool("isRequestedHint", true);
    game::onHintReward();
    EXPECT_EQ(s.getInt("totalHint"), 1);
    EXPECT_FALSE(s.getBool("isRequestedHint", true));
    game::onHintReward(); // the request was used up
    // A second store opened on the same file shows that the count was saved, and that it stayed at
    // 1 after the unrequested call.
    EXPECT_EQ(engine::SettingsStore(file).getInt("totalHint"), 1);
}

TEST_F(Shell, BridgeCallbacks) {
    game::onVideoRewardGranted();
    EXPECT_TRUE(isAdReqForReward);
    game::onVideoRewardFailed();
    game::onBannerTestFailed();
    game::onVideoShowRequest();
    const auto& calls = Director::instance().callLog().all();
    // Four callbacks leave three calls, because the granted reward only sets its flag.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].what, "messageBox");
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]),
              "Video not available, Please try after some time");
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]), "Alert");
    EXPECT_EQ(std::get<std::string>(calls[1].args[0]), "banner ad not load");
    EXPECT_EQ(calls[2].what, "showRewardedVideo");
}

TEST_F(Shell, HelpersAddWhatTheyMakeAndPlayTheirSounds) {
    // Unlike the tests above, this one needs a scene to add its nodes to.
    Stage::SetUp();
    engine::Sprite* s = createSprite(true, scene, "Title.png", {493, 593}, 0, 0);
    EXPECT_EQ(s->parent(), scene);
    EXPECT_EQ(s->scale(), 0);
    EXPECT_EQ(s->localZOrder(), 0);

    addParticle("ToolCompleteParticle.plist", scene, {1, 2}, 100);
    auto* quiet = addParticle_view_cmplt("parti_celebra_1.plist", scene, {3, 4}, 100);
    addParticle("ToolCompleteParticle.plist", scene, {1, 2}, 100);
    TapSound();
    EXPECT_EQ(quiet->positionType(), engine::ParticleSystem::PositionType::Free);
    EXPECT_EQ(quiet->localZOrder(), 100);
    std::vector<std::string> files;
    for (const auto& c : Director::instance().callLog().all()) {
        // An unexpected kind of call ends the test here, before std::get is tried on arguments it
        // may not have.
        ASSERT_EQ(c.what, "playEffect");
        files.push_back(std::get<std::string>(c.args[0]));
        EXPECT_EQ(std::get<bool>(c.args[1]), false);
        EXPECT_DOUBLE_EQ(std::get<double>(c.args[2]), 1.0);
        EXPECT_DOUBLE_EQ(std::get<double>(c.args[3]), 0.0);
        EXPECT_DOUBLE_EQ(std::get<double>(c.args[4]), 1.0);
    }
    // Two sparkles and one tap: addParticle_view_cmplt and createSprite add their nodes without a
    // sound.
    EXPECT_EQ(files, (std::vector<std::string>{"particles_sparkle_small 2.mp3",
                                               "particles_sparkle_small 2.mp3", "Tap.mp3"}));
}

} // namespace
