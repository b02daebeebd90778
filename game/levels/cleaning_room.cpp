/*
 * Carries a cleaning room from set-up to exit. init takes the room's own settings, builds the
 * common parts, and then calls the room's setOut and setPhases, in that order because the phases
 * use the sprites. When the room calls complete, the done button comes up, and a tap on it leads
 * through doneTapped to the next scene.
 */
#include "game/levels/cleaning_room.h"

#include "engine/director.h"
#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/rub.h"
#include "game/menus/level_screen.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/preload.h"
#include "game/shell/screen.h"

namespace levels {

using engine::Vec2;

bool CleaningRoom::init() {
    const RoomSetup s = setup();
    if (!setUpRoom(s)) return false;
    setOut();
    setPhases();
    if (s.showsAtOnce) displayScreen();
    finishSetUp();
    return true;
}

bool CleaningRoom::setUpRoom(const RoomSetup& setup) {
    if (!Layer::init()) return false;
    xOffset = 0;
    pickedLitter = 0;
    phase = setup.startPhase;
    if (isIphone5) {
        xOffset = 130;
        setScaleX(0.8f);
    }
    game::reportScreen(className());
    makeSharedLayers(setup.layers);
    bgSprite = add(setup.background, windowCentre(), setup.backgroundZ);
    addDoneButton(setup.done);
    return true;
}

engine::Sprite* CleaningRoom::addTool(const ToolKind& kind, Vec2 home, int z) {
    engine::Sprite* tool = addHidden(kind.file, home, z);
    tool->setAnchorPoint(kind.anchor);
    return tool;
}

// Both halves are added at backZ, then the front goes to 5. With a backZ of 3, a piece of litter
// at 3 or 4 is drawn behind the front; a backZ above 5 would turn the bin round.
Dustbin CleaningRoom::addDustbin(Vec2 at, Vec2 mouth, int backZ) {
    Dustbin bin{.mouth = mouth};
    bin.back = addHidden("Dustbin1.png", at, backZ);
    bin.front = addHidden("Dustbin2.png", at, backZ);
    bin.front->setLocalZOrder(5);
    return bin;
}

void CleaningRoom::doneTapped() {
    const DoneButton& d = done();
    if (d.mapEntry >= 0 && d.mapEntry < 10) LSLevelEnable[d.mapEntry] = 1;
    // Copied, and captured by value below, because the scene is replaced only after the delay,
    // when this call has long returned. An empty next leads to the level map.
    auto next = d.next;
    if (next)
        game::sceneLeaving(className());
    else
        game::mapComing();
    runAction(engine::Seq(engine::DelayTime(d.delay), engine::CallFunc([next] {
                              game::replaceRunningScene(next ? next()
                                                             : Level_screen::createScene());
                          })));
}

void CleaningRoom::complete() {
    doneButton->setScale(1);
    playEffect("view_complete.mp3");
    const engine::Size w = engine::Director::instance().winSize();
    const Vec2 top = w.width > w.height ? Vec2{512, 768} : Vec2{384, 1024};
    for (int k = 1; k <= 9; ++k)
        addParticle_view_cmplt(numbered("parti_celebra_%d.plist", k), this, top, 100);
}

} // namespace levels
