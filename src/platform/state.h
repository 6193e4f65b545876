#pragma once

namespace kirofen {

// Puts the platform's module state (the current form) back to its
// start-up value.
void resetPlatformState();

} // namespace kirofen
