// The process-wide game state. Plain variables that outlive every scene and are never stored.
#pragma once

#include <string>
#include <variant>
#include <vector>

extern int sound;
extern int WhichLevel;
extern int StoryDelay;
extern int LSNextPreCounter;
extern int LSLevelEnable[10];
extern bool isIphone5;
extern bool isLevelPopupEnable;
extern bool isStoryPopupEnable;
extern bool is_loading;
extern bool isJigsawViewDone;
extern bool isWireViewDone;
extern bool isFlowerPortDone;
extern bool isLampDone;
extern bool isPipeDone;
extern bool isToiletPopupDone;
extern bool isFloorPopupDone;
extern bool isWallPopupDone;
extern bool isAdReqForReward;

namespace game {

// Every global back to its launch value (tests start from here).
void resetGlobals();

using GlobalValue = std::variant<int, bool, std::vector<int>>;
// Every global by name, in the order they are declared above.
std::vector<std::pair<std::string, GlobalValue>> globalsSnapshot();

} // namespace game
