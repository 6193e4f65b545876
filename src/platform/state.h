// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// Puts the platform's module state (the current form, the surfaces'
// circle cache switched on, what the windows and their controls share)
// back to its start-up values.
void resetPlatformState();

} // namespace kirofen
