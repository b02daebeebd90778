#include "game/shell/preload.h"

#include "engine/picture_loader.h"

#include <vector>

namespace game {

namespace {

using Prefixes = std::vector<std::string>;

// The pack's pictures by their names' prefixes, as the pack names them for each screen.
const Prefixes kMenu = {"MS_",        "ms_",         "Exit_", "PlayBtn",
                        "SoundOnBtn", "SoundOffBtn", "Title", "particle"};
// The map shows the menu's title, more-games button and clouds too, and has the splash's
// picture under its loading overlay; the largest first, so they are ready first.
const Prefixes kMap = {"Level_BG", "splash_bg", "LS_",         "load_ani_",
                       "HomeBtn",  "Title",     "ms_moreapps", "MS_Cloud"};
// What every level shows (its story, pause popup, hint hand, Done button and dustbin), and the
// pictures that levels borrow from one another or from the menu.
const Prefixes kEveryLevel = {
    "Common_",        "Dustbin", "SV_",           "MenuBtn",       "Popup_",       "popup_",
    "HandIndication", "MS_bg",   "MS_Character1", "LVR_WaterDirt", "RC_CleanTool", "RT_Brush"};

// Each level's pictures by their prefixes, as its first scene and panels name them.
Prefixes levelPrefixes(int level) {
    switch (level) {
    case 1:
        return {"RC_"};
    case 2:
        return {"BRC_", "BRV_"};
    case 3:
        return {"BTC_", "TV_", "Floor", "FV_", "RT_", "WD_"};
    case 4:
        return {"LVR_", "LVS_"};
    case 5:
        return {"KV_"};
    case 6:
        return {"WS1_"};
    case 7:
        return {"GRV_"};
    case 8:
        return {"STD_"};
    case 9:
        return {"PGV_"};
    case 10:
        return {"SWC_", "LVR_WaterDirt"};
    case 11:
        return {"PGF_"};
    default:
        return {};
    }
}

// A scene that leads to another of its level, and that one's own pictures: decoded in the
// pause after its Next is tapped, not at the map's choice, so that the map never holds a
// whole level at once.
struct Following {
    const char* scene;
    Prefixes next;
};
// The decorating opens with the first of each kind of overlay: the others, full-screen pictures
// each, come as the child picks them.
const Following kFollowing[] = {
    {"WashBasin_Part1", {"WS2_"}},
    {"WashBasin_Part2",
     {"WS3_Bg", "WS3_Panel", "WS3_Plate", "WS3_NextButton", "WS3_PreButton", "WS3_Border1.",
      "WS3_Cloth1.", "WS3_Flower1.", "WS3_Sticker1."}}};

std::vector<std::string> withEveryLevel(Prefixes p) {
    if (p.empty()) return {};
    p.insert(p.end(), kEveryLevel.begin(), kEveryLevel.end());
    return engine::packPictures(p);
}

} // namespace

void launching() {
    engine::allowDecodeAhead(true);
    engine::decodeAhead(engine::packPictures({"splash_"}));
}

void screenMade(const std::string& className) {
    // Headless, nothing is drawn: nothing to make ready.
    if (!engine::decodingAhead()) return;
    if (className == "SplashScene")
        engine::decodeAhead(engine::packPictures(kMenu));
    else if (className == "Main_screen")
        engine::decodeAhead(engine::packPictures(kMap));
}

std::vector<std::string> levelPictures(int level) {
    return withEveryLevel(levelPrefixes(level));
}

std::vector<std::string> picturesAfter(const std::string& className) {
    for (const Following& f : kFollowing)
        if (className == f.scene) return withEveryLevel(f.next);
    return {};
}

void levelChosen(int level) {
    if (!engine::decodingAhead()) return;
    if (const std::vector<std::string> names = levelPictures(level); !names.empty())
        engine::decodeAhead(names, true);
}

void sceneLeaving(const std::string& className) {
    if (!engine::decodingAhead()) return;
    if (const std::vector<std::string> names = picturesAfter(className); !names.empty())
        engine::decodeAhead(names, true);
}

void mapComing() {
    if (engine::decodingAhead()) engine::decodeAhead(engine::packPictures(kMap), true);
}

} // namespace game
