/*
 * Returns the page addresses from build macros, so changing one needs a rebuild.
 */
#include "game/menus/links.h"

namespace game {

const char* privacyPolicyURL() {
    return MOSSGROVE_PRIVACY_URL;
}

const char* storeDeveloperURL() {
    return MOSSGROVE_STORE_URL;
}

} // namespace game
