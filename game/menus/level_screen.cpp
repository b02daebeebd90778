/*
 * Builds the scrolling map and turns a touch on it into a level scene. init hangs the pictures on
 * contentLayer, which slides between two views, while the home, more-games and arrow buttons sit
 * on the screen itself and do not scroll. onTouchBegan tests those fixed buttons first and then
 * the map's pictures; a hit goes to select, which stores the number in WhichLevel and has Redirect
 * fetch the scene 0.3 s later. Opacity doubles as state: 255 is ready, 254 looks the same but
 * marks a picture as already pressed, and 150 is an arrow with nowhere further to go. New touches
 * do nothing while is_loading or busy is set.
 */
#include "game/menus/level_screen.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "game/menus/grown_up_gate.h"
#include "game/menus/level_registry.h"
#include "game/menus/links.h"
#include "game/menus/main_screen.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/preload.h"
#include "game/shell/screen.h"

#include <string>

using namespace engine;

namespace {

// House buttons by index, their captions, and the level each starts (5 and 6 are crossed).
constexpr Vec2 kLevelButtonPoints[] = {{214, 301}, {435, 446}, {435, 274}, {666, 456},
                                       {665, 275}, {836, 456}, {836, 274}};
constexpr Vec2 kLabelPoints[] = {{214, 374}, {436, 514}, {435, 337}, {667, 510},
                                 {664, 321}, {839, 502}, {841, 322}};
// Looked up by button index, not by level: the fifth button (index 4) starts level 6, the sixth
// level 5 and the seventh level 8. Levels 7, 9, 10 and 11 have no house button; buttonFor and
// onTouchBegan handle them by name.
constexpr int kButtonLevels[] = {1, 2, 3, 4, 6, 5, 8};
constexpr Vec2 kFlowerPoints[] = {{347, 100}, {440, 105}, {338, 58}, {440, 59}};
constexpr Vec2 kFlowerBurst{389, 87};
// How far the map slides from its middle position to either view. In view 1 the playground picture
// at x -74 lands at -74 + 235 = 161; in view 2 the perched bird at 1158 lands at 1158 - 235 = 923.
constexpr float kViewShift = 235;

// Between 1 and 1.5 s.
float randomWait() {
    const std::uint32_t r = Director::instance().random().next();
    // Dividing by the largest 32-bit value lets both ends be reached: a draw of 0 gives 1 s and a
    // draw of 4294967295 gives 1.5 s.
    return static_cast<float>(1.0 + 0.5 * r / 4294967295.0);
}

ParticleSystem* addEmitter(Node* parent, const char* file, Vec2 at, int z) {
    auto emitter = ParticleSystem::create(file);
    emitter->setPosition(at);
    // Grouped: the particles scroll with the map.
    emitter->setPositionType(ParticleSystem::PositionType::Grouped);
    return parent->addChild(std::move(emitter), z);
}

// Shows the open picture for `wait` seconds and the shut one for 0.2 s. The first wait sets no
// texture, so the sprite must already be showing `open`.
ActionPtr blink(const char* open, const char* shut, float wait) {
    return RepeatForever(Seq(DelayTime(wait), SetTexture(shut), DelayTime(0.2f), SetTexture(open)));
}

} // namespace

std::unique_ptr<Scene> Level_screen::createScene() {
    return game::createSceneWith<Level_screen>();
}

std::unique_ptr<Level_screen> Level_screen::create() {
    return game::createLayer<Level_screen>();
}

bool Level_screen::init() {
    if (!Layer::init()) return false;
    // Goes with the 0.8 horizontal squeeze at the end of init: 1024 points across then take 1024 /
    // 0.8 = 1280 units, about 128 more on each side. The fixed buttons move outwards by this
    // amount to stay near the edges, and the map slides that much less.
    xOffset = isIphone5 ? 130 : 0;
    busy = false;
    game::reportScreen("Level_screen");
    is_loading = true;

    // Falls inside the 4 s of the loading overlay, so the ad is asked for before the map can be
    // played.
    runAction(Seq(DelayTime(1), CallFunc([] { game::bridge().showFullScreenAd(); })));

    loadingLayer = addChild(std::make_unique<Layer>(), 100);
    loadingBg = createSprite(true, loadingLayer, "splash_bg.png", {512, 384}, 1, 100);
    loadingAnim = createSprite(true, loadingLayer, "load_ani_0.png", {512, 184}, 1, 100);
    loadingAnim->runAction(RepeatForever(Seq(DelayTime(0.3f), SetTexture("load_ani_1.png"),
                                             DelayTime(0.3f), SetTexture("load_ani_2.png"),
                                             DelayTime(0.3f), SetTexture("load_ani_3.png"),
                                             DelayTime(0.3f), SetTexture("load_ani_0.png"))));

    isLevelPopupEnable = false;

    contentLayer = addChild(std::make_unique<Layer>(), 0);
    contentLayer->setAnchorPoint({0, 0});
    Node* content = contentLayer;
    mapBg = createSprite(true, content, "Level_BG.png", {512, 384}, 1, 1);
    mapFront = createSprite(true, content, "Level_BG1.png", {512, 384}, 1, 20);

    homeButton = createSprite(true, this, "HomeBtn.png", {68.52f - xOffset, 618}, 1, 10);
    moreGamesButton = createSprite(true, this, "ms_moreapps.png", {68.52f - xOffset, 508}, 1, 10);
    nextButton = createSprite(true, this, "LS_Next.png", {974 + xOffset, 384}, 1, 10);
    prevButton = createSprite(true, this, "LS_Pre.png", {50 - xOffset, 384}, 1, 10);

    bike = createSprite(true, content, "LS_Bike.png", {986, 119}, 1, 10);
    // Rotation turns about the anchor, so with the anchor at the bottom middle the bike rocks on
    // its base. The position above is therefore the point where it touches the ground, not its
    // centre.
    bike->setAnchorPoint({0.5f, 0});
    bike->runAction(RepeatForever(Seq(RotateTo(0.5f, -30), RotateTo(0.5f, 30))));

    bird = createSprite(true, content, "LS_Bird1_1.png", {1158, 282}, 1, 10);
    // A 7 s round: perched for 2 s, 4 s of flight to a point well above the 768-high picture, 1 s
    // out of sight, then straight back to the perch. The jump back is unseen because it starts
    // from up there.
    bird->runAction(
        RepeatForever(Seq(DelayTime(2), SetTexture("LS_Bird1_2.png"), MoveTo(4, {500, 1300}),
                          DelayTime(1), Place({1158, 282}), SetTexture("LS_Bird1_1.png"))));

    titleSprite = createSprite(true, content, "Title.png", {623, 621}, 1, 10);
    poolPicture = createSprite(true, content, "LS_Swimmingpool.png", {774, 82}, 1, 10);
    character2 = createSprite(true, content, "LS_Character2_1.png", {581, 78}, 1, 10);
    character2->runAction(blink("LS_Character2_1.png", "LS_Character2_2.png", 1.3f));
    fountain = createSprite(true, content, "LS_Fountain.png", {119, 110}, 1, 10);
    playgroundPicture = createSprite(true, content, "LS_Playground.png", {-74, 198}, 1, 10);
    playgroundBoard = createSprite(true, content, "LS_PlaygroundBoard.png", {35, 183}, 1, 10);
    gardenBoard = createSprite(true, content, "LS_GardenBoard.png", {235, 55}, 1, 10);
    poolBoard = createSprite(true, content, "LS_SwimmingpoolBoard.png", {760, 66}, 1, 10);

    for (int k = 1; k <= kFlowerCount; ++k) {
        flowerPoints[k - 1] = kFlowerPoints[k - 1];
        Sprite* f = createSprite(true, content, numbered("LS_Flower%d_1.png", k),
                                 flowerPoints[k - 1], 1, 10);
        // Drawn into variables first because C++ does not fix the order in which function
        // arguments are evaluated; this way the first draw is always the first wait. The three
        // waits add up to between 3 and 4.5 s, and the flower then stays on its fourth picture.
        const float d1 = randomWait();
        const float d2 = randomWait();
        const float d3 = randomWait();
        f->runAction(Seq(DelayTime(d1), SetTexture(numbered("LS_Flower%d_2.png", k)), DelayTime(d2),
                         SetTexture(numbered("LS_Flower%d_3.png", k)), DelayTime(d3),
                         SetTexture(numbered("LS_Flower%d_4.png", k))));
        flowerSprites[k - 1] = f;
    }

    for (int n = 1; n <= kButtonCount; ++n) {
        const int j = n - 1;
        levelButtonPoints[j] = kLevelButtonPoints[j];
        labelPoints[j] = kLabelPoints[j];
        levelButtons[j] = createSprite(true, content, numbered("LS_Level%d_1.png", n),
                                       levelButtonPoints[j], 1, 10);
        // The flag is read by button index, like kButtonLevels, so entry 4 belongs to the button
        // that starts level 6.
        if (LSLevelEnable[j] == 1) levelButtons[j]->setTexture(numbered("LS_Level%d_2.png", n));
        labels[j] =
            createSprite(true, content, numbered("LS_Lable%d.png", n), labelPoints[j], 1, 10);
    }

    leafEmitter = addEmitter(content, "MS_LeafPar.plist", {1117, 709}, 10);
    fountainEmitter = addEmitter(content, "LS_FountationPar.plist", {130, 160}, 10);
    fountainEmitter->setScale(0.5f);
    butterflyEmitters[0] = addEmitter(content, "MS_ButterFly.plist", {1120, 48}, 25);
    butterflyEmitters[1] = addEmitter(content, "MS_ButterFly.plist", {-158, 71}, 25);
    pipeEmitter = addEmitter(content, "MS_PipeWaterPar.plist", {486, 137}, 10);
    // A negative scale mirrors the emitter, so the effect points the other way.
    pipeEmitter->setScaleX(-1);
    pipeEmitter->setRotation(-15);

    // Puts the map straight into the remembered view, with the same end positions that
    // NextPreAction scrolls to. The two must agree, or the first scroll would start from the wrong
    // place. Any other value leaves the map in the middle with both arrows lit.
    if (LSNextPreCounter == 1) {
        prevButton->setOpacity(150);
        contentLayer->setPosition(kViewShift - xOffset, 0);
    } else if (LSNextPreCounter == 2) {
        nextButton->setOpacity(150);
        contentLayer->setPosition(xOffset - kViewShift, 0);
    }

    if (isIphone5) setScaleX(0.8f);

    // The overlay is shrunk to nothing rather than removed, so loadingLayer, loadingBg and
    // loadingAnim stay valid pointers. Touches and the Back key start to count at the same moment.
    runAction(Seq(DelayTime(4), CallFunc([this] {
                      loadingLayer->setScale(0);
                      is_loading = false;
                  })));

    scheduleOnce([this] { setTouchRegister(); }, 0, "setTouchRegister");
    schedule([this] { CreateCloud(); }, 5, "CreateCloud");
    return true;
}

void Level_screen::setTouchRegister() {
    listenToTouches();
    listenToKeys();
}

void Level_screen::EnableTouch() {
    Director::instance().events().setEnabled(true);
}

void Level_screen::Redirect() {
    // WhichLevel is shared state, so its range is checked before the lookup. A number within range
    // may still have no factory, which is the case handled below.
    if (WhichLevel < 1 || WhichLevel > game::kLevelCount) return;
    if (game::SceneFactory factory = game::levelSceneFactory(WhichLevel)) {
        game::replaceRunningScene(factory());
        return;
    }
    // That level is not built yet: let the choice go so the map can still be used.
    busy = false;
    // select's callers left the chosen picture at 254, which would keep it from answering again.
    // The garden needs no line of its own because it uses the pool picture's opacity as its mark.
    for (Sprite* b : levelButtons)
        b->setOpacity(255);
    for (Sprite* f : flowerSprites)
        f->setOpacity(255);
    playgroundPicture->setOpacity(255);
    poolPicture->setOpacity(255);
}

void Level_screen::NextPreAction() {
    nextButton->setOpacity(255);
    prevButton->setOpacity(255);
    if (LSNextPreCounter == 2) {
        nextButton->setOpacity(150);
        // An earlier scroll may still be running towards the other view; it has to stop or two
        // moves would pull at the same layer. MoveTo has a fixed target, so the new scroll can
        // start from any point on the way.
        contentLayer->stopAllActions();
        contentLayer->runAction(MoveTo(0.4f, {xOffset - kViewShift, 0}));
    } else if (LSNextPreCounter == 1) {
        prevButton->setOpacity(150);
        contentLayer->stopAllActions();
        contentLayer->runAction(MoveTo(0.4f, {kViewShift - xOffset, 0}));
    }
}

// Searches the house buttons first, so level 6 finds index 4 and level 5 finds index 5. The
// outdoor levels follow, with the first of the four flowers standing for the whole bed.
Sprite* Level_screen::buttonFor(int level) const {
    for (int j = 0; j < kButtonCount; ++j)
        if (kButtonLevels[j] == level) return levelButtons[j];
    switch (level) {
    case 7:
        return gardenBoard;
    case 9:
        return playgroundPicture;
    case 10:
        return poolPicture;
    case 11:
        return flowerSprites[0];
    default:
        return nullptr;
    }
}

void Level_screen::CreateCloud() {
    Random& random = Director::instance().random();
    const std::uint32_t r = random.next();
    const std::uint32_t r2 = random.next();
    const std::uint32_t r3 = random.next();
    // Starts the cloud between 100 and 200 points left of the origin, at a height of 670 to 750.
    // It travels 1500 to 1600 points in 10 s and so ends between x 1300 and 1500, past the right
    // edge even on the widened screen. With one made every 5 s, about two are in the air at once.
    const float x = static_cast<float>(-100.0 - 100.0 * r / 4294967296.0);
    const float y = static_cast<float>(670 + r2 % 81);
    Sprite* cloud = createSprite(true, this, "MS_Cloud.png", {x, y}, 1, 1);
    // Removal is deferred to the end of the frame, so the cloud may take itself away here.
    cloud->runAction(Seq(MoveBy(10, {static_cast<float>(1500 + r3 % 101), 0}),
                         CallFunc([cloud] { cloud->removeFromParent(); })));
}

// Keeps the touch in two spaces: contentPoint moves with the scrolled map and is compared with its
// pictures, touchPoint is for the buttons fixed to the screen. Mixing them up would put hits off
// by the scroll distance.
void Level_screen::locate(const Touch& touch) {
    contentPoint = contentLayer->convertToNodeSpace(touch.location);
    touchPoint = convertToNodeSpace(touch.location);
}

// `burstAt` is in map coordinates, since the burst is added to contentLayer. busy stops the next
// touch but not the rest of the current one, so this can run again for an overlapping picture;
// Redirect reads WhichLevel only when it fires, and the later choice wins.
void Level_screen::select(int level, Vec2 burstAt) {
    busy = true;
    playEffect(kSparkleSound);
    auto burst = ParticleSystem::create("ToolCompleteParticle.plist");
    burst->setPosition(burstAt);
    selectBurst = contentLayer->addChild(std::move(burst), 20);
    scheduleOnce([this] { EnableTouch(); }, 1, "EnableTouch");
    WhichLevel = level;
    game::levelChosen(level);
    scheduleOnce([this] { Redirect(); }, 0.3f, "Redirect");
}

bool Level_screen::onTouchBegan(Touch& touch) {
    locate(touch);
    if (is_loading || busy) return true;

    if (homeButton->opacity() == 255 && homeButton->boundingBox().containsPoint(touchPoint)) {
        TapSound();
        homeButton->setOpacity(254);
        homeButton->runAction(Seq(ScaleTo(0.3f, 0.7f), ScaleTo(0.3f, 1)));
        game::replaceRunningScene(Main_screen::createScene());
        return true;
    }
    if (moreGamesButton->boundingBox().containsPoint(touchPoint)) {
        TapSound();
        game::openOutside(game::storeDeveloperURL());
    }
    // The arrow of the current view is at 150 and fails this test, so a tap there goes on to the
    // map pictures beneath it.
    if (prevButton->opacity() == 255 && prevButton->boundingBox().containsPoint(touchPoint)) {
        TapSound();
        LSNextPreCounter = 1;
        NextPreAction();
        return true;
    }
    if (nextButton->opacity() == 255 && nextButton->boundingBox().containsPoint(touchPoint)) {
        TapSound();
        LSNextPreCounter = 2;
        NextPreAction();
        return true;
    }

    // Every selection is tried for the same touch; the last one hit sets the level.
    const Vec2 p = contentPoint;
    for (int j = 0; j < kButtonCount; ++j) {
        if (levelButtons[j]->boundingBox().containsPoint(p) && levelButtons[j]->opacity() == 255) {
            levelButtons[j]->setOpacity(254);
            select(kButtonLevels[j], levelButtons[j]->position());
        }
    }
    // Picture and board choose the same level; the distinction is kept so that the burst appears
    // on the one touched, with the picture taking precedence where both are hit.
    const bool inPlayground = playgroundPicture->boundingBox().containsPoint(p);
    if (inPlayground ||
        (playgroundBoard->boundingBox().containsPoint(p) && playgroundPicture->opacity() == 255)) {
        playgroundPicture->setOpacity(254);
        select(9, inPlayground ? playgroundPicture->position() : playgroundBoard->position());
    }
    const bool inPool = poolPicture->boundingBox().containsPoint(p);
    if (inPool || (poolBoard->boundingBox().containsPoint(p) && poolPicture->opacity() == 255)) {
        poolPicture->setOpacity(254);
        select(10, inPool ? poolPicture->position() : poolBoard->position());
    }
    // The pool picture's opacity is the mark here too: a touch that has just chosen the pool skips
    // the garden, and a garden choice in turn skips the flower bed below.
    if (gardenBoard->boundingBox().containsPoint(p) && poolPicture->opacity() == 255) {
        poolPicture->setOpacity(254);
        select(7, gardenBoard->position());
    }
    // The bed's flowers overlap: the first one under the finger chooses it, once.
    for (Sprite* flower : flowerSprites) {
        if (flower->boundingBox().containsPoint(p) && poolPicture->opacity() == 255) {
            flower->setOpacity(254);
            select(11, kFlowerBurst);
            break;
        }
    }
    return true;
}

void Level_screen::onTouchMoved(Touch& touch) {
    locate(touch);
}

void Level_screen::onTouchEnded(Touch& touch) {
    locate(touch);
}

void Level_screen::onTouchCancelled(Touch& touch) {
    locate(touch);
}

void Level_screen::onKeyReleased(Key key) {
    if (key != Key::Back || is_loading) return;
    game::replaceRunningScene(Main_screen::createScene());
}
