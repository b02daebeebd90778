/*
 * Links level numbers 1 to 11 to the scenes that play them, by giving the level registry a factory
 * for each number.
 */
#include "game/levels/levels.h"

#include "game/levels/bath3/bathroom_cleaning.h"
#include "game/levels/flower11/playground_flower_view.h"
#include "game/levels/garden7/garden_view.h"
#include "game/levels/kitchen5/kitchen_view.h"
#include "game/levels/living4/living_room_cleaning_view3.h"
#include "game/levels/playground9/playground_clean.h"
#include "game/levels/pool10/swimming_clean_view.h"
#include "game/levels/room1/room_cleaning_view1.h"
#include "game/levels/room2/bed_room_cleaning_view2.h"
#include "game/levels/study8/study_room_cleaning_view4.h"
#include "game/levels/wash6/wash_basin_part1.h"
#include "game/menus/level_registry.h"

namespace game {

namespace {
// A level whose factory is installed already keeps it (a test may stand something in for it).
void install(int level, SceneFactory factory) {
    // The lookup comes before the registration, so whichever factory is there first wins, and a
    // second call to registerLevels changes nothing for levels already installed.
    if (!levelSceneFactory(level)) registerLevelScene(level, std::move(factory));
}
} // namespace

// Has to run before a level's factory is looked up. No scene is built here: each lambda creates
// its scene only when the factory is called.
void registerLevels() {
    install(1, [] { return RoomCleaningView1::createScene(); });
    install(2, [] { return BedRoomCleaningView2::createScene(); });
    install(3, [] { return BathroomCleaning::createScene(); });
    install(4, [] { return LivingRoomCleaningView3::createScene(); });
    // The number is the level's key in the registry, so it must be unique: a second install under
    // 5 would be ignored.
    install(5, [] { return KitchenView::createScene(); });
    install(6, [] { return WashBasin_Part1::createScene(); });
    install(7, [] { return GardenView::createScene(); });
    install(8, [] { return StudyRoomCleaning_View4::createScene(); });
    install(9, [] { return PlaygroundClean::createScene(); });
    install(10, [] { return SwimmingCleanView::createScene(); });
    install(11, [] { return Playground_FlowerView::createScene(); });
}

} // namespace game
