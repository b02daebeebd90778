// The scene factories of the eleven levels, by level number. A level that is not built yet has
// none, and choosing it on the map does nothing.
#pragma once

#include "engine/node.h"

#include <functional>
#include <memory>

namespace game {

using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

inline constexpr int kLevelCount = 11;

// The factory of level `level` (1 to 11); nothing for an unbuilt level or another number.
SceneFactory levelSceneFactory(int level);
// Installs a level's factory, or removes it with an empty one; numbers outside 1 to 11 are
// ignored.
void registerLevelScene(int level, SceneFactory factory);

} // namespace game
