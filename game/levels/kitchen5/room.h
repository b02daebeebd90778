// Level 5, the kitchen: the chair stood up, nine things back in their places, stains, litter
// and puddles, then the table laid from a side panel: stickers for the fridge, a plate, a spoon
// and a food each chosen and confirmed, and the fruit bowl last.
#pragma once

#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

// Holds the level's layout as constants and its sprites as raw pointers, which are null until
// setOut() fills them. Sprites that belong together sit in parallel arrays and are matched by
// index.
class KitchenView : public levels::Room<KitchenView> {
  public:
    const char* className() const override { return "KitchenView"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    // These four forward to the inherited methods under the room's own names and add nothing, so a
    // change in behaviour belongs in the base.
    void KVDisplayScreen() { displayScreen(); }
    void KVDisplayIndication() { displayIndication(); }
    void KVToolTouchEnd() { toolTouchEnd(); }
    void KVHoldTouchOFF(float t) { holdTouchOff(t); }

    // Sizes the tool points and the three tool arrays, and also fixes how many put-back phases
    // there are. A tenth tool would need phases 2 to 11 and push the scrubbing and all that
    // follows up by one.
    static constexpr int kTools = 9;
    static constexpr int kStains = 15;
    static constexpr int kLitter = 7;
    static constexpr int kPuddles = 3;
    static constexpr int kStickers = 3;
    static constexpr int kPlates = 3;
    static constexpr int kSpoons = 3;
    static constexpr int kFoods = 4;
    // Places laid at the table.
    static constexpr int kSettings = 4;

    // Tool k is carried from kToolHomes[k] to kOutlinePoints[k]: the first goes from {172, 392} to
    // {383, 512}. Reordering one list without the other would send tools to the wrong outlines.
    static constexpr engine::Vec2 kToolHomes[kTools] = {{172, 392}, {304, 71},  {165, 49},
                                                        {819, 91},  {109, 159}, {738, 151},
                                                        {399, 32},  {916, 212}, {373, 114}};
    // Two rows: four outlines at y 504 to 512, then five at y 430 to 449.
    static constexpr engine::Vec2 kOutlinePoints[kTools] = {{383, 512}, {426, 506}, {462, 505},
                                                            {504, 504}, {290, 438}, {370, 435},
                                                            {456, 430}, {553, 440}, {630, 449}};
    // The array size comes from kStains, so a surplus point does not compile, but a missing one
    // compiles and leaves a default point at the end.
    static constexpr engine::Vec2 kBlackDirtPoints[kStains] = {
        {607, 169}, {683, 505}, {515, 164}, {158, 285}, {348, 315},
        {665, 253}, {110, 241}, {953, 526}, {59, 525},  {220, 145},
        {194, 312}, {220, 284}, {120, 250}, {313, 247}, {131, 519}};
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {
        {878, 271}, {927, 142}, {776, 236}, {638, 93}, {54, 401}, {558, 243}, {209, 81}};
    static constexpr engine::Vec2 kWaterDirtPoints[kPuddles] = {{121, 156}, {309, 93}, {292, 401}};
    // The panel's things stand this far right of the left edge of the wide layout's window.
    static constexpr engine::Vec2 kPanelStickers[kStickers] = {{75, 563}, {81, 436}, {84, 306}};
    // Paired by index with kPanelStickers: tapping the sticker at {75, 563} lights the one at
    // {921, 570}. These are room positions and do not shift with the panel.
    static constexpr engine::Vec2 kFridgeStickers[kStickers] = {{921, 570}, {992, 590}, {969, 517}};
    static constexpr engine::Vec2 kPanelPlates[kPlates] = {{82, 539}, {74, 420}, {72, 290}};
    static constexpr engine::Vec2 kPanelSpoons[kSpoons] = {{83, 523}, {82, 404}, {79, 295}};
    static constexpr engine::Vec2 kPanelFoods[kFoods] = {
        {69, 559}, {73, 469}, {78, 374}, {70, 269}};
    // Listed in the same order as kTableFoods, so setting k has its food 8 to 13 left of its plate
    // and 27 to 30 above it. Moving a plate means moving its food too.
    static constexpr engine::Vec2 kTablePlates[kSettings] = {
        {651, 246}, {852, 245}, {660, 109}, {873, 109}};
    static constexpr engine::Vec2 kTableFoods[kSettings] = {
        {638, 275}, {841, 275}, {651, 136}, {865, 137}};
    static constexpr engine::Vec2 kTableSpoon{752, 182};
    static constexpr engine::Vec2 kTableFruitBowl{754, 182};
    static constexpr engine::Vec2 kServingPanel{86, 413};
    static constexpr engine::Vec2 kPanelDone{214, 240};
    static constexpr engine::Vec2 kPanelFruitBowl{80, 433};
    // Where the table's particles show.
    static constexpr engine::Vec2 kTablePoint{732, 181};

    // Both the chair's starting place and the base for its phase: the end of its move and its hint
    // are offsets from this point.
    engine::Vec2 chairHome{448, 154};
    engine::Sprite* chair = nullptr;
    engine::Sprite* lamp = nullptr;
    engine::Sprite* kitchenTable = nullptr;
    // Index k is one tool in three guises: its outline, the thing lying about and the thing put
    // back.
    engine::Sprite* shadows[kTools] = {};
    engine::Sprite* messyTools[kTools] = {};
    engine::Sprite* placedTools[kTools] = {};
    engine::Sprite* blackDirt[kStains] = {};
    engine::Sprite* litter[kLitter] = {};
    engine::Sprite* waterDirt[kPuddles] = {};
    // Used twice, to place the scrubber and as the point it flies back to, so the two cannot drift
    // apart. wiperHome works the same way.
    engine::Vec2 scrubberHome{131, 65};
    engine::Sprite* scrubber = nullptr;
    engine::Vec2 wiperHome{36, 263};
    engine::Sprite* wiper = nullptr;
    engine::Sprite* servingPanel = nullptr;
    engine::Sprite* panelStickers[kStickers] = {};
    engine::Sprite* fridgeStickers[kStickers] = {};
    engine::Sprite* panelPlates[kPlates] = {};
    engine::Sprite* panelSpoons[kSpoons] = {};
    engine::Sprite* tableSpoon = nullptr;
    engine::Sprite* tablePlates[kSettings] = {};
    engine::Sprite* tableFoods[kSettings] = {};
    engine::Sprite* panelFruitBowl = nullptr;
    engine::Sprite* tableFruitBowl = nullptr;
    engine::Sprite* panelDone = nullptr;
    engine::Sprite* panelFoods[kFoods] = {};
    levels::Dustbin bin;

  private:
    // Private here, yet still reachable through the base class, since a virtual call goes by the
    // base's access.
    void setPhases() override;
};
