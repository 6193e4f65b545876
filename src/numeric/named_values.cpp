// SPDX-License-Identifier: MIT
#include "numeric/named_values.h"

#include "core/services.h"

namespace kirofen {

namespace {

void showPairs(std::initializer_list<NamedValue> pairs, const QString &title)
{
    // The box has only an OK button and no icon, and it returns once closed.
    MsgBox(NamedValuesText(pairs), MsgButtons::Ok, MsgIcon::None, title);
}

} // namespace

QString NamedValuesText(std::initializer_list<NamedValue> values)
{
    QString text;
    for (const NamedValue &v : values) {
        // The address is compared with begin() to skip the separator before the first pair; an
        // empty list gives an empty text.
        if (&v != values.begin())
            text += QStringLiteral("\r\r");
        // The value is written by AnyValue::text, so numbers carry no leading blank. For example,
        // {"H", 2.5f} gives "H = 2.5".
        text += v.name + QStringLiteral(" = ") + v.value.text();
    }
    return text;
}

void RefuseValues(std::initializer_list<NamedValue> values, const QString &Title)
{
    // The same box as showPairs, so a refusal looks like the value box it was.
    Refuse(NamedValuesText(values), Title, MsgButtons::Ok, MsgIcon::None);
}

QString AnyValue::text() const
{
    // The number and text cases are tried first; whatever is left must be the truth value.
    if (const auto *n = std::get_if<AnyNumber>(&value_))
        return n->text();
    if (const auto *s = std::get_if<QString>(&value_))
        return *s;
    // Truth values are written as the words "True" and "False", not as numbers.
    return std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
}

void Show_2V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &Title)
{
    // Pairs are shown in argument order, each name beside its own value.
    showPairs({{N1, V1}, {N2, V2}}, Title);
}

void Show_3V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &Title)
{
    showPairs({{N1, V1}, {N2, V2}, {N3, V3}}, Title);
}

void Show_4V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &Title)
{
    showPairs({{N1, V1}, {N2, V2}, {N3, V3}, {N4, V4}}, Title);
}

void Show_5V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &N5, const AnyValue &V5, const QString &Title)
{
    // Show_5V and the others differ only in the number of pairs passed on.
    showPairs({{N1, V1}, {N2, V2}, {N3, V3}, {N4, V4}, {N5, V5}}, Title);
}

void Show_6V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &N5, const AnyValue &V5, const QString &N6, const AnyValue &V6,
             const QString &Title)
{
    showPairs({{N1, V1}, {N2, V2}, {N3, V3}, {N4, V4}, {N5, V5}, {N6, V6}}, Title);
}

void Show_7V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &N5, const AnyValue &V5, const QString &N6, const AnyValue &V6,
             const QString &N7, const AnyValue &V7, const QString &Title)
{
    showPairs({{N1, V1}, {N2, V2}, {N3, V3}, {N4, V4}, {N5, V5}, {N6, V6}, {N7, V7}}, Title);
}

void Stop_In(const AnyValue &P)
{
    // The place is written by AnyValue::text, so Stop_In(12) shows "STOP in 12".
    Refuse(QStringLiteral("STOP in ") + P.text());
}

} // namespace kirofen
