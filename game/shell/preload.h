// What the game decodes ahead while it waits anyway, so a screen shows at once when its wait
// is over: the menu's pictures under the splash, the map's under the menu, a level's (its first
// scene and its panels) under the map's loading pause, a level's next scene in the pause after
// its Next is tapped, the map in the pause after a level's Done.
#pragma once

#include <string>
#include <vector>

namespace game {

// The window is about to open: the splash's picture is decoded meanwhile.
void launching();
// A screen has been made: the pictures of the one that follows it are decoded meanwhile.
void screenMade(const std::string& className);
// What levelChosen decodes: the pack's pictures of the level's first scene and its panels, then
// those every level shows.
std::vector<std::string> levelPictures(int level);
// What sceneLeaving decodes: the pictures of the scene that follows the one of this class, then
// those every level shows; none when it leads back to the map.
std::vector<std::string> picturesAfter(const std::string& className);
// A level was chosen on the map: its pictures are decoded while the map shows its loading,
// and whatever an earlier choice decoded and did not use is let go.
void levelChosen(int level);
// A scene's Next was tapped: the next scene's pictures are decoded while it waits to go.
void sceneLeaving(const std::string& className);
// A level's Done was tapped: the map's pictures are decoded while it waits to go back.
void mapComing();

} // namespace game
