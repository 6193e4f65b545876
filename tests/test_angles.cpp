// SPDX-License-Identifier: MIT
// Angle functions: directions of points and lines at the axes and in each
// quadrant, turning about the origin, the arc functions with their own
// constants and argument checks, and the bracket angle.
#include "calls.h"
#include "numeric_fixture.h"
#include "numeric/angles.h"

#include <QtTest>
#include <cmath>
#include <cstdint>

using namespace kirofen;
using namespace kirofen::testing;

class TestAngles : public NumericTest {
    Q_OBJECT
private slots:
    void values_data()
    {
        QTest::addColumn<NumberCall>("call");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("within");
        auto row = [](const char *name, NumberCall call, double expected, double within = 0) {
            QTest::newRow(name) << call << expected << within;
        };
        // Directions of a point: axes and quadrants.
        row("AtnD +X", [] { return AtnD(1, 0); }, 0);
        row("AtnD +Y", [] { return AtnD(0, 1); }, 90);
        row("AtnD -X", [] { return AtnD(-1, 0); }, 180);
        row("AtnD -Y", [] { return AtnD(0, -1); }, 270);
        row("AtnD 1st", [] { return AtnD(1, 1); }, 45);
        row("AtnD 2nd", [] { return AtnD(-1, 1); }, 135);
        row("AtnD 3rd", [] { return AtnD(-1, -1); }, 225);
        row("AtnD 4th", [] { return AtnD(1, -1); }, 315);
        row("AtnD integers", [] { return AtnD(std::int16_t(3), std::int16_t(4)); }, 53.1301, 1e-4);
        // R is a single: 360 - 5.7e-7 is 360 as a single.
        row("AtnD just below +X is 360", [] { return AtnD(1, -1e-8); }, 360);
        // Directions of a line.
        // 57.29577951 degrees a radian leave 45 short by 2.4e-9.
        row("Dir_2P 1st", [] { return Dir_2P(0, 0, 1, 1); }, 44.9999999975792, 1e-12);
        row("Dir_2P back", [] { return Dir_2P(1, 1, 0, 0); }, 225, 1e-8);
        row("Dir_2P 2nd", [] { return Dir_2P(0, 0, -1, 1); }, 135, 1e-8);
        row("Dir_2P 4th", [] { return Dir_2P(3, 3, 4, 2); }, 315, 1e-8);
        row("Dir_2P +X", [] { return Dir_2P(0, 0, 2, 0); }, 0);
        row("Dir_2P -X", [] { return Dir_2P(0, 0, -2, 0); }, 180);
        row("Dir_2P up", [] { return Dir_2P(0, 0, 0, 5); }, 90);
        row("Dir_2P down", [] { return Dir_2P(0, 5, 0, 0); }, 270);
        row("Dir_2P one point", [] { return Dir_2P(2, 2, 2, 2); }, 0);
        row("Dir_2P_R8 3rd", [] { return Dir_2P_R8(0, 0, -1, -1); }, 225, 1e-8);
        row("Dir_2P_R8 4th", [] { return Dir_2P_R8(0.0, 0.0, 1.0, -1.0); }, 315, 1e-8);
        row("Dir_2P_R8 one point", [] { return Dir_2P_R8(2, 2, 2, 2); }, 0);
        // The Y axis from the origin is +-90; off it, AtnD.
        row("Dir_XY down", [] { return Dir_XY(0, -3); }, -90);
        row("Dir_XY up", [] { return Dir_XY(0, 3); }, 90);
        row("Dir_XY origin", [] { return Dir_XY(0, 0); }, 0);
        // Just right of the negative Y axis lies just past 270.
        row("Dir_XY just right of down", [] { return Dir_XY(0.001f, -3); }, 270.0191, 0.0001);
        // Angle at point 0, counter-clockwise from the ray to 2 to the ray to 1.
        row("Ang_3P 90", [] { return Ang_3P(0, 1, 0, 0, 1, 0); }, 90);
        row("Ang_3P 270", [] { return Ang_3P(1, 0, 0, 0, 0, 1); }, 270);
        row("Ang_3P off the origin", [] { return Ang_3P(5, 6, 4, 5, 5, 5); }, 45, 1e-5);
        row("Dist_2P", [] { return Dist_2P(1, 1, 4, 5); }, 5);
        // Rot_* turn with 0.01745329: a right angle misses by 2.268e-7 rad.
        row("Rot_X 90", [] { return Rot_X(1, 0, 90); }, 2.26795e-7, 1e-11);
        row("Rot_Y 90", [] { return Rot_Y(1, 0, 90); }, 1);
        row("Rot_X 30", [] { return Rot_X(2, 0, 30); }, std::sqrt(3.0), 1e-6);
        row("Rot_Y 30 of Y", [] { return Rot_Y(0, 2, std::int16_t(30)); }, std::sqrt(3.0), 1e-6);
        row("Axis_X of +Y by 90", [] { return Axis_X(0, 1, 90); }, 1, 1e-7);
        row("Axis_Y of +Y by 90", [] { return Axis_Y(0, 1, 90); }, 0, 1e-7);
        row("Axis_X origin", [] { return Axis_X(0, 0, 30); }, 0);
        row("Axis_Y origin", [] { return Axis_Y(0, 0, 30); }, 0);
        row("Axis_X by 45", [] { return Axis_X(1, 1, 45); }, std::sqrt(2.0), 1e-6);
        row("Axis_Y by -90", [] { return Axis_Y(2, 0, -90); }, 2, 1e-6);
        // Arc functions: the ends are fixed values, -1 gives the negative half turn.
        row("Asn 1", [] { return Asn(1); }, 1.5707963267949);
        row("Asn -1", [] { return Asn(-1); }, -1.5707963267949);
        row("Asn .5", [] { return Asn(0.5f); }, M_PI / 6, 1e-12);
        row("Acs .5", [] { return Acs(0.5); }, 1.0471976, 1e-7);
        row("Acs 1", [] { return Acs(1); }, 0);
        row("Acs -1", [] { return Acs(-1); }, -3.14159265358979);
        row("Acs 0", [] { return Acs(0); }, 1.5707963267949);
        row("AsnD -1", [] { return AsnD(-1); }, -90);
        row("AsnD 1", [] { return AsnD(std::int16_t(1)); }, 90);
        row("AsnD .5", [] { return AsnD(0.5); }, 30, 1e-12);
        row("AcsD .5", [] { return AcsD(0.5); }, 60.0000041943, 1e-9);
        row("AcsD -1", [] { return AcsD(-1); }, -180);
        row("AcsD 1", [] { return AcsD(1); }, 0);
        row("AcsD allowance above 1", [] { return AcsD(1.000005); }, 0);
        row("AcsD allowance, single", [] { return AcsD(1.000005f); }, 0);
        // AcsD's quarter turn 1.5707964 lifts its results by 4.2e-6 degrees.
        row("AcsD 0", [] { return AcsD(0); }, 90.0000041943, 1e-9);
    }
    void values()
    {
        QFETCH(NumberCall, call);
        QFETCH(double, expected);
        QFETCH(double, within);
        const double actual = call();
        QVERIFY2(std::fabs(actual - expected) <= within,
                 qPrintable(QString::number(actual, 'g', 17)));
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // Both coordinates come from the point before the call.
    void rotPntTurnsInPlace()
    {
        float x = 1, y = 2;
        Rot_Pnt(x, y, 90);
        QVERIFY(std::fabs(x + 2) < 1e-6);
        QVERIFY(std::fabs(y - 1) < 1e-6);
        x = 1, y = 0;
        Rot_Pnt(x, y, 90);
        QCOMPARE(x, Rot_X(1, 0, 90));
        QCOMPARE(y, 1.0f);
    }

    // Arguments out of range: the message with the number written straight
    // after "=", in the number text of the argument's own type, then the end.
    void refusals_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("box");
        QTest::newRow("AtnD origin") << Call([] { AtnD(0, 0); }) << "Function AtnD | OK | X = 0 & Y = 0";
        QTest::newRow("Asn above") << Call([] { Asn(1.5f); }) << "Function Asn | OK | Asn(X) の X =1.5";
        QTest::newRow("Asn below") << Call([] { Asn(-1.0001f); })
                                   << "Function Asn | OK | Asn(X) の X =-1.0001";
        QTest::newRow("Acs integer") << Call([] { Acs(2); }) << "Function Acs | OK | Acs(X) の X =2";
        QTest::newRow("Acs below") << Call([] { Acs(-1.25); }) << "Function Acs | OK | Acs(X) の X =-1.25";
        QTest::newRow("AsnD") << Call([] { AsnD(-1.5); }) << "Function AsnD | OK | AsnD(X) の X =-1.5";
        QTest::newRow("AcsD past its allowance")
            << Call([] { AcsD(1.0001); }) << "Function AcsD | OK | AcsD(X) の X =1.0001";
        QTest::newRow("AcsD single keeps its text")
            << Call([] { AcsD(1.0001f); }) << "Function AcsD | OK | AcsD(X) の X =1.0001";
        QTest::newRow("AcsD no allowance below -1")
            << Call([] { AcsD(-1.000005); }) << "Function AcsD | OK | AcsD(X) の X =-1.000005";
        // The bracket's arc sine refuses a C longer than the slope.
        QTest::newRow("A_Start_Bra through AsnD") << Call([] {
            float out = 0;
            A_Start_Bra(3, 8, 6, out);
        }) << "Function AsnD | OK | AsnD(X) の X =1.2";
    }
    void refusals()
    {
        QFETCH(Call, call);
        QFETCH(QString, box);
        QCOMPARE(refusal(call, fx_.fakes), QStringList{box});
        QCOMPARE(fx_.fakes.end->calls, 1);
    }

    void startBracket()
    {
        float out = -1;
        const std::optional<float> a = A_Start_Bra(5, 10, 1, out);
        QVERIFY(a.has_value());
        // 45 (plus AcsD's 4.2e-6) + 8.1301024, rounded to 3 decimals.
        QCOMPARE(*a, 53.13f);
        QCOMPARE(out, 360 - 2 * 53.13f);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // H or B not above 0: the two values are shown, no value comes back,
    // Out keeps what it had and the program goes on.
    void startBracketRefuses_data()
    {
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("b");
        QTest::addColumn<QString>("box");
        QTest::newRow("H = 0") << 0.0f << 10.0f << "Function A_Start_Bra | OK | H = 0\\r\\rB = 10";
        QTest::newRow("B < 0") << 2.5f << -0.5f << "Function A_Start_Bra | OK | H = 2.5\\r\\rB = -.5";
    }
    void startBracketRefuses()
    {
        QFETCH(float, h);
        QFETCH(float, b);
        QFETCH(QString, box);
        float out = 7;
        std::optional<float> a = 1.0f;
        QVERIFY(!endsProgram([&] { a = A_Start_Bra(h, b, 1, out); }));
        QVERIFY(!a.has_value());
        QCOMPARE(out, 7.0f);
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{box});
    }

};

QTEST_GUILESS_MAIN(TestAngles)
#include "test_angles.moc"
