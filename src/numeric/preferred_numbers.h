// SPDX-License-Identifier: MIT
#pragma once
// Preferred numbers of a Renard series between two bounds, and prime
// numbers from a lower bound on.

#include <array>
#include <cstdint>

namespace kirofen {

// Ref_List[0] = the number of values listed, Ref_List[1..] the values in
// ascending order. Entries above the count keep older values.
inline std::array<float, 201> Ref_List{};
// Prime_List[0] = the number of primes listed, Prime_List[1..] the primes
// in ascending order (1 counts as the first); the rest are 0.
inline std::array<std::int16_t, 1001> Prime_List{};

// Lists the values of series R (5, 10, 20 or 40: the rounded R40 values
// 1.00, 1.06, … 9.50 and every second, fourth or eighth of them) times the
// powers of ten from 1e-5 up, from the first not below Min to the first not
// below Max. More than 200 values, or values beyond the range of a single,
// end the program.
void Ref_Num(float R, float Min, float Max);
// Lists up to Count entries of 1, 2, 3, 5, 7, 11, … not below From, taken
// from the first min(8 Count, 1000) entries only.
void Prime_N(std::int16_t Count, std::int16_t From);

} // namespace kirofen
