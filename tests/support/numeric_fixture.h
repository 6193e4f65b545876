// SPDX-License-Identifier: MIT
#pragma once
// What a test of the numbers starts from, without a window system: the
// numeric layer's module state back at its start-up values and the test
// services of the ground in place of the real ones.

#include "core_fakes.h"

#include <QObject>

namespace kirofen::testing {

class NumericFixture {
public:
    CoreTestServices fakes{};

    // For a test class's init().
    void start();
};

// The shared opening of a test class of the numbers: the fixture started
// before each test function, then the class's own setUp().
class NumericTest : public QObject {
    Q_OBJECT

protected:
    NumericFixture fx_;
    virtual void setUp() {}

private slots:
    void init()
    {
        fx_.start();
        setUp();
    }
};

} // namespace kirofen::testing
