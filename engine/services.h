// Services the game asks of the platform, behind interfaces, each with a recording version that
// tests and the script driver read back.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>
#include <variant>
#include <vector>

namespace engine {

// One recorded request: what was asked and with which arguments.
struct Call {
    using Arg = std::variant<std::string, long long, double, bool>;
    std::string what;
    std::vector<Arg> args;
};

// Everything the recording services were asked, in order.
class CallLog {
  public:
    void add(std::string what, std::vector<Call::Arg> args = {});
    const std::vector<Call>& all() const { return calls_; }
    // Returns what was recorded since the last take and forgets it.
    std::vector<Call> take();
    void clear() { calls_.clear(); }

  private:
    std::vector<Call> calls_;
};

class AudioEngine {
  public:
    virtual ~AudioEngine() = default;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float v) = 0;
    virtual float backgroundMusicVolume() const = 0;
    virtual void setEffectsVolume(float v) = 0;
    virtual float effectsVolume() const = 0;
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                                float gain) = 0;
    // Stops the effect `playEffect` returned `id` for; nothing once it has ended.
    virtual void stopEffect(unsigned id) = 0;
};

// Keeps volumes and records every request; plays nothing.
class RecordingAudio : public AudioEngine {
  public:
    explicit RecordingAudio(CallLog& log) : log_(log) {}
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    float backgroundMusicVolume() const override { return music_; }
    void setEffectsVolume(float v) override;
    float effectsVolume() const override { return effects_; }
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

  private:
    CallLog& log_;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    unsigned nextEffect_ = 1;
};

class Platform {
  public:
    virtual ~Platform() = default;
    // Opens a web page in the system browser.
    virtual void openURL(const std::string& url) = 0;
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
    // Ends the process with `status` once the current frame's work has returned.
    virtual void exit(int status) = 0;
    bool exitRequested() const { return exitRequested_; }
    int exitStatus() const { return exitStatus_; }

  protected:
    bool exitRequested_ = false;
    int exitStatus_ = 0;
};

class RecordingPlatform : public Platform {
  public:
    explicit RecordingPlatform(CallLog& log) : log_(log) {}
    void openURL(const std::string& url) override;
    void messageBox(const std::string& text, const std::string& title) override;
    void exit(int status) override;

  private:
    CallLog& log_;
};

// The desktop's own: a browser started without a shell, the message on stderr.
class DesktopPlatform : public Platform {
  public:
    void openURL(const std::string& url) override;
    void messageBox(const std::string& text, const std::string& title) override;
    void exit(int status) override;

  private:
    // Openers not yet collected; each is reaped at a later call.
    std::vector<pid_t> openers_;
};

} // namespace engine
