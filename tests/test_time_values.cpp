// SPDX-License-Identifier: MIT
// Time values: hours, minutes and seconds of a count of seconds and their
// text, the day count and the time of day from the clock (date and time
// from one reading), and the printed sheet of date and time values.
#include "draw/text.h"
#include "draw/time_sheet.h"
#include "form_test.h"
#include "numeric/time_values.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>
#include <deque>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// A clock that gives each reading of a list once, in turn, then the last
// one again: a routine that reads the clock twice sees time pass.
class SteppingClock final : public ClockService {
public:
    explicit SteppingClock(std::deque<QDateTime> readings) : readings_(std::move(readings)) {}
    QDateTime now() override
    {
        const QDateTime r = readings_.front();
        if (readings_.size() > 1)
            readings_.pop_front();
        return r;
    }
    double monotonicSeconds() override { return 0; }

private:
    std::deque<QDateTime> readings_;
};

} // namespace

class TestTimeValues : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        HMS.fill(-9);
    }

private slots:
    void hmsSplit_data()
    {
        QTest::addColumn<float>("s");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("sec");
        QTest::newRow("3725") << 3725.0f << 1.0f << 2.0f << 5.0f;
        QTest::newRow("61") << 61.0f << 0.0f << 1.0f << 1.0f;
        QTest::newRow("fraction dropped") << 59.9f << 0.0f << 0.0f << 59.0f;
        QTest::newRow("last second of a day") << 86399.0f << 23.0f << 59.0f << 59.0f;
        QTest::newRow("hours go on past a day") << 90061.5f << 25.0f << 1.0f << 1.0f;
        QTest::newRow("an hour") << 3600.0f << 1.0f << 0.0f << 0.0f;
        QTest::newRow("zero") << 0.0f << 0.0f << 0.0f << 0.0f;
        QTest::newRow("negative") << -3725.0f << -1.0f << -2.0f << -5.0f;
        QTest::newRow("negative fraction") << -59.9f << 0.0f << 0.0f << -59.0f;
    }
    void hmsSplit()
    {
        QFETCH(float, s);
        QFETCH(float, h);
        QFETCH(float, m);
        QFETCH(float, sec);
        HMS_Split(s);
        QCOMPARE(HMS[1], h);
        QCOMPARE(HMS[2], m);
        QCOMPARE(HMS[3], sec);
        QCOMPARE(HMS[0], -9.0f);
        // No minus zero for a part of a negative count.
        for (std::size_t i = 1; i <= 3; ++i)
            QVERIFY(!(HMS[i] == 0 && std::signbit(HMS[i])));
    }

    // Each number is its Str text (a blank before one that is not
    // negative), so two blanks stand after a unit sign.
    void hmsStr_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("text");
        QTest::newRow("45") << 45 << "経過時間 = 45 秒";
        QTest::newRow("0") << 0 << "経過時間 = 0 秒";
        QTest::newRow("59") << 59 << "経過時間 = 59 秒";
        QTest::newRow("60") << 60 << "経過時間 = 1 分  0 秒";
        QTest::newRow("75") << 75 << "経過時間 = 1 分  15 秒";
        QTest::newRow("3599") << 3599 << "経過時間 = 59 分  59 秒";
        QTest::newRow("3600") << 3600 << "経過時間 = 1 時間  0 分  0 秒";
        QTest::newRow("3725") << 3725 << "経過時間 = 1 時間  2 分  5 秒";
        QTest::newRow("-45") << -45 << "経過時間 =-45 秒";
        QTest::newRow("-75 keeps its minutes") << -75 << "経過時間 =-1 分 -15 秒";
        QTest::newRow("-3725 keeps its hours") << -3725 << "経過時間 =-1 時間 -2 分 -5 秒";
    }
    void hmsStr()
    {
        QFETCH(int, s);
        QFETCH(QString, text);
        QCOMPARE(HMS_Str(QStringLiteral("経過時間"), s), text);
    }

    void absDay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<double>("days");
        QTest::newRow("6 am") << QDateTime(QDate(2006, 6, 2), QTime(6, 0)) << 38870.25;
        QTest::newRow("midnight") << QDateTime(QDate(2006, 6, 2), QTime(0, 0)) << 38870.0;
        QTest::newRow("day 1") << QDateTime(QDate(1899, 12, 31), QTime(18, 0)) << 1.75;
        QTest::newRow("before day 0") << QDateTime(QDate(1899, 12, 29), QTime(12, 0)) << -0.5;
    }
    void absDay()
    {
        QFETCH(QDateTime, now);
        QFETCH(double, days);
        fx_.fakes.clock->current = now;
        QCOMPARE(Abs_Day(), days);
    }

    // Read just before midnight, the day's date and the night's first second
    // would make a day count almost a day short.
    void absDayReadsTheClockOnce()
    {
        const QDateTime before(QDate(2006, 6, 2), QTime(23, 59, 59, 900));
        const QDateTime after(QDate(2006, 6, 3), QTime(0, 0, 0, 100));
        installClock(std::make_unique<SteppingClock>(std::deque<QDateTime>{before, after}));
        QCOMPARE(Abs_Day(), 38870 + 86399.9 / 86400);
    }

    void nowSec()
    {
        fx_.fakes.clock->current = QDateTime(QDate(2006, 6, 2), QTime(10, 0, 0, 500));
        QCOMPARE(Now_Sec(), 36000.5f);
        fx_.fakes.clock->advance(0.25);
        QCOMPARE(Now_Sec(), 36000.75f);
    }

    // Every line's text, place, colour and size; the values from one
    // reading of the clock.
    void printAbsDay()
    {
        fx_.fakes.clock->current = QDateTime(QDate(2006, 6, 2), QTime(14, 30, 15, 250));
        fx_.plainForm();
        Print_Abs_Day(20, 15);
        struct Expected {
            double x, y; // y: the line's reference line
            const char *colour;
            double size;
            const char *text;
        };
        const Expected expected[] = {
            {20, 15, "#ff0000", 11, "Print_Abs_Day X, Y で 表示する データ"},
            {105, 15, "#000000", 10, "X, Y は プリント位置"},
            {20, 20, "#000000", 10, "今は X = 20   Y = 20"},
            {20, 28, "#ff0000", 10, "Date = 2006/06/02"},
            {20, 36, "#0000ff", 10, "Abs_Day = Pround(Date, 0) + Timer / 86400"},
            {20, 44, "#ff0000", 10, "Abs_Day = 38870.6043431713 (day) (1899/12/30からの経過日数)"},
            {20, 49, "#000000", 10, "Pround(Date, 0) = 38870   (1899/12/30からの経過日数)"},
            {20, 54, "#000000", 10, "Pround(Date, 2) = 38870"},
            {20, 59, "#0000ff", 10, "Val(Date)       = 2006"},
            {20, 67, "#000000", 10, "      12345678901234567890"},
            {20, 72, "#000000", 10, "Now = 2006/06/02 14:30:15"},
            {20, 80, "#000000", 10, "Timer        = 52215.25  今日の午前0時0分0秒からの経過時間(秒)"},
            {20, 88, "#000000", 10, "24 * 60 * 60 = 86400 (1日の全秒数)"},
            {20, 96, "#000000", 10, "14.504 (時) 今日の午前0時0分0秒からの経過時間(時)"},
            {20, 101, "#0000ff", 10, "今日の午前0時0分0秒からの経過時間(時) = Pround(Timer / 60 / 60, 3)"},
            {20, 109, "#000000", 10, "870.254 (分) 今日の午前0時0分0秒からの経過時間"},
            {20, 114, "#0000ff", 10, "今日の午前0時0分0秒からの経過時間(分の値) = Pround(Timer / 60, 3)"},
            {20, 124, "#ff0000", 10, "Now 関数の時 "},
            {20, 129, "#000000", 10, "2005/06/26 9/06/11 "},
            {20, 134, "#000000", 10, "2005/06/26 14/06/11   の様になるので"},
            {20, 139, "#000000", 10, "Mid を使用する時 面倒になる"},
        };
        const std::vector<SurfaceOp> &ops = PubObj->surface().ops();
        QCOMPARE(ops.size(), std::size(expected));
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const Expected &e = expected[i];
            const SurfaceOp &op = ops[i];
            const QString line = QStringLiteral("line %1").arg(i + 1);
            QVERIFY2(op.kind == SurfaceOp::Text, qPrintable(line));
            QCOMPARE(op.text, QString::fromUtf8(e.text));
            QCOMPARE(op.x1, e.x);
            QVERIFY2(std::fabs(op.y1 + Moji_H(float(e.size)) - e.y) < 1e-4, qPrintable(line));
            QCOMPARE(op.color.name(), QString::fromLatin1(e.colour));
            QCOMPARE(op.fontSize, e.size);
            QVERIFY(!op.bold);
        }
    }

};

QTEST_MAIN(TestTimeValues)
#include "test_time_values.moc"
