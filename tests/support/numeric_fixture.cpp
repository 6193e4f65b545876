// SPDX-License-Identifier: MIT
#include "numeric_fixture.h"

#include "numeric/state.h"

namespace kirofen::testing {

void NumericFixture::start()
{
    // Only the numeric layer is reset; the other layers keep whatever state they hold.
    resetNumericState();
    fakes = installCoreTestServices();
}

} // namespace kirofen::testing
