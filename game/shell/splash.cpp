/*
 * Shows one picture, then lets an action run by the layer itself bring in the menu.
 */
#include "game/shell/splash.h"

#include "engine/actions.h"
#include "game/menus/main_screen.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

std::unique_ptr<engine::Scene> SplashScene::createScene() {
    return game::createSceneWith<SplashScene>();
}

bool SplashScene::init() {
    if (!Layer::init()) return false;
    bgSprite = createSprite(true, this, "splash_bg.png", {512, 384}, 1, 1);
    // The menu is built inside the callback, once the delay is over, not during this set-up.
    runAction(engine::Seq(engine::DelayTime(3), engine::CallFunc([] {
                              game::replaceRunningScene(Main_screen::createScene());
                          })));
    return true;
}
