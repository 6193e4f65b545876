// SPDX-License-Identifier: MIT
#pragma once
// What every test starts from: each layer's module state back at its
// start-up values, the test services in place of the real ones, and every
// lookup of a control name that no form of the program knows recorded, so
// that the test fails on it.

#include "fakes.h"
#include "forms/form1.h"
#include "platform/form.h"

#include <QStringList>
#include <memory>

namespace kirofen::testing {

// Puts the module state of every layer back to its start-up values.
void resetAllState();

class Fixture {
public:
    TestServices fakes{};

    // For a test class's init(): state reset, services installed, names checked.
    void start();
    // For its cleanup(): the forms go, queued calls left over are handled,
    // and a lookup of an unknown control name fails the test.
    void finish();

    // A bare form at scale 1, made current.
    Form &plainForm(const QString &name = QStringLiteral("Test"));
    // The game form as the program starts it: scale 1, loaded and current.
    Form1 &form1();
    // A form of the test's own, kept until finish(), at scale 1 and current.
    template <class F>
    F &adopt(std::unique_ptr<F> form)
    {
        F &f = *form;
        adoptForm(std::move(form));
        return f;
    }

private:
    void adoptForm(std::unique_ptr<Form> form);

    std::unique_ptr<Form> form_;
    QStringList unknownNames_;
};

} // namespace kirofen::testing
