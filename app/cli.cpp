#include "app/driver.h"
#include "app/launch.h"
#include "app/windowed.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "game/levels/levels.h"
#include "game/menus/level_registry.h"
#include "game/shell/app_delegate.h"
#include "game/shell/asset_list.h"
#include "game/shell/bridge.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace app {

using engine::Director;

namespace {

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
    if (o.level && !levelIsBuilt(o.level)) {
        // Say which of the eleven can be played now.
        std::vector<int> built;
        for (int n = 1; n <= game::kLevelCount; ++n)
            if (levelIsBuilt(n)) built.push_back(n);
        err << "mossgrove: level " << o.level << " of 1 to " << game::kLevelCount
            << " is not built yet; the built ones are";
        for (std::size_t i = 0; i < built.size(); ++i)
            err << (i == 0 ? " " : i + 1 == built.size() ? " and " : ", ") << built[i];
        err << "\n";
        return 2;
    }
    if (o.checkAssets) return checkAssets(out);
    if (!o.screenshot.empty()) return runScreenshot(o, err);
    if (!o.headless) return runWindowed(o, out, err);

    Director& d = Director::instance();
    d.reset();
    d.random().seed(o.seed);
    if (!o.settings.empty()) d.setSettings(std::make_unique<engine::SettingsStore>(o.settings));
    game::setBridge(std::make_unique<game::RecordingBridge>(d.callLog()));

    std::vector<Command> script;
    std::ifstream file;
    if (!o.script.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(o.script, ec)) {
            err << "mossgrove: the script \"" << o.script << "\" is a directory\n";
            return 2;
        }
        file.open(o.script);
        if (!file) {
            err << "mossgrove: cannot read the script \"" << o.script << "\"\n";
            return 2;
        }
        if (!readScript(file, &script, err)) {
            if (file.bad()) err << "mossgrove: cannot read the script \"" << o.script << "\"\n";
            return 2;
        }
    }

    AppDelegate delegate;
    Driver driver(out, &delegate, o.seed);
    launch(delegate);
    if (o.level) {
        openLevel(o.level);
        driver.noteLine("level " + std::to_string(o.level));
    }

    if (!o.script.empty()) {
        for (const Command& c : script)
            if (!driver.run(c)) break;
    } else {
        // Line by line, so that another program can drive the game and read each answer.
        std::string line, why;
        for (int n = 1; std::getline(in, line); ++n) {
            auto c = parseCommand(line, &why);
            if (!c) {
                if (why.empty()) continue;
                badLine(err, n, line, why);
                return 2;
            }
            if (!driver.run(*c)) break;
        }
    }
    int status = d.platform().exitRequested() ? d.platform().exitStatus() : 0;
    if (driver.failed()) status = 1;
    d.settings().flush();
    d.reset();
    return status;
}

} // namespace app
