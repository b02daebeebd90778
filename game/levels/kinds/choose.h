// A choice among designs, changed as often as the player likes, then confirmed.
#pragma once

#include "game/levels/task.h"

#include <functional>

namespace levels {

// A choice among designs, then a confirm. A tap on a design in its `ready` state puts that
// design's picture (`pattern` with its number, from 1) on every sprite of `shows`, available,
// with the particle, and shows `confirm`; another design replaces it, as often as the player
// likes. The confirm, tested after the designs in the same touch, completes the task while it
// shows (with the particle again) and the last choice stays; nothing is chosen after it.
struct Choose {
    Sprites designs;
    unsigned char ready = kAvailable;
    Sprites shows;
    const char* pattern = "";
    engine::Sprite* confirm = nullptr;
    ParticleAt particle = ParticleAt::target();
    std::function<void()> onDone;
    Then after = Then::next();
};
StepPtr choose(Choose c);

} // namespace levels
