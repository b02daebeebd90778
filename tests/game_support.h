// What the game's tests share: the state launch leaves behind, and the running screen's name.
#pragma once

#include "engine/director.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"

#include <string>

namespace testing_support {

// Globals at their launch values with the wide layout on, the stored scale that launch writes,
// and a bridge that records. The director is left as it is.
inline void launchedState() {
    game::resetGlobals();
    isIphone5 = true;
    engine::Director::instance().settings().setFloat("adScaleRatio", 1.0f);
    game::setBridge(
        std::make_unique<game::RecordingBridge>(engine::Director::instance().callLog()));
}

// Nothing of a test left for the next one.
inline void clearGame() {
    engine::Director::instance().reset();
    game::resetGlobals();
}

// The class of the game's layer in the running scene; empty when there is none.
inline std::string runningScreen() {
    return game::runningScreenName();
}

} // namespace testing_support
