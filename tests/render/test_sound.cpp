#include "support.h"

#include "engine/assets.h"
#include "engine/sdl_audio.h"

#include <cstdlib>

using namespace engine;

namespace {

class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        // A device that plays into nothing, so the whole path runs on any machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<SdlAudio>();
        if (!audio->hasDevice()) GTEST_SKIP() << "SDL's dummy audio driver cannot start";
    }
    void TearDown() override {
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
        Assets::instance().forgetReports();
    }
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(Sound, EffectsPlayFromThePackAtAnyPitchAndPan) {
    struct Case {
        float pitch, pan;
        bool loop;
    };
    for (const Case c :
         {Case{1.0f, 0.0f, false}, Case{1.5f, -1.0f, false}, Case{0.5f, 1.0f, true}}) {
        SCOPED_TRACE(c.pitch);
        Mix_HaltChannel(-1);
        audio->playEffect("Tap.mp3", c.loop, c.pitch, c.pan, 0.5f);
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    EXPECT_TRUE(Assets::instance().reported().empty());
}

TEST_F(Sound, AMissingSoundIsReportedOnceAndPlaysNothing) {
    Mix_HaltChannel(-1);
    audio->playEffect("no-such-sound.mp3", false, 1, 0, 1);
    audio->playEffect("no-such-sound.mp3", false, 1, 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Assets::instance().reported().count("no-such-sound.mp3"), 1u);
}

TEST_F(Sound, MusicLoopsAtItsVolume) {
    audio->setBackgroundMusicVolume(0.5f);
    audio->playBackgroundMusic("Tap.mp3", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    audio->stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

} // namespace
