// SPDX-License-Identifier: MIT
#include "form_test.h"

#include "platform/app_setup.h"

#include <QApplication>

namespace kirofen::testing {

void FormTest::initTestCase()
{
    beforeApplication();
    // A test of the model alone runs without widgets, and sets none up.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        setupApplication();
}

void FormTest::init()
{
    fx_.start();
    setUp();
}

void FormTest::cleanup()
{
    fx_.finish();
    tearDown();
}

} // namespace kirofen::testing
