// SPDX-License-Identifier: MIT
#pragma once
// The date and time as one day count, the time of day in seconds, and a
// number of seconds split into hours, minutes and seconds.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace kirofen {

// The last split: HMS[1] hours, HMS[2] minutes, HMS[3] seconds; HMS[0] unused.
inline std::array<float, 4> HMS{};

// Days since 1899-12-30 (day 0).
std::int32_t DaySerial(const QDate &date);
// The day count now: days since 1899-12-30 with the time of day as the
// fraction. Date and time come from one reading of the clock.
double Abs_Day();
double Abs_Day(const QDateTime &reading);
// Seconds since midnight.
float Now_Sec();
// Whole hours, the minutes and the seconds left over into HMS[1..3], the
// fraction of a second dropped; a negative S gives each part negated.
void HMS_Split(float S);
// T & " =" and the parts of S down from its largest, each as its Str text
// with a unit: " 時間 ", " 分 ", " 秒".
QString HMS_Str(const QString &T, std::int32_t S);

} // namespace kirofen
