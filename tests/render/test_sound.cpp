#include "support.h"

#include "engine/assets.h"
#include "engine/sdl_audio.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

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

// The one channel that is playing, after everything else was halted.
int playingChannel() {
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) return c;
    return -1;
}

// Waits for the dummy device to play the effect out; it plays in real time.
void waitUntilSilent() {
    for (int i = 0; i < 5000 && Mix_Playing(-1); ++i)
        SDL_Delay(1);
    ASSERT_EQ(Mix_Playing(-1), 0);
    // A channel reads as silent while the buffer that ended it is still being mixed; halting
    // takes the device's lock, so that buffer has been heard whole before anyone counts.
    Mix_HaltChannel(-1);
}

TEST_F(Sound, PitchResamplesTheEffect) {
    Mix_HaltChannel(-1);
    audio->playEffect("Tap.mp3", false, 1, 0, 1);
    const Mix_Chunk* plain = Mix_GetChunk(playingChannel());
    ASSERT_NE(plain, nullptr);
    const auto* in = reinterpret_cast<const Sint16*>(plain->abuf);
    const std::size_t inFrames = plain->alen / 4; // 16-bit stereo
    // Higher is faster and so shorter: frame f of the copy is frame f * pitch of the original.
    for (const float pitch : {2.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        Mix_HaltChannel(-1);
        audio->playEffect("Tap.mp3", false, pitch, 0, 1);
        const Mix_Chunk* c = Mix_GetChunk(playingChannel());
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c, plain);
        const std::size_t frames = c->alen / 4;
        EXPECT_EQ(frames, static_cast<std::size_t>(static_cast<double>(inFrames) / pitch));
        const auto* out = reinterpret_cast<const Sint16*>(c->abuf);
        int loud = 0;
        for (std::size_t f = 0; f + 2 < frames && f * pitch + 2 < inFrames; f += 2) {
            const auto from = static_cast<std::size_t>(static_cast<float>(f) * pitch);
            ASSERT_EQ(out[f * 2], in[from * 2]) << f;
            ASSERT_EQ(out[f * 2 + 1], in[from * 2 + 1]) << f;
            loud += out[f * 2] != 0;
        }
        EXPECT_GT(loud, 100);
    }
}

// The spoken lines are played as effects are: the engine's loader reads each whole, at the
// device's rate (the voices are 22050 Hz, half the effects' rate).
TEST_F(Sound, SpokenLinesPlayFromThePackWhole) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
    std::vector<std::string> names{"Voice_Pause.wav", "Voice_Exit.wav"};
    for (int level = 1; level <= 11; ++level)
        names.push_back("Voice_Story" + std::to_string(level) + ".wav");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Mix_HaltChannel(-1);
        audio->playEffect(name, false, 1, 0, 1);
        const Mix_Chunk* c = Mix_GetChunk(playingChannel());
        ASSERT_NE(c, nullptr);
        const auto path = Assets::instance().locate(name);
        ASSERT_TRUE(path);
        const double seconds =
            static_cast<double>(std::filesystem::file_size(*path) - 44) / 2 / 22050;
        const double played = static_cast<double>(c->alen) / (2.0 * channels) / freq;
        EXPECT_NEAR(played, seconds, 0.01);
    }
    Mix_HaltChannel(-1);
    EXPECT_TRUE(Assets::instance().reported().empty());
}

std::atomic<long long> leftLevel{0}, rightLevel{0};

void listen(void*, Uint8* stream, int bytes) {
    const auto* s = reinterpret_cast<const Sint16*>(stream);
    long long l = 0, r = 0;
    for (int i = 0; i + 1 < bytes / 2; i += 2) {
        l += std::abs(s[i]);
        r += std::abs(s[i + 1]);
    }
    leftLevel += l;
    rightLevel += r;
}

TEST_F(Sound, PanMovesTheEffectBetweenTheSides) {
    Mix_SetPostMix(listen, nullptr);
    const struct {
        float pan;
        double leftShare; // of both sides together, as heard
    } cases[] = {{-1, 1}, {1, 0}, {0, 0.5}, {0.5f, 1.0 / 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pan);
        Mix_HaltChannel(-1);
        waitUntilSilent();
        leftLevel = rightLevel = 0;
        audio->playEffect("Tap.mp3", false, 1, c.pan, 1);
        waitUntilSilent();
        const double l = static_cast<double>(leftLevel), r = static_cast<double>(rightLevel);
        ASSERT_GT(l + r, 0);
        EXPECT_NEAR(l / (l + r), c.leftShare, 0.01);
    }
    Mix_SetPostMix(nullptr, nullptr);
}

// Stopping halts the effect's own channel while it still plays that effect; once its channel
// has gone to another effect, or for an id never given, nothing stops.
TEST_F(Sound, StoppingAnEffectHaltsOnlyThatEffect) {
    Mix_HaltChannel(-1);
    const unsigned first = audio->playEffect("Tap.mp3", true, 1, 0, 1);
    const unsigned second = audio->playEffect("Tap.mp3", true, 1, 0, 1);
    ASSERT_EQ(Mix_Playing(-1), 2);
    audio->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->stopEffect(first);
    audio->stopEffect(0);
    audio->stopEffect(second + 100);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // The first channel is free again: the next effect starts there.
    const unsigned ended = first;
    const unsigned next = audio->playEffect("Tap.mp3", true, 1, 0, 1);
    ASSERT_EQ(Mix_Playing(-1), 1);
    audio->stopEffect(ended);
    audio->stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 1) << "an ended effect's id stopped the one on its channel now";
    audio->stopEffect(next);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(RecordingAudio, AStopIsRecordedWithTheEffectsId) {
    CallLog log;
    RecordingAudio audio(log);
    const unsigned id = audio.playEffect("Tap.mp3", false, 1, 0, 1);
    audio.stopEffect(id);
    ASSERT_EQ(log.all().size(), 2u);
    EXPECT_EQ(log.all()[1].what, "stopEffect");
    EXPECT_EQ(log.all()[1].args, (std::vector<Call::Arg>{static_cast<long long>(id)}));
}

TEST(RecordingAudio, EffectsAreRecordedWithTheirPitchPanAndGain) {
    CallLog log;
    RecordingAudio audio(log);
    audio.playEffect("Tap.mp3", true, 1.5f, -0.5f, 0.25f);
    ASSERT_EQ(log.all().size(), 1u);
    const Call& c = log.all()[0];
    EXPECT_EQ(c.what, "playEffect");
    EXPECT_EQ(c.args, (std::vector<Call::Arg>{std::string("Tap.mp3"), true, 1.5, -0.5, 0.25}));
}

TEST_F(Sound, AMissingSoundIsReportedOnceAndPlaysNothing) {
    Mix_HaltChannel(-1);
    audio->playEffect("no-such-sound.mp3", false, 1, 0, 1);
    audio->playEffect("no-such-sound.mp3", false, 1, 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Assets::instance().reported().count("no-such-sound.mp3"), 1u);
}

// A broken sound in the pack, as an effect or as music, is one line naming it and silence;
// the game goes on.
TEST_F(Sound, ABrokenSoundIsOneLineNamingItAndPlaysNothing) {
    Assets& assets = Assets::instance();
    const auto savedRoot = assets.root();
    std::string tap;
    {
        std::ifstream in(*assets.locate("Tap.mp3"), std::ios::binary);
        tap.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(tap.size(), 64u);
    std::string dir = (std::filesystem::temp_directory_path() / "mossgrove-sound-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut-in-its-header.mp3", tap.substr(0, 30)},
        {"not-a-sound.mp3", "just some text that is no sound at all\n"},
        {"noise.mp3", std::string(4096, '\xff')},
        {"empty.mp3", ""},
        {"missing.mp3", ""},
    };
    std::ofstream index(std::filesystem::path(dir) / "pack.index");
    for (const auto& c : cases) {
        index << c.name << '\t' << c.name << ".wav\n";
        if (std::string(c.name) != "missing.mp3")
            std::ofstream(std::filesystem::path(dir) / (std::string(c.name) + ".wav"),
                          std::ios::binary)
                << c.bytes;
    }
    index.close();
    assets.setRoot(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mix_HaltChannel(-1);
        testing::internal::CaptureStderr();
        audio->playEffect(c.name, false, 1, 0, 1);
        audio->playEffect(c.name, false, 1.5f, 0, 1);
        audio->playBackgroundMusic(c.name, true);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Mix_Playing(-1), 0);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_TRUE(err.starts_with(std::string("mossgrove: asset \"") + c.name + '"')) << err;
    }
    // Sounds that are there still play.
    assets.setRoot(savedRoot);
    audio->playEffect("Tap.mp3", false, 1, 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    std::filesystem::remove_all(dir);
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
