// SPDX-License-Identifier: MIT
// Preferred numbers between two bounds and prime numbers from a bound on:
// the lists, what stays in them, the refusals and the limits of the lists.
#include "calls.h"
#include "numeric_fixture.h"
#include "numeric/preferred_numbers.h"

#include <QtTest>
#include <cmath>
#include <cstdint>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

QList<float> listed()
{
    QList<float> out;
    for (int k = 1; k <= static_cast<int>(Ref_List[0]); ++k)
        out << Ref_List[static_cast<std::size_t>(k)];
    return out;
}

QList<int> primes()
{
    QList<int> out;
    for (int k = 1; k <= Prime_List[0]; ++k)
        out << Prime_List[static_cast<std::size_t>(k)];
    return out;
}

} // namespace

class TestPreferredNumbers : public NumericTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        Ref_List.fill(-9);
        Prime_List.fill(-9);
    }

private slots:
    void refNum_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<QList<float>>("values");
        QTest::newRow("R10 1..10") << 10.0f << 1.0f << 10.0f
                                   << QList<float>{1, 1.25f, 1.6f, 2, 2.5f, 3.15f, 4, 5, 6.3f, 8, 10};
        // The last is the first value not below Max.
        QTest::newRow("R5 3..7") << 5.0f << 3.0f << 7.0f << QList<float>{4, 6.3f, 10};
        QTest::newRow("R20 .5..2") << 20.0f << 0.5f << 2.0f
                                   << QList<float>{0.5f, 0.56f, 0.63f, 0.71f, 0.8f, 0.9f, 1,
                                                   1.12f, 1.25f, 1.4f, 1.6f, 1.8f, 2};
        QTest::newRow("R40 a decade") << 40.0f << 100.0f << 950.0f
                                      << QList<float>{100, 106, 112, 118, 125, 132, 140, 150, 160, 170,
                                                      180, 190, 200, 212, 224, 236, 250, 265, 280, 300,
                                                      315, 335, 355, 375, 400, 425, 450, 475, 500, 530,
                                                      560, 600, 630, 670, 710, 750, 800, 850, 900, 950};
        // Min equal to a series value below 1: the single of 1.18 times 0.1
        // falls just below the single of .118, and must not be lost.
        QTest::newRow("Min on a value, .118") << 40.0f << 0.118f << 0.125f << QList<float>{0.118f, 0.125f};
        QTest::newRow("Max on a value, .00112") << 40.0f << 0.00106f << 0.00112f
                                                << QList<float>{0.00106f, 0.00112f};
        // Bounds computed a hair above a value still take it in.
        QTest::newRow("bounds a hair above values")
            << 40.0f << std::nextafter(0.118f, 1.0f) << std::nextafter(0.125f, 1.0f)
            << QList<float>{0.118f, 0.125f};
        QTest::newRow("from the smallest") << 5.0f << 0.0f << 0.00003f
                                           << QList<float>{0.00001f, 0.000016f, 0.000025f, 0.00004f};
        QTest::newRow("large") << 10.0f << 1e7f << 2e7f << QList<float>{1e7f, 1.25e7f, 1.6e7f, 2e7f};
    }
    void refNum()
    {
        QFETCH(float, r);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(QList<float>, values);
        Ref_Num(r, min, max);
        QCOMPARE(listed(), values);
        // Entries above the count keep what they had.
        QCOMPARE(Ref_List[static_cast<std::size_t>(values.size() + 1)], -9.0f);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // Every value of every series, as a bound, is listed: 40 values in ten
    // decades, each the single nearest to its decimal.
    void everySeriesValueIsItsOwnBound()
    {
        const int hundredths[] = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170,
                                  180, 190, 200, 212, 224, 236, 250, 265, 280, 300,
                                  315, 335, 355, 375, 400, 425, 450, 475, 500, 530,
                                  560, 600, 630, 670, 710, 750, 800, 850, 900, 950};
        for (int e = -5; e <= 4; ++e) {
            for (int h : hundredths) {
                const float v = QStringLiteral("%1e%2").arg(h).arg(e - 2).toFloat();
                Ref_Num(40, v, v * 1.01f);
                QVERIFY2(Ref_List[0] == 2 && Ref_List[1] == v,
                         qPrintable(QStringLiteral("%1e%2: %3 values, first %4")
                                        .arg(h).arg(e - 2).arg(Ref_List[0])
                                        .arg(double(Ref_List[1]), 0, 'g', 9)));
            }
        }
    }

    void refNumRefuses_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("count"); // Ref_List[0] afterwards; -9 untouched
        QTest::newRow("R 15") << Call([] { Ref_Num(15, 1, 10); })
                              << "Sub Ref_Num | OK | R は 5 10 20 40 の何れか  now R =15" << -9;
        QTest::newRow("Min = Max") << Call([] { Ref_Num(10, 5, 5); })
                                   << "Sub Ref_Num | OK | Min =5   Max =5" << -9;
        QTest::newRow("Min above Max") << Call([] { Ref_Num(10, 2.5f, 0.5f); })
                                       << "Sub Ref_Num | OK | Min =2.5   Max =.5" << -9;
        // More than 200 values: the message comes before entry 201.
        QTest::newRow("241 values") << Call([] { Ref_Num(40, 0.001f, 1000); })
                                    << "Sub Ref_Num | OK | Ref_List は 200 個まで   R =40   Min =.001   Max =1000"
                                    << 200;
        QTest::newRow("Min 0") << Call([] { Ref_Num(20, 0, 1e9f); })
                               << "Sub Ref_Num | OK | Ref_List は 200 個まで   R =20   Min =0   Max =1E+09" << 200;
        QTest::newRow("NaN Max") << Call([] { Ref_Num(10, 1, std::nanf("")); })
                                 << "Sub Ref_Num | OK | Ref_List は 200 個まで   R =10   Min =1   Max =NaN" << 200;
        // Values would pass the largest single before reaching Min.
        QTest::newRow("NaN Min") << Call([] { Ref_Num(5, std::nanf(""), 1); })
                                 << "Sub Ref_Num | OK | Ref_List は 200 個まで   R =5   Min =NaN   Max =1" << -9;
        QTest::newRow("beyond singles") << Call([] { Ref_Num(5, 1e38f, 3e38f); })
                                        << "Sub Ref_Num | OK | Ref_List は 200 個まで   R =5   Min =1E+38   Max =3E+38"
                                        << 3;
    }
    void refNumRefuses()
    {
        QFETCH(Call, call);
        QFETCH(QString, box);
        QFETCH(int, count);
        QCOMPARE(refusal(call, fx_.fakes), QStringList{box});
        QCOMPARE(fx_.fakes.end->calls, 1);
        QCOMPARE(Ref_List[0], float(count));
    }

    void primeN_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("5 from 1") << 5 << 1 << QList<int>{1, 2, 3, 5, 7};
        QTest::newRow("5 from 10") << 5 << 10 << QList<int>{11, 13, 17, 19, 23};
        QTest::newRow("from 0 counts 1") << 3 << 0 << QList<int>{1, 2, 3};
        QTest::newRow("2 from 4") << 2 << 4 << QList<int>{5, 7};
        // The work list holds 8 x 2 = 16 entries, up to 47: 43 and 47 only.
        QTest::newRow("work list ends") << 2 << 40 << QList<int>{41, 43};
        QTest::newRow("beyond the work list") << 2 << 48 << QList<int>{};
        // 40 entries reach 167 only.
        QTest::newRow("5 from 500") << 5 << 500 << QList<int>{};
    }
    void primeN()
    {
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(QList<int>, values);
        Prime_List[0] = 7; // an older count
        Prime_N(std::int16_t(count), std::int16_t(from));
        // With nothing listed the count is 0 too, like the cleared entries.
        QCOMPARE(primes(), values);
        QCOMPARE(int(Prime_List[0]), values.size());
        for (std::size_t k = static_cast<std::size_t>(values.size()) + 1; k <= 1000; ++k)
            QCOMPARE(Prime_List[k], std::int16_t(0));
    }

    // The work list caps at 1000 entries: the thousandth counting 1 is 7907.
    void primeNLongest()
    {
        Prime_N(1000, 1);
        QCOMPARE(Prime_List[0], std::int16_t(1000));
        QCOMPARE(Prime_List[1], std::int16_t(1));
        QCOMPARE(Prime_List[26], std::int16_t(97));
        QCOMPARE(Prime_List[1000], std::int16_t(7907));
        for (std::size_t k = 2; k <= 1000; ++k) {
            const int p = Prime_List[k];
            for (int d = 2; d * d <= p; ++d)
                QVERIFY2(p % d != 0, qPrintable(QString::number(p)));
        }
    }

};

QTEST_GUILESS_MAIN(TestPreferredNumbers)
#include "test_preferred_numbers.moc"
