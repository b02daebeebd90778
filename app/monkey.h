// The monkey: seeded random input on the driver's touch path (taps, drags, rubs, lone ends and
// cancels, the back key, trips to the background), aimed mostly at what is on the screen,
// through every screen it reaches, with the driver's watch on. On a fault it replays what it
// did from launch, drops what the fault does not need, and reports the rest.
#pragma once

#include "app/script.h"
#include "app/watch.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// What the monkey plays through: the driver, as much of it as the monkey needs.
class MonkeyHost {
  public:
    // Runs one line as part of the monkey's run: a fault is left to the monkey.
    virtual void step(const Command& c) = 0;
    virtual Watch& watch() = 0;
    virtual unsigned seed() const = 0;
    // Every line that acted on the game since launch, in order: what replays this run.
    virtual const std::vector<std::string>& history() const = 0;
    // Plays `script` from launch in a fresh headless game with `seed`; what that game reported.
    virtual std::string replay(const std::string& script, unsigned seed) = 0;

  protected:
    ~MonkeyHost() = default;
};

// `events` random events from the host's seed; one JSON line on `out`. False on a fault.
bool runMonkey(MonkeyHost& host, long events, std::ostream& out);

// Plays driver lines from launch in a fresh game (through the host, with `seed`); the number of
// the line at which the watch reports fault `f`, or 0 when it does not.
long replayFault(MonkeyHost& host, const std::vector<std::string>& lines, unsigned seed,
                 Watch::Fault f);

struct Shrunk {
    std::vector<std::string> lines;
    // The fault was seen again on replay (the lines are the shortest found that show it).
    bool replayed = false;
};
// Drops chunks of `lines` while the fault still shows, for about `seconds` at most.
Shrunk shrink(MonkeyHost& host, std::vector<std::string> lines, unsigned seed, Watch::Fault f,
              double seconds);

} // namespace app
