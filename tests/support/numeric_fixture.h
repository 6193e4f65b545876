// SPDX-License-Identifier: MIT
#pragma once
// What a test of the numbers starts from, without a window system: the
// numeric layer's module state back at its start-up values and the test
// services of the ground in place of the real ones.

#include "core_fakes.h"

namespace kirofen::testing {

class NumericFixture {
public:
    CoreTestServices fakes{};

    // For a test class's init().
    void start();
};

} // namespace kirofen::testing
