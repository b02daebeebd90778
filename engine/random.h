// The one seeded random source; everything the game draws takes from it, so a run is repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    void seed(std::uint32_t s) { gen_.seed(s); }
    // Uniform over the whole 32-bit range.
    std::uint32_t next() { return static_cast<std::uint32_t>(gen_()); }
    // Uniform in [0, 1].
    float unit() { return static_cast<float>(next() / 4294967295.0); }
    // Uniform in [-1, 1].
    float signedUnit() { return unit() * 2.0f - 1.0f; }

private:
    std::mt19937 gen_{1};
};

} // namespace engine
