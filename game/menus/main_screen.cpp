#include "game/menus/main_screen.h"

#include "engine/director.h"
#include "game/shell/bridge.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

std::unique_ptr<engine::Scene> Main_screen::createScene() {
    return game::createSceneWith<Main_screen>();
}

bool Main_screen::init() {
    if (!Layer::init()) return false;
    game::reportScreen("Main_screen");
    engine::Director::instance().audio().playBackgroundMusic("BG.mp3", true);
    bgSprite = createSprite(true, this, "MS_bg.png", {512, 384}, 1, 0);
    return true;
}
