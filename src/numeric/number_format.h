// SPDX-License-Identifier: MIT
#pragma once
// Numbers laid out in columns of text: the whole part right-aligned in
// eight characters; and the common logarithm with its argument check. (The
// decimal counters, which print what they find, are in draw/decimal_places.h.)

#include "numeric/number_text.h"

#include <QString>

namespace kirofen {

// The number text of X with blanks before it so that the units digit of a
// number below a million in magnitude stands in the eighth character; a
// magnitude below 1 gets its zero before the point back ("       0.5").
QString Num_Str8(float X);
// Common logarithm; X <= 0 ends the program after its message.
double Lgt(AnyNumber X);

} // namespace kirofen
