#include "draw/line_color.h"

#include "framework/form.h"
#include "framework/module_state.h"
#include "numeric/number_text.h"

#include <array>
#include <cmath>
#include <cstring>

namespace kirofen {

namespace {

constexpr std::array<std::uint32_t, 12> kPalette = {
    16777215, // 0 white
    255,      // 1 red
    49152,    // 2 green
    16711680, // 3 blue
    16777152, // 4 light cyan
    8454016,  // 5 light green
    12648447, // 6 light yellow
    16761087, // 7 light pink
    16711935, // 8 magenta
    0,        // 9 black
    65535,    // 10 yellow
    12632256, // 11 grey
};

struct PaletteCode {
    int number;
    float code;
};
constexpr std::array<PaletteCode, 7> kPaletteCodes = {{
    {1, .9f}, {2, .07f}, {3, .009f}, {4, .099f}, {8, .909f}, {10, .99f}, {11, .555f},
}};

// The decimal text of a code, remembered: drawing asks for the digits of
// the same few codes over and over.
const QString &decimalText(float value)
{
    struct Entry {
        std::uint32_t bits = 0;
        bool used = false;
        QString text;
    };
    static std::array<Entry, 256> cache;
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Entry &e = cache[(bits ^ (bits >> 8) ^ (bits >> 16) ^ (bits >> 24)) & 0xFF];
    if (!e.used || e.bits != bits) {
        e.bits = bits;
        e.used = true;
        e.text = PlainDecimal(value);
    }
    return e.text;
}

std::int16_t level(std::int16_t digit)
{
    return static_cast<std::int16_t>(std::lround(255.0 * digit / 9.0));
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
        const QString &text = decimalText(a);
        const int point = text.indexOf(QLatin1Char('.'));
        if (point < 0 || point + N >= text.size())
            return 0;
        return static_cast<std::int16_t>(text.at(point + N).digitValue());
    }
    const QString whole = QString::number(std::trunc(static_cast<double>(a)), 'f', 0);
    const int place = -N;
    if (whole.size() < place)
        return 0;
    return static_cast<std::int16_t>(whole.at(whole.size() - place).digitValue());
}

std::uint32_t PenColor() { return RGB(Pen_R, Pen_G, Pen_B); }

void Set_LineColor(float Code)
{
    const float b = Frac_5(Code);
    Surface &s = PubObj->surface();
    if (b == 0) {
        Pen_R = Pen_G = Pen_B = 0;
        s.DrawWidth = 1;
        s.DrawStyle = 0;
    } else {
        Pen_R = level(Get_Keta(b, 1));
        Pen_G = level(Get_Keta(b, 2));
        Pen_B = level(Get_Keta(b, 3));
        s.DrawWidth = std::max<int>(1, Get_Keta(b, 4));
        if (const std::int16_t style = Get_Keta(b, 5))
            s.DrawStyle = style;
    }
    s.ForeColor = PenColor();
}

void Reset_Pen()
{
    Surface &s = PubObj->surface();
    s.ForeColor = static_cast<std::uint32_t>(Color_N(9));
    s.FontBold = false;
    s.FontUnderline = false;
    s.DrawWidth = 1;
    s.DrawStyle = 0;
}

double Color_N(std::int16_t Number)
{
    if (Number < 0 || Number >= static_cast<int>(kPalette.size()))
        return 0;
    return kPalette[static_cast<std::size_t>(Number)];
}

float LineColor_N(float Number)
{
    const int n = static_cast<int>(std::trunc(std::fabs(Number)));
    for (const PaletteCode &entry : kPaletteCodes)
        if (entry.number == n)
            return entry.code;
    return 0.0f;
}

float Pround(double X, std::int16_t N)
{
    int n = N < 0 ? N + 1 : N;
    // Scaling by a power of ten held exactly keeps halves exact.
    if (n >= 0) {
        const double p = std::pow(10.0, n);
        return static_cast<float>(std::floor(X * p + 0.5) / p);
    }
    const double p = std::pow(10.0, -n);
    return static_cast<float>(std::floor(X / p + 0.5) * p);
}

float Pround_5(double X, std::int16_t N)
{
    int n = N < 0 ? N + 1 : N;
    // S = 2 * 10^(n - 1); divide by its inverse where that is exact.
    if (n >= 1) {
        const double s = 2.0 * std::pow(10.0, n - 1);
        return static_cast<float>(std::floor(X * s + 0.5) / s);
    }
    const double inv = std::pow(10.0, 1 - n) / 2.0;
    return static_cast<float>(std::floor(X / inv + 0.5) * inv);
}

float Round_Sig(double X, std::int16_t N)
{
    if (X == 0 || N <= 0)
        return 0.0f;
    const double a = std::fabs(X);
    const int k = static_cast<int>(std::floor(std::log10(a))) + 1;
    const int e = k - N;
    double r;
    if (e >= 0) {
        const double p = std::pow(10.0, e);
        r = std::floor((a + p / 2) / p) * p;
    } else {
        const double inv = std::pow(10.0, -e);
        r = std::floor(a * inv + 0.5) / inv;
    }
    return static_cast<float>(X < 0 ? -r : r);
}

} // namespace kirofen
