/*
 * Sets up a close-up panel and closes it: report() sets the caller's flag and removes the panel,
 * at once from finish() without a Done button, or after a delay once Done is tapped.
 */
#include "game/levels/panel.h"

#include "game/shell/bridge.h"
#include "game/shell/globals.h"

namespace levels {

bool Panel::setUpPanel(const PanelSetup& setup) {
    if (!Layer::init()) return false;
    reports_ = setup.reports;
    xOffset = isIphone5 ? 130 : 0;
    pickedLitter = 0;
    phase = setup.startPhase;
    game::reportScreen(setup.className);
    makeSharedLayers(setup.layers);
    return true;
}

void Panel::finish() {
    if (doneButton)
        doneButton->setScale(1);
    else
        report();
}

void Panel::report() {
    // The flag is optional; without one the panel just goes.
    if (reports_) *reports_ = true;
    removeFromParent();
}

void Panel::doneTapped() {
    runAction(engine::Seq(engine::DelayTime(done().delay), engine::CallFunc([this] { report(); })));
}

} // namespace levels
