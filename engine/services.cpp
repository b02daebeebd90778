/*
 * Carries out or records the game's requests for sound and platform services. The recording
 * classes append each request to a log they hold by reference, so audio and platform objects given
 * the same log keep their common order. Exit requests only set a flag and a status for the caller
 * to poll; no method here ends the process.
 */
#include "engine/services.h"

#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

void CallLog::add(std::string what, std::vector<Call::Arg> args) {
    calls_.push_back({std::move(what), std::move(args)});
}

std::vector<Call> CallLog::take() {
    std::vector<Call> out = std::move(calls_);
    // A moved-from vector's contents are unspecified, so it is emptied explicitly.
    calls_.clear();
    return out;
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    log_.add("playMusic", {file, loop});
}

void RecordingAudio::stopBackgroundMusic() {
    log_.add("stopMusic");
}

void RecordingAudio::setBackgroundMusicVolume(float v) {
    // Kept unclamped, unlike in SdlAudio, so reading it back gives exactly what was set.
    music_ = v;
    log_.add("musicVolume", {static_cast<double>(v)});
}

void RecordingAudio::setEffectsVolume(float v) {
    effects_ = v;
    log_.add("effectsVolume", {static_cast<double>(v)});
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
    log_.add("playEffect", {file, loop, static_cast<double>(pitch), static_cast<double>(pan),
                            static_cast<double>(gain)});
    return nextEffect_++;
}

void RecordingAudio::stopEffect(unsigned id) {
    log_.add("stopEffect", {static_cast<long long>(id)});
}

void RecordingPlatform::openURL(const std::string& url) {
    log_.add("openURL", {url});
}

void RecordingPlatform::messageBox(const std::string& text, const std::string& title) {
    log_.add("messageBox", {text, title});
}

void RecordingPlatform::exit(int status) {
    log_.add("exit", {static_cast<long long>(status)});
    exitRequested_ = true;
    exitStatus_ = status;
}

namespace {
// Only web pages are opened; anything else could make the opener run a program.
bool isWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
} // namespace

void DesktopPlatform::openURL(const std::string& url) {
    if (!isWebAddress(url)) return;
    // Openers started earlier have handed their pages on by now: let them go.
    std::erase_if(openers_, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    // The address is one argument of its own; no shell ever sees it.
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Sends the opener's output and errors to /dev/null, keeping them off the game's own streams.
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", 1, 0);
    // The pid is kept because a finished child stays a zombie until it is waited for. With
    // WNOHANG, waitpid() gives 0 while the child still runs, so the sweep above keeps just those
    // entries.
    if (posix_spawnp(&pid, prog.c_str(), &fa, nullptr, argv, environ) == 0) openers_.push_back(pid);
    posix_spawn_file_actions_destroy(&fa);
}

void DesktopPlatform::messageBox(const std::string& text, const std::string& title) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void DesktopPlatform::exit(int status) {
    exitRequested_ = true;
    exitStatus_ = status;
}

} // namespace engine
