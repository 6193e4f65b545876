// SPDX-License-Identifier: MIT
// Number texts in columns: the whole part right-aligned in eight
// characters, decimals of a number and of a column of Dat_Tab with their
// check prints, and the common logarithm with its refusal.
#include "calls.h"
#include "form_test.h"
#include "draw/decimal_places.h"
#include "numeric/number_format.h"
#include "numeric/random.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>
#include <cmath>
#include <cstdint>

using namespace kirofen;
using namespace kirofen::testing;

// Checks the number-text routines against fixed texts. For the check prints, it reads the draw
// operations recorded on the plain form's surface and turns their x positions back into 1-based
// print columns, using the width of "0" as one column.
class TestNumberFormat : public FormTest {
    Q_OBJECT
private slots:
    // Every band, its bounds, and the magnitudes below 1 that get their
    // zero back.
    void numStr8_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0f << "       0";
        // Below 1 the zero before the point is kept: 0.5 reads "0.5", with that zero in the eighth
        // character.
        QTest::newRow("half") << 0.5f << "       0.5";
        QTest::newRow("small") << 0.0625f << "       0.0625";
        QTest::newRow("minus a quarter") << -0.25f << "      -0.25";
        QTest::newRow("1") << 1.0f << "       1";
        QTest::newRow("5") << 5.0f << "       5";
        QTest::newRow("9.75") << 9.75f << "       9.75";
        QTest::newRow("10") << 10.0f << "      10";
        QTest::newRow("12.5") << 12.5f << "      12.5";
        QTest::newRow("100") << 100.0f << "     100";
        QTest::newRow("999.5") << 999.5f << "     999.5";
        QTest::newRow("1000") << 1000.0f << "    1000";
        QTest::newRow("12345.5") << 12345.5f << "   12345.5";
        QTest::newRow("100000") << 100000.0f << "  100000";
        QTest::newRow("999999") << 999999.0f << "  999999";
        QTest::newRow("1000000") << 1000000.0f << " 1000000";
        QTest::newRow("1234567") << 1234567.0f << " 1234567";
        // Past seven digits the text switches to the exponent form after one space and no longer
        // ends in eight characters.
        QTest::newRow("above seven digits") << 123456789.0f << " 1.234568E+08";
        QTest::newRow("-1") << -1.0f << "      -1";
        QTest::newRow("-5") << -5.0f << "      -5";
        QTest::newRow("-9.5") << -9.5f << "      -9.5";
        QTest::newRow("-10") << -10.0f << "     -10";
        QTest::newRow("-99") << -99.0f << "     -99";
        QTest::newRow("-100") << -100.0f << "    -100";
        QTest::newRow("-1000") << -1000.0f << "   -1000";
        QTest::newRow("-10000") << -10000.0f << "  -10000";
        QTest::newRow("-99999.5") << -99999.5f << "  -99999.5";
        QTest::newRow("-100000") << -100000.0f << " -100000";
        QTest::newRow("-999999") << -999999.0f << " -999999";
        // -1000000 fills all eight characters with no leading space, since the sign takes the
        // first.
        QTest::newRow("-1000000") << -1000000.0f << "-1000000";
        QTest::newRow("-1234567") << -1234567.0f << "-1234567";
    }
    void numStr8()
    {
        QFETCH(float, x);
        QFETCH(QString, text);
        const QString s = Num_Str8(x);
        QCOMPARE(s, text);
        // Below a million the units digit stands in the eighth character.
        const double a = std::fabs(double(x));
        // In the exponent form of 123456789, index 7 holds '6', not a units digit, so only
        // magnitudes below a million are checked. For example, 12345.5 truncates to 12345, so '5'
        // must stand at index 7.
        if (a < 1e6)
            QCOMPARE(s.at(7), QChar(u'0' + static_cast<int>(std::fmod(std::trunc(a), 10))));
    }

    void nKeta_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("decimals");
        QTest::newRow("3.25") << 3.25f << 2.0f;
        QTest::newRow("100") << 100.0f << 0.0f;
        // 0.5 is written as .5, which has one decimal. A whole number such as 100 has no point and
        // counts 0.
        QTest::newRow("half, text .5") << 0.5f << 1.0f;
        QTest::newRow("negative") << -0.125f << 3.0f;
        // A single's third is written with seven 3s after the point.
        QTest::newRow("a third, seven digits") << 1.0f / 3 << 7.0f;
        QTest::newRow("a single's tenth") << 0.1f << 1.0f;
        // Everything after the point counts, the exponent too.
        QTest::newRow("exponent form") << 1.5e-7f << 5.0f;
    }
    void nKeta()
    {
        QFETCH(float, x);
        QFETCH(float, decimals);
        // The plain form is made so that its surface can be checked afterwards for an empty list
        // of draw operations.
        fx_.plainForm();
        QCOMPARE(nKETA(x), decimals);
        QVERIFY(PubObj->surface().ops().empty());
    }

    // While Chk_Mode is set, one line at print column 50 of the present
    // line; the line then ends.
    void nKetaCheckPrint()
    {
        Surface &s = fx_.plainForm().surface();
        Chk_Mode = 1;
        // The CurrentX of 40 plays no part: the check print is placed by column, not after the
        // present x.
        s.CurrentX = 40;
        s.CurrentY = 12;
        QCOMPARE(nKETA(3.25f), 2.0f);
        // One print column is the width of "0". The bounds keep that width plausible, so the
        // column check below means something.
        const double column = s.TextWidth(QStringLiteral("0"));
        QVERIFY(column > 1.5 && column < 2.0);
        QCOMPARE(s.ops().size(), std::size_t(1));
        const SurfaceOp &op = s.ops().front();
        QCOMPARE(op.text, QStringLiteral("桁 = 2"));
        // Print column 50 is 1-based, so the text starts 49 widths from the left edge.
        QCOMPARE(op.x1, 49 * column);
        QCOMPARE(op.y1, 12.0);
        // The line then ends: x goes back to 0 and y moves down one text height.
        QCOMPARE(s.CurrentX, 0.0);
        QCOMPARE(s.CurrentY, 12 + s.TextHeight());
    }

    void nKetaColumn_data()
    {
        QTest::addColumn<QList<float>>("values"); // records 1..
        QTest::addColumn<int>("is");
        QTest::addColumn<int>("ie");
        QTest::addColumn<float>("most");
        QTest::newRow("1.5, 2.25, 3") << QList<float>{1.5f, 2.25f, 3} << 1 << 3 << 2.0f;
        QTest::newRow("whole numbers") << QList<float>{3, 40, 7} << 1 << 3 << 0.0f;
        QTest::newRow("part of the column") << QList<float>{0.125f, 2.5f, 3} << 2 << 3 << 1.0f;
        // With Is above Ie no record is read, and the result is 0.
        QTest::newRow("Is above Ie") << QList<float>{1.5f, 2.25f} << 2 << 1 << 0.0f;
        // -0.0625 has four decimals; the sign does not count.
        QTest::newRow("one record") << QList<float>{-0.0625f} << 1 << 1 << 4.0f;
    }
    void nKetaColumn()
    {
        QFETCH(QList<float>, values);
        QFETCH(int, is);
        QFETCH(int, ie);
        QFETCH(float, most);
        for (int i = 0; i < values.size(); ++i)
            Dat_Tab[4][static_cast<std::size_t>(i + 1)] = values[i];
        // Record 0 lies outside every row's range. With its three decimals, it would raise each
        // result to at least 3 if it were read.
        Dat_Tab[4][0] = 0.123f; // not in the range
        QCOMPARE(nKETA_s_E(std::int16_t(is), std::int16_t(ie), 4), most);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // One line a record: the label, the value, the point's place, the
    // decimals (the whole length without a point) and the running largest.
    void nKetaColumnCheckPrint()
    {
        Surface &s = fx_.plainForm().surface();
        // A negative Chk_Mode turns the print on as well.
        Chk_Mode = -1;
        Dat_Tab[2][7] = 1.5f;
        Dat_Tab[2][8] = 30;
        Dat_Tab[2][9] = -2.25f;
        s.CurrentY = 5;
        QCOMPARE(nKETA_s_E(7, 9, 2), 2.0f);
        const double column = s.TextWidth(QStringLiteral("0"));
        const double line = s.TextHeight();
        QStringList printed;
        // Each operation becomes "column line text". Column is the 1-based print column taken from
        // x, and line counts text heights below y = 5.
        for (const SurfaceOp &op : s.ops())
            printed << QStringLiteral("%1 %2 %3")
                           .arg(std::lround(op.x1 / column) + 1)
                           .arg(std::lround((op.y1 - 5) / line))
                           .arg(op.text);
        // The rows trace 1.5, 30 and -2.25. Ic is the point's place in the value's text, or 0 when
        // there is none. 桁 gives the decimals, or the whole length 2 for 30. On the 30 line the
        // running largest stays 1, so here a value without a point does not raise it; -2.25 then
        // lifts it to 2.
        QCOMPARE(printed, (QStringList{
                              "50 0 小数点以下桁max", "65 0  1.5", "75 0 Ic = 2", "83 0 桁 = 1", "93 0 nKETA_s_E = 1",
                              "50 1 小数点以下桁max", "65 1  30", "75 1 Ic = 0", "83 1 桁 = 2", "93 1 nKETA_s_E = 1",
                              "50 2 小数点以下桁max", "65 2 -2.25", "75 2 Ic = 3", "83 2 桁 = 2", "93 2 nKETA_s_E = 2",
                          }));
        // Each text starts exactly on its column.
        QCOMPARE(s.ops()[1].x1, 64 * column);
        // Three records give three lines, so y ends three text heights below where it started.
        QCOMPARE(s.CurrentY, 5 + 3 * line);
    }

    void lgt_data()
    {
        QTest::addColumn<NumberCall>("call");
        QTest::addColumn<double>("expected");
        // Lgt takes integers, singles, 16-bit integers and doubles. Each result must lie within
        // 1e-9 of the exact common logarithm.
        QTest::newRow("1000") << NumberCall([] { return Lgt(1000); }) << 3.0;
        QTest::newRow("single") << NumberCall([] { return Lgt(100.0f); }) << 2.0;
        QTest::newRow("16-bit") << NumberCall([] { return Lgt(std::int16_t(10)); }) << 1.0;
        QTest::newRow("1") << NumberCall([] { return Lgt(1.0); }) << 0.0;
    }
    void lgt()
    {
        QFETCH(NumberCall, call);
        QFETCH(double, expected);
        QVERIFY(std::fabs(call() - expected) < 1e-9);
    }

    // OK and Cancel alike end the program.
    void refusals_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("box");
        QTest::newRow("Lgt 0, OK") << Call([] { Lgt(0); }) << MsgResult::Ok
                                   << "Function Lgt | OK Cancel | X <= 0   今の X = 0";
        QTest::newRow("Lgt negative single, Cancel")
            << Call([] { Lgt(-2.5f); }) << MsgResult::Cancel << "Function Lgt | OK Cancel | X <= 0   今の X = -2.5";
        QTest::newRow("Lgt negative double, Cancel")
            << Call([] { Lgt(-0.1); }) << MsgResult::Cancel << "Function Lgt | OK Cancel | X <= 0   今の X = -.1";
        // The range text is shared, so the four nKETA_s_E rows differ only in the values listed
        // after it.
        const QString range = QStringLiteral("Function nKETA_s_E | OK | Is, Ie は 0 - 5000、Col は 0 - 30 です。    今は ");
        QTest::newRow("nKETA_s_E past record 5000")
            << Call([] { nKETA_s_E(4999, 5001, 1); }) << MsgResult::Ok << range + "Is = 4999   Ie = 5001   Col = 1";
        QTest::newRow("nKETA_s_E below record 0")
            << Call([] { nKETA_s_E(-1, 2, 1); }) << MsgResult::Ok << range + "Is = -1   Ie = 2   Col = 1";
        // Records run from 0 to 5000 and fields from 0 to 30. Each of these rows breaks one bound
        // by exactly one.
        QTest::newRow("nKETA_s_E field 31")
            << Call([] { nKETA_s_E(1, 2, 31); }) << MsgResult::Ok << range + "Is = 1   Ie = 2   Col = 31";
        QTest::newRow("nKETA_s_E field -1")
            << Call([] { nKETA_s_E(1, 2, -1); }) << MsgResult::Ok << range + "Is = 1   Ie = 2   Col = -1";
    }
    void refusals()
    {
        QFETCH(Call, call);
        QFETCH(MsgResult, answer);
        QFETCH(QString, box);
        // Queues the answer for the box that the refusal shows; the OK-only boxes are given OK.
        fx_.fakes.messages->answers.push_back(answer);
        QCOMPARE(refusal(call, fx_.fakes), QStringList{box});
        QCOMPARE(fx_.fakes.end->calls, 1);
    }

};

QTEST_MAIN(TestNumberFormat)
#include "test_number_format.moc"
