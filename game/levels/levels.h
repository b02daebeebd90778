// The levels that are built, made known to the level map.
#pragma once

namespace game {

void registerLevels();

} // namespace game
