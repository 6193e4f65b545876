// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// Puts the figure library's module state (frame, outline anchors, fill
// flag, dimension points, rectangle corners, Draw_3C's failure flag, the
// page button's face) back to its start-up values.
void resetFiguresState();

} // namespace kirofen
