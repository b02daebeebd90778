#include "game/levels/garden7/room.h"

#include "engine/director.h"
#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/scratch.h"
#include "game/levels/kinds/trigger.h"

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

bool GardenView::init() {
    RoomSetup setup;
    setup.className = "GardenView";
    setup.background = "GRV_Bg.png";
    setup.layers = SharedLayers::HintPauseStory;
    // An outdoor level: its Done button only returns to the map.
    setup.done.mapEntry = -1;
    if (!setUpRoom(setup)) return false;

    floorToolHome = {569, 667};
    dustbinMouth = {533, 560};
    dustbinPoint = {533, 480};
    scrubberHome = {602, 417};
    leafRemoverHome = {576, 728};
    tongsHome = {659, 384};
    sprayHome = {535, 431};
    towelHome = {535, 431};

    butterflyParticle = addChild(engine::ParticleSystem::create("MS_ButterFly.plist"), 5);
    butterflyParticle->setPosition({404, 484});
    fountainParticle = addChild(engine::ParticleSystem::create("LS_FountationPar.plist"), 2);
    fountainParticle->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    fountainParticle->setScale(0.5f);
    fountainParticle->setPosition({181, 586});
    floorDirt = add("GRV_FloorDirt.png", {576, 216}, 10);
    for (int i = 0; i < kLeaves; ++i) {
        leaves[i] = add("GRV_BrownLeaf.png", kLeafPoints[i], 2);
        if (i < kTrees) trees[i] = add(numbered("GRV_Tree%d.png", i + 1), kLeafPoints[i], 2);
        if (i < kLitter)
            litter[i] = add(numbered("GRV_DustbinDirt%d.png", i + 1), kLitterHomes[i], 2);
        if (i < kStains)
            blackDirt[i] = add(numbered("GRV_BlackDirt%d.png", i + 1), kBlackDirtPoints[i], 2);
    }
    for (int i = 0; i < kTrees; ++i)
        trees[i]->setPosition(kTreePoints[i]);
    statueDirt = add("GRV_StatueDirt.png", {174, 561}, 2);
    const Dustbin bin = addDustbin(dustbinPoint, dustbinMouth, 1);
    dustbinBack = bin.back;
    dustbinFront = bin.front;

    auto tool = [this](const char* file, Vec2 home, Vec2 anchor) {
        Sprite* t = addHidden(file, home, 12);
        t->setAnchorPoint(anchor);
        return t;
    };
    scrubber = addTool(kScrubBrush, scrubberHome, 12);
    leafRemover = tool("GRV_LeafRemover.png", leafRemoverHome, {0.85f, 1});
    tongs = tool("GRV_Pakkad2.png", tongsHome, {0.85f, 0.2f});
    spray = tool("GRV_Spray1.png", sprayHome, {0.7f, 0.1f});
    soapBubble = addHidden("GRV_SoapBubble.png", {184, 510}, 3);
    towel = tool("GRV_Towel.png", towelHome, {0.5f, 0.2f});
    floorTool = tool("GRV_FloorDirtRemoveIMG.png", floorToolHome, {0.65f, 0.8f});

    // From now on the mud on the path is only in the canvas, to be scrubbed away.
    const ScratchCast cast =
        addScratchCanvas(*this, 4, 2.5f, checkpoints, kFloorCheckpoints, floorDirt);
    dirtCanvas = cast.canvas;
    probeBrush = cast.probe;

    setPhases();
    finishSetUp();
    return true;
}

void GardenView::setPhases() {
    const Sprites leafList{leaves, kLeaves};
    const Sprites treeList{trees, kTrees};
    const Sprites marks{checkpoints, kCheckpoints};
    // Hints here point at the first litter, dirt, leaf, bush or check point still there.
    setPhase(1, litterPhase({.pieces = {litter, kLitter},
                             .homes = {kLitterHomes, kLitter},
                             .bin = {dustbinMouth, dustbinBack, dustbinFront}},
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
                                                     return engine::MoveBy(0.7f, {0, -500});
                                                 }}),
                               .onDone =
                                   [this] {
                                       particleAt({423, 248});
                                   }}),
              .hint = Hint::glide(leafRemoverHome, Spot::target()).about({leafList, notBinned})});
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
                              Sprite* c = &clippers;
                              auto shows = [c](const char* file) {
                                  return engine::CallFunc([c, file] { c->setTexture(file); });
                              };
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
                         soapBubble->setOpacity(kAvailable);
                         // Not cleared first: the canvas was emptied when the path was done.
                         captureInto(dirtCanvas, {bgSprite, statueDirt});
                     }};
    for (int i = 0; i < kCheckpoints; ++i)
        statue.show.push_back({checkpoints[i], kAvailable, kStatueCheckpoints[i]});
    statue.show.push_back({spray});
    setPhase(6, std::move(statue));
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
