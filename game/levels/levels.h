// The levels that are built, made known to the level map; a level given a factory already keeps
// it.
#pragma once

namespace game {

void registerLevels();

} // namespace game
