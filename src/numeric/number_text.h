// SPDX-License-Identifier: MIT
#pragma once
// Number texts: the Str form (a blank before a number that is not negative)
// and the plain form, with no zero before the point of a value between -1
// and 1, no trailing zeros, and exponent form for very large or very small
// values. Single values keep 7 significant digits, double values 15.

#include <QString>
#include <type_traits>

namespace kirofen {

QString NumText(float value);
QString NumText(double value);
QString Str(float value);
QString Str(double value);

template <class Int, std::enable_if_t<std::is_integral_v<Int>, int> = 0>
QString NumText(Int value)
{
    return QString::number(static_cast<long long>(value));
}
template <class Int, std::enable_if_t<std::is_integral_v<Int>, int> = 0>
QString Str(Int value)
{
    return value < 0 ? NumText(value) : QLatin1Char(' ') + NumText(value);
}

// A number of any type that keeps its type, so that it is written as its
// own number text: a single 0.1 reads ".1" (not the 15 digits of its double
// value), an integer as plain digits.
class AnyNumber {
public:
    AnyNumber(float v) : kind_(Kind::Single), real_(v) {}
    AnyNumber(double v) : kind_(Kind::Double), real_(v) {}
    template <class Int, std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>,
                                          int> = 0>
    AnyNumber(Int v) : kind_(Kind::Integer), real_(static_cast<double>(v)),
                       whole_(static_cast<long long>(v))
    {
    }

    double value() const { return real_; }
    bool isSingle() const { return kind_ == Kind::Single; }
    // The plain number text of the value in its own type.
    QString text() const;

private:
    enum class Kind { Single, Double, Integer };
    Kind kind_;
    double real_;
    long long whole_ = 0;
};

// The decimal text of a single value that never switches to exponent form
// (7 significant digits, no trailing zeros, no zero before the point).
QString PlainDecimal(float value);

// The number at the start of a text: blanks are skipped, reading stops at
// the first character that cannot continue a number; 0 when there is none.
double Val(const QString &text);

} // namespace kirofen
