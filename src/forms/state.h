// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// Puts the game's module state (settings, counters, the Read Me's grid
// place) back to its start-up values.
void resetFormsState();

} // namespace kirofen
