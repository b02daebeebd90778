// What rooms and panels share: phases, the shared layers, the Done button, reports from panels,
// and the helpers the kinds of task use. A room (cleaning_room.h) and a panel (panel.h) add
// only where they differ: the squeeze, the story, what Done and the end of the work do.
#pragma once

#include "game/levels/task.h"
#include "game/levels/touch_layer.h"
#include "game/shell/helpers.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class StoryView;
class HintHelper;
class SettingPanel;

namespace levels {

// Which shared layers a screen makes, in the order it makes them. With the story, touches are
// held off for the story's time and phase 1 begins when it ends.
enum class SharedLayers { None, StoryHintPause, HintPauseStory, HintPause, PauseOnly };

// The Done button: where it stands and what a tap on it does once it is shown (scale 1).
struct DoneButton {
    const char* file = "Common_Done.png";
    // Landscape x; on a portrait window 256 less. The wide layout moves it by `xOffsetSign` *
    // xOffset.
    float x = 924;
    float y = 100;
    float xOffsetSign = 1;
    int z = 10;
    // Rooms: the entry of LSLevelEnable it marks (-1: none), and the scene it leads to after
    // `delay` (the level map when empty). Panels: the report after `delay`.
    int mapEntry = -1;
    float delay = 0.2f;
    std::function<std::unique_ptr<engine::Scene>()> next;
};

// Where a group's sprites stand: one point each, or all at one point (out of play: kParked).
class Places {
  public:
    template <std::size_t N> Places(const engine::Vec2 (&each)[N]) : each_(each) {}
    Places(std::span<const engine::Vec2> each) : each_(each) {}
    Places(engine::Vec2 one, int count) : one_(one), count_(count) {}
    std::size_t size() const { return each_.empty() ? std::size_t(count_) : each_.size(); }
    engine::Vec2 operator[](std::size_t i) const { return each_.empty() ? one_ : each_[i]; }

  private:
    std::span<const engine::Vec2> each_;
    engine::Vec2 one_{};
    int count_ = 0;
};

// One group of a screen's cast: a sprite of `picture` at each of `at`, the i-th into `into[i]`.
// A picture with "%d" is numbered from `from`; one without it is the same for all.
enum class Start { Shown, Hidden };
struct Cast {
    const char* picture = "";
    Places at{engine::Vec2{}, 0};
    std::span<engine::Sprite*> into;
    int z = 1;
    Start start = Start::Shown;
    float scale = 1;
    // Added to every point: what moves with the wide layout.
    engine::Vec2 shift{};
    std::optional<engine::Vec2> anchor;
    int from = 1;
};

// `d` standing at the left, above everything, moving left with the wide layout.
inline DoneButton atLeft(DoneButton d) {
    d.x = 100;
    d.xOffsetSign = -1;
    d.z = 50;
    return d;
}

class TaskLayer : public TouchLayer {
  public:
    ~TaskLayer() override;

    StoryView* storyPanel = nullptr;
    HintHelper* hintLayer = nullptr;
    SettingPanel* pausePanel = nullptr;
    int pickedLitter = 0;
    int phase = 0;
    engine::Sprite* doneButton = nullptr;

    // --- the phase's methods: the level's prefixed methods call these ---------------------
    // Shows what the phase shows, then its hint (once its arrival, if any, has run); a phase the
    // layer does not have does nothing.
    void displayScreen();
    void displayIndication();
    // The finger let go: the phase's held thing goes home.
    void toolTouchEnd();

    // --- for the kinds of task -------------------------------------------------------------
    // What follows a finished task; `first` runs when it is due, before the phase moves on.
    void follow(Then then, std::function<void()> first = {});
    void particleAt(engine::Vec2 at);
    void hideHint();
    // The end of the layer's work: a room's completion, a panel's report.
    virtual void finish() = 0;

    const Phase* currentPhase() const;
    const DoneButton& done() const { return done_; }
    // The phases, by number; for tests and autoplay.
    const std::vector<Phase>& phases() const { return phases_; }

  protected:
    // --- set-up --------------------------------------------------------------------------
    void makeSharedLayers(SharedLayers which);
    engine::Vec2 windowCentre() const;
    // A content sprite on this layer.
    engine::Sprite* add(const std::string& file, engine::Vec2 at, int z = 1, float scale = 1);
    // The same, not yet shown (opacity 0).
    engine::Sprite* addHidden(const std::string& file, engine::Vec2 at, int z = 1, float scale = 1);
    // The groups made interleaved by index: the i-th of every group, in the order given, before
    // any (i+1)-th, since the order things are made in decides ties in z and who gets a touch.
    void addCast(std::initializer_list<Cast> groups);
    void addDoneButton(const DoneButton& done);
    // Phase `n` is `p`; phases are written once, here.
    void setPhase(int n, Phase p);
    // Phases `first`, `first` + 1, ... are `ps`, in order.
    void setPhasesFrom(int first, std::vector<Phase> ps);
    // The per-frame step watches `flag`; once set it is cleared and `reaction` runs. Flags are
    // watched in the order they are given.
    void onReport(bool& flag, std::function<void()> reaction);
    // The last step of every set-up: touches from the next frame, and the per-frame step.
    void finishSetUp();

    // A tap on the shown Done button; the button is already parked.
    virtual void doneTapped() = 0;

    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override { toolTouchEnd(); }
    void update(float dt) override;

  private:
    Phase* phaseAt(int n);
    // What the phase shows, its hint, and what follows the hint.
    void showPhase();
    std::vector<Phase> phases_;
    struct Report {
        bool* flag;
        std::function<void()> reaction;
    };
    std::vector<Report> reports_;
    DoneButton done_;
};

// The shared helper, as the levels name it.
using ::numbered;

} // namespace levels
