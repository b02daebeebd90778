/*
 * Dries two plates in turn, plate i in phase i + 1. In each phase a side plate slides to the
 * centre and is swapped for a wet plate lying over a dry one; rubbing with the towel fades the wet
 * one until the dry one is bare, and that one moves to its final point. The first plate leads to
 * phase 2, the second to finish. setPhases copies the sprite pointers that setOut fills in, so
 * setOut has to run first.
 */
#include "game/levels/wash6/drying.h"

#include "game/levels/kinds/rub.h"
#include "game/levels/wash6/decorating.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

RoomSetup WashBasin_Part2::setup() const {
    // No story here: the first plate comes in as the scene opens.
    return {.background = "WS2_Bg.png",
            .layers = SharedLayers::HintPause,
            .startPhase = 1,
            .showsAtOnce = true,
            .done = atLeft({.file = "Common_Next.png", .delay = 2, .next = [] {
                                return WashBasin_Part3::createScene();
                            }})};
}

void WashBasin_Part2::setOut() {
    // This is a second name for the same sprite, so the Done button must exist before setOut runs.
    nextButton = doneButton;
    // Dry comes before wet because both stand at the same point with z 10: the later one lies on
    // top, and fading it uncovers the other.
    addCast({{"WS2_SidePlate.png", kSidePlatePoints, sidePlates, 10},
             {"WS2_MiddlePlate1.png", {centrePoint, 2}, dryPlates, 10, Start::Hidden},
             {"WS2_MiddlePlate.png", {centrePoint, 2}, wetPlates, 10, Start::Hidden}});
    towel = addHidden("WS2_Towel.png", towelHome, 10);
}

void WashBasin_Part2::setPhases() {
    for (int i = 0; i < 2; ++i) {
        // The callbacks below run long after this loop has ended, so they capture copies of these
        // locals.
        Sprite* dry = dryPlates[i];
        const Vec2 end = kFinalPoints[i];
        const Vec2 centre = centrePoint;
        // The plate slides in from the rack; then it and the towel show, and the hint.
        setPhase(i + 1,
                 {.show = {{sidePlates[i], std::nullopt, kParked},
                           {wetPlates[i]},
                           {dryPlates[i]},
                           {towel}},
                  .step = rubDirt({.tool = {.sprite = towel,
                                            .home = towelHome,
                                            .restingZ = std::nullopt,
                                            .stopOnReturn = true,
                                            .away = PutAway::HideAtHome},
                                   .dirt = {&wetPlates[i], 1},
                                   .hit = toolContains(centre),
                                   .rule = fade(11),
                                   // Dry, it waits a moment, shrinks away to the stand and
                                   // rests there: 2 s in all, the towel hidden meanwhile.
                                   .onDone =
                                       [dry, end] {
                                           // The steps take 1 + 0.5 + 0.5 seconds, moving and
                                           // shrinking sharing the middle half second. This
                                           // matches the 2 passed to Then below; change both
                                           // together, or the next plate may slide in while this
                                           // one is still on its way.
                                           dry->runAction(engine::Seq(
                                               engine::DelayTime(1),
                                               engine::Together(engine::MoveTo(0.5f, end),
                                                                engine::ScaleTo(0.5f, 0.35f)),
                                               engine::DelayTime(0.5f)));
                                       },
                                   .after = i == 0 ? Then::next(2) : Then::finish(2)}),
                  .hint = Hint::glide(towelHome, centre),
                  .arrives = {sidePlates[i], [centre] { return engine::MoveTo(0.5f, centre); }}});
    }
}
