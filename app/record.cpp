/*
 * Writes a window session out as driver lines while it is being played. open writes the header,
 * then attach hangs callbacks on the window, and each event goes through line, which first writes
 * the game frames passed since the previous one. finish unhooks the callbacks and ends the script.
 */
#include "app/record.h"

#include "app/driver.h"
#include "app/script.h"
#include "engine/director.h"
#include "game/menus/grown_up_gate.h"
#include "game/shell/read_aloud.h"

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

// A design point as the driver reads it back to the same float.
std::string point(engine::Vec2 p) {
    char buf[64];
    // Nine significant digits are enough to bring any float back exactly: 0.1f goes out as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g %.9g", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

} // namespace

bool Recording::open(const std::filesystem::path& file, unsigned seed, int level,
                     std::string* why) {
    out_.open(file, std::ios::trunc);
    if (!out_) {
        *why = "cannot write the recording \"" + file.string() + "\"";
        return false;
    }
    out_ << "# A Mossgrove session. Play it again with:\n"
         << "#   mossgrove --headless --seed " << seed
         << (game::grownUpGateOn() ? " --parental-gate" : "")
         << (game::readAloudOn() ? " --read-aloud" : "") << " --script " << file.filename().string()
         << "\n";
    // The level goes in as a driver line, so the command in the header carries no --level.
    if (level) out_ << "level " << level << "\n";
    out_.flush();
    lastFrame_ = engine::Director::instance().frames();
    return true;
}

void Recording::attach(engine::Window& window) {
    using P = engine::EventDispatcher::Phase;
    // The callbacks hold this, so the Recording must stay where it is until finish clears them.
    window.touchHeard = [this](P p, engine::Vec2 at) {
        const char* word = p == P::Began   ? "down"
                           : p == P::Moved ? "move"
                           : p == P::Ended ? "up"
                                           : "cancel";
        line(std::string(word) + " " + point(at));
    };
    window.backHeard = [this] { line("back"); };
    window.tripHeard = [this](bool toBackground) {
        line(toBackground ? "background" : "foreground");
    };
}

void Recording::line(const std::string& text) {
    const unsigned long now = engine::Director::instance().frames();
    // The script reader refuses more than kMaxFrames on one line, so a longer wait is split: at
    // 216000, 500000 frames become 216000, 216000 and 68000. Events in the same frame get no
    // frames line between them.
    for (unsigned long left = now - lastFrame_; left > 0;) {
        const unsigned long n = std::min<unsigned long>(left, kMaxFrames);
        out_ << "frames " << n << "\n";
        left -= n;
    }
    lastFrame_ = now;
    out_ << text << "\n";
    // Written as it happens, so that a crash still leaves the steps that led to it.
    out_.flush();
}

void Recording::finish(engine::Window& window) {
    window.touchHeard = nullptr;
    window.backHeard = nullptr;
    window.tripHeard = nullptr;
    line("dump");
    out_ << "# The window's end: " << dumpScene() << "\n";
    out_.flush();
}

} // namespace app
