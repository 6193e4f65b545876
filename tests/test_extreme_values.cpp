// SPDX-License-Identifier: MIT
// Every public routine of the numbers, the drawing, the tables, the
// figures, the input fields and the surface, called with extreme arguments
// and module tables: zeros of both signs, the ends of each type, the
// smallest magnitudes, NaN, the infinities, huge and negative indexes,
// empty, very long and broken texts; one at a time, in pairs and in a
// seeded random sample. Each call must return or refuse (a message, then
// the end of the program), within a few seconds and without the memory
// growing past a bound, and what it drew is rendered. Built with the
// address and undefined-behaviour checks this is what finds undefined
// behaviour; the ordinary build runs the same calls without the 100 000
// character texts and with a smaller random sample.
//
// Beside the sweep, the inputs that once went wrong, each with the value
// or the refusal it gives now.

#include "calls.h"
#include "form_test.h"
#include "draw/state.h"
#include "figures/state.h"
#include "forms/state.h"
#include "framework/state.h"
#include "numeric/state.h"
#include "platform/state.h"
#include "input_form.h"
#include "draw/circles.h"
#include "draw/decimal_places.h"
#include "draw/leaders.h"
#include "draw/line_color.h"
#include "draw/lines.h"
#include "draw/text.h"
#include "draw/text_width.h"
#include "draw/time_sheet.h"
#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/frame.h"
#include "figures/leaders.h"
#include "figures/outlines.h"
#include "figures/page_button.h"
#include "figures/segments.h"
#include "figures/shapes.h"
#include "figures/texts.h"
#include "framework/input_fields.h"
#include "framework/random_decimals.h"
#include "numeric/angles.h"
#include "numeric/blanks.h"
#include "numeric/minmax.h"
#include "numeric/named_values.h"
#include "numeric/number_format.h"
#include "numeric/number_text.h"
#include "numeric/preferred_numbers.h"
#include "numeric/random.h"
#include "numeric/rotation.h"
#include "numeric/rounding.h"
#include "numeric/straight_lines.h"
#include "numeric/time_values.h"
#include "numeric/triangles.h"
#include "numeric/trig.h"
#include "numeric/work_values.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "tables/printil.h"
#include "tables/printjl.h"
#include "tables/table_data.h"
#include "tables/table_printing.h"

#include <QtTest>
#include <atomic>
#include <chrono>
#include <cfloat>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// True only when the build defines __SANITIZE_ADDRESS__; it switches on the 100 000 character
// text, the 60-call random sample and the looser time and memory bounds below.
constexpr bool kSanitized = true;
#else
// Any other build takes the tighter bounds, leaves the long text out of the text grid and draws 10
// random calls per routine.
constexpr bool kSanitized = false;
#endif

// A call running longer than this fails the test (the process ends with a
// message naming the call); so does resident memory growing by more than
// the bound over what it was before the sweep.
constexpr int kCallSeconds = kSanitized ? 60 : 5;
// Compared in the watchdog with the growth of resident memory since the watchdog was built, in
// whole megabytes, so the bound covers the whole sweep and not one call.
constexpr long long kMemoryGrowthMb = kSanitized ? 1536 : 512;

// The double NaN and infinity used in the grids; a routine of single kind gets them through the
// float cast, which keeps NaN and the infinities.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// --- arguments ---------------------------------------------------------------

// One argument of a call: a number (of the routine's type, held exactly in
// a double) or a text.
struct Arg {
    // Every numeric kind is kept as a double; the Args accessors narrow it to the routine's
    // parameter type at the call.
    double number = 0;
    // Read only at positions whose kind letter is 's'; at numeric positions it stays empty.
    QString text;
};

// Kinds by letter: f single, d double, h 16-bit, i 32-bit, s text.
struct Args {
    // One value per letter of the routine's kinds, in the same order, so position i always pairs
    // with kinds[i].
    std::vector<Arg> values;
    // A 'd' value such as DBL_MAX would become an infinity here, which is why the double-only
    // extremes sit in the 'd' grid and the 'f' grid stays within FLT_MAX.
    float f(std::size_t i) const { return static_cast<float>(values[i].number); }
    double d(std::size_t i) const { return values[i].number; }
    // The 'h' grids hold only values from -32768 to 32767, so this cast keeps each of them
    // exactly.
    std::int16_t h(std::size_t i) const { return static_cast<std::int16_t>(values[i].number); }
    // Named n rather than i, since i is the index parameter; the 'i' grids reach exactly INT_MIN
    // and INT_MAX.
    std::int32_t n(std::size_t i) const { return static_cast<std::int32_t>(values[i].number); }
    const QString &s(std::size_t i) const { return values[i].text; }
};

// Used only in the sanitized build, where a 100 000 character text goes through every text
// argument once per grid.
QString longText() { return QString(100000, QLatin1Char('8')); }
QString brokenText()
{
    // A high surrogate without its low half, a low one alone, and a NUL.
    QString t = QStringLiteral("a");
    t += QChar(0xD800);
    t += QStringLiteral("b");
    t += QChar(0xDC00);
    t += QChar(0);
    // Five UTF-16 units in all: 'a', a lone high surrogate, 'b', a lone low surrogate and a NUL.
    // At five units, describe prints it in quotes rather than as a length.
    return t;
}

// The values of each kind, all of them, and the few that go in pairs and
// into the module tables.
std::vector<Arg> numbers(std::initializer_list<double> values)
{
    // Each value becomes an Arg with an empty text, since numeric kinds never read the text.
    std::vector<Arg> out;
    for (double v : values)
        out.push_back({v, {}});
    return out;
}

// The full grid of a kind: both zeros, small and ordinary values, the smallest subnormals, the
// ends of the type, values just past the 32-bit range, NaN and both infinities. The 'f' grid has
// 17 entries, 'd' 17, 'h' 14, 'i' 10 and text 5, or 6 when sanitized.
std::vector<Arg> grid(char kind)
{
    switch (kind) {
    case 'f':
        return numbers({0.0, -0.0, -1.0, 0.5, 90.0, 1e-45, FLT_MIN, FLT_MAX, -FLT_MAX, 1e16, 1e20, -1e20,
                        2147483648.0, -2147483648.0, kNaN, kInf, -kInf});
    case 'd':
        return numbers({0.0, -0.0, -1.0, 0.5, 90.0, 1e-308, 4.9e-324, DBL_MAX, -DBL_MAX, 1e16, 1e20, FLT_MAX,
                        -1e308, 2147483648.0, kNaN, kInf, -kInf});
    case 'h':
        // Neighbours such as 100 and 101, 500 and 501 or 5000 and 5001 put a value on each side of
        // a round number, so a limit that compares with < instead of <= shows up on one side.
        return numbers({0, -1, 1, 2, 11, 100, 101, 500, 501, 1001, 5000, 5001, 32767, -32768});
    case 'i':
        return numbers({0, -1, 1, 100, 101, 5000, 5001, INT_MAX, INT_MIN, INT_MIN + 1});
    default: {
        // The text grid: a null QString, a single blank, a numeral, a non-Latin text and the
        // broken text. Any kind letter other than f, d, h or i lands here.
        std::vector<Arg> out = {{0, QString()},
                                {0, QStringLiteral(" ")},
                                {0, QStringLiteral("12.5")},
                                {0, QStringLiteral("ｶﾅ漢字")},
                                {0, brokenText()}};
        if (kSanitized)
            out.push_back({0, longText()});
        return out;
    }
    }
}

// The short lists used in pairs, all at once and in the module tables. Each list starts with zero
// or a null text, and the lists have 6, 6, 4, 3 and 2 entries, so the all-at-once loop wraps the
// shorter ones.
std::vector<Arg> extremes(char kind)
{
    switch (kind) {
    case 'f': return numbers({0.0, FLT_MAX, -FLT_MAX, kNaN, kInf, -kInf});
    case 'd': return numbers({0.0, DBL_MAX, -DBL_MAX, kNaN, kInf, -kInf});
    case 'h': return numbers({0, -32768, 32767, 5001});
    case 'i': return numbers({0, INT_MIN, INT_MAX});
    default: return {{0, QString()}, {0, brokenText()}};
    }
}

// The filler for positions a routine's base leaves out: 2.5 for single and double, 2 for both
// integer kinds, "AB" for text.
Arg ordinary(char kind)
{
    switch (kind) {
    case 'f':
    case 'd': return {2.5, {}};
    case 'h':
    case 'i': return {2, {}};
    default: return {0, QStringLiteral("AB")};
    }
}

// Builds the argument list the watchdog and the failure messages print. kinds must be at least as
// long as values, since it is indexed at every position.
QString describe(const std::vector<Arg> &values, const QByteArray &kinds)
{
    QStringList parts;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (kinds[static_cast<int>(i)] == 's') {
            const QString &t = values[i].text;
            // Texts over 20 units print as their length, so a sanitized call shows "<text of
            // 100000>" rather than the text itself.
            parts << (t.size() > 20 ? QStringLiteral("<text of %1>").arg(t.size()) : '"' + t + '"');
        } else {
            // Seventeen significant digits let every double print distinctly, so two grid values
            // never share a printed name.
            parts << QString::number(values[i].number, 'g', 17);
        }
    }
    return parts.join(QStringLiteral(", "));
}

// --- the routines ----------------------------------------------------------

struct Routine {
    // Names the data row and opens the printed call; the pair and module sweeps add the arguments
    // after it.
    const char *name;
    // One letter per argument, its length giving the argument count; an empty string makes a call
    // with no arguments, as for Now_Sec and Row_Clear.
    QByteArray kinds;
    // Calls the routine, or a short chain of related routines, with the arguments and drops any
    // result, since the sweep checks only that each call returns or refuses.
    std::function<void(const Args &)> call;
    // Values that keep a call on its ordinary path, such as a positive radius or a lower bound
    // under the upper one. Positions past its end take ordinary(kind).
    std::vector<Arg> base; // ordinary arguments; by kind where empty
    // Marks routines that read the table texts, which run() then restores with the full reset at a
    // higher cost.
    bool usesTableTexts = false;
};

// The data functions store an index into this list, and each test body rebuilds it, so its order
// must not depend on anything but this code.
std::vector<Routine> routines()
{
    using A = const Args &;
    auto n = [](double v) { return Arg{v, {}}; };
    // Texts in the base are given in UTF-8, so the non-Latin ones reach the routines as the
    // intended characters.
    auto t = [](const char *v) { return Arg{0, QString::fromUtf8(v)}; };
    // Looks up the surface through PubObj at each call, so it draws on whatever form run() made
    // current.
    auto surf = []() -> Surface & { return PubObj->surface(); };
    return {
        // numeric/
        {"Dist_2P", "ffff", [](A a) { Dist_2P(a.f(0), a.f(1), a.f(2), a.f(3)); }, {}},
        {"Rot_X", "ffd", [](A a) { Rot_X(a.f(0), a.f(1), a.d(2)); }, {}},
        {"Rot_Y", "ffd", [](A a) { Rot_Y(a.f(0), a.f(1), a.d(2)); }, {}},
        {"Rot_Pnt", "fff", [](A a) { float x = a.f(0), y = a.f(1); Rot_Pnt(x, y, a.f(2)); }, {}},
        {"Axis_X", "fff", [](A a) { Axis_X(a.f(0), a.f(1), a.f(2)); }, {}},
        {"Axis_Y", "fff", [](A a) { Axis_Y(a.f(0), a.f(1), a.f(2)); }, {}},
        {"AtnD", "dd", [](A a) { AtnD(a.d(0), a.d(1)); }, {}},
        {"Dir_2P", "dddd", [](A a) { Dir_2P(a.d(0), a.d(1), a.d(2), a.d(3)); }, {}},
        {"Dir_2P_R8", "dddd", [](A a) { Dir_2P_R8(a.d(0), a.d(1), a.d(2), a.d(3)); }, {}},
        {"Dir_XY", "ff", [](A a) { Dir_XY(a.f(0), a.f(1)); }, {}},
        {"Ang_3P", "ffffff", [](A a) { Ang_3P(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {}},
        {"Asn", "f", [](A a) { Asn(a.f(0)); }, {n(0.5)}},
        {"Acs", "d", [](A a) { Acs(a.d(0)); }, {n(0.5)}},
        {"AsnD", "f", [](A a) { AsnD(a.f(0)); }, {n(0.5)}},
        {"AcsD", "d", [](A a) { AcsD(a.d(0)); }, {n(0.5)}},
        {"A_Start_Bra", "fff", [](A a) { float out = 0; A_Start_Bra(a.f(0), a.f(1), a.f(2), out); }, {n(10), n(8), n(1)}},
        {"trimBlanks", "s", [](A a) { trimBlanks(a.s(0)); }, {}},
        {"withoutTrailingBlanks", "s", [](A a) { withoutTrailingBlanks(a.s(0)); }, {}},
        {"Max8", "dddddddd", [](A a) { Max8(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7)); }, {}},
        {"Min8", "dddddddd", [](A a) { Min8(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7)); }, {}},
        {"Max2", "dd", [](A a) { Max2(a.d(0), a.d(1)); Max3(a.d(0), a.d(1), a.d(0)); }, {}},
        {"Min2", "dd", [](A a) { Min2(a.d(0), a.d(1)); Min4(a.d(0), a.d(1), a.d(0), a.d(1)); }, {}},
        {"Show_2V", "sfsd", [](A a) { Show_2V(a.s(0), a.f(1), a.s(2), a.d(3), a.s(0)); }, {}},
        {"Show_7V", "sfhid", [](A a) {
             // Every label slot takes the one text argument, and the single value appears twice,
             // so a bad text reaches all of the label slots in one call.
             Show_7V(a.s(0), a.f(1), a.s(0), a.h(2), a.s(0), a.n(3), a.s(0), a.d(4), a.s(0), a.s(0),
                     a.s(0), true, a.s(0), a.f(1), a.s(0));
         }, {}},
        {"Num_Str8", "f", [](A a) { Num_Str8(a.f(0)); }, {}},
        {"Lgt", "d", [](A a) { Lgt(a.d(0)); }, {}},
        {"Lgt single", "f", [](A a) { Lgt(a.f(0)); }, {}},
        {"NumText", "fd", [](A a) { NumText(a.f(0)); NumText(a.d(1)); Str(a.f(0)); Str(a.d(1)); }, {}},
        {"PlainDecimal", "f", [](A a) { PlainDecimal(a.f(0)); }, {}},
        {"Val", "s", [](A a) { Val(a.s(0)); }, {}},
        {"Ref_Num", "fff", [](A a) { Ref_Num(a.f(0), a.f(1), a.f(2)); }, {n(10), n(1), n(100)}},
        {"Prime_N", "hh", [](A a) { Prime_N(a.h(0), a.h(1)); }, {n(10), n(2)}},
        {"Rnd_Real", "ff", [](A a) { Rnd_Real(a.f(0), a.f(1)); }, {}},
        {"Rnd_Int", "ff", [](A a) { Rnd_Int(a.f(0), a.f(1)); }, {n(1), n(10)}},
        {"Rnd_Draw", "hff", [](A a) { Rnd_Draw(a.h(0), a.f(1), a.f(2)); }, {n(3), n(1), n(10)}},
        {"Rnd_Row", "hhh", [](A a) { Rnd_Row(a.h(0), a.h(1), a.h(2)); }, {n(3), n(10), n(2)}},
        {"Rnd_N", "hhf", [](A a) {
             // Rnd_N reads its count from N_[0], taken here from the third argument, with N_[1] to
             // N_[10] set to 1 to 10. N_ therefore needs at least eleven entries.
             N_[0] = a.f(2);
             for (int i = 1; i <= 10; ++i)
                 N_[static_cast<std::size_t>(i)] = static_cast<float>(i);
             Rnd_N(a.h(0), a.h(1));
         }, {n(1), n(10), n(10)}},
        {"Change_XY_A", "hhf", [](A a) { Change_XY_A(a.h(0), a.h(1), a.f(2)); }, {n(1), n(5), n(30)}},
        {"Frac_5", "d", [](A a) { Frac_5(a.d(0)); }, {}},
        {"Get_Keta", "fh", [](A a) { Get_Keta(a.f(0), a.h(1)); }, {n(123.456), n(2)}},
        {"Pround", "dh", [](A a) { Pround(a.d(0), a.h(1)); }, {}},
        {"Pround_5", "dh", [](A a) { Pround_5(a.d(0), a.h(1)); }, {}},
        {"Round_Sig", "dh", [](A a) { Round_Sig(a.d(0), a.h(1)); }, {}},
        {"Chokusen", "ffff", [](A a) { Chokusen(a.f(0), a.f(1), a.f(2), a.f(3)); }, {n(0), n(1), n(2), n(5)}},
        {"Kouten", "ffffffff", [](A a) {
             Kouten(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6), a.f(7));
         }, {n(0), n(0), n(2), n(2), n(0), n(2), n(2), n(0)}},
        {"Dist_PL", "ffffff", [](A a) { Dist_PL(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {}},
        {"Dist_PL_S", "ffffff", [](A a) { Dist_PL_S(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {}},
        {"Dir_Norm", "ffffff", [](A a) { Dir_Norm(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {}},
        {"DaySerial", "i", [](A a) { DaySerial(QDate::fromJulianDay(a.n(0))); }, {n(2461000)}},
        {"Abs_Day", "i", [](A a) { Abs_Day(); Abs_Day(QDateTime(QDate::fromJulianDay(a.n(0)), QTime(1, 2))); }, {n(2461000)}},
        {"Now_Sec", "", [](A) { Now_Sec(); }, {}},
        {"HMS_Split", "f", [](A a) { HMS_Split(a.f(0)); }, {n(3725)}},
        {"HMS_Str", "si", [](A a) { HMS_Str(a.s(0), a.n(1)); }, {t("h"), n(3725)}},
        {"FNV", "fff", [](A a) { FNV(a.f(0), a.f(1), a.f(2)); }, {n(3), n(4), n(5)}},
        {"FNV_D", "ddd", [](A a) { FNV_D(a.d(0), a.d(1), a.d(2)); }, {n(3), n(4), n(5)}},
        {"FNR", "ddd", [](A a) { FNR(a.d(0), a.d(1), a.d(2)); }, {n(3), n(4), n(5)}},
        {"FNR single", "fff", [](A a) { FNR(a.f(0), a.f(1), a.f(2)); }, {n(3), n(4), n(5)}},
        {"Side_3", "ddd", [](A a) { Side_3(a.d(0), a.d(1), a.d(2)); }, {n(3), n(4), n(90)}},
        {"Speed_3P", "fffffff", [](A a) {
             Speed_3P(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6));
         }, {n(0), n(0), n(3), n(4), n(9), n(12), n(1)}},
        {"Speed_Tab", "fff", [](A a) { Speed_Tab(a.f(0), a.f(1), a.f(2)); }, {n(1), n(5), n(1)}},
        {"SinD", "d", [](A a) { SinD(a.d(0)); CosD(a.d(0)); TanD(a.d(0)); }, {}},
        // draw/
        {"Draw_Ring", "fffff", [](A a) { Draw_Ring(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(1.1), n(50), n(50), n(10), n(5)}},
        {"Draw_Arc", "dfffff", [](A a) { Draw_Arc(a.d(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {n(1.1), n(50), n(50), n(10), n(30), n(90)}},
        {"nKETA", "f", [](A a) { nKETA(a.f(0)); }, {n(1.25)}},
        {"nKETA_s_E", "hhh", [](A a) { nKETA_s_E(a.h(0), a.h(1), a.h(2)); }, {n(1), n(5), n(1)}},
        {"Hikidashi", "hfffffs", [](A a) { Hikidashi(a.h(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.s(6)); }, {n(1), n(50), n(50), n(30), n(20), n(10), t("引出")}},
        {"Bunsu", "ffffsss", [](A a) { Bunsu(a.f(0), a.f(1), a.f(2), a.f(3), a.s(4), a.s(5), a.s(6)); }, {n(1), n(50), n(50), n(10), t("x ="), t("1"), t("3")}},
        {"Bunsu_N", "fffffdh", [](A a) { Bunsu_N(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.d(5), a.h(6)); }, {n(1), n(50), n(50), n(10), n(2), n(1), n(3)}},
        {"Set_LineColor", "f", [](A a) { Set_LineColor(a.f(0)); Reset_Pen(); }, {n(2.1)}},
        {"Color_N", "hf", [](A a) { Color_N(a.h(0)); LineColor_N(a.f(1)); PenColor(); }, {n(3), n(3)}},
        {"LineX", "ffff", [](A a) { LineX(a.f(0), a.f(1), a.f(2), a.f(3)); LineY(a.f(0), a.f(1), a.f(2), a.f(3)); }, {n(1.1), n(10), n(20), n(100)}},
        {"Line_XY", "fffff", [](A a) { Line_XY(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(2.2), n(10), n(20), n(100), n(80)}},
        {"Line_Ang", "fffff", [](A a) { Line_Ang(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); Line_Cross(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(1.1), n(50), n(50), n(30), n(20)}},
        {"Line_V", "fff", [](A a) { Line_V(a.f(0), a.f(1), a.f(2)); Line_X(a.f(0), a.f(1), a.f(2), a.f(0)); Line_Y(a.f(0), a.f(1), a.f(2), a.f(0)); }, {n(50), n(10), n(80)}},
        {"Draw_Box", "ffffff", [](A a) { Draw_Box(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {n(12.1), n(20), n(20), n(0), n(50), n(30)}},
        {"Moji", "fffds", [](A a) { Moji(a.f(0), a.f(1), a.f(2), a.d(3), a.s(4)); }, {n(1), n(20), n(30), n(10), t("文字")}},
        {"Moji_H", "f", [](A a) { Moji_H(a.f(0)); }, {n(10)}},
        {"Moji_Next", "fffs", [](A a) { Moji_Next(a.f(0), a.f(1), a.f(2), a.s(3)); }, {n(1), n(2), n(10), t("次")}},
        {"Moji_Ofs", "fffds", [](A a) { Moji_Ofs(a.f(0), a.f(1), a.f(2), a.d(3), a.s(4)); }, {n(1), n(20), n(30), n(10), t("文字")}},
        {"Print_Val3", "fsfsf", [](A a) {
             // The three printing routines share their arguments, the later ones reusing the first
             // text and value, so one row covers all three.
             Print_Val(a.f(0), a.s(1), a.f(2));
             Print_Val2(a.f(0), a.s(1), a.f(2), a.s(3), a.f(4));
             Print_Val3(a.f(0), a.s(1), a.f(2), a.s(3), a.f(4), a.s(1), a.f(0));
         }, {n(20), t("A"), n(1), t("B"), n(2)}},
        {"Print_nCALC", "fh", [](A a) { nCALC = a.h(1); Print_nCALC(a.f(0)); }, {n(20), n(3)}},
        {"L_Moji", "fs", [](A a) { L_Moji(a.f(0), a.s(1)); L_Moji_1(a.f(0)); }, {n(10), t("幅")}},
        {"Print_Abs_Day", "ff", [](A a) { Print_Abs_Day(a.f(0), a.f(1)); }, {n(10), n(10)}},
        // tables/
        {"PrintiL", "fffffhhhff", [](A a) {
             // The 16-bit overload of PrintiL; the "wide" row below reaches the overload that
             // takes a double and two 32-bit values.
             PrintiL(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.h(5), a.h(6), a.h(7), a.f(8), a.f(9));
         }, {n(10), n(10), n(10), n(5), n(1), n(1), n(3), n(2), n(5), n(8)}, true},
        {"PrintiL wide", "fffffdiiff", [](A a) {
             PrintiL(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.d(5), a.n(6), a.n(7), a.f(8), a.f(9));
         }, {n(10), n(10), n(10), n(5), n(1), n(1), n(3), n(2), n(5), n(8)}, true},
        {"printIL", "fffffiiiff", [](A a) {
             // Same base as the two PrintiL rows, through the tables namespace routine with 32-bit
             // integers in those positions.
             tables::printIL(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.n(5), a.n(6), a.n(7), a.f(8), a.f(9));
         }, {n(10), n(10), n(10), n(5), n(1), n(1), n(3), n(2), n(5), n(8)}, true},
        {"PrintJL", "fffffdff", [](A a) {
             PrintJL(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.d(5), a.f(6), a.f(7));
         }, {n(10), n(10), n(10), n(5), n(1), n(1), n(3), n(2)}, true},
        {"printJL", "fffffiii", [](A a) {
             tables::printJL(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.n(5), a.n(6), a.n(7));
         }, {n(10), n(10), n(10), n(5), n(1), n(1), n(3), n(2)}, true},
        {"PrintJL_Shift", "fffffdhh", [](A a) {
             PrintJL_Shift(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.d(5), a.h(6), a.h(7));
         }, {n(10), n(10), n(10), n(5), n(1), n(2), n(3), n(2)}, true},
        {"printJLShift", "fffffiii", [](A a) {
             tables::printJLShift(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.n(5), a.n(6), a.n(7));
         }, {n(10), n(10), n(10), n(5), n(1), n(2), n(3), n(2)}, true},
        {"Row_Clear", "", [](A) { Row_Clear(); }, {}, true},
        {"table numbers", "fdhf", [](A a) {
             // Helpers that take one number each: the single value goes to charWidth,
             // cellNumberText and headerLines, the double to digitCount and the 16-bit value to
             // codeColor.
             tables::charWidth(a.f(0));
             tables::cellNumberText(a.f(0));
             tables::digitCount(a.d(1));
             tables::codeColor(a.h(2));
             tables::headerLines(a.f(3));
         }, {}},
        {"table steps", "iiiff", [](A a) {
             // With the base, the column count is 2, the rows run from 1 to 3, the fourth argument
             // is 10 and the fifth 20.
             const int c = a.n(0), r0 = a.n(1), r1 = a.n(2);
             tables::columnDigits(c, r0, r1);
             tables::minusShift(c, r0, r1, a.f(3));
             // Steps a table goes through in order: begin, backgrounds, header, a row with a text
             // and a number, rules, finish. Table t carries the state from each step to the next.
             tables::Table t = tables::beginTable(a.f(4), a.f(3), a.f(4), a.f(4), r0, r1, true);
             tables::drawBackgrounds(t, c, a.f(4));
             tables::printHeader(t, r0, c, {true, a.f(3), a.f(4)});
             tables::beginRow(t, r0);
             tables::printAt(t, a.f(3), QStringLiteral("x"));
             tables::printNumber(t, {a.f(3), a.f(4), a.f(3)}, a.f(4), r1);
             tables::endRow(t, r1);
             tables::drawRules(t, {a.f(3), a.f(3), a.f(3), a.f(3), a.f(3), true}, a.f(3), a.f(4), r0, c);
             tables::finish(t, c, a.f(4));
         }, {n(2), n(1), n(3), n(10), n(20)}, true},
        {"refusePastTables", "fii", [](A a) { tables::refusePastTables(a.f(0), a.n(1), a.n(2), QStringLiteral("Sub T")); }, {}},
        // figures/
        {"Gc", "ffffff", [](A a) { Gc(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {n(101), n(100), n(100), n(20), n(0), n(360)}},
        {"Gc open", "ffffff", [](A a) { Gc(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5)); }, {n(5.1), n(100), n(100), n(20), n(30), n(120)}},
        {"Gc_3P", "fffffff", [](A a) { Gc_3P(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6)); }, {n(1), n(0), n(0), n(10), n(10), n(20), n(0)}},
        {"arcSweep", "fff", [](A a) { arcSweep(a.f(0), a.f(1), a.f(2)); }, {n(10), n(100), n(1)}},
        {"Gn", "fffffffsh", [](A a) {
             Gn(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6), a.s(7), a.h(8));
         }, {n(1), n(10), n(10), n(80), n(10), n(10), n(1), t(""), n(1)}},
        {"Gnn", "ffsh", [](A a) { X1n = 10; Y1n = 10; X2n = 80; Y2n = 40; Gnn(a.f(0), a.f(1), a.s(2), a.h(3)); }, {n(2), n(1), t("L"), n(1)}},
        {"figureToForm", "ff", [](A a) { figureToForm(a.f(0), a.f(1)); figureTextPos(a.f(0), a.f(1)); ensureFigureScale(); }, {}},
        {"Gg_Pen", "f", [](A a) { Gg_Pen(a.f(0)); Gg_Text_Pen(a.f(0)); Gg_Reset(); }, {n(2.1)}},
        {"joinFromLastEnd", "ff", [](A a) { joinFromLastEnd({a.f(0), a.f(1)}, 0); closeOutline({a.f(1), a.f(0)}, 0); }, {}},
        {"Gg_Scale", "hffff", [](A a) { Gg_Scale(a.h(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(1), n(100), n(50), n(80), n(40)}},
        {"leaderDirection", "f", [](A a) { leaderDirection(a.f(0)); }, {}},
        {"Gg_Leader", "fffffs", [](A a) { Gg_Leader(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.s(5)); }, {n(1), n(50), n(50), n(5), n(10), t("引出線")}},
        {"Gg_Leader_Arrow", "ffffs", [](A a) { Gg_Leader_Arrow(a.f(0), a.f(1), a.f(2), a.f(3), a.s(4)); }, {n(45), n(50), n(50), n(10), t("矢")}},
        {"Gg_Leader_Dot", "ffffs", [](A a) { Gg_Leader_Dot(a.f(0), a.f(1), a.f(2), a.f(3), a.s(4)); }, {n(45), n(50), n(50), n(10), t("点")}},
        {"Draw_R", "ffffhh", [](A a) { Draw_R(a.f(0), a.f(1), a.f(2), a.f(3), a.h(4), a.h(5)); }, {n(1), n(10), n(10), n(0), n(1), n(4)}},
        {"Draw_C", "ffffhh", [](A a) { Draw_C(a.f(0), a.f(1), a.f(2), a.f(3), a.h(4), a.h(5)); }, {n(1), n(10), n(10), n(0), n(1), n(4)}},
        {"Draw_3C", "ffffffffff", [](A a) {
             Draw_3C(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6), a.f(7), a.f(8), a.f(9));
         }, {n(1), n(0), n(0), n(10), n(40), n(0), n(10), n(20), n(30), n(5)}},
        {"gAw_Change_Page", "hff", [](A a) { gAw_Change_Page(a.h(0), a.f(1), a.f(2)); }, {n(1), n(200), n(10)}},
        {"Gi", "fffff", [](A a) { Gi(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(1.1), n(10), n(10), n(80), n(60)}},
        {"Gg_Arrow", "fffff", [](A a) { Gg_Arrow(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(1), n(50), n(50), n(30), n(5)}},
        {"Gg_Dot", "ff", [](A a) { Gg_Dot(a.f(0), a.f(1)); }, {n(50), n(50)}},
        {"Gg_LineTo", "fff", [](A a) { Gg_LineTo(a.f(0), a.f(1), a.f(2)); }, {n(1), n(60), n(70)}},
        {"Gi_Ang", "fffff", [](A a) { Gi_Ang(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); Gg_Cross(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(1), n(50), n(50), n(30), n(20)}},
        {"Gs", "fffffff", [](A a) { Gs(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6)); }, {n(41.1), n(50), n(50), n(30), n(40), n(20), n(0)}},
        {"Gs rounded", "fffffff", [](A a) { Gs(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6)); }, {n(-3.1), n(50), n(50), n(0), n(40), n(20), n(5)}},
        {"Gg_Poly", "ffffhh", [](A a) { Gg_Poly(a.f(0), a.f(1), a.f(2), a.f(3), a.h(4), a.h(5)); }, {n(1), n(10), n(10), n(0), n(1), n(4)}},
        {"Gg_Block_Arrow", "fffff", [](A a) { Gg_Block_Arrow(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, {n(1), n(50), n(50), n(30), n(20)}},
        {"Gg_Text", "fffs", [](A a) { Gg_Text(a.f(0), a.f(1), a.f(2), a.s(3)); }, {n(1), n(50), n(50), t("図")}},
        {"Gg_Text_Size", "ffffs", [](A a) { Gg_Text_Size(a.f(0), a.f(1), a.f(2), a.f(3), a.s(4)); }, {n(1), n(50), n(50), n(12), t("図")}},
        {"Tate_Moji", "ffsf", [](A a) { Tate_Moji(a.f(0), a.f(1), a.s(2), a.f(3)); }, {n(50), n(50), t("縦"), n(1)}},
        // framework/input_fields.h
        {"Inp_Enter", "h", [](A a) { Inp_Enter(a.h(0)); Inp_Leave(a.h(0)); }, {n(1)}},
        {"Inp_E_Enter", "h", [](A a) { Inp_E_Enter(a.h(0)); Inp_E_Leave(a.h(0)); }, {n(1)}},
        {"Inp_NG", "hf", [](A a) { Inp_NG(a.h(0), a.f(1)); }, {n(1)}},
        {"Inp_Confirm", "hf", [](A a) { Inp_Confirm(a.h(0), a.f(1)); }, {n(1)}},
        // the surface
        {"Surface::Line", "ddddih", [surf](A a) {
             // The pen width and style come from the arguments, so the extreme integers reach the
             // surface's pen before the three shapes and the point.
             Surface &s = surf();
             s.DrawWidth = a.n(4);
             s.DrawStyle = a.h(5);
             s.Line(a.d(0), a.d(1), a.d(2), a.d(3), 0xFF);
             // The same end points are drawn as a line, an outline box and a filled box, in three
             // colours.
             s.Line(a.d(0), a.d(1), a.d(2), a.d(3), 0xFF00, Surface::Shape::Box);
             s.Line(a.d(0), a.d(1), a.d(2), a.d(3), 0xFF0000, Surface::Shape::FilledBox);
             s.PSet(a.d(0), a.d(1), 0xFF);
         }, {n(10), n(10), n(100), n(50), n(1), n(0)}},
        {"Surface::Circle", "ddddddi", [surf](A a) {
             Surface &s = surf();
             s.DrawWidth = a.n(6);
             s.Circle(a.d(0), a.d(1), a.d(2), 0xFF);
             // The two extra values are passed to the second circle only, and the third circle
             // takes its own radius.
             s.Circle(a.d(0), a.d(1), a.d(2), 0xFF, a.d(3), a.d(4));
             s.Circle(a.d(0), a.d(1), a.d(5), 0xFF00);
         }, {n(50), n(50), n(20), n(0.5), n(2), n(10), n(3)}},
        {"Surface::Print", "dddsi", [surf](A a) {
             Surface &s = surf();
             s.CurrentX = a.d(0);
             s.CurrentY = a.d(1);
             s.FontSize = a.d(2);
             s.ForeColor = static_cast<ColorValue>(a.n(4));
             // An empty font name gives "@" in front of the gothic face; any other text is taken
             // as the face name itself. The face is set back to gothic before the argument text is
             // printed.
             s.FontName = a.s(3).isEmpty() ? QStringLiteral("@") + gothicFace() : a.s(3);
             s.Print(QStringLiteral("文字 Text"));
             s.TextWidth(a.s(3));
             s.TextHeight(a.s(3));
             s.FontName = gothicFace();
             s.Print(a.s(3));
         }, {n(10), n(10), n(10), t("abc"), n(0)}},
        {"Surface::setScale", "dd", [surf](A a) {
             // Draws a circle first so the rescaled picture has something to render, and sets the
             // scale back to 1 by 1 after rendering.
             Surface &s = surf();
             s.Circle(50, 50, 20, 0xFF);
             s.setScale(a.d(0), a.d(1));
             s.image();
             s.pixelAtMm(50, 30);
             s.setScale(1.0, 1.0);
         }, {n(1.5), n(1)}},
        {"Surface::pixelAtMm", "dd", [surf](A a) { surf().pixelAtMm(a.d(0), a.d(1)); }, {n(10), n(10)}},
    };
}

// Every layer's state back at its start-up values but the table texts.
void resetStateButTableTexts()
{
    // Clears every module state except the table texts; run() uses it for routines without
    // usesTableTexts, to avoid rebuilding those texts on each call.
    resetPlatformState();
    resetNumericState();
    resetDrawState();
    resetFrameworkState();
    resetFiguresState();
    resetFormsState();
    // The table style, width, position and colour arrays and the three table settings are zeroed
    // here, since they sit beside the texts rather than in a layer's state.
    Head_Color.fill(0);
    Row_Color.fill(0);
    Row_Ul.fill(0);
    Row_Bold.fill(0);
    Row_Gap.fill(0);
    Col_Dec.fill(0);
    Col_W.fill(0);
    Col_BG.fill(0);
    Col_X.fill(0);
    Row_Y.fill(0);
    Tbl_NoZeroLast = 0;
    Tbl_Cols1 = 0;
    Tbl_Cols2 = 0;
}

// --- the watchdog --------------------------------------------------------

long long residentMb()
{
    // Linux exposes total and resident sizes in pages here; if the file can't be read, both stay 0
    // and the result is 0.
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    // Pages times page size, in whole MiB; for example, 25 600 resident pages of 4096 bytes give
    // 100.
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Ends the process, naming the call, when a call runs too long or the
// memory grows past the bound; it looks ten times a second.
class Watchdog {
public:
    // The baseline is read before the thread starts. thread_ is declared last, so the mutex,
    // condition and flags exist before watch() first runs.
    Watchdog()
        : baselineMb_(residentMb()), thread_([this] { watch(); })
    {
    }
    // Sets stop_ under the lock and wakes the thread so it leaves its loop at once rather than
    // after up to 100 ms; join keeps the thread from outliving the members it reads.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Records the printed call and its start under the lock, so watch() never reads a half-written
    // name.
    void begin(const QString &what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what.toStdString();
        started_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    // After end(), only the memory bound applies until the next begin().
    void end()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
    }
    // Called from watch() while it holds the lock; it reads /proc itself, so it takes no lock of
    // its own.
    long long growthMb() const { return residentMb() - baselineMb_; }

private:
    // Holds the lock except while waiting; wait_for releases it, so begin() and end() run during
    // the 100 ms pauses.
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::milliseconds(100));
            const long long growth = growthMb();
            // A call is late only while running_ is set and more than kCallSeconds have passed
            // since its begin().
            const bool late = running_ && std::chrono::steady_clock::now() - started_ > std::chrono::seconds(kCallSeconds);
            // Memory is checked even between calls, so growth left behind by one call ends the run
            // at the next wake.
            if (late || growth > kMemoryGrowthMb) {
                std::fprintf(stderr, "FAIL! %s: %s (memory grown by %lld MB)\n",
                             late ? "a call ran past the time allowed" : "the memory grew past the bound",
                             what_.c_str(), growth);
                std::fflush(stderr);
                // _Exit ends the process without unwinding, destructors or exit handlers, so a
                // call stuck on the main thread cannot delay the report; the message is flushed
                // first because stderr buffers would not be.
                std::_Exit(1);
            }
        }
    }

    // Fixed when the watchdog is built; setUp builds it after the form loads, so the form's own
    // memory is not counted as growth.
    const long long baselineMb_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};

// --- module tables -----------------------------------------------------------

// A module table or setting filled with one value before a call.
struct TableFill {
    // Printed with the value by extremeModuleTables when a call under this fill fails.
    const char *name;
    // Picks the extremes list whose values fill the table: 'f', 'h', 'i' or 'd'.
    char kind;
    std::function<void(double)> fill;
};

std::vector<TableFill> tableFills()
{
    // Fills every row of a two-level table with the value narrowed to single.
    auto all = [](auto &table, double v) {
        for (auto &row : table)
            row.fill(static_cast<float>(v));
    };
    // The 'h' extremes are -32768, 32767, 0 and 5001, all within int16, so the cast keeps them.
    auto s16 = [](double v) { return static_cast<std::int16_t>(v); };
    return {
        {"Rnd_Tab", 'f', [all](double v) { all(Rnd_Tab, v); }},
        {"Dat_Tab", 'f', [all](double v) { all(Dat_Tab, v); }},
        {"Pnt_Tab", 'f', [all](double v) { all(Pnt_Tab, v); }},
        {"N_", 'f', [](double v) { N_.fill(static_cast<float>(v)); }},
        {"Rnd_Sel", 'f', [](double v) { Rnd_Sel.fill(static_cast<float>(v)); }},
        {"Pos_X", 'f', [](double v) { Pos_X.fill(static_cast<float>(v)); Pos_Y.fill(static_cast<float>(v)); }},
        {"Row_Gap", 'f', [](double v) { Row_Gap.fill(static_cast<float>(v)); Col_BG.fill(static_cast<float>(v)); }},
        {"Col_W", 'h', [s16](double v) { Col_W.fill(s16(v)); }},
        {"Col_Dec", 'h', [s16](double v) { Col_Dec.fill(s16(v)); }},
        {"Row styles", 'h', [s16](double v) {
             // Sets all the row and header styles together with two table settings, so a routine
             // that reads any of them meets the same extreme.
             Row_Color.fill(s16(v));
             Head_Color.fill(s16(v));
             Row_Ul.fill(s16(v));
             Tbl_Cols1 = s16(v);
             Tbl_NoZeroLast = s16(v);
         }},
        {"Inp defaults", 'f', [](double v) { Inp_E_Default.fill(static_cast<float>(v)); Inp_Default.fill(static_cast<float>(v)); }},
        {"N_Inp", 'h', [s16](double v) { N_Inp = s16(v); Chk_Mode = s16(v); }},
        {"G_Scale", 'f', [](double v) { G_Scale = static_cast<float>(v); }},
        {"G_Ang", 'f', [](double v) { G_Ang = static_cast<float>(v); }},
        {"G_X0", 'f', [](double v) { G_X0 = G_Y0 = static_cast<float>(v); G_XEnd = G_YEnd = static_cast<float>(v); }},
        {"Moji_Y", 'f', [](double v) { Moji_X = Moji_Y = static_cast<float>(v); }},
        {"DrawWidth", 'i', [](double v) { PubObj->surface().DrawWidth = static_cast<int>(v); }},
        {"FontSize", 'd', [](double v) { PubObj->surface().FontSize = v; }},
        {"CurrentX", 'd', [](double v) { PubObj->surface().CurrentX = PubObj->surface().CurrentY = v; }},
    };
}

} // namespace

// Each sweep runs through run(), which resets the module state, clears the surface, times the call
// with the watchdog and checks the refusal and the picture. The fixed-value slots call the
// routines directly.
class TestExtremeValues : public FormTest {
    Q_OBJECT

    InputForm *form_ = nullptr;
    // Created in setUp and destroyed in tearDown, which stops and joins its thread.
    std::unique_ptr<Watchdog> watchdog_;
    // Counts only calls made through run(); cleanupTestCase logs the total.
    long long calls_ = 0;

    // One call from fresh module state on a cleared surface: it returns or
    // ends the program after a message, and what it drew renders.
    void run(const Routine &r, const std::vector<Arg> &values, const std::function<void()> &before = {})
    {
        // The table texts (half a million of them) are put back only for
        // the routines that use them; the rest of the state for every call.
        if (r.usesTableTexts)
            resetAllState();
        else
            resetStateButTableTexts();
        // Makes the test form current, so routines that draw through PubObj draw on its surface.
        PubObj = form_;
        Surface &s = form_->surface();
        s.Cls();
        // A fixed pen, font and position for every call, so an extreme setting left by one call
        // cannot carry into the next.
        s.DrawWidth = 1;
        s.DrawStyle = 0;
        s.FontSize = 9.75;
        s.FontName = gothicFace();
        s.CurrentX = s.CurrentY = 0;
        // Runs after the reset and the surface defaults, so a table fill made here is still in
        // place when the call starts.
        if (before)
            before();
        // Cleared so that the check below sees only this call's messages.
        fx_.fakes.messages->shown.clear();
        // For Asn with its base this gives "Asn(0.5)"; the watchdog prints this text if the call
        // runs too long.
        const QString what = QString::fromUtf8(r.name) + QLatin1Char('(') + describe(values, r.kinds) + QLatin1Char(')');
        watchdog_->begin(what);
        // The call runs inside endsProgram, which reports whether it ended the program rather than
        // returning.
        const bool ended = endsProgram([&] { r.call(Args{values}); });
        // Rendering runs before end(), so a picture that takes too long to draw also counts
        // against the time allowed.
        const QImage &picture = s.image();
        watchdog_->end();
        ++calls_;
        // A refusal shows its message before it ends the program.
        if (ended && fx_.fakes.messages->shown.isEmpty())
            QFAIL(qPrintable(what + QStringLiteral(" ended the program without a message")));
        // Whatever was drawn, even after a refusal, must render a picture at least the design
        // width wide.
        if (picture.isNull() || picture.width() < kDesignWidthPx)
            QFAIL(qPrintable(what + QStringLiteral(" left no picture of the page")));
    }

    // The routine's base followed by ordinary values for the remaining kinds. Dist_2P, with kinds
    // "ffff" and no base, gives four values of 2.5.
    std::vector<Arg> baseOf(const Routine &r) const
    {
        std::vector<Arg> base = r.base;
        for (int i = static_cast<int>(base.size()); i < r.kinds.size(); ++i)
            base.push_back(ordinary(r.kinds[i]));
        return base;
    }

    // One row per routine, for the sweeps' tables.
    static void routineRows()
    {
        QTest::addColumn<int>("routine");
        const std::vector<Routine> all = routines();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << static_cast<int>(i);
    }

protected:
    void setUp() override
    {
        // The circle cache is on for the whole test, so repeated circles such as those in the
        // sweeps reuse it.
        Surface::setCircleCache(true);
        // The fixture adopts the form and owns it; form_ only points to it.
        form_ = &fx_.adopt(std::make_unique<InputForm>());
        form_->Form_Load();
        watchdog_ = std::make_unique<Watchdog>();
    }
    // Destroying the watchdog joins its thread before the fixture tears the form down.
    void tearDown() override { watchdog_.reset(); }

private slots:

    // Inputs that once ran away, read past a table or slipped through a
    // range check: each is refused now, with the routine's own message
    // (or, for Chokusen, its own note without the end).
    void refusedInputs_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<bool>("ends");
        // The expected first message box as "title | buttons | start of the text"; only the start
        // is compared, since the rest shows the refused value.
        QTest::addColumn<QString>("box"); // title | buttons | start of the text

        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("Asn NaN") << Call([=] { Asn(nan); }) << true << "Function Asn | OK | Asn(X) の X =";
        // Acs and AcsD take a double, so the single NaN is widened; it stays NaN.
        QTest::newRow("Acs NaN") << Call([=] { Acs(double(nan)); }) << true << "Function Acs | OK | Acs(X) の X =";
        QTest::newRow("AsnD NaN") << Call([=] { AsnD(nan); }) << true << "Function AsnD | OK | AsnD(X) の X =";
        QTest::newRow("AcsD NaN") << Call([=] { AcsD(double(nan)); }) << true << "Function AcsD | OK | AcsD(X) の X =";
        QTest::newRow("Rnd_Draw NaN bound") << Call([=] { Rnd_Draw(1, nan, 5); }) << true
                                            << "Sub Rnd_Draw | OK | Max < Min です。";
        QTest::newRow("Rnd_Draw NaN, repeated") << Call([=] { Rnd_Draw(3, 1, nan); }) << true
                                                << "Sub Rnd_Draw | OK | Max < Min です。";
        // Two infinite bounds refuse with the span message rather than the order one.
        QTest::newRow("Rnd_Draw infinite bounds") << Call([=] { Rnd_Draw(1, inf, inf); }) << true
                                                  << "Sub Rnd_Draw | OK | Max - Min + 1 > 5000 です。";
        QTest::newRow("Rnd_Draw_Dec NaN bound") << Call([=] { Rnd_Draw_Dec(2, nan, 5, 1); }) << true
                                                << "Sub Rnd_Draw | OK | Max < Min です。";
        // A NaN in N_[0], the count Rnd_N reads, must be refused with the count's message.
        QTest::newRow("Rnd_N NaN count") << Call([=] {
            N_[0] = nan;
            Rnd_N(1, 5);
        }) << true << "Sub Rnd_N | OK | N_(0) <= 1";
        QTest::newRow("FNV NaN side") << Call([=] { FNV(nan, 3, 4); }) << true << "Function FNV | OK | A = ";
        QTest::newRow("FNV_D NaN side") << Call([=] { FNV_D(3, 4, double(nan)); }) << true
                                        << "Function FNV | OK | A = ";
        QTest::newRow("FNR NaN side") << Call([=] { FNR(3.0, double(nan), 4.0); }) << true
                                      << "Function FNR | OK | C < A - B";
        // Chokusen shows its note but returns, so this row expects the program not to end and
        // still expects one box.
        QTest::newRow("Chokusen too steep") << Call([] { Chokusen(0, 1, 1e-45f, 5); }) << false
                                            << "Sub Chokusen | OK | X1 = X2    式はない";
    }
    // The program must end as the row says, and exactly one box must be shown, starting with the
    // expected text.
    void refusedInputs()
    {
        QFETCH(Call, call);
        QFETCH(bool, ends);
        QFETCH(QString, box);
        QCOMPARE(endsProgram(call), ends);
        const QStringList shown = shownBoxes(*fx_.fakes.messages);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(box), qPrintable(shown.first()));
    }

    // Inputs that gave NaN, an infinity or a float-to-integer overflow
    // from finite arguments: now the value meant, or the nearest a single
    // holds.
    void definedValues_data()
    {
        QTest::addColumn<NumberCall>("call");
        QTest::addColumn<double>("expected");
        // Relative to the expected value; 0 asks for exact equality, and a NaN expectation ignores
        // it.
        QTest::addColumn<double>("tolerance"); // relative

        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("Round_Sig NaN") << NumberCall([=] { return Round_Sig(nan, 3); }) << nan << 0.0;
        QTest::newRow("Round_Sig infinity") << NumberCall([=] { return Round_Sig(-inf, 3); }) << -inf << 0.0;
        QTest::newRow("Round_Sig 1e-308") << NumberCall([] { return Round_Sig(1e-308, 3); }) << 0.0 << 0.0;
        // A result past the single range comes back as FLT_MAX, the nearest a single holds.
        QTest::newRow("Round_Sig past a single") << NumberCall([] { return Round_Sig(1e300, 3); })
                                                 << double(FLT_MAX) << 0.0;
        // A worked case: 123456 kept to 3 significant digits is 123000.
        QTest::newRow("Round_Sig ordinary") << NumberCall([] { return Round_Sig(123456, 3); }) << 123000.0 << 0.0;
        QTest::newRow("Pround 500 decimals") << NumberCall([] { return Pround(1.25, 500); }) << 1.25 << 0.0;
        QTest::newRow("Pround_5 500 decimals") << NumberCall([] { return Pround_5(1.25, 500); }) << 1.25 << 0.0;
        // A negative count of -32768 rounds away every digit of 123, so the result is 0.
        QTest::newRow("Pround past every digit") << NumberCall([] { return Pround(123, -32768); }) << 0.0 << 0.0;
        QTest::newRow("Pround_5 past every digit") << NumberCall([] { return Pround_5(123, -32768); }) << 0.0 << 0.0;
        // The result is compared with 2.35 as a single, since Pround's result does not hold 2.35
        // as a double.
        QTest::newRow("Pround ordinary") << NumberCall([] { return Pround(2.345, 2); }) << double(2.35f) << 0.0;
        QTest::newRow("Rnd_Draw at 1e16") << NumberCall([] {
            Rnd_Draw(3, 1e16f, 1e16f);
            // With both bounds at 1e16 there is one possible value, so the third draw must be that
            // value exactly.
            return Rnd_Sel[3];
        }) << double(1e16f) << 0.0;
        QTest::newRow("Rnd_Draw ordinary") << NumberCall([] {
            Rnd_Draw(5, 1, 5);
            // Five draws from 1 to 5 are expected to sum to 15, which is 1+2+3+4+5.
            return Rnd_Sel[1] + Rnd_Sel[2] + Rnd_Sel[3] + Rnd_Sel[4] + Rnd_Sel[5];
        }) << 15.0 << 0.0;
        QTest::newRow("FNV huge sides") << NumberCall([] { return FNV(1e20f, 1e20f, 5); }) << 0.0 << 0.0;
        QTest::newRow("FNV tiny sides") << NumberCall([] { return FNV(1e-30f, 1e-30f, 1e-30f); })
                                        << AcsD(0.5) << 1e-6;
        // Compared with AcsD(0.0) computed here, with a relative tolerance of 1e-12.
        QTest::newRow("FNV_D largest sides") << NumberCall([] { return FNV_D(3, DBL_MAX, DBL_MAX); })
                                             << AcsD(0.0) << 1e-12;
        QTest::newRow("Side_3 1e308") << NumberCall([] { return Side_3(1e308, 4, 90); }) << 1e308 << 1e-12;
        QTest::newRow("Side_3 past a double") << NumberCall([] { return Side_3(DBL_MAX, DBL_MAX, 180); })
                                              << DBL_MAX << 0.0;
        QTest::newRow("Dist_PL far line") << NumberCall([] { return Dist_PL(3.4e38f, 0, 10, 0, 3, 4); }) << 4.0
                                          << 1e-6;
        QTest::newRow("Kouten steep line, x") << NumberCall([] {
            Kouten(0, 0, 1e-45f, 2, 0, 2, 2, 0);
            return Pnt_Tab[1][0];
        }) << 0.0 << 0.0;
        QTest::newRow("Kouten steep line, y") << NumberCall([] {
            Kouten(0, 0, 1e-45f, 2, 0, 2, 2, 0);
            return Pnt_Tab[2][0];
        }) << 2.0 << 0.0;
        QTest::newRow("Speed_3P past a single") << NumberCall([] { return Speed_3P(0, 0, 3.4e38f, 4, 9, 12, 1); })
                                                << 3.4e38 << 1e-6;
        // Zero counts as one digit, and an infinite double gives 309.
        QTest::newRow("digitCount 0") << NumberCall([] { return tables::digitCount(0); }) << 1.0 << 0.0;
        QTest::newRow("digitCount infinity") << NumberCall([=] { return tables::digitCount(inf); }) << 309.0 << 0.0;
        // NumberCall returns a double, so the bool that isnan gives becomes 1.0 when the width is
        // NaN.
        QTest::newRow("charWidth NaN") << NumberCall([=] { return std::isnan(tables::charWidth(float(nan))); })
                                       << 1.0 << 0.0;
        QTest::newRow("charWidth 16.4") << NumberCall([] { return tables::charWidth(16.4f); }) << double(2.83f) << 0.0;
        QTest::newRow("LineColor_N 1e20") << NumberCall([] { return LineColor_N(1e20f); }) << 0.0 << 0.0;
        QTest::newRow("figureToForm scale 0") << NumberCall([] {
            G_Scale = 0;
            G_X0 = 10;
            // With scale 0 and origin 10, the x of 5 comes out as 15.
            return figureToForm(5, 0).x;
        }) << 15.0 << 0.0;
        QTest::newRow("Moji at size 1e308") << NumberCall([] {
            Moji(0, 10, 50, 1e308, QStringLiteral("A"));
            // Reads the y1 of the last drawing operation the surface recorded and expects it to be
            // finite.
            return std::isfinite(PubObj->surface().ops().back().y1);
        }) << 1.0 << 0.0;
        QTest::newRow("Surface::setScale NaN") << NumberCall([=] {
            PubObj->surface().setScale(nan, nan);
            // A NaN scale leaves the picture at the design width.
            return PubObj->surface().image().width();
        }) << double(kDesignWidthPx) << 0.0;
        QTest::newRow("Surface::setScale past any screen") << NumberCall([] {
            PubObj->surface().setScale(1e6, 1);
            const int w = PubObj->surface().image().width();
            PubObj->surface().setScale(1, 1);
            // However large the scale asked for, the picture is at most six times the design
            // width. The scale is set back before returning, so later rows start at 1 by 1.
            return w;
        }) << 6.0 * kDesignWidthPx << 0.0;
        QTest::newRow("Surface::setScale infinite, ratio tiny") << NumberCall([] {
            PubObj->surface().setScale(std::numeric_limits<double>::infinity(), 4.9e-324);
            const int w = PubObj->surface().image().width();
            PubObj->surface().setScale(1, 1);
            return w;
        }) << 6.0 * kDesignWidthPx << 0.0;
        // A point far off the page has no pixel, so isValid gives false, read as 0.
        QTest::newRow("pixelAtMm far away") << NumberCall([] { return PubObj->surface().pixelAtMm(1e300, -1e300).isValid(); })
                                            << 0.0 << 0.0;
    }
    void definedValues()
    {
        QFETCH(NumberCall, call);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        // The call runs directly, not through run(), so it has no watchdog and no state reset of
        // its own.
        const double got = call();
        if (std::isnan(expected))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else if (tolerance == 0)
            QCOMPARE(got, expected);
        else
            QVERIFY2(std::fabs(got - expected) <= tolerance * std::fabs(expected),
                     qPrintable(QStringLiteral("%1, not %2").arg(got, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        // A defined value must come without any message box; the failure lists the boxes that were
        // shown.
        QVERIFY2(fx_.fakes.messages->shown.isEmpty(), qPrintable(shownBoxes(*fx_.fakes.messages).join('\n')));
    }

    // Fills without end and fills far larger than the page draw what the
    // page can show and return: an infinite side, a radius of 1e20, a
    // leader turned by 1e20 degrees with a long text.
    void fillsEnd_data()
    {
        QTest::addColumn<Call>("call");
        // A pageX of -1 skips the pixel check and leaves only the bound on drawing operations.
        QTest::addColumn<double>("pageX"); // a point of the page the fill covers, mm
        QTest::addColumn<double>("pageY");

        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("Gs infinite width") << Call([=] { Gs(41.1f, 50, 50, 30, inf, 20, 0); }) << -1.0 << -1.0;
        QTest::newRow("Gs turned, 1e6 wide") << Call([] { Gs(41.1f, 50, 50, 30, 1e6f, 20, 0); }) << 131.6 << 75.3;
        QTest::newRow("Gs turned, 1e6 high") << Call([] { Gs(41.1f, 50, 50, 30, 20, 1e6f, 0); }) << 0.0 << 20.0;
        QTest::newRow("Gc filled radius 1e20") << Call([] { Gc(101, 100, 100, 1e20f, 0, 360); }) << 100.0 << 50.0;
        QTest::newRow("Gc filled radius 1e6") << Call([] { Gc(101, 100, 100, 1e6f, 0, 360); }) << 200.0 << 50.0;
        QTest::newRow("Gg_Leader turned 1e20") << Call([] {
            G_Ang = 1e20f;
            Gg_Leader(1, 50, 50, 5, 10, QString(2000, QChar(0x5B57)));
        }) << -1.0 << -1.0;
    }
    void fillsEnd()
    {
        QFETCH(Call, call);
        QFETCH(double, pageX);
        QFETCH(double, pageY);
        Surface &s = form_->surface();
        // Sets a line colour before the call, so the filled area differs from the white page at
        // the sampled point.
        Set_LineColor(3.1f);
        QVERIFY(!endsProgram(call));
        // The number of drawing operations must stay under 200 000, however large the fill asked
        // for.
        QVERIFY2(s.drawnCount() < 200000, qPrintable(QString::number(s.drawnCount())));
        if (pageX >= 0)
            QCOMPARE_NE(s.pixelAtMm(pageX, pageY), QColor(Qt::white));
    }

    // Thick circles far larger than the page cost no picture of their own:
    // ten of radius 1000 mm leave the memory within a bound, and still show.
    void hugeThickCirclesStayBounded()
    {
        Surface &s = form_->surface();
        // Renders once before the baseline, so the memory of the picture itself is not counted as
        // growth.
        s.image();
        const long long before = residentMb();
        for (int i = 0; i < 10; ++i) {
            s.DrawWidth = 10 + i;
            // Centres run from x = -900 to -899.1 with radius 1000, so each ring passes near x =
            // 100 on the line y = 100, where the red is expected below.
            s.Circle(-900 + 0.1 * i, 100, 1000, 0xFF);
        }
        QCOMPARE(s.pixelAtMm(100, 100), QColor(Qt::red));
        // Ten circles of 1000 mm radius must add less than 100 MB of resident memory.
        QVERIFY2(residentMb() - before < 100, qPrintable(QString::number(residentMb() - before)));
    }

    // A filled window grows no larger than the screens (or twice the
    // design's size on smaller ones), nor does its picture.
    void hugeWindowKeepsTheScreensScale()
    {
        auto form = std::make_unique<Form>(QStringLiteral("Huge"));
        form->showFilled();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The largest size allowed: the virtual screen, but at least twice the design size in each
        // direction.
        const QSize largest = form->screen()->virtualSize().expandedTo(QSize(2 * kDesignWidthPx, 2 * kDesignHeightPx));
        // The largest scale is the smaller of the two ratios, so the window keeps its proportions.
        const double most = std::min(largest.width() / 1024.0, largest.height() / 720.0);
        // A request far past any screen must be cut back to the largest size.
        form->resize(16000, 16000);
        QVERIFY2(form->width() <= largest.width() && form->height() <= largest.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(form->width()).arg(form->height())));
        QVERIFY2(form->scale() <= most, qPrintable(QString::number(form->scale())));
        // The picture follows the window's scale, one pixel of slack allowed.
        QVERIFY(form->surface().image().width() <= most * kDesignWidthPx + 1);
    }

    // Each argument alone through its whole grid, the others ordinary.
    void eachArgumentAlone_data() { routineRows(); }
    // One base call, then each position through its whole grid with the others at base; Asn, with
    // one single argument, makes 1 + 17 = 18 calls.
    void eachArgumentAlone()
    {
        QFETCH(int, routine);
        const Routine r = routines()[static_cast<std::size_t>(routine)];
        const std::vector<Arg> base = baseOf(r);
        run(r, base);
        // Stops at the first failure, so the row reports the first failing call rather than every
        // one after it.
        for (int i = 0; i < r.kinds.size() && !QTest::currentTestFailed(); ++i) {
            for (const Arg &v : grid(r.kinds[i])) {
                std::vector<Arg> values = base;
                values[static_cast<std::size_t>(i)] = v;
                run(r, values);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // Every pair of arguments through the extreme values, and every
    // argument at once at each of them.
    void argumentsInPairs_data() { routineRows(); }
    // Each pair of positions takes every combination of their extremes, so two single arguments
    // give 6 × 6 = 36 calls per pair.
    void argumentsInPairs()
    {
        QFETCH(int, routine);
        const Routine r = routines()[static_cast<std::size_t>(routine)];
        const std::vector<Arg> base = baseOf(r);
        const auto k = static_cast<std::size_t>(r.kinds.size());
        for (std::size_t i = 0; i < k; ++i) {
            for (std::size_t j = i + 1; j < k; ++j) {
                for (const Arg &u : extremes(r.kinds[static_cast<int>(i)])) {
                    for (const Arg &v : extremes(r.kinds[static_cast<int>(j)])) {
                        std::vector<Arg> values = base;
                        values[i] = u;
                        values[j] = v;
                        run(r, values);
                        if (QTest::currentTestFailed())
                            return;
                    }
                }
            }
        }
        // All at once: the n-th extreme of each kind.
        for (std::size_t e = 0; e < 6; ++e) {
            std::vector<Arg> values = base;
            for (std::size_t i = 0; i < k; ++i) {
                const std::vector<Arg> ex = extremes(r.kinds[static_cast<int>(i)]);
                values[i] = ex[e % ex.size()];
            }
            run(r, values);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Ordinary arguments over module tables and settings filled with
    // extreme values.
    void extremeModuleTables_data() { routineRows(); }
    // Ordinary arguments under each table fill in turn, one value at a time, from that fill kind's
    // extremes.
    void extremeModuleTables()
    {
        QFETCH(int, routine);
        const Routine r = routines()[static_cast<std::size_t>(routine)];
        const std::vector<Arg> base = baseOf(r);
        for (const TableFill &f : tableFills()) {
            for (const Arg &v : extremes(f.kind)) {
                run(r, base, [&] { f.fill(v.number); });
                if (QTest::currentTestFailed()) {
                    // The printed call shows only the arguments, so the fill and its value are
                    // logged here.
                    qWarning("with %s = %g", f.name, v.number);
                    return;
                }
            }
        }
    }

    // A seeded random sample: each argument from its whole grid.
    void randomSample_data() { routineRows(); }
    void randomSample()
    {
        QFETCH(int, routine);
        const Routine r = routines()[static_cast<std::size_t>(routine)];
        // A fixed seed offset by the routine's index: each routine gets the same sample on every
        // run, but a different one from the other routines.
        std::mt19937 random(20261213u + static_cast<unsigned>(routine));
        const int count = kSanitized ? 60 : 10;
        std::vector<std::vector<Arg>> grids;
        for (char kind : r.kinds)
            grids.push_back(grid(kind));
        for (int c = 0; c < count; ++c) {
            std::vector<Arg> values;
            for (const auto &g : grids)
                values.push_back(g[std::uniform_int_distribution<std::size_t>(0, g.size() - 1)(random)]);
            run(r, values);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // What the sweep cost, for the log.
    void cleanupTestCase()
    {
        // Logs the calls made through run() and the resident memory at the end.
        qInfo("%lld calls; resident memory %lld MB", calls_, residentMb());
    }
};

// QTEST_MAIN provides main(); the moc include supplies the Qt meta-object code the private slots
// need.
QTEST_MAIN(TestExtremeValues)
#include "test_extreme_values.moc"
