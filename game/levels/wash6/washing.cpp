#include "game/levels/wash6/washing.h"

#include "game/levels/kinds/place.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/levels/wash6/drying.h"

using engine::Sprite;
using engine::Vec2;
using namespace levels;

RoomSetup WashBasin_Part1::setup() const {
    // Its Next button leads to the drying, 2 s after the tap.
    return {.background = "WS1_Bg.png",
            .layers = SharedLayers::HintPauseStory,
            .done = atLeft({.file = "Common_Next.png", .delay = 2, .next = [] {
                                return WashBasin_Part2::createScene();
                            }})};
}

void WashBasin_Part1::setOut() {
    nextButton = doneButton;
    addCast({{"WS1_Tap%d.png", {kTapPoint, 2}, taps, 10},
             {"WS1_DirtyPlate.png", kDirtyPlateHomes, dirtyPlates, 5, Start::Shown, 0.5f},
             {"WS1_MiddlePlate.png", {sinkPoint, 2}, sinkPlates, 5, Start::Hidden},
             {"WS1_MiddlePlateDirt.png", {sinkPoint, 2}, sinkPlateDirt, 5, Start::Hidden}});
    // The sponge and the rinser, pictures 2 and 3.
    addCast({{.picture = "WS1_Tool%d.png",
              .at = kToolHomes,
              .into = tools,
              .z = 10,
              .start = Start::Hidden,
              .anchor = Vec2{0.5f, 0},
              .from = 2}});
    soapBubble = addHidden("WS1_Soapbubble.png", sinkPoint, 5);
    waterParticle = addChild(engine::ParticleSystem::create("KZ_WaterTapParticle.plist"), 9);
    waterParticle->setPosition(496, 398);
    waterParticle->stopSystem();
}

void WashBasin_Part1::setPhases() {
    Sprite* sponge = tools[0];
    Sprite* rinser = tools[1];
    // The phases of one plate; the second plate's start five phases later.
    for (int i = 0; i < 2; ++i) {
        const int first = 1 + 5 * i;
        const bool last = i == 1;
        Sprite* plate = sinkPlates[i];
        Sprite* dirt = sinkPlateDirt[i];
        // The dirty plate into the sink: the sink's copy and its dirt show.
        setPhase(first, {.step = placeObject({.object = {.sprite = dirtyPlates[i],
                                                         .home = kDirtyPlateHomes[i],
                                                         .restingZ = 4,
                                                         .stopOnReturn = true},
                                              .placed = plate,
                                              .test = PlaceTest::ContainsPosition,
                                              .onDone = [dirt] { dirt->setOpacity(kAvailable); }}),
                         .hint = Hint::glide(kDirtyPlateHomes[i], sinkPoint)});
        // Sponged in the sink until the foam is full: the plate is clean under it. The sponge
        // waits hidden at home for the second plate, and is put away after it.
        setPhase(first + 1,
                 {.show = {{sponge}},
                  .step = rubDirt({.tool = {.sprite = sponge,
                                            .home = kToolHomes[0],
                                            .restingZ = std::nullopt,
                                            .stopOnReturn = true,
                                            .away = last ? PutAway::Park : PutAway::HideAtHome},
                                   .dirt = {&soapBubble, 1},
                                   .hit = toolContains(sinkPoint),
                                   .rule = fill(5, 250),
                                   .onDone =
                                       [dirt, plate] {
                                           park(dirt);
                                           plate->setTexture("WS1_MiddlePlate1.png");
                                       }}),
                  .hint = Hint::glide(kToolHomes[0], sinkPoint)});
        // The tap turns the water on: first from 255 to 254, then back.
        setPhase(first + 2, {.step = tap({.targets = {&taps[0], 1},
                                          .ready = last ? kHeld : kAvailable,
                                          .leaves = last ? kAvailable : kHeld,
                                          .effect = [this](int) { waterParticle->resetSystem(); },
                                          .particle = ParticleAt::on({&sinkPlates[i], 1})}),
                             .hint = Hint::press(Vec2{492, 534})});
        // Rinsed until the foam is gone; the water stops.
        setPhase(first + 3,
                 {.show = {{rinser}},
                  .step = rubDirt({.tool = {.sprite = rinser,
                                            .home = kToolHomes[1],
                                            .restingZ = std::nullopt,
                                            .stopOnReturn = true,
                                            .away = last ? PutAway::Park : PutAway::HideAtHome},
                                   .dirt = {&soapBubble, 1},
                                   .hit = toolContains(sinkPoint),
                                   .rule = fade(6),
                                   .onDone = [this] { waterParticle->stopSystem(); }}),
                  .hint = Hint::glide(kToolHomes[1], sinkPoint)});
        // The clean plate onto the rack, at half size.
        setPhase(first + 4, {.step = placeObject({.object = {.sprite = plate,
                                                             .home = sinkPoint,
                                                             .restingZ = 5,
                                                             .stopOnReturn = true},
                                                  .target = kRackPoints[i],
                                                  .snapScale = 0.5f,
                                                  .after = last ? Then::finish() : Then::next()}),
                             .hint = Hint::glide(sinkPoint, kRackPoints[i])});
    }
}
