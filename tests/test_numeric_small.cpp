// SPDX-License-Identifier: MIT
// Largest and smallest of several values; sine, cosine and tangent of degrees.

#include "numeric/minmax.h"
#include "numeric/trig.h"

#include <QtTest>
#include <cmath>
#include <cstdint>

using namespace kirofen;

namespace {

// Dispatches a list to the Max function of its length, so one table can cover two to eight
// arguments. Any other length ends the run through qFatal.
double maxOf(const QList<double> &v)
{
    switch (v.size()) {
    case 2: return Max2(v[0], v[1]);
    case 3: return Max3(v[0], v[1], v[2]);
    case 4: return Max4(v[0], v[1], v[2], v[3]);
    case 5: return Max5(v[0], v[1], v[2], v[3], v[4]);
    case 6: return Max6(v[0], v[1], v[2], v[3], v[4], v[5]);
    case 7: return Max7(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    case 8: return Max8(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    }
    qFatal("no such arity");
}

// The same dispatch for the Min functions, with the same qFatal for other lengths.
double minOf(const QList<double> &v)
{
    switch (v.size()) {
    case 2: return Min2(v[0], v[1]);
    case 3: return Min3(v[0], v[1], v[2]);
    case 4: return Min4(v[0], v[1], v[2], v[3]);
    case 5: return Min5(v[0], v[1], v[2], v[3], v[4]);
    case 6: return Min6(v[0], v[1], v[2], v[3], v[4], v[5]);
    case 7: return Min7(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    case 8: return Min8(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    }
    qFatal("no such arity");
}

} // namespace

class TestNumericSmall : public QObject {
    Q_OBJECT
private slots:
    // Every argument takes part, whichever place the extreme stands in.
    void maxMin_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("smallest");
        QTest::newRow("pen width 1 vs digit 0") << QList<double>{1, 0} << 1.0 << 0.0;
        QTest::newRow("pen width 1 vs digit 7") << QList<double>{1, 7} << 7.0 << 1.0;
        // A tie for the largest still gives 9. Which of the equal arguments comes back is checked
        // in firstOfEqualsIsKept.
        QTest::newRow("3, tie at the end") << QList<double>{4, 9, 9} << 9.0 << 4.0;
        QTest::newRow("4, negatives") << QList<double>{-2, 5, -7.5, 0} << 5.0 << -7.5;
        QTest::newRow("5, extremes last") << QList<double>{3, 2, 4, 1, -9} << 4.0 << -9.0;
        QTest::newRow("6, extremes last") << QList<double>{0, 1, 2, 3, -4, 50} << 50.0 << -4.0;
        QTest::newRow("7, extremes last")
            << QList<double>{1, 1, 1, 1, 1, -0.5, 1.5} << 1.5 << -0.5;
        QTest::newRow("8, extremes last")
            << QList<double>{1, 2, 3, 4, 5, 6, -7, 8} << 8.0 << -7.0;
        QTest::newRow("8, extremes first")
            << QList<double>{9, -9, 0, 0, 0, 0, 0, 0} << 9.0 << -9.0;
        QTest::newRow("8, all equal") << QList<double>(8, 2.25) << 2.25 << 2.25;
    }
    void maxMin()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, largest);
        QFETCH(double, smallest);
        QCOMPARE(maxOf(values), largest);
        QCOMPARE(minOf(values), smallest);
    }

    // Integers and singles mix in one call, and the result compares as a double. A 16-bit 2
    // against 2.5f gives 2.5, and a 32-bit 100000 wins over a single and a 16-bit value.
    void mixedTypesGiveDouble()
    {
        const std::int16_t two = 2;
        const std::int32_t big = 100000;
        QCOMPARE(Max2(two, 2.5f), 2.5);
        QCOMPARE(Min2(30, std::int16_t(12)), 12.0);
        QCOMPARE(Max3(0.1f, two, big), 100000.0);
        // A single keeps its own value, not the decimal it was written as.
        QCOMPARE(Min2(0.1f, 1.0), static_cast<double>(0.1f));
    }

    // Only a strictly larger (smaller) value replaces the first; zero and
    // minus zero compare equal and show which one was kept.
    void firstOfEqualsIsKept()
    {
        // Max2(-0.0, 0.0) keeps the first argument, so the sign bit stays set. Swapping the
        // arguments keeps +0.
        QVERIFY(std::signbit(Max2(-0.0, 0.0)));
        QVERIFY(!std::signbit(Max2(0.0, -0.0)));
        QVERIFY(std::signbit(Min3(-0.0, 0.0, 0.0)));
        // With +0 first, seven minus zeros after it are never strictly smaller, so Min8 still
        // returns +0.
        QVERIFY(!std::signbit(Min8(0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0)));
    }

    // The degree factor is the literal 0.017453292519943, a little under
    // pi / 180, and the last digits show it.
    void degreeTrigonometry()
    {
        // The factor falls short of pi/180 by about 2.96e-16, which leaves 90 degrees about
        // 2.66e-14 short of pi/2. Sine is flat there, so the result still rounds to exactly 1.
        QCOMPARE(SinD(90), 1.0);
        QVERIFY(std::fabs(SinD(30) - 0.5) < 1e-13);
        QVERIFY(std::fabs(SinD(std::int16_t(-30)) + 0.5) < 1e-13);
        const double c90 = CosD(90);
        // Cosine near pi/2 returns about the shortfall itself, 2.66e-14, hence the narrow range.
        QVERIFY2(c90 > 2.6e-14 && c90 < 2.7e-14, qPrintable(QString::number(c90)));
        const double t45 = TanD(45.0f);
        // 45 degrees falls short by about 1.33e-14. The slope of tangent there is 2, so the result
        // is 1 - 2.66e-14.
        QVERIFY2(std::fabs(t45 - 0.99999999999997) < 5e-15, qPrintable(QString::number(t45, 'g', 17)));
        // 1 / 2.66e-14 is about 3.8e13, so tangent of 90 degrees is large but finite.
        QVERIFY(TanD(90) > 1e13);
        // A 32-bit integer argument gives exactly the same cosine as the double 180.0.
        QCOMPARE(CosD(std::int32_t(180)), CosD(180.0));
        QVERIFY(std::fabs(CosD(180) + 1.0) < 1e-15);
    }
};

// Runs with a core application only.
QTEST_GUILESS_MAIN(TestNumericSmall)
#include "test_numeric_small.moc"
