// SPDX-License-Identifier: MIT
#pragma once
// Decimal places of numbers as their number texts show them: of one number
// or of a column of Dat_Tab. While Chk_Mode is not 0 each count prints what
// it found on PubObj, a line each, which is why these stand with the
// drawing routines and not with the number texts.

#include <cstdint>

namespace kirofen {

// Number of characters after the point in the number text of X (0 without
// one). Checking, prints "桁 =" and the count at print column 50.
float nKETA(float X);
// The largest nKETA of Dat_Tab[Col][Is..Ie]; 0 when Is > Ie. Records must
// lie in 0..5000 and Col in 0..30, or it refuses. Checking, prints a line
// for each record: the value, the point's place, the count and the largest
// so far, from print column 50 on.
float nKETA_s_E(std::int16_t Is, std::int16_t Ie, std::int16_t Col);

} // namespace kirofen
