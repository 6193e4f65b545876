// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// Puts the numeric layer's module state (random-draw and data tables, point
// lists and the point table, scratch values, the last intersection and time
// split, the preferred-number and prime lists, Chk_Mode) back to its
// start-up values.
void resetNumericState();

} // namespace kirofen
