// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// Puts the screen framework's module state (the pause, the AN mode, the
// program's texts, input-field data, reference lines) back to its
// start-up values.
void resetFrameworkState();

} // namespace kirofen
