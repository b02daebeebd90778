/*
 * Builds a sowing game in two halves that share one set of arrays. The base room calls setup, then
 * setOut to make the sprites, then setPhases to describe the play. Phases 1 to 6 each pour one
 * bottle and note its kind in seedKinds for the spot it lands on, and phase 7 reads those kinds to
 * choose which flower grows. The same index in seeds, flowers and seedKinds means the same spot,
 * so the three must keep one order.
 */
#include "game/levels/flower11/room.h"

#include "game/levels/kinds/pour.h"
#include "game/levels/kinds/rub.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

RoomSetup Playground_FlowerView::setup() const {
    // An outdoor level: its Done button, higher up here, only returns to the map.
    return {.background = "PGF_bg.png", .layers = SharedLayers::HintPauseStory, .done = {.y = 350}};
}

void Playground_FlowerView::setOut() {
    addCast({{"PGF_Seed.png", kSpotPoints, seeds, 10, Start::Hidden},
             {.picture = "PGF_Flower%d_1.png",
              .at = kFlowerPoints,
              .into = flowers,
              .z = 10,
              .start = Start::Hidden,
              .anchor = Vec2{0.5f, 0.1f}},
             {"PGF_SeedZBottle%d.png", {kParked, kSpots}, seedBottles, 11}});
    // Every other flower stands behind its neighbours.
    for (int i = 1; i < kSpots; i += 2)
        flowers[i]->setLocalZOrder(9);
    // Stopped at once so that no seeds fall as the room opens; the pouring steps receive it as
    // their falling effect.
    seedParticle = addChild(engine::ParticleSystem::create("PGF_SeedPar.plist"), 10);
    seedParticle->stopSystem();
    waterJug = add("PGF_WaterJug.png", kParked, 10);
    waterJug->setAnchorPoint({0.5f, 1});
    // The can pours all the time it is on the screen.
    waterParticle = waterJug->addChild(engine::ParticleSystem::create("PGF_WaterPar.plist"), 10);
    // Measured within the jug, its parent, so the water follows wherever the jug goes.
    waterParticle->setPosition(28, 90);
}

void Playground_FlowerView::setPhases() {
    const Sprites spots{seeds, kSpots};
    // Bottle k + 1 belongs to phase k + 1 but may go to any empty spot: if bottle 3 is poured on
    // the first spot, seedKinds[0] changes from 1 to 3.
    for (int k = 0; k < kSpots; ++k)
        setPhase(
            k + 1,
            {.show = {{seedBottles[k], std::nullopt, bottleHome}},
             .step = pour({.bottle = {.sprite = seedBottles[k],
                                      .home = bottleHome,
                                      .lift = {0, 40},
                                      .restingZ = std::nullopt,
                                      .stopOnReturn = true},
                           .seeds = spots,
                           .kind = k + 1,
                           .kinds = seedKinds,
                           .falling = seedParticle}),
             .hint = Hint::glide(bottleHome, Spot::target(), -30).about({spots, stillHidden})});
    // 7 is kSpots + 1 and must change with it. The hint looks for sown spots here, where the
    // pouring phases look for those still hidden.
    setPhase(7, {.show = {{waterJug, std::nullopt, jugHome}},
                 .step = rubDirt(
                     {.tool = {.sprite = waterJug,
                               .home = jugHome,
                               .lift = {0, 40},
                               .restingZ = std::nullopt,
                               .stopOnReturn = true},
                      .dirt = spots,
                      .hit = boxContains(),
                      .rule = grows(spots, {flowers, kSpots}, seedKinds, "PGF_Flower%d_%d.png"),
                      .after = Then::finish()}),
                 .hint = Hint::glide(jugHome, Spot::target(), -30).about({spots, notHidden})});
}
