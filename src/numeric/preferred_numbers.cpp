// SPDX-License-Identifier: MIT
#include "numeric/preferred_numbers.h"

#include "numeric/minmax.h"
#include "numeric/number_text.h"
#include "core/services.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kirofen {

namespace {

// Series R40 in hundredths, as it is rounded for use.
constexpr std::array<int, 40> kR40{100, 106, 112, 118, 125, 132, 140, 150, 160, 170,
                                   180, 190, 200, 212, 224, 236, 250, 265, 280, 300,
                                   315, 335, 355, 375, 400, 425, 450, 475, 500, 530,
                                   560, 600, 630, 670, 710, 750, 800, 850, 900, 950};
constexpr int kFirstDecade = -5;
constexpr std::size_t kMostValues = 200;

// Single values near a bound may lie a hair either side of it; this much
// below a bound still counts as reaching it.
constexpr double kRelativeTolerance = 1e-6;

bool reaches(float v, double bound)
{
    return v >= bound - std::fabs(bound) * kRelativeTolerance;
}

// hundredths x 10^(e - 2) as the single nearest to the decimal it stands
// for: powers of ten up to 10^22 are exact doubles, and one division or
// multiplication of exact values rounds once.
float seriesValue(int hundredths, int e)
{
    const int shift = e - 2;
    const double v = shift >= 0 ? hundredths * std::pow(10.0, shift)
                                : hundredths / std::pow(10.0, -shift);
    return static_cast<float>(v);
}

constexpr int kPrimeWorkSize = 10000;
constexpr int kMostPrimes = 1000;

} // namespace

void Ref_Num(float R, float Min, float Max)
{
    const QString title = QStringLiteral("Sub Ref_Num");
    if (R != 5 && R != 10 && R != 20 && R != 40)
        Refuse(QStringLiteral("R は 5 10 20 40 の何れか  now R =") + NumText(R), title);
    if (Min >= Max)
        Refuse(QStringLiteral("Min =") + NumText(Min) + QStringLiteral("   Max =") + NumText(Max),
               title);
    auto refuseRange = [&] {
        Refuse(QStringLiteral("Ref_List は 200 個まで   R =") + NumText(R) + QStringLiteral("   Min =")
                   + NumText(Min) + QStringLiteral("   Max =") + NumText(Max),
               title);
    };
    const auto step = static_cast<std::size_t>(40 / R);
    std::size_t k = 0;
    for (int e = kFirstDecade;; ++e) {
        for (std::size_t p = 0; p < kR40.size(); p += step) {
            const float v = seriesValue(kR40[p], e);
            // A NaN bound, or one beyond every single, would never be reached.
            if (std::isinf(v))
                refuseRange();
            if (!reaches(v, Min))
                continue;
            if (k == kMostValues)
                refuseRange();
            ++k;
            Ref_List[0] = static_cast<float>(k);
            Ref_List[k] = v;
            if (reaches(v, Max))
                return;
        }
    }
}

void Prime_N(std::int16_t Count, std::int16_t From)
{
    std::fill(Prime_List.begin(), Prime_List.end(), std::int16_t(0));
    // The work list: 1, 2, 3 and the primes after them, up to `wanted` entries.
    const double wanted = Min2(8.0 * Count, kMostPrimes);
    std::vector<std::int16_t> work(kPrimeWorkSize + 1, 0);
    work[1] = 1;
    work[2] = 2;
    work[3] = 3;
    std::size_t j = 3;
    for (int n = 4; n <= kPrimeWorkSize; ++n) {
        bool divisible = false;
        // Divisors up to the root decide; the last entry is never needed.
        for (std::size_t d = 2; d < j && work[d] * work[d] <= n; ++d) {
            if (n % work[d] == 0) {
                divisible = true;
                break;
            }
        }
        if (divisible)
            continue;
        work[++j] = static_cast<std::int16_t>(n);
        if (static_cast<double>(j) >= wanted)
            break;
    }
    std::size_t k = 0;
    for (std::size_t i = 1; i <= kMostPrimes; ++i) {
        if (work[i] < From)
            continue;
        ++k;
        Prime_List[0] = static_cast<std::int16_t>(k);
        Prime_List[k] = work[i];
        if (static_cast<double>(k) >= Count)
            break;
    }
}

} // namespace kirofen
