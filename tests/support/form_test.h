// SPDX-License-Identifier: MIT
#pragma once
// The opening every test class of the screen shares: the application made
// once (where the test has widgets), and around each test function the fixture started and finished.
// A test class derives from FormTest (keeping Q_OBJECT) and puts what its
// tests start from in setUp(), what they leave behind in tearDown().

#include "fixture.h"

#include <QObject>

namespace kirofen::testing {

class FormTest : public QObject {
    Q_OBJECT

protected:
    Fixture fx_;

    // Before the application exists (the environment it reads at start).
    virtual void beforeApplication() {}
    // After the fixture has started, before each test function.
    virtual void setUp() {}
    // After the fixture has finished (its forms are gone).
    virtual void tearDown() {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace kirofen::testing
