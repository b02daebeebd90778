#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using engine::Affine;

namespace {

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Many turns at once come out as each alone, to the bit: across the spins particles reach, at
// and beside every quarter turn, and at the edges (none, tiny, huge, not a number).
TEST(Turns, ManyAtOnceAreEachAloneToTheBit) {
    std::vector<float> degrees;
    for (float d = -7200; d < 7200; d += 0.0173f)
        degrees.push_back(d);
    for (int q = -80; q <= 80; ++q)
        for (float d = 90.0f * static_cast<float>(q), up = d, down = d, i = 0; i < 300; ++i) {
            degrees.push_back(up = std::nextafter(up, 1e9f));
            degrees.push_back(down = std::nextafter(down, -1e9f));
        }
    const float inf = std::numeric_limits<float>::infinity();
    for (float d : {0.0f, -0.0f, 1e-30f, -1e-7f, 5e6f, -3e7f, 1e30f, inf, -inf,
                    std::numeric_limits<float>::quiet_NaN()})
        degrees.push_back(d);
    // An odd count: the last one alone.
    if (degrees.size() % 2 == 0) degrees.push_back(33.3f);
    std::vector<float> cosines(degrees.size()), sines(degrees.size());
    engine::turnsOf(degrees.data(), cosines.data(), sines.data(), degrees.size());
    int wrong = 0;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        const Affine r = Affine::rotation(degrees[i]);
        if (!sameBits(cosines[i], r.a) || !sameBits(sines[i], r.c)) {
            if (++wrong <= 5)
                ADD_FAILURE() << std::hexfloat << degrees[i] << " degrees: " << cosines[i] << ", "
                              << sines[i] << " against " << r.a << ", " << r.c;
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << degrees.size();
}

} // namespace
