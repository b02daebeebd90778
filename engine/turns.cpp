// Cosines and sines for many turns at once, two at a time, each the same float as the library's
// own double cosine and sine would round to.
#include "engine/math.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

using D2 = double __attribute__((vector_size(16)));
using W4 = std::int32_t __attribute__((vector_size(16)));

// A quarter turn in three parts, the first two short enough that k times them is exact for
// every k this reaches.
constexpr double kQuarter1 = 0x1.921fb544p+0, kQuarter2 = 0x1.0b4611a6p-34,
                 kQuarter3 = 0x1.3198a2e037073p-69;
constexpr double kQuartersPerRadian = 0x1.45f306dc9c883p-1;
// Added and taken away again, it rounds to a whole number and leaves it in the low bits.
constexpr double kShifter = 0x1.8p52;

void exactly(double r, float& cs, float& sn) {
    cs = static_cast<float>(std::cos(r));
    sn = static_cast<float>(std::sin(r));
}

} // namespace

void turnsOf(const float* degrees, float* cosines, float* sines, std::size_t n) {
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        // The same radians as rotation() takes.
        const D2 r = D2{degrees[i], degrees[i + 1]} * 3.14159265358979323846 / 180.0;
        const D2 shifted = r * kQuartersPerRadian + kShifter;
        const D2 k = shifted - kShifter;
        const D2 y = ((r - k * kQuarter1) - k * kQuarter2) - k * kQuarter3;
        // Within an eighth of a turn the series to y^13 and y^14 are good to far less than the
        // margin below.
        const D2 y2 = y * y;
        D2 ps = y2 * (1.0 / 6227020800.0) - 1.0 / 39916800.0;
        ps = ps * y2 + 1.0 / 362880.0;
        ps = ps * y2 - 1.0 / 5040.0;
        ps = ps * y2 + 1.0 / 120.0;
        ps = ps * y2 - 1.0 / 6.0;
        const D2 s = y + y * y2 * ps;
        D2 pc = y2 * (-1.0 / 87178291200.0) + 1.0 / 479001600.0;
        pc = pc * y2 - 1.0 / 3628800.0;
        pc = pc * y2 + 1.0 / 40320.0;
        pc = pc * y2 - 1.0 / 720.0;
        pc = pc * y2 + 1.0 / 24.0;
        const D2 c = 1.0 - 0.5 * y2 + y2 * y2 * pc;
        // Which quarter: sin and cos of y + q quarters are s and c, swapped or negated, made
        // here as sums of products with 0 and +-1, which are exact.
        W4 qw;
        std::memcpy(&qw, &shifted, sizeof qw);
        static constexpr double pickS[4] = {1, 0, -1, 0}, pickC[4] = {0, 1, 0, -1};
        const int q0 = qw[0] & 3, q1 = qw[2] & 3;
        const D2 fs{pickS[q0], pickS[q1]}, fc{pickC[q0], pickC[q1]};
        const D2 vs = s * fs + c * fc;
        const D2 vc = c * fs - s * fc;
        // Where a result lies within 1024 of its last places of a float's rounding midpoint
        // (once in about half a million), or is tiny, or the turn is huge or not a number, the
        // library decides.
        W4 ws, wc, wr;
        std::memcpy(&ws, &vs, sizeof ws);
        std::memcpy(&wc, &vc, sizeof wc);
        std::memcpy(&wr, &r, sizeof wr);
        const W4 ds = (ws & 0x1FFFFFFF) - (1 << 28), dc = (wc & 0x1FFFFFFF) - (1 << 28);
        const W4 far = ((ds > 1024) | (ds < -1024)) & ((dc > 1024) | (dc < -1024));
        for (int l = 0; l < 2; ++l) {
            // High words: results above 2^-20, turns below 1e5 radians.
            const bool ok = far[2 * l] && (ws[2 * l + 1] & 0x7FFFFFFF) > 0x3EB00000 &&
                            (wc[2 * l + 1] & 0x7FFFFFFF) > 0x3EB00000 &&
                            (wr[2 * l + 1] & 0x7FFFFFFF) < 0x40F86A00;
            if (ok) {
                cosines[i + l] = static_cast<float>(vc[l]);
                sines[i + l] = static_cast<float>(vs[l]);
            } else {
                exactly(r[l], cosines[i + l], sines[i + l]);
            }
        }
    }
    for (; i < n; ++i)
        exactly(degrees[i] * 3.14159265358979323846 / 180.0, cosines[i], sines[i]);
}

} // namespace engine
