// SPDX-License-Identifier: MIT
#pragma once
// Message boxes of named values: a routine that finds a bad argument, or a
// programmer checking intermediate results, shows pairs of a name and a
// value under a title of their choice.

#include "numeric/number_text.h"

#include <QString>
#include <initializer_list>
#include <type_traits>
#include <variant>

namespace kirofen {

// A value to show: a number of any type, written as its own number text
// without a leading blank, a text shown unchanged, or a truth value.
class AnyValue {
public:
    template <class Num, std::enable_if_t<std::is_same_v<Num, float> || std::is_same_v<Num, double>
                                              || (std::is_integral_v<Num> && !std::is_same_v<Num, bool>),
                                          int> = 0>
    AnyValue(Num v) : value_(AnyNumber(v))
    {
    }
    AnyValue(bool v) : value_(v) {}
    AnyValue(const QString &v) : value_(v) {}
    AnyValue(const char *v) : value_(QString::fromUtf8(v)) {}

    QString text() const;

private:
    std::variant<AnyNumber, QString, bool> value_;
};

// A name and its value, one line of a value box.
struct NamedValue {
    QString name;
    AnyValue value;
};

// "N1 = V1", "N2 = V2", … with an empty line between them.
QString NamedValuesText(std::initializer_list<NamedValue> values);

// Shows "N1 = V1", "N2 = V2", … with an empty line between pairs, an OK
// button and the title; returns when the box is closed.
void Show_2V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &Title);
void Show_3V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &Title);
void Show_4V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &Title);
void Show_5V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &N5, const AnyValue &V5, const QString &Title);
void Show_6V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &N5, const AnyValue &V5, const QString &N6, const AnyValue &V6,
             const QString &Title);
void Show_7V(const QString &N1, const AnyValue &V1, const QString &N2, const AnyValue &V2,
             const QString &N3, const AnyValue &V3, const QString &N4, const AnyValue &V4,
             const QString &N5, const AnyValue &V5, const QString &N6, const AnyValue &V6,
             const QString &N7, const AnyValue &V7, const QString &Title);

// A refusal in the form of a value box: the box of Show_2V … Show_7V, then
// the end. Nothing after it runs.
[[noreturn]] void RefuseValues(std::initializer_list<NamedValue> values, const QString &Title);

// "STOP in " and the place under the program's own title, then the end.
[[noreturn]] void Stop_In(const AnyValue &P);

} // namespace kirofen
