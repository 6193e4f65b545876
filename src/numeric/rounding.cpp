// SPDX-License-Identifier: MIT
#include "numeric/rounding.h"

#include "numeric/number_text.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace kirofen {

namespace {

// The decimal text of a code and its first decimals, remembered: drawing
// asks for the digits of the same few codes over and over.
struct Decimals {
    static constexpr int kKept = 16;
    std::uint32_t bits = 0;
    bool used = false;
    QString text;
    int count = 0;                    // decimals in the text
    std::array<std::int8_t, kKept> digit{}; // the first of them, as digitValue reads them
};

const Decimals &decimalsOf(float value)
{
    static std::array<Decimals, 256> cache;
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Decimals &e = cache[(bits ^ (bits >> 8) ^ (bits >> 16) ^ (bits >> 24)) & 0xFF];
    if (!e.used || e.bits != bits) {
        e.bits = bits;
        e.used = true;
        e.text = PlainDecimal(value);
        const int point = e.text.indexOf(QLatin1Char('.'));
        e.count = point < 0 ? 0 : static_cast<int>(e.text.size()) - point - 1;
        for (int n = 1; n <= Decimals::kKept; ++n)
            e.digit[static_cast<std::size_t>(n - 1)] =
                static_cast<std::int8_t>(n <= e.count ? e.text.at(point + n).digitValue() : 0);
    }
    return e;
}

} // namespace

float Frac_5(double X)
{
    const double a = std::fabs(X);
    if (a == 0)
        return 0.0f;
    const double f = std::trunc((a - std::trunc(a) + 4.999e-6) * 100000.0) / 100000.0;
    return static_cast<float>(X < 0 ? -f : f);
}

std::int16_t Get_Keta(float X, std::int16_t N)
{
    const float a = std::fabs(X);
    if (N == 0)
        return 0;
    if (N > 0) {
        if (a == std::trunc(a))
            return 0;
        const Decimals &d = decimalsOf(a);
        if (N > d.count)
            return 0;
        if (N <= Decimals::kKept)
            return d.digit[static_cast<std::size_t>(N - 1)];
        return static_cast<std::int16_t>(d.text.at(d.text.indexOf(QLatin1Char('.')) + N).digitValue());
    }
    const QString whole = QString::number(std::trunc(static_cast<double>(a)), 'f', 0);
    const int place = -N;
    if (whole.size() < place)
        return 0;
    return static_cast<std::int16_t>(whole.at(whole.size() - place).digitValue());
}

float Pround(double X, std::int16_t N)
{
    int n = N < 0 ? N + 1 : N;
    // Scaling by a power of ten held exactly keeps halves exact.
    if (n >= 0) {
        const double p = std::pow(10.0, n);
        // More decimals than a double holds leave the number as it is.
        if (!std::isfinite(X * p))
            return static_cast<float>(X);
        return static_cast<float>(std::floor(X * p + 0.5) / p);
    }
    const double p = std::pow(10.0, -n);
    // A place above every digit a double can have rounds to 0.
    if (!std::isfinite(p))
        return std::isfinite(X) ? 0.0f : static_cast<float>(X);
    return static_cast<float>(std::floor(X / p + 0.5) * p);
}

float Pround_5(double X, std::int16_t N)
{
    int n = N < 0 ? N + 1 : N;
    // S = 2 * 10^(n - 1); divide by its inverse where that is exact.
    if (n >= 1) {
        const double s = 2.0 * std::pow(10.0, n - 1);
        if (!std::isfinite(X * s))
            return static_cast<float>(X);
        return static_cast<float>(std::floor(X * s + 0.5) / s);
    }
    const double inv = std::pow(10.0, 1 - n) / 2.0;
    if (!std::isfinite(inv))
        return std::isfinite(X) ? 0.0f : static_cast<float>(X);
    return static_cast<float>(std::floor(X / inv + 0.5) * inv);
}

float Round_Sig(double X, std::int16_t N)
{
    if (X == 0 || N <= 0)
        return 0.0f;
    // NaN and the infinities have no digits to round.
    if (!std::isfinite(X))
        return static_cast<float>(X);
    const double a = std::fabs(X);
    const int k = static_cast<int>(std::floor(std::log10(a))) + 1;
    const int e = k - N;
    double r;
    if (e >= 0) {
        const double p = std::pow(10.0, e);
        r = std::floor((a + p / 2) / p) * p;
    } else {
        const double inv = std::pow(10.0, -e);
        // Far below the smallest single: nothing of it is left.
        if (!std::isfinite(a * inv))
            return X < 0 ? -0.0f : 0.0f;
        r = std::floor(a * inv + 0.5) / inv;
    }
    // Beyond the largest single the result is the largest single.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(X < 0 ? -std::min(r, kLargest) : std::min(r, kLargest));
}

} // namespace kirofen
