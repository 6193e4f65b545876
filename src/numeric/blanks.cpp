// SPDX-License-Identifier: MIT
#include "numeric/blanks.h"

namespace kirofen {

namespace {

bool blank(QChar ch) { return ch == QLatin1Char(' '); }

} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype first = 0, last = text.size();
    // The first scan stops at last, so an all-blank text meets the second scan with nothing left
    // and gives an empty result.
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    // Only trailing blanks go; "  a " becomes "  a".
    while (end > 0 && blank(text.at(end - 1)))
        --end;
    return text.left(end);
}

} // namespace kirofen
