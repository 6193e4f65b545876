// SPDX-License-Identifier: MIT
#pragma once
// Blanks at the ends of texts, as labels, fields and cells are trimmed:
// only the blank (U+0020) counts; other white space stays.

#include <QString>

namespace kirofen {

// The text without blanks at either end.
QString trimBlanks(const QString &text);
// The text without its trailing blanks; empty for a blank one.
QString withoutTrailingBlanks(const QString &text);

} // namespace kirofen
