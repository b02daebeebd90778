/*
 * Reads the options, then hands the run to a single mode and returns its exit status. Help and
 * version answer before any game state is touched. Levels and the forced settings come next, and a
 * level that is not built stops the run whatever the mode. The asset check wins over a screenshot,
 * a screenshot over the window, and headless play is what remains.
 */
#include "app/cli.h"

#include "app/driver.h"
#include "app/launch.h"
#include "app/windowed.h"
#include "engine/assets.h"
#include "game/levels/levels.h"
#include "game/menus/grown_up_gate.h"
#include "game/menus/level_registry.h"
#include "game/shell/asset_list.h"
#include "game/shell/read_aloud.h"

#include <ostream>
#include <vector>

namespace app {

namespace {

// Prints the names that cannot be located, one a line; status 1 if there were any, so a silent run
// means that all were found.
int checkAssets(std::ostream& out) {
    int missing = 0;
    for (const std::string& name : game::assetNames()) {
        if (engine::Assets::instance().locate(name)) continue;
        out << name << '\n';
        ++missing;
    }
    return missing == 0 ? 0 : 1;
}

} // namespace

int runMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    Options o;
    if (!parseOptions(args, &o, err)) return 2;
    if (o.help) {
        out << helpText();
        return 0;
    }
    if (o.version) {
        out << "mossgrove " << version() << '\n';
        return 0;
    }
    game::registerLevels();
    game::setGrownUpGateForced(o.parentalGate);
    game::setReadAloudForced(o.readAloud);
    if (o.level && !levelIsBuilt(o.level)) {
        // Say which of the eleven can be played now.
        std::vector<int> built;
        for (int n = 1; n <= game::kLevelCount; ++n)
            if (levelIsBuilt(n)) built.push_back(n);
        err << "mossgrove: level " << o.level << " of 1 to " << game::kLevelCount
            << " is not built yet; the built ones are";
        // Levels 1, 2 and 5 read " 1, 2 and 5". The first item is tested before the last, so a
        // lone level gets no "and".
        for (std::size_t i = 0; i < built.size(); ++i)
            err << (i == 0 ? " " : i + 1 == built.size() ? " and " : ", ") << built[i];
        err << "\n";
        return 2;
    }
    if (o.checkAssets) return checkAssets(out);
    if (!o.screenshot.empty()) return runScreenshot(o, out, err);
    if (!o.headless) return runWindowed(o, out, err);
    return runHeadless(o, in, out, err);
}

} // namespace app
