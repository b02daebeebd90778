/*
 * Expands a compact table of name patterns into a flat list of file names. assetNames() walks the
 * table from top to bottom: an entry without a range gives its name once, and an entry with a
 * range gives one name for each number in it. The table is constant and nothing is cached, so each
 * call builds a new list in the same order. Whether the files exist is not checked here.
 */
#include "game/shell/asset_list.h"

#include <cstdio>

namespace game {

namespace {

// One table row. {"BG.mp3"} keeps the default range and stands for itself, while
// {"MS_Character1_%d.png", 1, 2} stands for two files.
struct Pattern {
    // With a range this is used as a printf format, so it must hold exactly one integer
    // conversion, and a literal percent sign would have to be doubled. Without a range it is
    // copied untouched.
    const char* name; // may hold one %d
    // Numbering need not start at 1: the range 0 to 9 on Gate_Key gives ten names, from
    // Gate_Key0.png to Gate_Key9.png.
    int first = 0;
    // Inclusive. The defaults 0 and -1 make an empty range, which marks a plain name; a single
    // numbered file needs first and last to be equal.
    int last = -1; // last < first: the name as it stands
};

// Grouped by the screen that first asks for them; each screen adds its own.
constexpr Pattern kNames[] = {
    // shell
    {"splash_bg.png"},
    {"Tap.mp3"},
    {"particles_sparkle_small 2.mp3"},
    {"teddybear.ttf"},
    // main menu
    {"BG.mp3"},
    {"click_btn.mp3"},
    {"MS_bg.png"},
    {"Exit_Popup.png"},
    {"Exit_Yes.png"},
    {"Exit_No.png"},
    {"MS_privacypolicy.png"},
    {"MS_Character1_%d.png", 1, 2},
    {"MS_Frog.png"},
    {"PlayBtn.png"},
    {"SoundOnBtn.png"},
    {"SoundOffBtn.png"},
    {"ms_moreapps.png"},
    // read aloud
    {"Voice_Story%d.wav", 1, 11},
    {"Voice_Pause.wav"},
    {"Voice_Exit.wav"},
    // the inspector
    {"Inspector_White.png"},
    // the grown-ups' gate
    {"Gate_Board.png"},
    {"Gate_Key%d.png", 0, 9},
    {"Gate_Hold.png"},
    {"Title.png"},
    {"MS_Flower%d.png", 1, 2},
    {"MS_LeafPar.plist"},
    {"MS_ButterFly.plist"},
    // level map
    {"load_ani_%d.png", 0, 3},
    {"Level_BG.png"},
    {"Level_BG1.png"},
    {"LS_Bike.png"},
    {"LS_Bird1_%d.png", 1, 2},
    {"LS_Swimmingpool.png"},
    {"LS_Character2_%d.png", 1, 2},
    {"LS_Fountain.png"},
    {"LS_Playground.png"},
    {"LS_PlaygroundBoard.png"},
    {"LS_GardenBoard.png"},
    {"LS_SwimmingpoolBoard.png"},
    {"LS_Flower1_%d.png", 1, 4},
    {"LS_Flower2_%d.png", 1, 4},
    {"LS_Flower3_%d.png", 1, 4},
    {"LS_Flower4_%d.png", 1, 4},
    {"LS_Level%d_1.png", 1, 7},
    {"LS_Level%d_2.png", 1, 7},
    {"LS_Lable%d.png", 1, 7},
    {"LS_Next.png"},
    {"LS_Pre.png"},
    {"HomeBtn.png"},
    {"MS_Cloud.png"},
    {"LS_FountationPar.plist"},
    {"MS_PipeWaterPar.plist"},
    // story and pause panels, hint hand
    {"Common_Transprent.png"},
    {"SV_Bubble.png"},
    {"MenuBtn.png"},
    {"Popup_YES.png"},
    {"Popup_NO.png"},
    {"popup_more_games.png"},
    {"HandIndication.png"},
    // autoplay's fingertip in the window
    {"AutoplayFinger.png"},
    // shared by the levels
    {"Common_Done.png"},
    {"Dustbin%d.png", 1, 2},
    {"ToolCompleteParticle.plist"},
    {"parti_celebra_%d.plist", 1, 9},
    {"view_complete.mp3"},
    // level 1: the main room, its picture-frame jigsaw and its lamp wiring
    {"RC_Bg.png"},
    {"RC_WaterDirt%d.png", 1, 3},
    {"RC_FlowerPort.png"},
    {"RC_Book.png"},
    {"RC_FinalBook.png"},
    {"RC_Horse.png"},
    {"RC_FinalHorse.png"},
    {"RC_Teddy.png"},
    {"RC_FinalTeddy.png"},
    {"RC_Shadow%d.png", 1, 3},
    {"RC_LampOFF.png"},
    {"RC_LampON.png"},
    {"RC_BlackDirt%d.png", 1, 13},
    {"RC_DustbinDirt%d.png", 1, 10},
    {"RC_FramePart%d.png", 1, 3},
    {"RC_FrameCrack.png"},
    {"RC_FloorDirt.png"},
    {"RC_CleanTool%d.png", 1, 3},
    {"RC_JigsawPopup.png"},
    {"RC_JigsawPart%d.png", 1, 9},
    {"RC_LampPopup.png"},
    {"RC_LeftWire%d.png", 1, 2},
    {"RC_RightWire%d.png", 1, 2},
    {"RC_FullWire%d.png", 1, 2},
    {"PinkWireParticle.plist"},
    {"BlueWireParticle.plist"},
    // level 2: the bedroom
    {"BRV_Bg.png"},
    {"BRC_Shadow%d.png", 1, 8},
    {"BRC_MessyItem%d.png", 1, 8},
    {"BRC_Item%d.png", 1, 8},
    {"BRC_Lamp.png"},
    {"BRC_DustbinItem%d.png", 1, 10},
    {"BRC_BlackDirt%d.png", 1, 14},
    {"BRC_WaterDirt%d.png", 1, 3},
    // level 3: the bathroom and its pipe, toilet, floor and wall panels
    {"BTC_bg.png"},
    {"BTC_BrokenTiles%d.png", 1, 3},
    {"BTC_Shadow%d.png", 1, 6},
    {"BTC_MessyTool%d.png", 1, 6},
    {"BTC_CleanTool%d.png", 1, 6},
    {"BTC_SinkPart%d.png", 1, 3},
    {"BTC_BlackDirt%d.png", 1, 15},
    {"BTC_Dustbindirt%d.png", 1, 5},
    {"BTC_BrokenWall.png"},
    {"BTC_Popup.png"},
    {"BTC_SidePopup.png"},
    {"BTC_PipeShadowPart%d.png", 1, 5},
    {"BTC_PipePart%d.png", 1, 5},
    {"TV_bg.png"},
    {"TV_UseTool%d.png", 1, 2},
    {"TV_Bug%d.png", 1, 5},
    {"TV_Dirt%d.png", 1, 3},
    {"TV_Harpic.png"},
    {"Floor_bg.png"},
    {"FloorTiles%d.png", 1, 6},
    {"Floor_Tool%d.png", 1, 2},
    {"Floor_Tool1_1.png"},
    {"FV_Cement.png"},
    {"FV_Tool1Par.plist"},
    {"RT_Brush.png"},
    {"WD_Bg.png"},
    {"WD_Part%d.png", 1, 5},
    {"WD_Plaster.png"},
    // level 5: the kitchen and its side panel
    {"KV_bg.png"},
    {"KV_LampON.png"},
    {"KV_Chair.png"},
    {"KV_Table.png"},
    {"KV_Shadow%d.png", 1, 9},
    {"KV_MessyTool%d.png", 1, 9},
    {"KV_CleanTool%d.png", 1, 9},
    {"KV_BlackDirt%d.png", 1, 15},
    {"KV_Dustbindirt%d.png", 1, 7},
    {"KV_Panel.png"},
    {"KV_PanelSticker%d.png", 1, 3},
    {"KV_FridgeSticker%d.png", 1, 3},
    {"KV_PanelPlate%d.png", 1, 3},
    {"KV_PanelSpoon%d.png", 1, 3},
    {"KV_PanelFood%d.png", 1, 4},
    {"KV_TablePlate%d.png", 1, 3},
    {"KV_TableSpoon%d.png", 1, 3},
    {"KV_TableFood%d.png", 1, 4},
    {"KV_FruitBowl.png"},
    // level 10: the swimming pool
    {"SWC_Bg.png"},
    {"SWC_Chair.png"},
    {"SWC_Blackdirt%d.png", 1, 9},
    {"SWC_Dustbindirt%d.png", 1, 14},
    {"LVR_WaterDirt%d.png", 1, 3},
};

} // namespace

// The ranges have to keep step with the code that builds the same names: Voice_Story runs from 1
// to 11 because the story table in story_view.cpp has eleven lines. A name used in two rows would
// appear twice, as nothing removes duplicates.
std::vector<std::string> assetNames() {
    std::vector<std::string> out;
    for (const Pattern& p : kNames) {
        // Plain names need this branch: the loop below would run zero times for them and they
        // would be missing from the list.
        if (p.last < p.first) {
            out.emplace_back(p.name);
            continue;
        }
        // Both ends are included, so Dustbin%d.png with 1 and 2 gives Dustbin1.png and
        // Dustbin2.png. Numbers are not padded: RC_BlackDirt9.png is followed by
        // RC_BlackDirt10.png.
        for (int i = p.first; i <= p.last; ++i) {
            // Room for 127 characters and the terminator, far more than the present names need. A
            // longer result would be cut short without any error, leaving a name that matches no
            // file.
            char buf[128];
            std::snprintf(buf, sizeof buf, p.name, i);
            // The string takes its own copy of the text, so the buffer can be reused for the next
            // number.
            out.emplace_back(buf);
        }
    }
    return out;
}

} // namespace game
