// The command line: the options, the one table that parses them and that --help lists.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool checkAssets = false;
    bool help = false;
    bool version = false;
    // The window plays by itself: with `level` only that level, else every built one.
    bool autoplay = false;
    unsigned seed = 1;
    std::string settings;
    std::string script;
    // --screenshot FILE --at S
    std::string screenshot;
    double at = 0;
    // --level N: straight into a level, skipping splash, menu and map.
    int level = 0;
    // The inspector drawn over the scene: in screenshots, and in the window from the start (F1
    // there shows and hides it).
    bool inspect = false;
    // --record FILE: the window's session written down as a driver script.
    std::string record;
    // A grown-up's sum or hold before any page outside the game opens.
    bool parentalGate = false;
    // The story's lines and the popups' questions spoken as they show.
    bool readAloud = false;
    // --frame-stats: every frame drawn is timed, and the figures printed at exit.
    bool frameStats = false;
    // --speed: headless, at exit how many times faster than real time the game ran.
    bool speed = false;
};

struct OptionInfo {
    const char* name;  // "--level"
    const char* value; // what follows it ("N"), or null for a switch
    const char* help;  // one line for --help
};

// Every option, in the order --help lists them.
std::vector<OptionInfo> optionTable();
// The ways to start the game, one a line, as --help and a refused command line show them.
const char* usage();
// The usage, then every option with its line.
std::string helpText();
// The game's version, as the build declares it.
const char* version();

// False (with the reason and the usage on `err`) for a command line that cannot be read.
bool parseOptions(const std::vector<std::string>& args, Options* o, std::ostream& err);

} // namespace app
