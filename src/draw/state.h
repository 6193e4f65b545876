// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// Puts the drawing layer's module state (pen levels, running-text position,
// the click count nCALC, polyline ends) back to its start-up values.
void resetDrawState();

} // namespace kirofen
