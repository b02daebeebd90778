/*
 * Plays music and effects through SDL_mixer, which mixes on its own thread. An effect takes its
 * samples from a cache keyed by file and pitch, filled on first use, then a free channel, whose
 * gain and id are noted so that later volume changes and stops can find it. Whether the device
 * opened is settled once, in the constructor; without it, volumes are still kept and ids handed
 * out, but nothing is loaded or played.
 */
#include "engine/sdl_audio.h"

#include "engine/assets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <vector>

namespace engine {

namespace {

// SDL_mixer counts volume from 0 to 128: 0.5 becomes 64, and 1.5 is clamped to 128.
int mixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 128));
}

// A copy of 16-bit interleaved samples played `pitch` times as fast, by linear interpolation.
sdl::ChunkPtr resampled(const Mix_Chunk& src, int channels, float pitch) {
    const auto* in = reinterpret_cast<const Sint16*>(src.abuf);
    const std::size_t frames = src.alen / (sizeof(Sint16) * static_cast<std::size_t>(channels));
    const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    // Interpolation needs two neighbouring frames, and with fewer the unsigned frames - 2 below
    // would wrap round.
    if (frames < 2 || outFrames == 0) return nullptr;
    const std::size_t bytes = outFrames * static_cast<std::size_t>(channels) * sizeof(Sint16);
    auto* buf = static_cast<Uint8*>(SDL_malloc(bytes));
    if (!buf) return nullptr;
    auto* out = reinterpret_cast<Sint16*>(buf);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * pitch;
        // The pair i, i + 1 must stay inside the source. Four frames at pitch 0.5 give eight; the
        // last has pos 3.5, so i is held at 2 and t at 1, which repeats the final sample.
        const std::size_t i = std::min(static_cast<std::size_t>(pos), frames - 2);
        const double t = std::min(pos - static_cast<double>(i), 1.0);
        for (int c = 0; c < channels; ++c) {
            const double a = in[i * channels + c], b = in[(i + 1) * channels + c];
            out[f * channels + c] = static_cast<Sint16>(a + (b - a) * t);
        }
    }
    // SDL_mixer frees a chunk's buffer that it was handed with SDL_malloc.
    sdl::ChunkPtr chunk(Mix_QuickLoad_RAW(buf, static_cast<Uint32>(bytes)));
    if (!chunk) {
        SDL_free(buf);
        return nullptr;
    }
    // Mix_QuickLoad_RAW leaves this 0, which makes the buffer the caller's; at 1, Mix_FreeChunk
    // frees it with the chunk.
    chunk->allocated = 1;
    return chunk;
}

#ifdef __linux__
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines when there is no sound card; the one line we print is enough.
void quietAlsa() {
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NODELETE);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsa);
}
#else
// Only Linux has ALSA (the web build's sound goes through the browser).
void quietAlsa() {}
#endif

} // namespace

SdlAudio::SdlAudio() {
    quietAlsa();
    audio_ = std::make_unique<sdl::Subsystem>(SDL_INIT_AUDIO);
    // The 16-bit format is the one resampled() reads; 1024 frames at 44100 Hz are about 23 ms a
    // buffer.
    open_ = audio_->ok() && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!open_) {
        std::fprintf(stderr, "mossgrove: no audio device (%s); playing silently\n", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(32);
}

// Sounds are halted and freed while the mixer is still open; audio_ is a member, so the SDL
// subsystem goes only after this body has closed the device.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    playing_.reset();
    chunks_.clear();
    Mix_CloseAudio();
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    playing_.reset();
    const auto path = Assets::instance().locate(file);
    if (!path) {
        Assets::instance().report(file, "missing from the asset pack");
        return;
    }
    playing_.reset(Mix_LoadMUS(path->c_str()));
    if (!playing_) {
        Assets::instance().report(file, std::string("is not a playable sound: ") + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixVolume(music_));
    // Here the count is of plays, so 1 is once; Mix_PlayChannel counts repeats, so its once is 0.
    Mix_PlayMusic(playing_.get(), loop ? -1 : 1);
}

void SdlAudio::stopBackgroundMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    playing_.reset();
}

void SdlAudio::setBackgroundMusicVolume(float v) {
    music_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixVolume(music_));
}

void SdlAudio::setEffectsVolume(float v) {
    effects_ = std::clamp(v, 0.0f, 1.0f);
    if (!open_) return;
    for (const auto& [channel, s] : started_)
        if (Mix_Playing(channel)) Mix_Volume(channel, mixVolume(effects_ * s.gain));
}

Mix_Chunk* SdlAudio::chunk(const std::string& file, float pitch) {
    // Rounding to hundredths lets close pitches share one entry: 1.204 and 1.2 both give 120. The
    // clamp bounds a file to keys 25 to 400.
    const int cents = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100));
    const auto key = std::make_pair(file, cents);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    sdl::ChunkPtr c;
    if (cents == 100) {
        if (const auto path = Assets::instance().locate(file)) {
            c.reset(Mix_LoadWAV(path->c_str()));
            if (!c)
                Assets::instance().report(file, std::string("is not a playable sound: ") +
                                                    Mix_GetError());
        } else {
            Assets::instance().report(file, "missing from the asset pack");
        }
    } else if (Mix_Chunk* plain = chunk(file, 1.0f)) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&freq, &format, &channels) && format == AUDIO_S16SYS)
            c = resampled(*plain, channels, static_cast<float>(cents) / 100.0f);
        // Without a resampled copy the effect plays at its normal pitch, and nothing is cached
        // under this key.
        if (!c) return plain;
    }
    Mix_Chunk* raw = c.get();
    // A null is stored too, so a file that failed to load is not looked for again at each play.
    chunks_[key] = std::move(c);
    return raw;
}

int SdlAudio::freeChannel() const {
    // The first that is not playing, as SDL_mixer itself picks one.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (!Mix_Playing(c)) return c;
    return -1;
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) {
    // Taken even when nothing will play, so a silent effect does not share its id with the next
    // one.
    const unsigned id = nextEffect_++;
    if (!open_) return id;
    Mix_Chunk* c = chunk(file, pitch);
    if (!c) return id;
    // The channel gets its volume and pan before it starts: the device plays on its own
    // thread, and would otherwise play the first buffer centred and at the channel's old volume.
    const int channel = freeChannel();
    if (channel < 0) return id;
    const float g = std::clamp(gain, 0.0f, 1.0f);
    // Replaces the channel's earlier id, so a late stopEffect() for that one finds nothing.
    started_[channel] = {g, id};
    Mix_Volume(channel, mixVolume(effects_ * g));
    // Pan -1 is all left, 1 all right; the centre keeps both sides at full.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Pan 0.5 gives left 128 (127.5 rounded) and right 255.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    Mix_PlayChannel(channel, c, loop ? -1 : 0);
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    if (!open_) return;
    for (const auto& [channel, s] : started_)
        if (s.id == id) {
            if (Mix_Playing(channel)) Mix_HaltChannel(channel);
            return;
        }
}

} // namespace engine
