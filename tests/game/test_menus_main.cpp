/*
 * Runs the main menu frame by frame with simulated touches and the Back key, and checks its
 * sprites, the calls it makes to the platform and audio, and the screen that follows. A test
 * usually opens the menu, lets the two seconds pass in which it ignores input, empties the call
 * log and then taps. The log, the settings and the global sound switch are shared state, so the
 * order of these steps matters: whats takes the calls out, and each later check sees only what
 * came after it.
 */
#include "engine/director.h"
#include "game/menus/level_screen.h"
#include "game/menus/links.h"
#include "game/menus/main_screen.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"
#include "game_support.h"
#include "support.h"
#include "voices_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using engine::Director;
using engine::Vec2;

namespace {

class Menu : public testing_support::Stage {
  protected:
    // Resets the director itself instead of calling Stage::SetUp, since each test runs its own
    // menu scene. Tests that loop over cases call this and TearDown by hand, on top of the calls
    // the framework makes, so both must bear running twice in a row.
    void SetUp() override {
        Director::instance().reset();
        testing_support::launchedState();
    }
    void TearDown() override { testing_support::clearGame(); }
    // The menu as the splash leaves it, with its set-up's calls already taken.
    Main_screen* open() {
        Director::instance().runWithScene(Main_screen::createScene());
        Director::instance().callLog().clear();
        // The cast is unchecked and relies on the menu layer being the first child of its scene.
        return static_cast<Main_screen*>(Director::instance().runningScene()->children()[0]);
    }
    // The box is taken in world coordinates because touches are given in them, while the menu
    // layer itself is scaled, for instance to 0.8.
    static Vec2 centre(const engine::Node* n) {
        const engine::Rect r = n->worldBoundingBox();
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    // Takes one frame between press and release, which the frame counts in the tests have to
    // include. The centre is worked out again for the release, so it follows a button that moved
    // in that frame.
    static void tap(const engine::Node* n) {
        auto& e = Director::instance().events();
        e.dispatchTouch(engine::EventDispatcher::Phase::Began, 0, centre(n));
        frames(1);
        e.dispatchTouch(engine::EventDispatcher::Phase::Ended, 0, centre(n));
    }
    static void back() { Director::instance().events().dispatchKeyReleased(engine::Key::Back); }
    // Empties the log and gives each call as its name and first argument. An argument that isn't
    // text becomes "#", so exit with status 0 reads "exit #"; further arguments are dropped, and a
    // call without any is just its name.
    static std::vector<std::string> whats() {
        std::vector<std::string> out;
        for (const auto& c : Director::instance().callLog().take())
            out.push_back(c.what + (c.args.empty()
                                        ? std::string()
                                        : " " + (std::holds_alternative<std::string>(c.args[0])
                                                     ? std::get<std::string>(c.args[0])
                                                     : std::string("#"))));
        return out;
    }
};

TEST_F(Menu, SetUpStartsTheMusicAndTheBannerFollowsASecondLater) {
    // open isn't used here because it would clear the very calls this test is about.
    Director::instance().runWithScene(Main_screen::createScene());
    EXPECT_EQ(whats(),
              (std::vector<std::string>{"analytics Scrubbledom:Main_screen", "playMusic BG.mp3"}));
    auto* m = static_cast<Main_screen*>(Director::instance().runningScene()->children()[0]);
    EXPECT_FLOAT_EQ(m->scaleX(), 0.8f);
    // The closed popup is parked far outside the screen rather than removed. Script commands
    // accept coordinates only up to 10000, so a scripted finger can't reach it there.
    EXPECT_EQ(m->exitLayer->position(), Vec2(100000, 100000));
    EXPECT_EQ(m->titleSprite->scale(), 0);
    frames(59);
    EXPECT_TRUE(whats().empty());
    frames(1);
    // The log is read in place, since whats would turn the number checked below into "#".
    const auto& all = Director::instance().callLog().all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].what, "showBanner");
    EXPECT_EQ(std::get<long long>(all[0].args[0]), 1);
    seconds(1);
    EXPECT_FLOAT_EQ(m->titleSprite->scale(), 1.0f);
}

TEST_F(Menu, TheFrogWaitsAreDrawnOnceInTheirRanges) {
    Main_screen* m = open();
    // The frog jumps, vanishes, waits and comes back the same way every time.
    std::vector<int> vanished;
    bool wasShown = true;
    // Twelve seconds are 720 frames. Even with the longest waits the third vanishing comes by
    // frame 121 + 2 * 271 = 663.
    for (int f = 0; f < 60 * 12; ++f) {
        frames(1);
        const bool shown = m->frog->scale() != 0;
        // Only the change from shown to hidden is noted, so a long absence counts once.
        if (wasShown && !shown) vanished.push_back(f);
        wasShown = shown;
    }
    ASSERT_GE(vanished.size(), 3u);
    // First: w1 + 0.5 s jump, w1 in [1, 1.5]; then every w1 + 0.5 + w2, w2 in [2, 2.5].
    EXPECT_GE(vanished[0], 89);
    EXPECT_LE(vanished[0], 121);
    const int period = vanished[1] - vanished[0];
    EXPECT_GE(period, 209);
    EXPECT_LE(period, 271);
    // Waits drawn afresh each round would make the periods differ; one frame is left for rounding.
    EXPECT_NEAR(vanished[2] - vanished[1], period, 1);
}

TEST_F(Menu, NothingReactsForTwoSecondsThenPlayRedirectsOnceOnly) {
    Main_screen* m = open();
    frames(117); // each tap takes a frame: the last input below arrives at 119 frames
    tap(m->playButton);
    tap(m->soundButton);
    back();
    EXPECT_EQ(m->playButton->opacity(), 255);
    EXPECT_EQ(sound, 1);
    EXPECT_FALSE(m->exitShown);
    // This is frame 120, the end of the two seconds. The next line drops the calls made so far,
    // the banner among them.
    frames(1);
    whats();

    tap(m->playButton);
    // The slight drop from 255 shows that the tap was taken; elsewhere an opacity still at 255
    // shows that it wasn't.
    EXPECT_EQ(m->playButton->opacity(), 254);
    ASSERT_NE(m->playBurst, nullptr);
    EXPECT_EQ(m->playBurst->file(), "ToolCompleteParticle.plist");
    EXPECT_EQ(m->playBurst->localZOrder(), 20);
    EXPECT_EQ(m->playBurst->position(), m->playButton->position());
    // Each round is 12 frames and a tap of one, 39 in all. With the first tap's own frame and the
    // 19 below that makes 59, one short of the second after which the screen changes.
    for (int i = 0; i < 3; ++i) {
        seconds(0.2);
        tap(m->playButton);
    }
    EXPECT_EQ(whats(), (std::vector<std::string>{"playEffect particles_sparkle_small 2.mp3"}));
    frames(19); // 59 frames since the first tap
    EXPECT_EQ(testing_support::runningScreen(), "Main_screen");
    frames(1);
    EXPECT_EQ(testing_support::runningScreen(), "Level_screen");
    // Had the repeated taps started redirects of their own, these would arrive within this time
    // and the map would be counted more than once.
    seconds(2);
    int maps = 0;
    for (const auto& w : whats())
        maps += w == "analytics Scrubbledom:Level_screen";
    EXPECT_EQ(maps, 1);
}

TEST_F(Menu, TheSoundButtonSwitchesOnlyTheMusic) {
    struct Case {
        int soundBefore;
        float effectsAtSetUp;
        const char* pictureAtSetUp;
        float musicAfterTap;
        const char* pictureAfterTap;
    } cases[] = {
        {1, 1.0f, "SoundOnBtn.png", 0.0f, "SoundOffBtn.png"},
        // Switched off on an earlier visit: the effects are muted, and switching back on
        // restores only the music.
        {0, 0.0f, "SoundOffBtn.png", 0.15f, "SoundOnBtn.png"},
    };
    for (const Case& c : cases) {
        SetUp();
        // Must be set before the menu opens, because its set-up picks the effects volume and the
        // button's picture from it.
        sound = c.soundBefore;
        Main_screen* m = open();
        auto& audio = Director::instance().audio();
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.effectsAtSetUp);
        EXPECT_EQ(m->soundButton->texture(), c.pictureAtSetUp);
        seconds(2);
        whats();
        tap(m->soundButton);
        EXPECT_EQ(sound, 1 - c.soundBefore);
        EXPECT_EQ(m->soundButton->texture(), c.pictureAfterTap);
        EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), c.musicAfterTap);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.effectsAtSetUp);
        EXPECT_EQ(whats()[0], "playEffect Tap.mp3");
        frames(17); // with the tap's own frame, 0.3 s: the bounce is at its smallest
        EXPECT_FLOAT_EQ(m->soundButton->scale(), 0.8f);
        TearDown();
    }
}

TEST_F(Menu, PrivacyAndMoreGamesOpenTheirPages) {
    Main_screen* m = open();
    seconds(2);
    whats();
    tap(m->privacyButton);
    tap(m->moreGamesButton);
    EXPECT_EQ(whats(), (std::vector<std::string>{
                           "playEffect Tap.mp3",
                           std::string("openURL ") + game::privacyPolicyURL(),
                           "playEffect click_btn.mp3",
                           std::string("openURL ") + game::storeDeveloperURL(),
                       }));
    // If both functions gave the same page, the list above couldn't show that each button opens
    // its own.
    EXPECT_STRNE(game::privacyPolicyURL(), game::storeDeveloperURL());
}

TEST_F(Menu, TheExitPopupHoldsEverythingUntilNoAndYesEndsTheProcess) {
    const auto file = std::filesystem::path(testing::TempDir()) / "mossgrove-exit" / "settings";
    std::filesystem::remove_all(file.parent_path());
    // A store with a real file lets the end of the test check what the exit wrote to disk.
    Director::instance().setSettings(std::make_unique<engine::SettingsStore>(file));
    Director::instance().settings().setFloat("adScaleRatio", 1.0f);
    Main_screen* m = open();
    seconds(2);
    whats();

    back();
    back(); // a second press changes nothing
    EXPECT_TRUE(m->exitShown);
    EXPECT_EQ(m->exitLayer->position(), Vec2(0, 0));
    for (const engine::Node* b : {static_cast<const engine::Node*>(m->playButton),
                                  static_cast<const engine::Node*>(m->soundButton),
                                  static_cast<const engine::Node*>(m->privacyButton),
                                  static_cast<const engine::Node*>(m->moreGamesButton)})
        tap(b);
    // Longer than the second that play takes to change the screen, so a tap that got through to it
    // would show up below.
    seconds(1.5);
    EXPECT_TRUE(whats().empty());
    EXPECT_EQ(m->playButton->opacity(), 255);
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(testing_support::runningScreen(), "Main_screen");

    tap(m->exitNo);
    EXPECT_FALSE(m->exitShown);
    EXPECT_EQ(m->exitLayer->position(), Vec2(100000, 100000));
    EXPECT_TRUE(whats().empty());

    back();
    Director::instance().settings().setInt("totalHint", 4); // not yet on disk
    EXPECT_FALSE(Director::instance().platform().exitRequested());
    tap(m->exitYes);
    EXPECT_EQ(whats(), (std::vector<std::string>{"playEffect Tap.mp3", "exit #"}));
    EXPECT_TRUE(Director::instance().platform().exitRequested());
    EXPECT_EQ(Director::instance().platform().exitStatus(), 0);
    // A new store on the same file finds the 4 only if leaving through Yes wrote the pending
    // change out.
    EXPECT_EQ(engine::SettingsStore(file).getInt("totalHint"), 4);
}

// Read aloud, the exit popup's question is spoken as it opens, not again while it stays up, and
// stopped by No, by Yes before its tap sounds, and when the menu goes.
TEST_F(Menu, ReadAloudTheExitQuestionIsSpokenAtEachOpeningAndStoppedAsItCloses) {
    using Heard = std::vector<std::string>;
    for (const bool leave : {false, true}) {
        SetUp();
        // Installed anew in each case, so the numbering of the spoken lines starts again at 1.
        auto& heard = testing_support::HeardVoices::install();
        Director::instance().settings().setBool("readAloud", true);
        Main_screen* m = open();
        seconds(2);
        back();
        back();
        // Back was pressed twice, yet only one line is spoken.
        EXPECT_EQ(heard.take(), Heard{"say#1 Voice_Exit.wav"});
        if (leave) {
            Director::instance().replaceScene(std::make_unique<engine::Scene>());
            // The new scene takes over on the next frame, and the voice stops as the menu goes.
            frames(1);
            EXPECT_EQ(heard.take(), Heard{"stop#1"});
            // continue skips the TearDown at the end of the loop, so this case needs its own.
            TearDown();
            continue;
        }
        tap(m->exitNo);
        EXPECT_EQ(heard.take(), Heard{"stop#1"});
        back();
        EXPECT_EQ(heard.take(), Heard{"say#2 Voice_Exit.wav"});
        whats();
        tap(m->exitYes);
        EXPECT_EQ(heard.take(), Heard{"stop#2"});
        EXPECT_EQ(whats(),
                  (std::vector<std::string>{"stopEffect #", "playEffect Tap.mp3", "exit #"}));
        TearDown();
    }
}

} // namespace
