// Sound through SDL_mixer: looped background music, and effects with gain, pan and pitch that
// can be stopped one by one.
// Without an audio device it stays silent (said once on stderr) and only keeps the volumes.
#pragma once

#include "engine/sdl_handles.h"
#include "engine/services.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class SdlAudio : public AudioEngine {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return open_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    float backgroundMusicVolume() const override { return music_; }
    void setEffectsVolume(float v) override;
    float effectsVolume() const override { return effects_; }
    // Pitch is played by resampling the effect (so it also changes its length).
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

  private:
    Mix_Chunk* chunk(const std::string& file, float pitch);
    // A channel to start an effect on, or -1 when all are busy.
    int freeChannel() const;

    std::unique_ptr<sdl::Subsystem> audio_;
    bool open_ = false;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    unsigned nextEffect_ = 1;
    sdl::MusicPtr playing_;
    std::map<std::pair<std::string, int>, sdl::ChunkPtr> chunks_;
    // What each channel was last started with: the gain, for later changes of the effects
    // volume, and the effect's id, so that stopping an effect never cuts the one after it.
    struct Started {
        float gain = 1;
        unsigned id = 0;
    };
    std::map<int, Started> started_;
};

} // namespace engine
