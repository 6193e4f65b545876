#pragma once

namespace kirofen {

// Puts the figure library's module state (frame, outline anchors, fill
// flag, dimension points, rectangle corners) back to its start-up values.
void resetFiguresState();

} // namespace kirofen
