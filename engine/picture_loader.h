// A new screen's pictures read together: decoded on several threads at once, not one after
// another on the main thread as each is first drawn.
#pragma once

#include "engine/node.h"
#include "engine/sdl_handles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Every picture the sprites of the tree ask for, hidden ones too (they are there to show
// later), each once, in the order the tree holds them.
std::vector<std::string> picturesOf(const Node& root);

// Every file decoded, in order; null for one that cannot be. Thread-safe for distinct files.
std::vector<sdl::SurfacePtr> decodePictures(const std::vector<std::filesystem::path>& files);

} // namespace engine
