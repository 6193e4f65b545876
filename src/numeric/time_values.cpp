// SPDX-License-Identifier: MIT
#include "numeric/time_values.h"

#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "core/services.h"

#include <cmath>
#include <cstdlib>

namespace kirofen {

namespace {

// Divides Timer's seconds into the day's fraction: 43200 seconds, noon, adds 0.5.
constexpr double kSecondsPerDay = 86400;

} // namespace

std::int32_t DaySerial(const QDate &date)
{
    // Counted from 1899-12-30, so 1900-01-01 gives 2 and earlier dates give negative counts.
    return static_cast<std::int32_t>(QDate(1899, 12, 30).daysTo(date));
}

double Abs_Day() { return Abs_Day(clockService().now()); }

double Abs_Day(const QDateTime &reading)
{
    // The whole-day count plus the fraction of the day, both from the same reading: 06:00 on day 2
    // gives 2.25.
    return Pround(DaySerial(reading.date()), 0) + Timer(reading) / kSecondsPerDay;
}

float Now_Sec() { return static_cast<float>(Timer()); }

void HMS_Split(float S)
{
    const bool negative = S < 0;
    // Worked: S = -3725.9 gives whole 3725, hours 1, rest 125, minutes 2, seconds 5, stored as -1,
    // -2, -5.
    const double whole = std::trunc(std::fabs(static_cast<double>(S)));
    const double hours = std::floor(whole / 3600);
    const double rest = whole - hours * 3600;
    const double minutes = std::floor(rest / 60);
    const double seconds = rest - minutes * 60;
    // A zero part stays plain 0 rather than being negated.
    auto part = [negative](double p) { return static_cast<float>(negative && p != 0 ? -p : p); };
    HMS[1] = part(hours);
    HMS[2] = part(minutes);
    HMS[3] = part(seconds);
}

QString HMS_Str(const QString &T, std::int32_t S)
{
    HMS_Split(static_cast<float>(S));
    // The parts shown follow the size of S, so a negative S keeps its hours
    // and minutes.
    const long long size = std::llabs(static_cast<long long>(S));
    QString text = T + QStringLiteral(" =");
    if (size >= 3600)
        text += Str(HMS[1]) + QStringLiteral(" 時間 ");
    if (size >= 60)
        text += Str(HMS[2]) + QStringLiteral(" 分 ");
    return text + Str(HMS[3]) + QStringLiteral(" 秒");
}

} // namespace kirofen
