// A windowed session written down as a driver script: every touch, back key and trip to the
// background with the game frame it came at, then a `dump`, so that
// `mossgrove --headless --seed S --script FILE` plays it again to the same end. A bug report
// is one file.
#pragma once

#include "engine/window.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace app {

class Recording {
  public:
    // False (with the reason) when the file cannot be written.
    bool open(const std::filesystem::path& file, unsigned seed, int level, std::string* why);
    // From now on what the window gives the game is written down.
    void attach(engine::Window& window);
    // The frames since the last line, the `dump`, and the window's own end state as a comment
    // to hold the replay's against.
    void finish(engine::Window& window);

  private:
    void line(const std::string& text);
    std::ofstream out_;
    unsigned long lastFrame_ = 0;
};

} // namespace app
