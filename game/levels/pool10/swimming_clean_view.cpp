/*
 * Builds a cleaning level step by step, as a scene around one layer. init sets up the shared room,
 * copies the layout constants into members, creates the sprites from them and calls setPhases,
 * which ties the sprites to four steps. The tools and the bin are created hidden and are shown by
 * the phase that needs them.
 */
#include "game/levels/pool10/swimming_clean_view.h"

#include <algorithm>
#include <iterator>

using engine::Vec2;
using namespace levels;

std::unique_ptr<engine::Scene> SwimmingCleanView::createScene() {
    return game::createSceneWith<SwimmingCleanView>();
}

std::unique_ptr<SwimmingCleanView> SwimmingCleanView::create() {
    return game::createLayer<SwimmingCleanView>();
}

bool SwimmingCleanView::init() {
    RoomSetup setup;
    setup.className = "SwimmingCleanView";
    setup.background = "SWC_Bg.png";
    setup.layers = SharedLayers::StoryHintPause;
    // An outdoor level: its Done button only returns to the map.
    setup.done.mapEntry = -1;
    if (!setUpRoom(setup)) return false;

    // The sprites and phases below read the member arrays, not the constants, so each member must
    // be at least as long as the list copied into it.
    std::copy(std::begin(kBlackDirtPoints), std::end(kBlackDirtPoints), blackDirtPoints);
    std::copy(std::begin(kLitterHomes), std::end(kLitterHomes), litterHomes);
    std::copy(std::begin(kWaterDirtPoints), std::end(kWaterDirtPoints), waterDirtPoints);
    chairPoint = {711, 559};
    scrubberHome = {801, 32};
    wiperHome = {786, 266};
    dustbinMouth = {775, 154};
    dustbinPoint = {775, 84};

    chair = add("SWC_Chair.png", chairPoint, 1);
    // One loop serves three lists, with litter as the longest: the others drop out when k reaches
    // their count. Were kLitter smaller than kStains or kPuddles, the last sprites of those lists
    // would not be made. File numbers start at 1, so k = 0 loads SWC_Dustbindirt1.png.
    for (int k = 0; k < kLitter; ++k) {
        if (k < kPuddles)
            waterDirt[k] = add(numbered("LVR_WaterDirt%d.png", k + 1), waterDirtPoints[k], 1);
        if (k < kStains)
            blackDirt[k] = add(numbered("SWC_Blackdirt%d.png", k + 1), blackDirtPoints[k], 1);
        litter[k] = add(numbered("SWC_Dustbindirt%d.png", k + 1), litterHomes[k], 2);
    }
    scrubber = addHidden("RC_CleanTool1.png", scrubberHome, 5);
    scrubber->setAnchorPoint({1, 0});
    wiper = addHidden("RC_CleanTool2.png", wiperHome, 5);
    wiper->setAnchorPoint({0.1f, 1});
    dustbinBack = addHidden("Dustbin1.png", dustbinPoint, 3);
    dustbinFront = addHidden("Dustbin2.png", dustbinPoint, 3);
    // Back and front share one point; raising the front from 3 to 5 leaves room for a sprite at z
    // 4 to show between them.
    dustbinFront->setLocalZOrder(5);

    // The phases copy the sprite pointers, so they are set only once the sprites exist.
    setPhases();
    finishSetUp();
    return true;
}

void SwimmingCleanView::setPhases() {
    const Sprites stains{blackDirt, kStains};
    const Sprites puddles{waterDirt, kPuddles};
    const Sprites pieces{litter, kLitter};
    // Gives a hint the first sprite in the list that is not hidden.
    auto first = [](Sprites s) { return Targets{s, notHidden, Order::First}; };

    // Captured by value below, because the animation is built after setPhases has returned. With
    // the chair at x 711 this is 721.
    const Vec2 chairUp = chairPoint + Vec2{10, 0};
    setPhase(1,
             {.step = tapToAnimate({.sprite = chair,
                                    .animation =
                                        [chairUp] {
                                            return engine::Together(engine::RotateTo(0.5f, -90),
                                                                    engine::MoveTo(0.5f, chairUp));
                                        },
                                    .markHeld = true}),
              .hint = Hint::press(chairPoint)});
    setPhase(2, {.show = {{scrubber}},
                 .step = rubDirt({.tool = {.sprite = scrubber, .home = scrubberHome, .restingZ = 5},
                                  .dirt = stains,
                                  .hit = squareMeets({-50, 50}),
                                  .rule = fade(6)}),
                 .hint = Hint::glide(scrubberHome, Spot::target()).about(first(stains))});
    setPhase(3, {.show = {{dustbinBack}, {dustbinFront}},
                 .step = litterIntoBin({.pieces = pieces,
                                        .homes = {litterHomes, kLitter},
                                        .bin = {dustbinMouth, dustbinBack, dustbinFront}}),
                 .hint = Hint::glide(Spot::targetHome({litterHomes, kLitter}), dustbinMouth)
                             .about(first(pieces))});
    setPhase(4, {.show = {{wiper}},
                 .step = rubDirt({.tool = {.sprite = wiper, .home = wiperHome, .restingZ = 5},
                                  .dirt = puddles,
                                  .hit = squareMeets({-5, -200}),
                                  .rule = fade(11),
                                  .after = Then::finish()}),
                 .hint = Hint::glide(wiperHome, Spot::target(), -30).about(first(puddles))});
}
