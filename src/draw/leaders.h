// SPDX-License-Identifier: MIT
#pragma once
// Leader lines with a label at their end, and fractions written as a
// numerator over a bar over a denominator, laid out with L_Moji's widths
// and Moji_H's heights so that the narrower part is centred on the wider.

#include "numeric/number_text.h"

#include <QString>
#include <cstdint>
#include <type_traits>

namespace kirofen {

// A line of length L from (X, Y) at A degrees (counter-clockwise on the
// screen), 0.5 mm longer than L, with Text standing 1 mm above its end:
// starting there, or ending there when the line points left. C is a
// palette number; the line takes a LineColor code of about that colour,
// the label is underlined for L > 0 and never bold. L = 0 draws Text
// alone at (X, Y), bold for a negative C. Sizes below 8 become 10.
void Hikidashi(std::int16_t C, float X, float Y, float A, float L, float Size, const QString &Text);

// Prefix, then Num over Den with the bar on the line Y, 0.8 text heights
// after the prefix (also when it is empty). Col is Moji's colour-and-bold
// code; the bar takes the matching LineColor code.
void Bunsu(float Col, float X, float Y, float Size, const QString &Prefix, const QString &Num,
           const QString &Den);

namespace detail {
void bunsuN(float Col, float X, float Y, float Size, float Coef, const QString &Num,
            const QString &Den);
} // namespace detail

// Coef (only when above 0), then the fraction Num over Den, each written as
// the number text of its own type without a blank.
template <class N, class D>
void Bunsu_N(float Col, float X, float Y, float Size, float Coef, N Num, D Den)
{
    static_assert(std::is_arithmetic_v<N> && std::is_arithmetic_v<D>, "numbers only");
    detail::bunsuN(Col, X, Y, Size, Coef, NumText(Num), NumText(Den));
}

} // namespace kirofen
