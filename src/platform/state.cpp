// SPDX-License-Identifier: MIT
#include "platform/state.h"

#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/surface.h"

namespace kirofen {

void resetPlatformState()
{
    PubObj = nullptr;
    // Lets circlePlace hand circles to the kept-picture cache again.
    Surface::setCircleCache(true);
    // Lets startFace begin collecting faces for reuse again.
    Surface::setFaceCache(true);
    Form::resetShared();
    Control::resetShared();
}

} // namespace kirofen
