// SPDX-License-Identifier: MIT
#include "numeric/rotation.h"

#include "numeric/number_text.h"
#include "numeric/straight_lines.h"
#include "numeric/work_values.h"
#include "core/services.h"

#include <cmath>

namespace kirofen {

namespace {

// A degree in radians cut to eight decimals; the turned points carry it.
constexpr double kRadPerDegCut = 0.01745329;

constexpr int kLastPoint = 1000;

} // namespace

void Change_XY_A(std::int16_t Imin, std::int16_t Imax, float A)
{
    if (Imin >= Imax || Imin < 0 || Imax > kLastPoint)
        Refuse(QStringLiteral("Imin = ") + NumText(Imin) + QStringLiteral("   Imax = ")
                   + NumText(Imax),
               QStringLiteral("Sub Change_XY_A"));
    // The cut constant turns by slightly less than true degrees. For A = 90 the angle is
    // 1.5707961, so cos is about 2.4e-7 and not 0.
    const double a = kRadPerDegCut * A;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // The products are formed in double and stored as singles. Entries outside Imin..Imax are not
    // touched.
    for (auto i = static_cast<std::size_t>(Imin); i <= static_cast<std::size_t>(Imax); ++i) {
        const double x = Pnt_Tab[1][i];
        const double y = Pnt_Tab[2][i];
        Pos_X[i] = static_cast<float>(x * c - y * s);
        Pos_Y[i] = static_cast<float>(y * c + x * s);
    }
}

} // namespace kirofen
