// SPDX-License-Identifier: MIT
#pragma once
// Degrees and radians as the drawings and the degree trigonometry share
// them. Routines that turn angles with a constant of their own keep it
// beside them: their single-precision results depend on its last digits.

namespace kirofen {

// A little under pi / 180, on purpose: the drawings' last digits (cosine of
// 90 degrees about 2.6e-14, not 0) follow from it.
inline constexpr double kRadPerDeg = 0.017453292519943;
// A full turn in radians, as arcs take their end angles.
inline constexpr double kFullTurn = 6.28318530717959;

} // namespace kirofen
