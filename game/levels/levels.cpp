#include "game/levels/levels.h"

#include "game/levels/room1/room_cleaning_view1.h"
#include "game/menus/level_registry.h"

namespace game {

void registerLevels() {
    registerLevelScene(1, [] { return RoomCleaningView1::createScene(); });
}

} // namespace game
