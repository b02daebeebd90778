/*
 * Starts the game and opens levels through the registry of scene factories. Levels must be
 * registered before one can be opened, so launch does that ahead of the game's own hook.
 */
#include "app/launch.h"

#include "engine/director.h"
#include "game/levels/levels.h"
#include "game/menus/level_registry.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"

namespace app {

void launch(AppDelegate& delegate) {
    game::registerLevels();
    delegate.applicationDidFinishLaunching();
}

bool levelIsBuilt(int level) {
    return static_cast<bool>(game::levelSceneFactory(level));
}

bool openLevel(int level) {
    const game::SceneFactory factory = game::levelSceneFactory(level);
    if (!factory) return false;
    // Set before the factory runs, so that code building the scene already finds the new number.
    WhichLevel = level;
    game::replaceRunningScene(factory());
    engine::Director::instance().commitSceneChange();
    return true;
}

} // namespace app
