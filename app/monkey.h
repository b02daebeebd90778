// The monkey: seeded random input on the driver's touch path (taps, drags, rubs, lone ends and
// cancels, the back key, trips to the background), aimed mostly at what is on the screen,
// through every screen it reaches, with the driver's watch on. On a fault it replays what it
// did from launch, drops what the fault does not need, and reports the rest.
#pragma once

#include "app/watch.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

class Driver;

// `events` random events from the driver's seed; one JSON line on `out`. False on a fault.
bool runMonkey(Driver& driver, long events, std::ostream& out);

// Plays driver lines from launch in a fresh game (through runMain, with `seed`); the number of
// the line at which the watch reports fault `f`, or 0 when it does not.
long replayFault(const std::vector<std::string>& lines, unsigned seed, Watch::Fault f);

struct Shrunk {
    std::vector<std::string> lines;
    // The fault was seen again on replay (the lines are the shortest found that show it).
    bool replayed = false;
};
// Drops chunks of `lines` while the fault still shows, for about `seconds` at most.
Shrunk shrink(std::vector<std::string> lines, unsigned seed, Watch::Fault f, double seconds);

} // namespace app
