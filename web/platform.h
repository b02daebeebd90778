// What the game asks of the system, in a browser page.
#pragma once

#include "engine/services.h"

namespace web {

class WebPlatform : public engine::Platform {
  public:
    // Web pages only, each in a new tab, so the game's own tab stays where it was.
    void openURL(const std::string& url) override;
    void messageBox(const std::string& text, const std::string& title) override;
    // A page cannot end itself: the frame loop stops, and the page shows its last frame.
    void exit(int status) override;
};

} // namespace web
