// The shared machinery of a level scene: set-up order, the pause gate, picking, dragging,
// rubbing and wiping dirt, litter into the dustbin, placing objects, sending things home,
// hints, panels, completion and the Done button. A level file holds its tables, its set-up
// order and its phase switch, and calls these.
#pragma once

#include "engine/actions.h"
#include "game/levels/touch_layer.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

class StoryView;
class HintHelper;
class SettingPanel;

namespace levels {

using Sprites = std::span<engine::Sprite* const>;
using Points = std::span<const engine::Vec2>;

// The order in which a level makes its three shared layers.
enum class SharedLayers { StoryHintPause, HintPauseStory, HintPause, PauseOnly };

struct RoomSetup {
    const char* className = "";
    const char* background = "";
    SharedLayers layers = SharedLayers::StoryHintPause;
    // Level 1 starts in phase 1; the others stay at 0 until the story is over.
    int startPhase = 0;
    // The Done button: x = doneX + doneXOffset * xOffset (wide layout), y 100.
    float doneX = 924;
    float doneXOffset = 1;
    int doneZ = 10;
    // Entry of LSLevelEnable marked by the Done button; -1 for none.
    int mapEntry = -1;
    float doneDelay = 0.2f;
    // The scene the Done button leads to; the level map when empty.
    std::function<std::unique_ptr<engine::Scene>()> next;
};

// The rub square of a tool: its lower-left corner sits at the tool's position plus `offset`.
struct RubSquare {
    engine::Vec2 offset;
    engine::Size size{50, 50};
};

// A dustbin: litter dropped over `mouth` falls `depth` points into it.
struct Dustbin {
    engine::Vec2 mouth;
    engine::Sprite* back = nullptr;
    engine::Sprite* front = nullptr;
    float depth = 100;
};

// Which remaining dirt a hint points at.
enum class HintOrder { LastRemaining, FirstRemaining };

class CleaningRoom : public TouchLayer {
  public:
    ~CleaningRoom() override;

    StoryView* storyPanel = nullptr;
    HintHelper* hintLayer = nullptr;
    SettingPanel* pausePanel = nullptr;
    int pickedLitter = 0;
    int phase = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* doneButton = nullptr;

  protected:
    // The level's screen and indication methods, called by the machinery.
    virtual void screenMethod() = 0;
    virtual void indicationMethod() = 0;
    // Touch-began after the Done button; touch-ended is the level's return method.
    void touchBegan() final;
    virtual void phaseBegan() = 0;

    // --- set-up --------------------------------------------------------------------------
    // Base set-up, wide layout, analytics, the shared layers, the story hold-off and the
    // delayed start of phase 1, the background and the hidden Done button.
    bool setUpRoom(const RoomSetup& setup);
    // The last step: touches from the next frame, and the per-frame step.
    void finishSetUp();
    // A content sprite on this layer.
    engine::Sprite* add(const std::string& file, engine::Vec2 at, int z = 1, float scale = 1);
    // The same, not yet shown (opacity 0).
    engine::Sprite* addHidden(const std::string& file, engine::Vec2 at, int z = 1, float scale = 1);

    // --- phases --------------------------------------------------------------------------
    // The next phase at once, or after `delay` seconds; then the screen method.
    void nextPhase(float delay = 0);
    void particleAt(engine::Vec2 at);

    // --- picking -------------------------------------------------------------------------
    // An available sprite under the finger becomes held; its outline, if any, is shown.
    bool pick(engine::Sprite* s, engine::Sprite* outline = nullptr);
    // A tap on an available sprite starts `animation`; `then` runs when it ends. With
    // `markHeld` the sprite is held at once so it cannot be tapped twice.
    bool tapToAnimate(engine::Sprite* s, engine::ActionPtr animation, bool markHeld,
                      std::function<void()> then);
    // Of the available litter under the finger, the highest-numbered is taken.
    bool pickLitter(Sprites litter);
    // A panel trigger in its ready state under the finger: it drops one step and the panel
    // opens on top of the room.
    template <class Panel> Panel* openPanel(engine::Sprite* trigger, unsigned char ready);

    // --- dragging ------------------------------------------------------------------------
    static bool held(const engine::Sprite* s) { return s && s->opacity() == kHeld; }
    // A held sprite follows the finger, `lift` points above it.
    void drag(engine::Sprite* s, engine::Vec2 lift = {0, 40});
    // A dragged object whose box meets its placed copy (intersects its box, or contains its
    // position) is put in place: spent and parked, the copy shown, a particle, the next phase.
    enum class PlaceTest { Intersects, ContainsPosition };
    bool place(engine::Sprite* object, engine::Sprite* placed, PlaceTest test,
               float nextPhaseDelay = 0);

    // --- dirt ----------------------------------------------------------------------------
    // Each move of the tool lowers every dirt its rub square meets by 5; one under `limit`
    // goes with a particle. True once all of the dirt is gone.
    bool rub(const engine::Sprite* tool, RubSquare square, Sprites dirt, int limit = 11);
    // One touch of the square wipes a dirt: a particle, tag 10, a 0.3 s fade. True on the
    // move that wipes the last of them.
    bool wipeOnce(const engine::Sprite* tool, RubSquare square, Sprites dirt);
    // A tool whose dirt is gone: spent, parked, the next phase (at once, or after a delay).
    void toolDone(engine::Sprite* tool, float delay = 0);
    bool allGone(Sprites dirt) const;

    // --- litter --------------------------------------------------------------------------
    // The held piece follows the finger; over the bin's mouth it drops in. After the last
    // piece the bins are parked 0.35 s later and the next phase begins.
    void dragLitter(Sprites litter, const Dustbin& bin, int droppedZ = 3);

    // --- sending home --------------------------------------------------------------------
    // A held sprite flies home over 0.5 s with touches off for 0.55 s; then the hint, its
    // resting z and opacity 255. Its outline, if any, is hidden first.
    bool sendHome(engine::Sprite* s, engine::Vec2 home, int restingZ,
                  engine::Sprite* outline = nullptr, bool stopActions = false);
    // The held litter piece flies back to its home.
    bool sendLitterHome(Sprites litter, Points homes, int restingZ);

    // --- hints (hand 0, delay 0, 1000 repeats) ---------------------------------------------
    void tapHint(engine::Vec2 at, float angle = 60);
    void dragHint(engine::Vec2 from, engine::Vec2 to, float angle = 60);
    // From `from` to the dirt still there (opacity not 0), the last or the first of them.
    void dirtHint(engine::Vec2 from, Sprites dirt, HintOrder order, float angle = 60);
    // From each remaining piece (its position, or its home when `homes` is given) to `to`.
    void litterHint(Sprites litter, engine::Vec2 to, HintOrder order, Points homes = {},
                    float angle = 60);
    void hideHint();

    // --- the end -------------------------------------------------------------------------
    // The Done button, the fanfare and nine celebration bursts at the top centre.
    void complete();

    void update(float dt) override;
    // The level's per-frame step (where panels report).
    virtual void perFrame() {}

  private:
    bool doneTouched();
    engine::Vec2 windowCentre() const;
    RoomSetup setup_;
};

template <class Panel>
Panel* CleaningRoom::openPanel(engine::Sprite* trigger, unsigned char ready) {
    if (!touched(trigger, ready)) return nullptr;
    TapSound();
    trigger->setOpacity(static_cast<unsigned char>(ready - 1));
    hideHint();
    auto panel = game::createLayer<Panel>();
    return panel ? addChild(std::move(panel), 100) : nullptr;
}

} // namespace levels
