#include "game/levels/levels.h"

#include "game/levels/bath3/bathroom_cleaning.h"
#include "game/levels/flower11/playground_flower_view.h"
#include "game/levels/kitchen5/kitchen_view.h"
#include "game/levels/living4/living_room_cleaning_view3.h"
#include "game/levels/pool10/swimming_clean_view.h"
#include "game/levels/room1/room_cleaning_view1.h"
#include "game/levels/room2/bed_room_cleaning_view2.h"
#include "game/levels/study8/study_room_cleaning_view4.h"
#include "game/levels/wash6/wash_basin_part1.h"
#include "game/menus/level_registry.h"

namespace game {

void registerLevels() {
    registerLevelScene(1, [] { return RoomCleaningView1::createScene(); });
    registerLevelScene(2, [] { return BedRoomCleaningView2::createScene(); });
    registerLevelScene(3, [] { return BathroomCleaning::createScene(); });
    registerLevelScene(4, [] { return LivingRoomCleaningView3::createScene(); });
    registerLevelScene(5, [] { return KitchenView::createScene(); });
    registerLevelScene(6, [] { return WashBasin_Part1::createScene(); });
    registerLevelScene(8, [] { return StudyRoomCleaning_View4::createScene(); });
    registerLevelScene(10, [] { return SwimmingCleanView::createScene(); });
    registerLevelScene(11, [] { return Playground_FlowerView::createScene(); });
}

} // namespace game
