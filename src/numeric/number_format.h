// SPDX-License-Identifier: MIT
#pragma once
// Numbers laid out in columns of text: the whole part right-aligned in
// eight characters, the number of decimals a number shows (one number or a
// column of Dat_Tab), and the common logarithm with its argument check.
// While Chk_Mode is not 0 the decimal counters print what they found on
// PubObj, a line each.

#include "numeric/number_text.h"

#include <QString>
#include <cstdint>

namespace kirofen {

// The number text of X with blanks before it so that the units digit of a
// number below a million in magnitude stands in the eighth character; a
// magnitude below 1 gets its zero before the point back ("       0.5").
QString Num_Str8(float X);
// Number of characters after the point in the number text of X (0 without one).
float nKETA(float X);
// The largest nKETA of Dat_Tab[Col][Is..Ie]; 0 when Is > Ie. Records must
// lie in 0..5000 and Col in 0..30, or it refuses.
float nKETA_s_E(std::int16_t Is, std::int16_t Ie, std::int16_t Col);
// Common logarithm; X <= 0 ends the program after its message.
double Lgt(AnyNumber X);

} // namespace kirofen
