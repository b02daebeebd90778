// A new screen's pictures read together: decoded on several threads at once, not one after
// another on the main thread as each is first drawn.
#pragma once

#include "engine/node.h"
#include "engine/sdl_handles.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Every picture the sprites of the tree ask for, hidden ones too (they are there to show
// later), each once, in the order the tree holds them.
std::vector<std::string> picturesOf(const Node& root);

// Every file decoded, in order; null for one that cannot be. Thread-safe for distinct files.
std::vector<sdl::SurfacePtr> decodePictures(const std::vector<std::filesystem::path>& files);

// Decoding ahead is only for a game that draws: off (and what was decoded let go) by default.
// `held` tells a picture the drawing already has, not to be decoded again.
void allowDecodeAhead(bool on, std::function<bool(const std::string&)> held = nullptr);
bool decodingAhead();

// Where the game waits before a screen (a loading overlay, the pause between scenes), its
// pictures are decoded meanwhile on threads of their own, to be taken when first drawn.
// `replace`: what was decoded ahead and not taken yet is let go first.
void decodeAhead(const std::vector<std::string>& names, bool replace = false);
// Every picture of the pack whose name starts with one of the prefixes, in the prefixes' order
// (so that what is decoded first is what shows first).
std::vector<std::string> packPictures(const std::vector<std::string>& prefixes);
// What the last batch with `replace` asked for (a level's pictures chosen on the map): kept
// by the renderer though no screen shows them yet, until the scene change after it.
std::set<std::string> wishedAhead();
void forgetWishedAhead();
// A picture decoded ahead (waiting for it while it is still being decoded), or null when it
// was not asked for.
sdl::SurfacePtr takeDecodedAhead(const std::string& name);
// One picture decoded ahead and not taken yet, whichever is done first; false when none is.
bool takeAnyDecodedAhead(std::string* name, sdl::SurfacePtr* picture);

} // namespace engine
