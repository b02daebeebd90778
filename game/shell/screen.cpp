#include "game/shell/screen.h"

#include "engine/director.h"

namespace game {

void replaceRunningScene(std::unique_ptr<engine::Scene> scene) {
    if (!scene) return;
    engine::Director& d = engine::Director::instance();
    scene->setScaleY(d.settings().getFloat("adScaleRatio", 0.0f));
    d.replaceScene(std::move(scene));
}

} // namespace game
