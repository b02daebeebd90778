// Level 7, the garden: litter into the bin, stains scrubbed, leaves raked, the muddy path
// scrubbed, two overgrown bushes clipped, the statue sprayed clean and its soap wiped off.
#pragma once

#include "engine/canvas.h"
#include "engine/particles.h"
#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/litter.h"

#include <memory>
#include <vector>

// The positions are fixed here, setOut turns them into sprites and setPhases passes those sprites
// on, so an index means the same piece in a point list and in its sprite array. The sprite
// pointers are null until setOut has run.
class GardenView : public levels::Room<GardenView> {
  public:
    const char* className() const override { return "GardenView"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    // These level-specific names only forward to the shared layer, so a change in behaviour
    // belongs in the base class.
    void GRVDisplayScreen() { displayScreen(); }
    void GRVDisplayIndication() { displayIndication(); }
    void GRVToolTouchEnd() { toolTouchEnd(); }
    void GRVHoldTouchOFF(float t) { holdTouchOff(t); }

    // Each count sizes a sprite array and its point list together. A list with too many points
    // does not compile, but one with too few leaves default points at its end.
    static constexpr int kLeaves = 10;
    static constexpr int kLitter = 9;
    static constexpr int kStains = 7;
    static constexpr int kTrees = 2;
    static constexpr int kCheckpoints = 15;
    static constexpr engine::Vec2 kLeafPoints[kLeaves] = {
        {558, 365}, {462, 334}, {372, 241}, {430, 282}, {423, 192},
        {420, 124}, {489, 160}, {494, 108}, {487, 49},  {577, 84}};
    static constexpr engine::Vec2 kLitterHomes[kLitter] = {{950, 436}, {402, 360}, {236, 311},
                                                           {90, 320},  {90, 358},  {974, 235},
                                                           {282, 430}, {45, 458},  {400, 242}};
    static constexpr engine::Vec2 kBlackDirtPoints[kStains] = {
        {709, 362}, {653, 484}, {506, 503}, {171, 157}, {62, 505}, {953, 429}, {170, 416}};
    // The clip offsets below count from these points: the first bush at {297, 137} has the
    // clippers set at {427, 67}, the second at {842, 94}. If a bush moves, its cut moves with it.
    static constexpr engine::Vec2 kTreePoints[kTrees] = {{297, 137}, {792, 194}};
    // Where the clippers are set to cut each bush.
    static constexpr engine::Vec2 kClipOffsets[kTrees] = {{130, -70}, {50, -100}};
    static constexpr engine::Vec2 kFloorCheckpoints[kCheckpoints] = {
        {762, 46},  {669, 62},  {566, 76},  {488, 40},  {544, 137},
        {444, 106}, {472, 188}, {390, 198}, {439, 254}, {401, 299},
        {457, 329}, {494, 138}, {409, 149}, {444, 58},  {617, 86}};
    // Replaces kFloorCheckpoints one for one in phase 6, which is why both lists share a count.
    static constexpr engine::Vec2 kStatueCheckpoints[kCheckpoints] = {
        {139, 622}, {205, 663}, {211, 603}, {147, 542}, {221, 539},
        {143, 456}, {222, 458}, {160, 378}, {185, 496}, {189, 411},
        {232, 356}, {111, 365}, {179, 341}, {182, 460}, {181, 574}};

    engine::ParticleSystem* butterflyParticle = nullptr;
    engine::ParticleSystem* fountainParticle = nullptr;
    engine::Sprite* floorDirt = nullptr;
    engine::Vec2 floorToolHome{569, 667};
    engine::Sprite* floorTool = nullptr;
    engine::Sprite* leaves[kLeaves] = {};
    engine::Sprite* litter[kLitter] = {};
    engine::Sprite* blackDirt[kStains] = {};
    engine::Sprite* statueDirt = nullptr;
    engine::Sprite* trees[kTrees] = {};
    levels::Dustbin bin;
    engine::Vec2 scrubberHome{602, 417};
    engine::Sprite* scrubber = nullptr;
    // Set high because the tool is anchored at its top edge and hangs down from here.
    engine::Vec2 leafRemoverHome{576, 728};
    engine::Sprite* leafRemover = nullptr;
    engine::Vec2 tongsHome{659, 384};
    engine::Sprite* tongs = nullptr;
    engine::Sprite* soapBubble = nullptr;
    engine::Vec2 sprayHome{535, 431};
    engine::Sprite* spray = nullptr;
    // The same place as the spray's home; the two tools belong to different phases, 6 and 7.
    engine::Vec2 towelHome{535, 431};
    engine::Sprite* towel = nullptr;
    engine::Canvas* dirtCanvas = nullptr;
    // Owning pointers, handed by address to the steps of phases 4 and 6, so the vector must live
    // as long as those steps do.
    std::vector<std::unique_ptr<engine::Sprite>> stampSprites;
    engine::Sprite* checkpoints[kCheckpoints] = {};
    engine::Sprite* probeBrush = nullptr;

  private:
    void setPhases() override;
};
