// SPDX-License-Identifier: MIT
#include "draw/time_sheet.h"

#include "draw/text.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/time_values.h"
#include "platform/services.h"

#include <array>

namespace kirofen {

namespace {

// What stands between a line's text before and after.
enum class Value {
    // Lines that are only text; valueText returns an empty string for them.
    None,
    Position, // N(X) "   Y =" N(Y)
    Date,
    AbsDay,
    DayRounded0,
    DayRounded2,
    DateVal,
    DateTime,
    Timer,
    SecondsPerDay,
    Hours,
    Minutes,
};

struct SheetLine {
    float step; // Y grows by this before the line
    float dx;   // from X
    float code; // Moji's colour-and-bold code
    // Points, passed to Moji as its Size.
    float size;
    // UTF-8 text, converted with QString::fromUtf8 when the line is printed.
    const char *before;
    Value value;
    const char *after;
};

// Steps add up from Y, so each line's place depends on all the lines above it. The last line
// stands 124 mm below Y. The second line has step 0 and dx 85, so it shares the first line's
// reference line, 85 mm to the right.
constexpr std::array<SheetLine, 21> kSheet{{
    {0, 0, 1, 11, "Print_Abs_Day X, Y で 表示する データ", Value::None, ""},
    {0, 85, 0, 10, "X, Y は プリント位置", Value::None, ""},
    {5, 0, 0, 10, "今は X =", Value::Position, ""},
    {8, 0, 1, 10, "Date = ", Value::Date, ""},
    {8, 0, 3, 10, "Abs_Day = Pround(Date, 0) + Timer / 86400", Value::None, ""},
    {8, 0, 1, 10, "Abs_Day = ", Value::AbsDay, " (day) (1899/12/30からの経過日数)"},
    {5, 0, 0, 10, "Pround(Date, 0) = ", Value::DayRounded0, "   (1899/12/30からの経過日数)"},
    {5, 0, 0, 10, "Pround(Date, 2) = ", Value::DayRounded2, ""},
    {5, 0, 3, 10, "Val(Date)       = ", Value::DateVal, ""},
    {8, 0, 0, 10, "      12345678901234567890", Value::None, ""},
    {5, 0, 0, 10, "Now = ", Value::DateTime, ""},
    {8, 0, 0, 10, "Timer        = ", Value::Timer, "  今日の午前0時0分0秒からの経過時間(秒)"},
    {8, 0, 0, 10, "24 * 60 * 60 = ", Value::SecondsPerDay, " (1日の全秒数)"},
    {8, 0, 0, 10, "", Value::Hours, " (時) 今日の午前0時0分0秒からの経過時間(時)"},
    {5, 0, 3, 10, "今日の午前0時0分0秒からの経過時間(時) = Pround(Timer / 60 / 60, 3)", Value::None, ""},
    {8, 0, 0, 10, "", Value::Minutes, " (分) 今日の午前0時0分0秒からの経過時間"},
    {5, 0, 3, 10, "今日の午前0時0分0秒からの経過時間(分の値) = Pround(Timer / 60, 3)", Value::None, ""},
    {10, 0, 1, 10, "Now 関数の時 ", Value::None, ""},
    {5, 0, 0, 10, "2005/06/26 9/06/11 ", Value::None, ""},
    {5, 0, 0, 10, "2005/06/26 14/06/11   の様になるので", Value::None, ""},
    {5, 0, 0, 10, "Mid を使用する時 面倒になる", Value::None, ""},
}};

// The texts of the values, all from one reading of the clock so that the
// sheet agrees with itself.
QString valueText(Value value, const QDateTime &reading, float x, float y)
{
    // Recomputed for every line, but always from the same reading, so all lines agree.
    const std::int32_t day = DaySerial(reading.date());
    const double timer = Timer(reading);
    switch (value) {
    case Value::None: return {};
    // Y here is the line's own reference line after its step. The third line therefore shows the Y
    // passed in plus 5.
    case Value::Position: return Str(x) + QStringLiteral("   Y =") + Str(y);
    case Value::Date: return DateText(reading);
    case Value::AbsDay: return NumText(Abs_Day(reading));
    case Value::DayRounded0: return NumText(Pround(day, 0));
    case Value::DayRounded2: return NumText(Pround(day, 2));
    case Value::DateVal: return NumText(Val(DateText(reading)));
    case Value::DateTime: return DateTimeText(reading);
    case Value::Timer: return NumText(timer);
    // 24 * 60 * 60, the number of seconds in a day.
    case Value::SecondsPerDay: return NumText(86400);
    // Seconds since midnight converted to hours and rounded to three decimals. For example, timer
    // 45000 gives 12.5.
    case Value::Hours: return NumText(Pround(timer / 60 / 60, 3));
    case Value::Minutes: return NumText(Pround(timer / 60, 3));
    }
    // Reached only for a value outside the enumeration.
    return {};
}

} // namespace

void Print_Abs_Day(float X, float Y)
{
    // The clock is read once, before any line is drawn.
    const QDateTime reading = clockService().now();
    for (const SheetLine &line : kSheet) {
        // The step is added before printing, so a first step of 0 puts the first line on Y itself.
        Y += line.step;
        Moji(line.code, X + line.dx, Y, line.size,
             QString::fromUtf8(line.before) + valueText(line.value, reading, X, Y)
                 + QString::fromUtf8(line.after));
    }
}

} // namespace kirofen
