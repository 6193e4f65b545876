#pragma once
// The input guide of the game form: a keyword for the situation puts the
// marker and one line telling the user what to click next.

#include <QString>
#include <array>
#include <cstdint>

namespace kirofen {

// Colour code per row of the ruled tables: 1 red, 2 green, 3 blue,
// 4 magenta, anything else black.
inline std::array<std::int16_t, 5001> Row_Color{};

// Keyword (any letter case): "End_Inp", "optUse" or "End".
void Sousa(const QString &keyword);
// An adopt button of the hidden choice grid, index 1..50.
void optUse_Click(int index);

} // namespace kirofen
