/*
 * Turns the command line into an Options value and prints the help from the same data. Each option
 * is a row of kOptions that pairs its help text with a small function storing its value.
 * parseOptions finds the row by name, takes the next argument when the row asks for a value and
 * calls that function. Rules that involve two options are checked after the loop, and the first
 * error ends the parse with a reason and the usage.
 */
#include "app/options.h"

#include "game/menus/level_registry.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace app {

namespace {

// Stores the value (or, for a switch, nothing) in the options; false with the reason.
using Apply = bool (*)(Options&, const std::string&, std::string* why);

// info.value does double duty: it is the placeholder shown in the help, and when not null it makes
// parseOptions consume the next argument for apply.
struct Option {
    OptionInfo info;
    Apply apply;
};

// True only when the number fills the whole string: "12" is read, while "12x", " 12", "+12" and an
// empty string are refused, as is a value too large for T. *out may be written even on false:
// "12x" stores 12.
template <class T> bool readWhole(const std::string& v, T* out) {
    const auto r = std::from_chars(v.data(), v.data() + v.size(), *out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// Switches return the assignment itself, which is true, so they cannot fail. A function that
// returns false must fill *why first, because parseOptions prints it. The lambdas capture nothing,
// which lets them convert to Apply.
const Option kOptions[] = {
    {{"--headless", nullptr, "no window: fixed 1/60 s frames, driven by a script"},
     [](Options& o, const std::string&, std::string*) { return o.headless = true; }},
    {{"--autoplay", nullptr, "play by itself, at a person's pace; with --level N only that level"},
     [](Options& o, const std::string&, std::string*) { return o.autoplay = true; }},
    {{"--level", "N", "open level N at once, skipping the splash, the menu and the map"},
     [](Options& o, const std::string& v, std::string* why) {
         if (readWhole(v, &o.level) && o.level >= 1 && o.level <= game::kLevelCount) return true;
         *why = "--level needs a level number from 1 to " + std::to_string(game::kLevelCount) +
                ", not \"" + v + "\"";
         return false;
     }},
    {{"--seed", "N", "the seed of the one random source (default 1)"},
     [](Options& o, const std::string& v, std::string* why) {
         // The target is unsigned, for which from_chars takes no minus sign, so --seed -1 is
         // refused rather than wrapped round.
         if (readWhole(v, &o.seed)) return true;
         *why = "--seed needs a whole number, not \"" + v + "\"";
         return false;
     }},
    {{"--settings", "FILE", "the settings store to use"},
     [](Options& o, const std::string& v, std::string*) {
         o.settings = v;
         return true;
     }},
    {{"--script", "FILE", "the driver's commands (without it, standard input)"},
     [](Options& o, const std::string& v, std::string*) {
         o.script = v;
         return true;
     }},
    {{"--screenshot", "FILE", "no window: draw one frame into a 1024 x 768 PNG and exit"},
     [](Options& o, const std::string& v, std::string*) {
         o.screenshot = v;
         return true;
     }},
    {{"--at", "S", "the screenshot's game time in seconds from launch, 0 to 3600 (default 0)"},
     [](Options& o, const std::string& v, std::string* why) {
         double at = -1;
         const auto r = std::from_chars(v.data(), v.data() + v.size(), at);
         // Parsed into a local, so o.at changes only on success. from_chars also reads "nan" and
         // "inf"; the range test turns both away, as nan fails every ordered comparison.
         if (r.ec == std::errc() && r.ptr == v.data() + v.size() && at >= 0 && at <= 3600) {
             o.at = at;
             return true;
         }
         *why = "--at needs 0 to 3600 seconds, not \"" + v + "\"";
         return false;
     }},
    {{"--inspect", nullptr,
      "draw the inspector over the scene in screenshots, and in the window from the start (F1)"},
     [](Options& o, const std::string&, std::string*) { return o.inspect = true; }},
    {{"--record", "FILE",
      "in the window: write every touch, key and trip to the background down as a driver script "
      "that plays the session again headless"},
     [](Options& o, const std::string& v, std::string*) {
         o.record = v;
         return true;
     }},
    {{"--parental-gate", nullptr,
      "a grown-up answers a sum or holds a button before a page outside the game opens"},
     [](Options& o, const std::string&, std::string*) { return o.parentalGate = true; }},
    {{"--read-aloud", nullptr,
      "speak the story's line as its bubble shows and a popup's question as it opens"},
     [](Options& o, const std::string&, std::string*) { return o.readAloud = true; }},
    {{"--frame-stats", nullptr,
      "draw every frame; at exit print frame times and how long each screen took to open"},
     [](Options& o, const std::string&, std::string*) { return o.frameStats = true; }},
    {{"--speed", nullptr, "headless: at exit print how many times faster than real time it ran"},
     [](Options& o, const std::string&, std::string*) { return o.speed = true; }},
    {{"--check-assets", nullptr, "list every asset the game uses that the pack lacks"},
     [](Options& o, const std::string&, std::string*) { return o.checkAssets = true; }},
    {{"--help", nullptr, "print this and exit"},
     [](Options& o, const std::string&, std::string*) { return o.help = true; }},
    {{"--version", nullptr, "print the game's version and exit"},
     [](Options& o, const std::string&, std::string*) { return o.version = true; }},
};

} // namespace

std::vector<OptionInfo> optionTable() {
    std::vector<OptionInfo> t;
    for (const Option& o : kOptions)
        t.push_back(o.info);
    return t;
}

// Written out by hand: a new row in kOptions reaches helpText's list by itself but has to be added
// to these lines separately.
const char* usage() {
    return "usage: mossgrove [--autoplay] [--level N] [--seed N] [--settings FILE] [--record "
           "FILE] [--read-aloud] [--parental-gate] [--inspect] [--frame-stats]\n"
           "       mossgrove --headless [--level N] [--seed N] [--settings FILE] [--script FILE] "
           "[--read-aloud] [--parental-gate] [--inspect] [--frame-stats] [--speed]\n"
           "       mossgrove --screenshot FILE [--at S] [--level N] [--seed N] [--settings FILE] "
           "[--read-aloud] [--parental-gate] [--inspect] [--frame-stats]\n"
           "       mossgrove --check-assets | --help | --version\n";
}

std::string helpText() {
    std::string h = usage();
    h += "\nWithout --headless or --screenshot the game plays in its window.\n\noptions:\n";
    for (const Option& o : kOptions) {
        std::string left = std::string("  ") + o.info.name;
        if (o.info.value) left += std::string(" ") + o.info.value;
        // Pads the name column to 22 characters, keeping at least two spaces before the help. "
        // --seed N" is 10 long and is filled up to 22; a left side of 21 would become 23 and push
        // its help one column right.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        h += left + o.info.help + '\n';
    }
    return h;
}

const char* version() {
    return MOSSGROVE_VERSION;
}

bool parseOptions(const std::vector<std::string>& args, Options* o, std::ostream& err) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Option* option = nullptr;
        for (const Option& candidate : kOptions)
            if (a == candidate.info.name) option = &candidate;
        if (!option) {
            err << "mossgrove: unknown option \"" << a << "\"\n" << usage();
            return false;
        }
        std::string value, why;
        if (option->info.value) {
            if (i + 1 >= args.size()) {
                err << "mossgrove: " << a << " needs a value\n" << usage();
                return false;
            }
            // Taken whatever it looks like, so "--script --speed" names a script file called
            // --speed and does not set the switch.
            value = args[++i];
        }
        // An option given twice is applied twice, so the last value wins. After a refusal *o still
        // holds what earlier arguments stored; use it only when the result is true.
        if (!option->apply(*o, value, &why)) {
            err << "mossgrove: " << why << '\n' << usage();
            return false;
        }
    }
    // Tested once all arguments are stored, so --speed may come before --headless on the line.
    if (o->speed && (!o->headless || !o->screenshot.empty())) {
        err << "mossgrove: --speed goes with --headless\n" << usage();
        return false;
    }
    // Zero is also the default, so --at 0 without --screenshot passes as if it were not given.
    if (o->at > 0 && o->screenshot.empty()) {
        err << "mossgrove: --at goes with --screenshot\n" << usage();
        return false;
    }
    if (!o->record.empty() && (o->headless || !o->screenshot.empty())) {
        err << "mossgrove: --record is for the window (a headless run is its own script)\n"
            << usage();
        return false;
    }
    return true;
}

} // namespace app
