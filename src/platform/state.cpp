#include "platform/state.h"

#include "platform/current_form.h"

namespace kirofen {

void resetPlatformState() { PubObj = nullptr; }

} // namespace kirofen
