// The game in a window, and the same start-up drawn into a screenshot with no window shown.
#pragma once

#include "app/options.h"

#include <iosfwd>

namespace app {

// Plays in a window until it is closed or the game ends the process; the exit status.
// With --autoplay, its report goes to `out` when it is over.
int runWindowed(const Options& o, std::ostream& out, std::ostream& err);
// Runs o.at seconds of game time from launch and writes the frame to o.screenshot; with
// --frame-stats every frame on the way is drawn too, and the figures go to `out`.
int runScreenshot(const Options& o, std::ostream& out, std::ostream& err);
// Makes SDL draw without a display, whatever the environment asks for.
void useOffscreenVideo();

} // namespace app
