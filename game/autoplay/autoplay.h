// The game playing itself as a child following the hint hand would: through the menu and the
// map into a level, then every task of every phase, read off the task the phase runs on. It
// only ever touches, through the path it is given (a finger's in the window, the driver's
// headless), and checks that the hand agrees with what it does.
#pragma once

#include "engine/events.h"
#include "engine/math.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace levels {
class TaskLayer;
struct Aim;
struct Preference;
class Step;
} // namespace levels

namespace game {

struct AutoplayReport {
    // The running screen's class when the report was made.
    std::string scene;
    // Its Done button was tapped and the map came back with the level marked (if it has a mark).
    bool finished = false;
    // Game seconds played.
    double t = 0;
    int gestures = 0;
    // Empty, or the scene and phase where nothing made progress for 20 s of game time.
    std::string stuck;
    struct Mismatch {
        std::string scene;
        int phase = 0;
        std::string shown, done;
    };
    std::vector<Mismatch> hintMismatches;
};

class Autoplay {
  public:
    using Phase = engine::EventDispatcher::Phase;
    // How the finger reaches the game: design points, origin bottom left.
    using Send = std::function<void(Phase, engine::Vec2)>;

    struct Options {
        unsigned seed = 1;
        // Played in turn, through the menu and the map. Empty: the level that is running.
        std::vector<int> levels;
    };

    Autoplay(Options options, Send send);

    // This frame's touches; called once before each frame.
    void step();
    // Every level finished, or stuck, or handed back to the player.
    bool over() const;
    // Hands control back: a finger that is down is lifted first, so nothing stays held.
    void stop();
    const AutoplayReport& report() const { return report_; }
    // Where the fingertip is (design points) and whether it touches.
    engine::Vec2 fingertip() const { return finger_; }
    bool touching() const { return down_; }

  private:
    void navigate();
    void play(levels::TaskLayer& room);
    void tapNode(const engine::Node* n);
    void press(engine::Vec2 at);
    void lift();
    void moveToward(engine::Vec2 to);
    void watchProgress();
    // The hand, while shown, agrees with what the finger is about to do, and following it
    // exactly does the work: a mismatch is reported otherwise.
    void checkHint(const levels::TaskLayer& layer, const levels::Step& step,
                   const levels::Aim& aim);
    // What the layer's hint hand shows, in the layer's points, while it shows.
    struct HandShows {
        bool glide;
        engine::Vec2 from, to;
    };
    static std::optional<HandShows> hand(const levels::TaskLayer& layer);
    levels::Preference preference(const levels::TaskLayer& layer);
    float uniform(float lo, float hi);

    Options o_;
    Send send_;
    std::mt19937 rng_;
    AutoplayReport report_;
    double start_ = 0;
    std::size_t next_ = 0;
    int level_ = 0;
    bool down_ = false;
    bool tapPending_ = false;
    bool stopped_ = false;
    bool allDone_ = false;
    // Frames to wait before the next gesture, as a person pauses.
    int pause_ = 0;
    engine::Vec2 finger_{512, 384};
    float speed_ = 10;
    int letGoAfter_ = -1;
    // After the Done button: the entry of LSLevelEnable the map should show marked (-1: none),
    // and the scene it was tapped in.
    std::optional<int> leaving_;
    const void* leftScene_ = nullptr;
    std::size_t signature_ = 0;
    double lastProgress_ = 0;
    // Frames until progress is looked for again.
    int progressCountdown_ = 0;
    // The hint last seen in a phase, to follow while the hand is hidden under the finger.
    const void* hintLayer_ = nullptr;
    int hintPhase_ = -1;
    std::optional<engine::Vec2> hintFrom_, hintTo_;
    // A whim for each task that leaves a choice, from a source of its own, so the finger's own
    // randomness runs the same whatever the levels ask.
    std::mt19937 whims_;
    unsigned whim_ = 0;
};

} // namespace game
