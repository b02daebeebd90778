#include "game/menus/level_registry.h"

#include <array>

namespace game {

namespace {

// Filled by the levels as they are built: 1 RoomCleaningView1, 2 BedRoomCleaningView2,
// 3 BathroomCleaning, 4 LivingRoomCleaningView3, 5 KitchenView, 6 WashBasin_Part1, 7 GardenView,
// 8 StudyRoomCleaning_View4, 9 PlaygroundClean, 10 SwimmingCleanView, 11 Playground_FlowerView.
std::array<SceneFactory, kLevelCount + 1>& table() {
    static std::array<SceneFactory, kLevelCount + 1> t;
    return t;
}

} // namespace

SceneFactory levelSceneFactory(int level) {
    if (level < 1 || level > kLevelCount) return {};
    return table()[level];
}

void registerLevelScene(int level, SceneFactory factory) {
    if (level < 1 || level > kLevelCount) return;
    table()[level] = std::move(factory);
}

} // namespace game
