#pragma once
// The data that ruled tables are drawn from.

#include <array>
#include <cstdint>

namespace kirofen {

// Colour code per row: 1 red, 2 green, 3 blue, 4 magenta, anything else black.
inline std::array<std::int16_t, 5001> Row_Color{};

} // namespace kirofen
