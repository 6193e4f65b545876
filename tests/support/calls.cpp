// SPDX-License-Identifier: MIT
#include "calls.h"

namespace kirofen::testing {

bool endsProgram(const Call &call)
{
    try {
        call();
    } catch (const EndCalled &) {
        return true;
    }
    return false;
}

QString describe(const MessageRecord &box)
{
    QString text = box.text;
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    const QString buttons =
        box.buttons == MsgButtons::OkCancel ? QStringLiteral("OK Cancel") : QStringLiteral("OK");
    return box.title + QStringLiteral(" | ") + buttons + QStringLiteral(" | ") + text;
}

QStringList shownBoxes(const RecordingMessageBox &boxes)
{
    QStringList out;
    for (const MessageRecord &box : boxes.shown)
        out << describe(box);
    return out;
}

} // namespace kirofen::testing
