// The web pages the menus open; both are settings of the build.
#pragma once

namespace game {

const char* privacyPolicyURL();
const char* storeDeveloperURL();

} // namespace game
