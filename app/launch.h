// Starting the game the same way in every mode.
#pragma once

#include "game/shell/app_delegate.h"

namespace app {

// Makes the built levels known to the map, then runs the game's launch hook.
void launch(AppDelegate& delegate);
// For QA: chooses level `level` as the map would and opens its scene at once. False when the
// level is not built.
bool openLevel(int level);
bool levelIsBuilt(int level);

} // namespace app
