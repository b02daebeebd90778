// Reading aloud, for children who cannot read yet: the story's line is spoken as its bubble
// pops up and a popup's question as the popup opens. Off unless the settings' "readAloud" or the
// command line switch it on; then the game sounds exactly as without it.
#pragma once

#include <string>

namespace game {

// The command line's switch, on top of the settings key.
void setReadAloudForced(bool on);
bool readAloudOn();

// The spoken line of one bubble or popup. Only one line speaks at a time: a new one stops the
// line still speaking first. Stopping (or the owner going) stops this one's own line, and only
// while it is the one speaking.
class Voice {
  public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { stop(); }

    // Plays the pack's recording `file` as an effect, at the effects' volume; nothing with
    // reading aloud off or the game in the background.
    void say(const std::string& file);
    void stop();

  private:
    unsigned id_ = 0;
};

// The line speaking now stops: the game is going to the background.
void hushVoices();

} // namespace game
