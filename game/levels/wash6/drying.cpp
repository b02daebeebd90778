#include "game/levels/wash6/drying.h"

#include "game/levels/kinds/rub.h"
#include "game/levels/wash6/decorating.h"

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

bool WashBasin_Part2::init() {
    RoomSetup setup;
    setup.className = "WashBasin_Part2";
    setup.background = "WS2_Bg.png";
    // No story here: the first plate comes in as the scene opens.
    setup.layers = SharedLayers::HintPause;
    setup.done = {
        .file = "Common_Next.png", .x = 100, .xOffsetSign = -1, .z = 50, .delay = 2, .next = [] {
            return WashBasin_Part3::createScene();
        }};
    if (!setUpRoom(setup)) return false;
    nextButton = doneButton;
    centrePoint = {537, 311};
    towelHome = {112, 505};

    for (int i = 0; i < 2; ++i) {
        sidePlates[i] = add("WS2_SidePlate.png", kParked, 10);
        dryPlates[i] = addHidden("WS2_MiddlePlate1.png", centrePoint, 10);
        wetPlates[i] = addHidden("WS2_MiddlePlate.png", centrePoint, 10);
    }
    for (int i = 0; i < 2; ++i)
        sidePlates[i]->setPosition(kSidePlatePoints[i]);
    towel = addHidden("WS2_Towel.png", towelHome, 10);

    setPhases();
    phase = 1;
    WS2DisplayScreen();
    finishSetUp();
    return true;
}

void WashBasin_Part2::setPhases() {
    for (int i = 0; i < 2; ++i) {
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
