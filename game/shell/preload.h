// What the game decodes ahead while it waits anyway, so a screen shows at once when its wait
// is over: the menu's pictures under the splash, the map's under the menu, a level's (all its
// scenes and panels) under the map's loading pause.
#pragma once

#include <string>
#include <vector>

namespace game {

// The window is about to open: the splash's picture is decoded meanwhile.
void launching();
// A screen has been made: the pictures of the one that follows it are decoded meanwhile.
void screenMade(const std::string& className);
// What levelChosen decodes: the pack's pictures of the level's every scene and panel (its first
// scene's first), then those every level shows.
std::vector<std::string> levelPictures(int level);
// A level was chosen on the map: its pictures are decoded while the map shows its loading,
// and whatever an earlier choice decoded and did not use is let go.
void levelChosen(int level);

} // namespace game
