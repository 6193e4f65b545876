// SPDX-License-Identifier: MIT
#include "core/display_text.h"

namespace kirofen {

QString displayText(QString text)
{
    // Pairs go first: replacing lone carriage returns first would turn each pair into two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace kirofen
