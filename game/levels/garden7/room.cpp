/*
 * Sets up seven cleaning tasks that run one after another in the same garden. The base room calls
 * setup, setOut and setPhases in that order, and the phases copy sprite pointers, the bin and the
 * canvas, so whatever they use must exist before setPhases runs. One canvas, one probe and one set
 * of check points serve two tasks: phase 4 scrubs the path with them, then phase 6 moves the
 * points onto the statue and fills the canvas again. Phase 6 also uncovers the soap that phase 7
 * wipes off to finish the level.
 */
#include "game/levels/garden7/room.h"

#include "engine/director.h"
#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/scratch.h"
#include "game/levels/kinds/trigger.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

RoomSetup GardenView::setup() const {
    // An outdoor level: its Done button only returns to the map.
    return {.background = "GRV_Bg.png", .layers = SharedLayers::HintPauseStory};
}

void GardenView::setOut() {
    butterflyParticle = addChild(engine::ParticleSystem::create("MS_ButterFly.plist"), 5);
    butterflyParticle->setPosition({404, 484});
    fountainParticle = addChild(engine::ParticleSystem::create("LS_FountationPar.plist"), 2);
    fountainParticle->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    fountainParticle->setScale(0.5f);
    fountainParticle->setPosition({181, 586});
    floorDirt = add("GRV_FloorDirt.png", {576, 216}, 10);
    addCast({{"GRV_BrownLeaf.png", kLeafPoints, leaves, 2},
             {"GRV_Tree%d.png", kTreePoints, trees, 2},
             {"GRV_DustbinDirt%d.png", kLitterHomes, litter, 2},
             {"GRV_BlackDirt%d.png", kBlackDirtPoints, blackDirt, 2}});
    statueDirt = add("GRV_StatueDirt.png", {174, 561}, 2);
    // The litter's z of 2 lies between the bin's back at 1 and its front at 5, so the front is
    // drawn over a piece at that depth. The mouth is 80 above the bin's own position.
    bin = addDustbin({533, 480}, {533, 560}, 1);

    // The anchor is the point of the picture that the home position refers to, so changing it
    // shifts where the tool appears even if its home stays the same.
    auto tool = [this](const char* file, Vec2 home, Vec2 anchor) {
        Sprite* t = addHidden(file, home, 12);
        t->setAnchorPoint(anchor);
        return t;
    };
    scrubber = addTool(kScrubBrush, scrubberHome, 12);
    leafRemover = tool("GRV_LeafRemover.png", leafRemoverHome, {0.85f, 1});
    tongs = tool("GRV_Pakkad2.png", tongsHome, {0.85f, 0.2f});
    spray = tool("GRV_Spray1.png", sprayHome, {0.7f, 0.1f});
    // Waits hidden just above the statue's dirt, which is at z 2, until phase 6 has a filled
    // canvas to cover it.
    soapBubble = addHidden("GRV_SoapBubble.png", {184, 510}, 3);
    towel = tool("GRV_Towel.png", towelHome, {0.5f, 0.2f});
    floorTool = tool("GRV_FloorDirtRemoveIMG.png", floorToolHome, {0.65f, 0.8f});

    // From now on the mud on the path is only in the canvas, to be scrubbed away.
    const ScratchCast cast =
        addScratchCanvas(*this, 4, 2.5f, checkpoints, kFloorCheckpoints, floorDirt);
    // Both are kept because phases 4 and 6 share them. The call above also fills the checkpoints
    // array, which setPhases relies on.
    dirtCanvas = cast.canvas;
    probeBrush = cast.probe;
}

void GardenView::setPhases() {
    // These lists are built over the member arrays, so a phase's step and its hint look at the
    // same sprites and agree on what is left to do.
    const Sprites leafList{leaves, kLeaves};
    const Sprites treeList{trees, kTrees};
    const Sprites marks{checkpoints, kCheckpoints};
    // Hints here point at the first litter, dirt, leaf, bush or check point still there.
    setPhase(
        1, litterPhase({.pieces = {litter, kLitter}, .homes = {kLitterHomes, kLitter}, .bin = bin},
                       Order::First, HintFrom::WhereItLies));
    setPhase(2, rubPhase(kScrubBrush, {.sprite = scrubber, .home = scrubberHome},
                         {blackDirt, kStains}, 11, Order::First));
    // Each leaf is raked once, off the bottom of the garden.
    setPhase(3,
             {.show = {{leafRemover}},
              .step = rubDirt({.tool = {.sprite = leafRemover,
                                        .home = leafRemoverHome,
                                        .draggedZ = std::nullopt,
                                        .restingZ = std::nullopt},
                               .dirt = leafList,
                               .hit = squareMeets({-100, -300}, {100, 100}),
                               .rule = once({.action =
                                                 [] {
                                                     // Takes even the highest leaf from y 365 to -135,
                                                     // below the bottom edge. A leaf placed much higher
                                                     // would need a longer move to leave the garden.
                                                     return engine::MoveBy(0.7f, {0, -500});
                                                 }}),
                               .onDone =
                                   [this] {
                                       particleAt({423, 248});
                                   }}),
              .hint = Hint::glide(leafRemoverHome, Spot::target()).about({leafList, notBinned})});
    // No onDone is needed here: the step leaves the canvas empty, ready for phase 6 to draw into.
    setPhase(4, {.show = {{floorTool}},
                 .step = scratchCanvas({.tool = {.sprite = floorTool,
                                                 .home = floorToolHome,
                                                 .draggedZ = std::nullopt,
                                                 .restingZ = std::nullopt},
                                        .canvas = dirtCanvas,
                                        .offset = {-20, -300},
                                        .probe = probeBrush,
                                        .parkProbeOnLetGo = true,
                                        .checkpoints = marks,
                                        .doneAt = {423, 248},
                                        .stamps = &stampSprites}),
                 .hint = Hint::glide(floorToolHome, Spot::target()).about({marks, notHidden})});
    // The clippers open and close twice over each bush; the bush is gone when they are done.
    setPhase(5, {.show = {{tongs}},
                 .step = toolTrigger(
                     {.tool = {.sprite = tongs,
                               .home = tongsHome,
                               .draggedZ = std::nullopt,
                               .restingZ = std::nullopt},
                      .targets = treeList,
                      .hit = boxContains(),
                      .hold = 2,
                      .fromTarget = true,
                      .offsets = {kClipOffsets, kTrees},
                      .during = kSpent,
                      .plays =
                          [](Sprite& clippers, int) {
                              // The callbacks run after this lambda has returned, so they hold
                              // copies of the pointer and the file name, not references to its
                              // locals.
                              Sprite* c = &clippers;
                              auto shows = [c](const char* file) {
                                  return engine::CallFunc([c, file] { c->setTexture(file); });
                              };
                              // One round takes 0.4 seconds, so two take 0.8, well within the 1.6
                              // given as lasts; if the rounds or delays grow, keep them inside it.
                              // The last picture set is GRV_Pakkad2.png, the one the tool was made
                              // with, so it looks the same again for the next bush.
                              c->runAction(engine::Repeat(
                                  engine::Seq(engine::DelayTime(0.2f), shows("GRV_Pakkad1.png"),
                                              engine::DelayTime(0.2f), shows("GRV_Pakkad2.png")),
                                  2));
                          },
                      .lasts = 1.6f,
                      .outcome = [this](int k) { trees[k]->setOpacity(kHidden); }}),
                 // The hand points at the bush still standing.
                 .hint = Hint::glide(tongsHome, Spot::target()).about({treeList})});
    // The statue: the check points move onto it, and the garden with the dirty statue is drawn
    // into the canvas over what is left once sprayed, the soap.
    Phase statue{.step = scratchCanvas({.tool = {.sprite = spray,
                                                 .home = sprayHome,
                                                 .draggedZ = std::nullopt,
                                                 .restingZ = std::nullopt},
                                        .canvas = dirtCanvas,
                                        .offset = {-50, 160},
                                        .probe = probeBrush,
                                        .parkProbeOnLetGo = true,
                                        .checkpoints = marks,
                                        .doneAt = {185, 540},
                                        .stamps = &stampSprites,
                                        .onDone = [this] { park(statueDirt); }}),
                 .hint = Hint::glide(sprayHome, Spot::target()).about({marks, notHidden}),
                 .begins = [this] { probeBrush->setScale(1); },
                 .afterHint =
                     [this] {
                         // The capture below is given only the background and the statue's dirt,
                         // so the soap is not part of the picture that gets sprayed away and
                         // remains a sprite of its own for phase 7 to fade. The dirt sprite itself
                         // stays in place until onDone parks it.
                         soapBubble->setOpacity(kAvailable);
                         // Not cleared first: the canvas was emptied when the path was done.
                         captureInto(dirtCanvas, {bgSprite, statueDirt});
                     }};
    // Each entry makes a check point available again and moves it: checkpoints[0] goes from {762,
    // 46} on the path to {139, 622} on the statue. Without this the step would be left with the
    // points already used up in phase 4.
    for (int i = 0; i < kCheckpoints; ++i)
        statue.show.push_back({checkpoints[i], kAvailable, kStatueCheckpoints[i]});
    statue.show.push_back({spray});
    // The phase is moved away here, so whatever it shows must be pushed before this line.
    setPhase(6, std::move(statue));
    // The soap is a single sprite, passed as a list of one through the member's address. It has to
    // be showing already, which phase 6 sees to.
    setPhase(7, rubPhase({.tool = {.sprite = towel,
                                   .home = towelHome,
                                   .draggedZ = std::nullopt,
                                   .restingZ = std::nullopt},
                          .dirt = {&soapBubble, 1},
                          .hit = boxMeets(),
                          .rule = fade(6),
                          .after = Then::finish()},
                         Order::First));
}
