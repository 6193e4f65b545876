// SPDX-License-Identifier: MIT
#include "fixture.h"

#include "draw/state.h"
#include "figures/state.h"
#include "forms/state.h"
#include "framework/state.h"
#include "numeric/state.h"
#include "platform/current_form.h"
#include "platform/state.h"
#include "tables/state.h"

#include <QCoreApplication>
#include <QtTest>

namespace kirofen::testing {

void resetAllState()
{
    // Each layer is reset in turn, from the platform up to the forms.
    resetPlatformState();
    resetNumericState();
    resetDrawState();
    resetFrameworkState();
    resetTablesState();
    resetFiguresState();
    resetFormsState();
}

void Fixture::start()
{
    // State is reset before the fakes go in. The name check captures this fixture and records each
    // unknown name, and finish() fails the test on them.
    resetAllState();
    fakes = installTestServices();
    unknownNames_.clear();
    Form::setNameCheck([this](const QString &name) { unknownNames_ << name; });
}

void Fixture::finish()
{
    // The form is dropped and PubObj cleared together, so no current form is left pointing at a
    // destroyed one.
    form_.reset();
    PubObj = nullptr;
    // Queued calls of this test must not reach the next one.
    QCoreApplication::processEvents();
    // The check is removed before QVERIFY2, since a failing QVERIFY2 returns from finish at once.
    Form::setNameCheck(nullptr);
    QVERIFY2(unknownNames_.isEmpty(),
             qPrintable(QStringLiteral("unknown control names looked up: ") + unknownNames_.join(", ")));
}

Form &Fixture::plainForm(const QString &name)
{
    form_ = std::make_unique<Form>(name);
    form_->setFixedScale(1.0);
    PubObj = form_.get();
    return *form_;
}

// The same as plainForm, but for a form the test built itself.
void Fixture::adoptForm(std::unique_ptr<Form> form)
{
    form_ = std::move(form);
    form_->setFixedScale(1.0);
    PubObj = form_.get();
}

Form1 &Fixture::form1()
{
    auto form = std::make_unique<Form1>();
    // The reference is taken before the move, because after it only form_ holds the form. The
    // scale is fixed before Form_Load runs.
    Form1 &f = *form;
    form_ = std::move(form);
    f.setFixedScale(1.0);
    f.Form_Load();
    return f;
}

} // namespace kirofen::testing
