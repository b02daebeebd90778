// The running scene's node tree in drawing order, depth first: the order `dump` reports it in,
// and the monkey reads what is on the screen the same way.
#pragma once

#include "engine/node.h"

#include <functional>

namespace app {

struct NodeVisitor {
    // Returns whether to go into the node's children.
    std::function<bool(const engine::Node&)> enter;
    // After the node's children (or after the node, when its children were skipped).
    std::function<void(const engine::Node&)> leave;
};

inline void walk(const engine::Node& n, const NodeVisitor& v) {
    if (v.enter(n))
        for (const engine::Node* c : n.sortedChildren())
            walk(*c, v);
    if (v.leave) v.leave(n);
}

} // namespace app
