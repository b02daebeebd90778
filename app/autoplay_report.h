// Autoplay's report as the driver and the window print it.
#pragma once

#include "game/autoplay/autoplay.h"

#include <string>
#include <vector>

namespace app {

// Autoplay's report as one JSON line: {"autoplay": {...}}, with the touches it made when given.
std::string autoplayReport(const game::AutoplayReport& r,
                           const std::vector<std::string>* touches = nullptr);

} // namespace app
