// Every picture, particle definition, sound and font the game asks for, by the name it uses.
#pragma once

#include <string>
#include <vector>

namespace game {

std::vector<std::string> assetNames();

} // namespace game
