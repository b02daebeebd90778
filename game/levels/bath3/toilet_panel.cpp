/*
 * Runs the toilet repair as three phases: tap away the insects, pour the cleaner, scrub the
 * stains. init places the sprites, starts the insects pulsing and registers the phases before it
 * sets phase to 1 and asks for the first hint. cleanerLayer links the last two phases, since
 * pouring fills it and scrubbing drains it. The last step finishes the panel, and
 * isToiletPopupDone tells the room.
 */
#include "game/levels/bath3/toilet_panel.h"

#include "engine/director.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/shell/globals.h"

using engine::Vec2;
using namespace levels;

std::unique_ptr<engine::Scene> ToiletPopup::createScene() {
    return game::createSceneWith<ToiletPopup>();
}

namespace {
// Between 0.3 and 0.6 s, drawn from the game's one random source.
float pulseDelay() {
    // Dividing by the largest 32-bit value keeps both ends of the range: 0 gives 0.3, 4294967295
    // gives 0.6, and a number half way gives about 0.45. The sum is worked in double and cast
    // last.
    const std::uint32_t r = engine::Director::instance().random().next();
    return static_cast<float>(0.3 + 0.3 * r / 4294967295.0);
}
} // namespace

bool ToiletPopup::init() {
    if (!setUpPanel({.className = "ToiletPopup",
                     .reports = &isToiletPopupDone,
                     .layers = SharedLayers::HintPause}))
        return false;
    bgSprite = add("TV_bg.png", windowCentre());
    addDoneButton(atLeft({.delay = 1}));
    addCast(
        {{"TV_Bug%d.png", kInsectPoints, insects}, {"TV_Dirt%d.png", kStainPoints, toiletDirt}});
    // Each insect pulses to its own beat.
    for (engine::Sprite* insect : insects) {
        // Two statements fix which delay is drawn first; as arguments of a single call, their
        // order would be up to the compiler. One pulse lasts a + 0.5 + b + 0.5, so between 1.6 and
        // 2.2 s.
        const float a = pulseDelay();
        const float b = pulseDelay();
        insect->runAction(
            engine::RepeatForever(engine::Seq(engine::DelayTime(a), engine::ScaleTo(0.5f, 1.09f),
                                              engine::DelayTime(b), engine::ScaleTo(0.5f, 1.0f))));
    }
    cleanerLayer = addHidden("TV_Harpic.png", {566, 327});
    cleanerTool = addHidden("TV_UseTool1.png", toiletToolHomes[0]);
    scrubTool = addHidden("TV_UseTool2.png", toiletToolHomes[1]);
    // Anchored at its lower right corner, the picture reaches up and to the left, and phase 2's
    // hit offset {-50, 150} points the same way.
    cleanerTool->setAnchorPoint({1, 0});
    scrubTool->setAnchorPoint({0.5f, 1});

    setPhases();
    phase = 1;
    // Phase 1 has no sprites to show, so the indication is asked for here and not the screen.
    TVDisplayIndication();
    finishSetUp();
    return true;
}

// A tapped insect is left kHidden and the hint seeks the first one not hidden, so the two settings
// must change together. In phase 2 the cleaner layer is passed as a dirt array of length 1.
void ToiletPopup::setPhases() {
    const Sprites bugs{insects, kInsects};
    const Sprites stains{toiletDirt, kStains};
    setPhase(
        1, {.step =
                tap({.targets = bugs, .leaves = kHidden, .completes = Tap::Completes::WhenAllDone}),
            .hint = Hint::press(Spot::target()).about({bugs, notHidden, Order::First})});
    // The cleaner rises 2 a pour up to full; each scrub of a stain drains it again.
    setPhase(2, {.show = {{cleanerTool}},
                 .step = rubDirt({.tool = {.sprite = cleanerTool,
                                           .home = toiletToolHomes[0],
                                           .restingZ = std::nullopt,
                                           .stopOnReturn = true,
                                           .spent = kHidden},
                                  .dirt = {&cleanerLayer, 1},
                                  .hit = squareMeets({-50, 150}),
                                  .rule = fill(2, 250)}),
                 .hint = Hint::glide(toiletToolHomes[0], cleanerLayer, -30)});
    // Fading a stain also drains cleanerLayer, so this phase counts on phase 2 having filled it.
    setPhase(3, {.show = {{scrubTool}},
                 .step = rubDirt({.tool = {.sprite = scrubTool,
                                           .home = toiletToolHomes[1],
                                           .restingZ = std::nullopt,
                                           .stopOnReturn = true,
                                           .spent = kHidden},
                                  .dirt = stains,
                                  .hit = squareMeets({0, -200}),
                                  .rule = fadeDraining(6, cleanerLayer),
                                  .after = Then::finish()}),
                 .hint = Hint::glide(toiletToolHomes[1], Spot::target(), -30)
                             .about({stains, notHidden, Order::First})});
}
