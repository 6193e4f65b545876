// SPDX-License-Identifier: MIT
#include "numeric/number_format.h"

#include "core/services.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kirofen {

namespace {

// log10(e) to ten digits; results follow it in their last digits.
constexpr double kLgtFactor = 0.4342944819;

// Blanks before a number of at least `from` in magnitude (up to the row
// above), so that its units digit stands in the eighth character. A
// negative number gets one fewer, for its sign.
struct Band {
    float from;
    int blanks;
};
constexpr std::array<Band, 7> kBands{{{1e6f, 1}, {1e5f, 2}, {1e4f, 3}, {1e3f, 4}, {1e2f, 5},
                                      {1e1f, 6}, {1.0f, 7}}};

int blanksFor(float magnitude)
{
    for (const Band &b : kBands)
        if (magnitude >= b.from)
            return b.blanks;
    return 0;
}

} // namespace

QString Num_Str8(float X)
{
    if (X == 0)
        return QStringLiteral("       0");
    if (X > 0 && X < 1)
        return QStringLiteral("       0") + NumText(X);
    if (X < 0 && X > -1)
        return QStringLiteral("      -0") + NumText(-X);
    const int blanks = X < 0 ? blanksFor(-X) - 1 : blanksFor(X);
    return QString(std::max(blanks, 0), QLatin1Char(' ')) + NumText(X);
}

double Lgt(AnyNumber X)
{
    const double x = X.value();
    if (!(x > 0))
        Refuse(QStringLiteral("X <= 0   今の X = ") + X.text(), QStringLiteral("Function Lgt"),
               MsgButtons::OkCancel);
    return kLgtFactor * std::log(x);
}

} // namespace kirofen
