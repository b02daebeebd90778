// The inspector, for whoever works on a level: drawn over the scene and never part of it, it
// shows each sprite of the running room, or of the panel open in front of it, boxed in the
// colour of its state (available, held or armed or placed, spent, hidden, part way), the room's
// class and phase and each open panel's, where the hint hand points, where the task tests its
// tool, and whether touch input is switched off.
#pragma once

#include "engine/node.h"

#include <memory>

namespace game {

class Inspector {
  public:
    Inspector();
    ~Inspector();
    // Made again from the running scene; call it just before drawing.
    void update();
    const engine::Node* overlay() const { return root_.get(); }
    engine::Node* overlay() { return root_.get(); }

  private:
    std::unique_ptr<engine::Node> root_;
};

} // namespace game
