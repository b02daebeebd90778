/*
 * Connects the numbers 1 to 11 to the scenes that play them, leaving alone a number that already
 * has a factory.
 */
#include "game/levels/levels.h"

#include "game/levels/bath3/room.h"
#include "game/levels/flower11/room.h"
#include "game/levels/garden7/room.h"
#include "game/levels/kitchen5/room.h"
#include "game/levels/living4/room.h"
#include "game/levels/playground9/room.h"
#include "game/levels/pool10/room.h"
#include "game/levels/room1/room.h"
#include "game/levels/room2/room.h"
#include "game/levels/study8/room.h"
#include "game/levels/wash6/washing.h"
#include "game/menus/level_registry.h"

namespace game {

namespace {
// A level whose factory is installed already keeps it (a test may stand something in for it).
void install(int level, SceneFactory factory) {
    // The check comes first so that the earliest factory wins; calling registerLevels() again
    // therefore replaces nothing.
    if (!levelSceneFactory(level)) registerLevelScene(level, std::move(factory));
}
} // namespace

void registerLevels() {
    // The lambdas capture nothing and build no scene here; a scene is created when its factory is
    // called. The number is the level's key in the registry, so each may appear once: a second
    // entry for 5 would be ignored.
    install(1, [] { return RoomCleaningView1::createScene(); });
    install(2, [] { return BedRoomCleaningView2::createScene(); });
    install(3, [] { return BathroomCleaning::createScene(); });
    install(4, [] { return LivingRoomCleaningView3::createScene(); });
    install(5, [] { return KitchenView::createScene(); });
    install(6, [] { return WashBasin_Part1::createScene(); });
    install(7, [] { return GardenView::createScene(); });
    install(8, [] { return StudyRoomCleaning_View4::createScene(); });
    install(9, [] { return PlaygroundClean::createScene(); });
    install(10, [] { return SwimmingCleanView::createScene(); });
    install(11, [] { return Playground_FlowerView::createScene(); });
}

} // namespace game
