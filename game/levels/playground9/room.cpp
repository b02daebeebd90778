/*
 * Sets out an outdoor room and scripts it as eight phases: two worked with the bin and the mop,
 * then six that each bring up a tool from a side panel. setOut fills the sprite members and
 * panelSlot, and setPhases and panelTool read them, so setOut has to run first. Each panel tool is
 * a pair of sprites with the same index, an icon for the panel and a body for the finger. The
 * local panelPhase helper swaps the icons from phase to phase.
 */
#include "game/levels/playground9/room.h"

#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/trigger.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

namespace {
// The point of each tool that is under the finger.
constexpr Vec2 kUseToolAnchors[PlaygroundClean::kTools] = {{0.4f, 0.1f}, {0.85f, 1}, {0, 1},
                                                           {0, 0},       {0, 0},     {0.95f, 1}};
// Every tool task ends with the tool flown back to the panel, and the next icon comes 0.55 s
// after its animation: touches are off until then.
constexpr float kNextTool = 0.55f;
} // namespace

RoomSetup PlaygroundClean::setup() const {
    // An outdoor level: its Done button only returns to the map.
    return {.background = "PGV_Bg.png", .layers = SharedLayers::StoryHintPause};
}

void PlaygroundClean::setOut() {
    // The slot and the panel both shift by xOffset, so they stay 10 apart: with an xOffset of 50
    // they lie at x 12 and 22. panelTool and the phases copy panelSlot, so it must be set before
    // they are made.
    panelSlot = {62 - xOffset, 512};
    grassMan = add("PGV_GrassMen1.png", grassManPoint, 2);
    pipe = add("PGV_Pipe1.png", pipePoint, 2);
    dirtyTool = add("PGV_DirtyTool.png", dirtyToolPoint, 2);
    addCast({{"LVR_WaterDirt%d.png", kWaterDirtPoints, waterDirt},
             {"PGV__Dustbindirt%d.png", kLitterHomes, litter, 2},
             {"PGV_Leaf.png", kLeafPoints, leaves, 2},
             {"PGV_Grass%d.png", kGrassPoints, grassPatches, 2}});
    wiper = addTool(kMop, wiperHome, 5);
    bin = addDustbin({775, 84}, {775, 154}, 3);
    toolPanel = addHidden("PGV_Panel.png", {72 - xOffset, 512}, 3);
    // All twelve sprites start at the one point kParked; a phase moves an icon to the slot when
    // its turn comes. The bodies have z 10, above the panel and its icons at 3, so a tool in use
    // is drawn over them.
    addCast({{"PGV_PanelTool%d.png", {kParked, kTools}, panelTools, 3},
             {"PGV_UseTool%d.png", {kParked, kTools}, useTools, 10}});
    for (int k = 0; k < kTools; ++k)
        useTools[k]->setAnchorPoint(kUseToolAnchors[k]);
    // The blower's puffs go where it goes.
    auto smoke = engine::ParticleSystem::create("PGV_Smoke.plist");
    // The position is set while smoke still holds the system; after the move below, only the
    // pointer kept in smokeEmitter may be used. It is relative to the blower sprite, the parent.
    smoke->setPosition({200, 30});
    smokeEmitter = useTools[2]->addChild(std::move(smoke), 100);
    oilEmitter = addChild(engine::ParticleSystem::create("PGV_OilPar.plist"), 100);
    oilEmitter->setPosition({905, 269});
    // Kept silent from here until the oil can's step starts it with resetSystem.
    oilEmitter->stopSystem();
}

// Builds a new value on each call, so a caller can change one field for one tool, as the broom
// does with away. It copies sprite pointers, which are null until setOut has run.
Carry PlaygroundClean::panelTool(int k) const {
    return {.sprite = panelTools[k],
            .home = panelSlot,
            .body = useTools[k],
            .restingZ = std::nullopt,
            .stopOnReturn = true,
            .away = PutAway::FlyHome};
}

void PlaygroundClean::setPhases() {
    const Sprites grass{grassPatches, kGrass};
    const Sprites leafList{leaves, kLeaves};
    // Hints here point at the first litter, puddle, patch or leaf still there.
    setPhase(
        1, litterPhase({.pieces = {litter, kLitter}, .homes = {kLitterHomes, kLitter}, .bin = bin},
                       Order::First, HintFrom::Home));
    setPhase(2, rubPhase(kMop, {.sprite = wiper, .home = wiperHome, .restingZ = 5},
                         {waterDirt, kPuddles}, 11, Order::First, -30));

    // Phases 3 to 8 each take the next tool from the panel; the last one's icon is put away.
    auto panelPhase = [this](int k, StepPtr step, Spot to, std::optional<Targets> about = {}) {
        // The hint starts at the slot, where the icon waits. Tools that work on several sprites
        // also pass about, so that the hint can choose among them.
        Phase p{.step = std::move(step), .hint = Hint::glide(panelSlot, to, -30)};
        p.hint.over = about;
        p.show.push_back({toolPanel});
        // Icon k takes the slot that icon k - 1 leaves: for k = 3, panelTools[2] goes to kParked
        // and panelTools[3] to panelSlot. The first tool has none before it, and index -1 would
        // read outside the array.
        if (k > 0) p.show.push_back({panelTools[k - 1], std::nullopt, kParked});
        p.show.push_back({panelTools[k], std::nullopt, panelSlot});
        setPhase(k + 3, std::move(p));
    };
    // The wrench turns the loose joint tight in two goes.
    panelPhase(0,
               toolTrigger({.tool = panelTool(0),
                            .targets = {&pipe, 1},
                            .hit = boxContains(),
                            .hold = 1,
                            .at = kWrenchAt,
                            .plays =
                                [this](Sprite& wrench, int) {
                                    auto turn = [] {
                                        return engine::Seq(engine::RotateTo(0.15f, -30),
                                                           engine::RotateTo(0.15f, 10));
                                    };
                                    Sprite* p = pipe;
                                    // One turn takes 0.15 + 0.15 = 0.3 s, so the second picture
                                    // appears at 0.6 s and the third turn ends at 0.9 s, the
                                    // length given in lasts. Changing the number or speed of turns
                                    // means changing lasts too.
                                    wrench.runAction(engine::Seq(
                                        turn(), turn(),
                                        engine::CallFunc([p] { p->setTexture("PGV_Pipe2.png"); }),
                                        turn()));
                                },
                            .lasts = 0.9f,
                            .outcome = [this](int) { pipe->setTexture("PGV_Pipe3.png"); },
                            .after = Then::next(kNextTool)}),
               pipePoint);
    // When this step is done the icon is only dimmed to kSpent; the next tool's phase is what
    // parks it.
    panelPhase(1,
               rubDirt({.tool = panelTool(1),
                        .dirt = grass,
                        .hit = squareContains({-100, -160}, {90, 120}),
                        .rule = fade(6),
                        .onDone = [this] { panelTools[1]->setOpacity(kSpent); },
                        .after = Then::next(kNextTool)}),
               Spot::target(), Targets{grass});
    // The blower sends the leaf caught on the swings down to the ground.
    panelPhase(2,
               toolTrigger({.tool = panelTool(2),
                            .targets = {&leaves[2], 1},
                            .hit = squareContains({100, -200}, {100, 120}),
                            .hold = 2,
                            .at = kBlowerAt,
                            .plays =
                                [this](Sprite&, int) {
                                    // The 0.5 s wait and the 0.5 s move fill the 1 s of lasts. The
                                    // leaf comes down from y 576 to 267 and stays there as one of
                                    // the five to be swept in phase 8.
                                    leaves[2]->runAction(engine::Seq(
                                        engine::DelayTime(0.5f), engine::MoveTo(0.5f, kLeafLands)));
                                },
                            .lasts = 1,
                            .particle = ParticleAt::at(kLeafLands),
                            .after = Then::next(kNextTool)}),
               kLeafPoints[2]);
    // The shears snip three times while the figure is trimmed in three steps.
    panelPhase(3,
               toolTrigger(
                   {.tool = panelTool(3),
                    .targets = {&grassMan, 1},
                    .hit = squareContains({50, 50}, {100, 100}),
                    .hold = 2,
                    .at = kShearsAt,
                    .plays =
                        [this](Sprite& shears, int) {
                            auto shows = [](Sprite* s, const char* file) {
                                return engine::CallFunc([s, file] { s->setTexture(file); });
                            };
                            Sprite* s = &shears;
                            s->runAction(engine::Repeat(
                                engine::Seq(shows(s, "PGV_UseTool4_1.png"), engine::DelayTime(0.3f),
                                            shows(s, "PGV_UseTool4.png"), engine::DelayTime(0.3f)),
                                3));
                            grassMan->setTexture("PGV_GrassMen2.png");
                            // With the change just above, the pictures come at 0, 0.5 and 1 s, so
                            // the figure is finished within the 1.5 s of lasts.
                            grassMan->runAction(engine::Seq(
                                engine::DelayTime(0.5f), shows(grassMan, "PGV_GrassMen3.png"),
                                engine::DelayTime(0.5f), shows(grassMan, "PGV_GrassMen4.png")));
                        },
                    .lasts = 1.5f,
                    .after = Then::next(kNextTool)}),
               grassManPoint);
    panelPhase(4,
               toolTrigger({.tool = panelTool(4),
                            .targets = {&dirtyTool, 1},
                            .hit = boxMeets(),
                            .hold = 2,
                            .at = kOilCanAt,
                            .plays = [this](Sprite&, int) { oilEmitter->resetSystem(); },
                            .lasts = 2,
                            .outcome =
                                [this](int) {
                                    dirtyTool->setTexture("PGV_CleanTool.png");
                                    oilEmitter->stopSystem();
                                },
                            .after = Then::next(kNextTool)}),
               dirtyToolPoint);
    // Each leaf is swept once; the broom and the panel go when the last has.
    Carry broom = panelTool(5);
    broom.away = PutAway::Park;
    panelPhase(5,
               rubDirt({.tool = broom,
                        .dirt = leafList,
                        .hit = squareContains({-20, -300}, {100, 100}),
                        .rule = once({.byTag = false,
                                      .state = kHeld,
                                      .action =
                                          [] {
                                              // MoveBy is relative, so a leaf at y 346 ends at
                                              // -154, below the bottom edge. The swing leaf
                                              // depends on phase 5 for this: from 267 it ends at
                                              // -233, but from its first place at 576 it would
                                              // stop at 76, still in view.
                                              return engine::Seq(engine::DelayTime(0.2f),
                                                                 engine::MoveBy(0.5f, {0, -500}));
                                          }}),
                        .onDone = [this] { park(toolPanel); },
                        .after = Then::finish()}),
               Spot::target(), Targets{leafList, notPlaced});
}
