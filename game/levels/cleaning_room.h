// A level's room: a task layer squeezed to the wide layout, with the story at its start, the
// Done button that leaves for the next scene, and the completion fanfare.
#pragma once

#include "game/levels/task_layer.h"
#include "game/shell/screen.h"

#include <memory>

namespace levels {

// The rubbing tools and the dustbin rooms set out (kinds/rub.h, kinds/litter.h).
struct ToolKind;
struct Dustbin;

struct RoomSetup {
    const char* background = "";
    int backgroundZ = 1;
    SharedLayers layers = SharedLayers::StoryHintPause;
    // Level 1 starts in phase 1; the others stay at 0 until the story is over.
    int startPhase = 0;
    // With no story to wait for: the start phase shows as the room opens.
    bool showsAtOnce = false;
    DoneButton done;
};

// A room is content: its set-up, its cast (what it sets out, in the order it is made) and its
// phases; opening it runs them in that order.
class CleaningRoom : public TaskLayer {
  public:
    engine::Sprite* bgSprite = nullptr;

    bool init() final;

    // The Done button, the fanfare and nine celebration bursts at the top centre.
    void complete();
    void finish() override { complete(); }

  protected:
    virtual RoomSetup setup() const = 0;
    // Made after the background and the shared layers, with the wide layout's offset known.
    virtual void setOut() = 0;
    virtual void setPhases() = 0;
    // A rubbing tool at its home, not shown until its phase.
    engine::Sprite* addTool(const ToolKind& kind, engine::Vec2 home, int z = 1);
    // The two dustbin sprites at `at`, not shown until their phase: the back at `backZ`, the
    // front at z 5.
    Dustbin addDustbin(engine::Vec2 at, engine::Vec2 mouth, int backZ);
    void doneTapped() override;

  private:
    // Base set-up, wide layout, analytics, the shared layers (and with the story its hold-off
    // and the delayed start of phase 1), the background and the hidden Done button.
    bool setUpRoom(const RoomSetup& setup);
};

// A level's class: its scene and layer factories come with it.
template <class Level> class Room : public CleaningRoom {
  public:
    static std::unique_ptr<engine::Scene> createScene() { return game::createSceneWith<Level>(); }
    static std::unique_ptr<Level> create() { return game::createLayer<Level>(); }
};

} // namespace levels
