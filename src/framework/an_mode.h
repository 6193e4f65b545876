// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// The AN mode: the game shows its colour picker and deal table, and a
// printout is a five-second preview instead.
inline bool AN_Mode = false;

} // namespace kirofen
