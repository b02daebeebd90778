#include "game/levels/levels.h"

#include "game/levels/bath3/bathroom_cleaning.h"
#include "game/levels/garden7/garden_view.h"
#include "game/levels/playground9/playground_clean.h"
#include "game/levels/pool10/swimming_clean_view.h"
#include "game/levels/room1/room_cleaning_view1.h"
#include "game/levels/room2/bed_room_cleaning_view2.h"
#include "game/menus/level_registry.h"

namespace game {

void registerLevels() {
    registerLevelScene(1, [] { return RoomCleaningView1::createScene(); });
    registerLevelScene(2, [] { return BedRoomCleaningView2::createScene(); });
    registerLevelScene(3, [] { return BathroomCleaning::createScene(); });
    registerLevelScene(7, [] { return GardenView::createScene(); });
    registerLevelScene(9, [] { return PlaygroundClean::createScene(); });
    registerLevelScene(10, [] { return SwimmingCleanView::createScene(); });
}

} // namespace game
