#include "game/shell/read_aloud.h"

#include "engine/director.h"

using engine::Director;

namespace {

bool forced = false;

// The line speaking now, by the audio that plays it: a line of an audio since replaced (a new
// window, a test's fresh director) is never stopped on the one after it.
struct Speaking {
    const engine::AudioEngine* audio = nullptr;
    unsigned id = 0;
} speaking;

bool isSpeaking(unsigned id) {
    return id != 0 && speaking.id == id && speaking.audio == &Director::instance().audio();
}

} // namespace

namespace game {

void setReadAloudForced(bool on) {
    forced = on;
}

bool readAloudOn() {
    return forced || Director::instance().settings().getBool("readAloud", false);
}

void Voice::say(const std::string& file) {
    stop();
    hushVoices();
    // The game stops its frames while it is in the background; a popup opened then stays silent.
    Director& d = Director::instance();
    if (!readAloudOn() || !d.isAnimating()) return;
    id_ = d.audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
    speaking = {&d.audio(), id_};
}

void Voice::stop() {
    if (isSpeaking(id_)) hushVoices();
    id_ = 0;
}

void hushVoices() {
    if (isSpeaking(speaking.id)) Director::instance().audio().stopEffect(speaking.id);
    speaking = {};
}

} // namespace game
