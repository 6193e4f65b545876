#pragma once

namespace kirofen {

// Puts the numeric layer's module state (random-draw and data tables, point
// lists, scratch values, Chk_Mode, nCALC) back to its start-up values.
void resetNumericState();

} // namespace kirofen
