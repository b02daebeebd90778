/*
 * Holds the state that screens share across scene changes, with its starting values, a reset and a
 * named copy. A new global needs an entry in all three places, or it will survive a reset or be
 * absent from the snapshot.
 */
#include "game/shell/globals.h"

#include <algorithm>
#include <iterator>

// Zero means off: AppDelegate leaves the music silent on return.
int sound = 1;
int WhichLevel = 1;
// In seconds; StoryView reads it once, when it is set up.
int StoryDelay = 5;
int LSNextPreCounter = 1;
int LSLevelEnable[10] = {};
bool isIphone5 = false;
bool isLevelPopupEnable = false;
// Written by StoryView as its panels come and go.
bool isStoryPopupEnable = false;
bool is_loading = false;
bool isJigsawViewDone = false;
bool isWireViewDone = false;
bool isFlowerPortDone = false;
bool isLampDone = false;
bool isPipeDone = false;
bool isToiletPopupDone = false;
bool isFloorPopupDone = false;
bool isWallPopupDone = false;
bool isAdReqForReward = false;

namespace game {

// These values repeat the initialisers above and must change with them.
void resetGlobals() {
    sound = 1;
    WhichLevel = 1;
    StoryDelay = 5;
    LSNextPreCounter = 1;
    std::fill(std::begin(LSLevelEnable), std::end(LSLevelEnable), 0);
    isIphone5 = false;
    isLevelPopupEnable = false;
    isStoryPopupEnable = false;
    is_loading = false;
    isJigsawViewDone = false;
    isWireViewDone = false;
    isFlowerPortDone = false;
    isLampDone = false;
    isPipeDone = false;
    isToiletPopupDone = false;
    isFloorPopupDone = false;
    isWallPopupDone = false;
    isAdReqForReward = false;
}

// The values are copies, the array included, so later changes to the globals do not reach a
// snapshot already taken.
std::vector<std::pair<std::string, GlobalValue>> globalsSnapshot() {
    return {
        {"sound", sound},
        {"WhichLevel", WhichLevel},
        {"StoryDelay", StoryDelay},
        {"LSNextPreCounter", LSNextPreCounter},
        {"LSLevelEnable", std::vector<int>(std::begin(LSLevelEnable), std::end(LSLevelEnable))},
        {"isIphone5", isIphone5},
        {"isLevelPopupEnable", isLevelPopupEnable},
        {"isStoryPopupEnable", isStoryPopupEnable},
        {"is_loading", is_loading},
        {"isJigsawViewDone", isJigsawViewDone},
        {"isWireViewDone", isWireViewDone},
        {"isFlowerPortDone", isFlowerPortDone},
        {"isLampDone", isLampDone},
        {"isPipeDone", isPipeDone},
        {"isToiletPopupDone", isToiletPopupDone},
        {"isFloorPopupDone", isFloorPopupDone},
        {"isWallPopupDone", isWallPopupDone},
        {"isAdReqForReward", isAdReqForReward},
    };
}

} // namespace game
