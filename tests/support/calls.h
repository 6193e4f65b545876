// SPDX-License-Identifier: MIT
#pragma once
// Calls as data for test tables: calls that may show a message box and end
// the program, calls that give a number; and the boxes shown as comparable
// lines of text.

#include "core_fakes.h"

#include <QMetaType>
#include <QStringList>
#include <functional>

namespace kirofen::testing {

using Call = std::function<void()>;
using NumberCall = std::function<double()>;

// Runs the call; true when it ended the program (the test End threw).
bool endsProgram(const Call &call);

// Runs the call and tells what it showed: the boxes as shownBoxes writes
// them, then "(went on)" when it did not end the program, or "(ended with
// status N)" when it ended it with another status than a refusal's 1. So a
// refusal compares equal to its boxes alone.
QStringList refusal(const Call &call, const CoreTestServices &fakes);

// "title | buttons | text" for each box shown, oldest first; carriage
// returns written as \r so that a failing comparison prints legibly.
QString describe(const MessageRecord &box);
QStringList shownBoxes(const RecordingMessageBox &boxes);

} // namespace kirofen::testing

Q_DECLARE_METATYPE(kirofen::testing::Call)
Q_DECLARE_METATYPE(kirofen::testing::NumberCall)
