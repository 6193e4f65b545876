// SPDX-License-Identifier: MIT
#include "calls.h"

namespace kirofen::testing {

// The test End throws EndCalled instead of stopping the process, so catching it is how a call that
// would end the program is told from one that returns; any other exception passes on to the
// caller.
bool endsProgram(const Call &call)
{
    try {
        call();
    } catch (const EndCalled &) {
        return true;
    }
    return false;
}

QStringList refusal(const Call &call, const CoreTestServices &fakes)
{
    // Counts are taken before the call, so only what this call adds is reported: the boxes from
    // boxesBefore on, and an end only if this End's counter rose.
    const int endsBefore = fakes.end->calls;
    const qsizetype boxesBefore = fakes.messages->shown.size();
    const bool ended = endsProgram(call);
    QStringList out = shownBoxes(*fakes.messages).mid(boxesBefore);
    // Both the caught throw and a risen counter are needed to count as an end; an end with status
    // 1 adds no line, while one with status 0 adds "(ended with status 0)".
    if (!ended || fakes.end->calls == endsBefore)
        out << QStringLiteral("(went on)");
    else if (fakes.end->status != 1)
        out << QStringLiteral("(ended with status %1)").arg(fakes.end->status);
    return out;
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
