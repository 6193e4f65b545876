// SPDX-License-Identifier: MIT
#include "numeric/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

namespace kirofen {

namespace {

// Removes trailing zeros of a fraction and a point left standing alone.
void trimFraction(std::string &s)
{
    // Zeros are trimmed only after a point, so "100" keeps its zeros.
    if (s.find('.') == std::string::npos)
        return;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
}

// "0.5" -> ".5", "-0.5" -> "-.5".
void dropLeadingZero(std::string &s)
{
    // rfind with position 0 acts as a prefix test.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
}

std::string fixed(double value, int decimals)
{
    // %f writes every whole digit, and a double near 1e308 needs over 300 characters before the
    // decimals.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s(buf);
    trimFraction(s);
    // A tiny negative rounds to "-0.00", and trimming leaves "-0", which is written as "0".
    if (s == "-0")
        s = "0";
    dropLeadingZero(s);
    return s;
}

// Decimal exponent of a value once rounded to the given significant digits.
int roundedExponent(double value, int digits)
{
    char buf[64];
    // The exponent is taken after rounding, so the carry counts. For example, 9.9999996 at 7
    // digits prints "1.000000e+01" and gives 1.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    const char *e = std::strchr(buf, 'e');
    return e ? std::atoi(e + 1) : 0;
}

QString format(double value, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0)
        return QStringLiteral("0");
    // A whole number of fewer digits than the precision is written as it
    // is (the common case: counts, whole seconds), without formatting it.
    const double limit = digits >= 15 ? 1e15 : std::pow(10.0, digits);
    // A float 123456 returns "123456" here. 1e7 at 7 digits is not below the limit, so it goes on
    // to the exponent form.
    if (std::fabs(value) < limit && value == std::trunc(value))
        return QString::number(static_cast<long long>(value));
    const int exponent = roundedExponent(value, digits);
    // The exponent form is used below 1e-4 or at the precision and above. For example, 1.5e-5
    // becomes "1.5E-05", with the mantissa's trailing zeros trimmed and at least two exponent
    // digits.
    if (exponent < -4 || exponent >= digits) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
        std::string s(buf);
        const auto e = s.find('e');
        std::string mantissa = s.substr(0, e);
        trimFraction(mantissa);
        const int exp = std::atoi(s.c_str() + e + 1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return QString::fromStdString(mantissa + tail);
    }
    // The decimals make up the requested significant digits. For example, 0.125 at 7 digits has
    // exponent -1, giving 7 decimals: "0.1250000", which becomes ".125".
    return QString::fromStdString(fixed(value, std::max(0, digits - 1 - exponent)));
}

QString withBlank(const QString &text)
{
    // A blank takes the place of the sign for zero and positive numbers, so Str(5.0f) is " 5" and
    // Str(-5.0f) is "-5".
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

} // namespace

// Floats are written with 7 significant digits and doubles with 15.
QString NumText(float value) { return format(static_cast<double>(value), 7); }
QString NumText(double value) { return format(value, 15); }
QString Str(float value) { return withBlank(NumText(value)); }
QString Str(double value) { return withBlank(NumText(value)); }

QString AnyNumber::text() const
{
    switch (kind_) {
    // A single is narrowed back to float, so it is written with 7 digits, not 15.
    case Kind::Single: return NumText(static_cast<float>(real_));
    case Kind::Double: return NumText(real_);
    case Kind::Integer: return NumText(whole_);
    }
    return {};
}

QString PlainDecimal(float value)
{
    const double v = value;
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    // The exponent form is never used. For example, 1.5e-5 has exponent -5, gets 11 decimals and
    // becomes ".000015".
    const int exponent = roundedExponent(v, 7);
    return QString::fromStdString(fixed(v, std::max(0, 6 - exponent)));
}

double Val(const QString &text)
{
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenExp = false;
    bool expectSign = true;
    // Blanks, tabs and line breaks are skipped anywhere, so "1 2" reads as 12. A sign is taken
    // only first or right after an exponent mark, and reading stops at the first other character.
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if ((c == '+' || c == '-') && expectSign) {
            digits += static_cast<char>(c);
            expectSign = false;
            continue;
        }
        expectSign = false;
        if (c >= '0' && c <= '9') {
            digits += static_cast<char>(c);
            seenDigit = true;
        } else if (c == '.' && !seenPoint && !seenExp) {
            digits += '.';
            seenPoint = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit && !seenExp) {
            digits += 'e';
            seenExp = true;
            expectSign = true;
        } else {
            break;
        }
    }
    // A text with no digit, such as "abc", "-" or "", reads as 0.
    if (!seenDigit)
        return 0.0;
    // A dangling exponent mark ("1e") reads as the number before it.
    while (!digits.empty() && (digits.back() == 'e' || digits.back() == '+' || digits.back() == '-'))
        digits.pop_back();
    return std::strtod(digits.c_str(), nullptr);
}

} // namespace kirofen
