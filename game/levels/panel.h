// A close-up panel on top of its room: a task layer that is not squeezed again (the room it
// sits on already is) and that, when its work is done, reports through its flag and removes
// itself. The room's per-frame step sees the flag.
#pragma once

#include "game/levels/task_layer.h"

namespace levels {

struct PanelSetup {
    const char* className = "";
    // The global flag the panel sets when it is done.
    bool* reports = nullptr;
    SharedLayers layers = SharedLayers::None;
    int startPhase = 1;
};

class Panel : public TaskLayer {
  public:
    // The work is done: a panel with a Done button shows it, one without reports at once.
    void finish() override;
    // Sets the flag and removes the panel (after the frame's work, as removal always is).
    void report();

  protected:
    bool setUpPanel(const PanelSetup& setup);
    // The Done button of a panel reports after its delay.
    void doneTapped() override;

  private:
    bool* reports_ = nullptr;
};

} // namespace levels
