// SPDX-License-Identifier: MIT
// Straight lines, triangles and speeds, and a run of points turned about
// the origin: results where they belong (point 0 of Pnt_Tab, Cur_X/Cur_Y,
// Cur_Color, Dat_Tab fields 7 and 8, Pos_X/Pos_Y), the refusals, and the
// cases that would divide by zero or take the root of a negative number.
#include "calls.h"
#include "form_test.h"
#include "numeric/random.h"
#include "numeric/rotation.h"
#include "numeric/straight_lines.h"
#include "numeric/triangles.h"
#include "numeric/work_values.h"
#include "platform/app_setup.h"

#include <QtTest>
#include <cmath>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

const QString kParallel = QStringLiteral(
    "Sub Kouten | OK | 2個の直線 は 平行線です\\r\\r交点 は 存在しません\\r\\r");
// The refusal of a line whose two points are one; `which` names the line.
QString onePoint(const QString &which)
{
    return QStringLiteral("Sub Kouten | OK | ") + which
           + QStringLiteral(" 2点 が 同じです\\r\\r交点 は 求められません\\r\\r");
}

} // namespace

class TestLinesGeometry : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        // What the routines leave alone keeps this.
        for (auto &line : Pnt_Tab)
            line.fill(-9);
        Pos_X.fill(-9);
        Pos_Y.fill(-9);
        Cur_X = Cur_Y = Cur_Color = -9;
        Kouten_X = Kouten_Y = -9;
    }

private slots:
    // ---- straight lines ------------------------------------------------

    void chokusen_data()
    {
        QTest::addColumn<QList<float>>("points");
        QTest::addColumn<float>("slope");
        QTest::addColumn<float>("intercept");
        QTest::newRow("rising") << QList<float>{0, 1, 2, 5} << 2.0f << 1.0f;
        QTest::newRow("horizontal") << QList<float>{1, 3, 4, 3} << 0.0f << 3.0f;
        QTest::newRow("falling") << QList<float>{-1, 2, 3, 0} << -0.5f << 1.5f;
    }
    void chokusen()
    {
        QFETCH(QList<float>, points);
        QFETCH(float, slope);
        QFETCH(float, intercept);
        Chokusen(points[0], points[1], points[2], points[3]);
        QCOMPARE(Pnt_Tab[1][0], slope);
        QCOMPARE(Pnt_Tab[2][0], intercept);
        QCOMPARE(Pnt_Tab[1][1], -9.0f);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // A vertical line has no y = ax + b: it says so, writes nothing and the
    // program goes on.
    void chokusenVertical()
    {
        QVERIFY(!endsProgram([] { Chokusen(2, 0, 2, 5); }));
        QCOMPARE(shownBoxes(*fx_.fakes.messages),
                 QStringList{"Sub Chokusen | OK | X1 = X2    式はない"});
        QCOMPARE(Pnt_Tab[1][0], -9.0f);
        QCOMPARE(Pnt_Tab[2][0], -9.0f);
    }

    // Each case of the intersection; the point goes to point 0 of Pnt_Tab,
    // Kouten_X/Y and Cur_X/Y alike.
    void kouten_data()
    {
        QTest::addColumn<QList<float>>("lines");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("general") << QList<float>{0, 0, 2, 2, 0, 2, 2, 0} << 1.0f << 1.0f;
        QTest::newRow("vertical and horizontal") << QList<float>{1, 0, 1, 5, 0, 2, 4, 2} << 1.0f << 2.0f;
        QTest::newRow("line 2 vertical") << QList<float>{0, 0, 2, 2, 3, 0, 3, 9} << 3.0f << 3.0f;
        QTest::newRow("line 1 horizontal") << QList<float>{0, 1, 5, 1, 0, 0, 2, 4} << 0.5f << 1.0f;
        QTest::newRow("line 2 horizontal") << QList<float>{0, 0, 2, 4, 0, 1, 5, 1} << 0.5f << 1.0f;
        QTest::newRow("general, off the axes") << QList<float>{0, 1, 1, 3, 0, 4, 1, 3} << 1.0f << 3.0f;
        // Directions 359.94 and 0 differ by an amount that rounds to 360,
        // not to 0: the lines meet, far away.
        QTest::newRow("nearly parallel across 0")
            << QList<float>{0, 0, 1000, -1, 0, 1, 1, 1} << -1000.0f << 1.0f;
    }
    void kouten()
    {
        QFETCH(QList<float>, lines);
        QFETCH(float, x);
        QFETCH(float, y);
        const QList<float> &v = lines;
        Kouten(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        QCOMPARE(Pnt_Tab[1][0], x);
        QCOMPARE(Pnt_Tab[2][0], y);
        QCOMPARE(Kouten_X, x);
        QCOMPARE(Kouten_Y, y);
        QCOMPARE(Cur_X, x);
        QCOMPARE(Cur_Y, y);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // Parallel lines, or a line given by one point twice: the message says
    // which and lists the four points; the program ends with point 0
    // zeroed and nothing else written.
    void koutenRefused_data()
    {
        QTest::addColumn<QList<float>>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("same way") << QList<float>{0, 0, 1, 1, 0, 1, 1, 2}
                                  << kParallel + "X1 = 0   Y1 = 0\\rX2 = 1   Y2 = 1\\rX3 = 0   Y3 = 1\\rX4 = 1   Y4 = 2";
        QTest::newRow("opposite ways") << QList<float>{0, 0, 1, 1, 1, 2, 0, 1}
                                       << kParallel + "X1 = 0   Y1 = 0\\rX2 = 1   Y2 = 1\\rX3 = 1   Y3 = 2\\rX4 = 0   Y4 = 1";
        QTest::newRow("both vertical") << QList<float>{2, 0, 2, 1, 5, 3, 5, -1}
                                       << kParallel + "X1 = 2   Y1 = 0\\rX2 = 2   Y2 = 1\\rX3 = 5   Y3 = 3\\rX4 = 5   Y4 = -1";
        // 179.7 degrees apart rounds to 180.
        QTest::newRow("within rounding of 180")
            << QList<float>{0, 0, 100, 0, 0, 1, -100, 1.5f}
            << kParallel + "X1 = 0   Y1 = 0\\rX2 = 100   Y2 = 0\\rX3 = 0   Y3 = 1\\rX4 = -100   Y4 = 1.5";
        // Directions 3.4e-7 apart stay apart at 3 significant digits, but
        // the slopes are equal as singles: no intersection to compute.
        QTest::newRow("equal single slopes")
            << QList<float>{0, 0, 3, 1, -0.85686f, -3.269926f, 2.14314f, -2.269926f}
            << kParallel
                   + "X1 = 0   Y1 = 0\\rX2 = 3   Y2 = 1\\rX3 = -.85686   Y3 = -3.269926\\rX4 = 2.14314   Y4 = -2.269926";
        // A line given by one point twice has no direction: not parallel,
        // even beside a line along 0 degrees, the direction a point gets.
        QTest::newRow("line 1 one point") << QList<float>{1, 1, 1, 1, 0, 0, 5, 2}
                                          << onePoint("直線 1 は")
                                                 + "X1 = 1   Y1 = 1\\rX2 = 1   Y2 = 1\\rX3 = 0   Y3 = 0\\rX4 = 5   Y4 = 2";
        QTest::newRow("line 1 one point, line 2 along 0")
            << QList<float>{1, 1, 1, 1, 0, 0, 5, 0}
            << onePoint("直線 1 は") + "X1 = 1   Y1 = 1\\rX2 = 1   Y2 = 1\\rX3 = 0   Y3 = 0\\rX4 = 5   Y4 = 0";
        QTest::newRow("line 2 one point") << QList<float>{0, 0, 5, 2, 3, .5f, 3, .5f}
                                          << onePoint("直線 2 は")
                                                 + "X1 = 0   Y1 = 0\\rX2 = 5   Y2 = 2\\rX3 = 3   Y3 = .5\\rX4 = 3   Y4 = .5";
        QTest::newRow("both one point") << QList<float>{0, 0, 0, 0, 3, .5f, 3, .5f}
                                        << onePoint("直線 1 と 直線 2 は それぞれ")
                                               + "X1 = 0   Y1 = 0\\rX2 = 0   Y2 = 0\\rX3 = 3   Y3 = .5\\rX4 = 3   Y4 = .5";
    }
    void koutenRefused()
    {
        QFETCH(QList<float>, lines);
        QFETCH(QString, message);
        const QList<float> &v = lines;
        QCOMPARE(refusal([&] { Kouten(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); }, fx_.fakes), QStringList{message});
        QCOMPARE(fx_.fakes.end->calls, 1);
        QCOMPARE(Pnt_Tab[1][0], 0.0f);
        QCOMPARE(Pnt_Tab[2][0], 0.0f);
        QCOMPARE(Cur_X, -9.0f);
        QCOMPARE(Cur_Y, -9.0f);
        QCOMPARE(Kouten_X, -9.0f);
        QCOMPARE(Kouten_Y, -9.0f);
    }

    void distances_data()
    {
        QTest::addColumn<NumberCall>("call");
        QTest::addColumn<double>("expected");
        auto row = [](const char *name, NumberCall call, double expected) {
            QTest::newRow(name) << call << expected;
        };
        row("Dist_PL above", [] { return Dist_PL(0, 0, 10, 0, 3, 4); }, 4);
        row("Dist_PL slanted", [] { return Dist_PL(0, 0, 3, 4, 4, -3); }, 5);
        row("Dist_PL on the line", [] { return Dist_PL(0, 0, 10, 0, 5, 0); }, 0);
        // s13 - t^2 comes out -1.2e-6 for this point on the line.
        row("Dist_PL on a slanted line", [] { return Dist_PL(0, 0, 1, .1f, 3, .3f); }, 0);
        // Points 1 and 2 the same: the distance from that point.
        row("Dist_PL one point", [] { return Dist_PL(1, 1, 1, 1, 4, 5); }, 5);
        row("Dist_PL_S left", [] { return Dist_PL_S(0, 0, 10, 0, 3, 4); }, 4);
        row("Dist_PL_S right", [] { return Dist_PL_S(0, 0, 10, 0, 3, -4); }, -4);
        row("Dist_PL_S right of upwards", [] { return Dist_PL_S(0, 0, 0, 10, 3, 4); }, -3);
        row("Dist_PL_S left of leftwards", [] { return Dist_PL_S(0, 0, -10, 0, -3, -4); }, 4);
        row("Dir_Norm point above", [] { return Dir_Norm(0, 0, 1, 0, 0, 1); }, -90);
        row("Dir_Norm point below", [] { return Dir_Norm(0, 0, 1, 0, 0, -1); }, 90);
        row("Dir_Norm on the line ahead", [] { return Dir_Norm(0, 0, 1, 0, 5, 0); }, -90);
        row("Dir_Norm on the line behind", [] { return Dir_Norm(0, 0, 1, 0, -5, 0); }, -90);
        row("Dir_Norm upwards, point left", [] { return Dir_Norm(0, 0, 0, 1, -1, 0); }, 0);
        // Not folded: a line at 350 degrees with the point on its right.
        row("Dir_Norm above 360", [] { return Dir_Norm(0, 0, 10, -1.7632698f, 0, -10); }, 440);
    }
    void distances()
    {
        QFETCH(NumberCall, call);
        QFETCH(double, expected);
        const double actual = call();
        QVERIFY2(std::fabs(actual - expected) < 1e-4, qPrintable(QString::number(actual, 'g', 17)));
    }

    // ---- triangles and speeds --------------------------------------------

    void triangles_data()
    {
        QTest::addColumn<NumberCall>("call");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("within");
        auto row = [](const char *name, NumberCall call, double expected, double within) {
            QTest::newRow(name) << call << expected << within;
        };
        row("FNV right angle", [] { return FNV(3, 4, 5); }, 90, 1e-5);
        row("FNV equilateral", [] { return FNV(1, 1, 1); }, 60, 1e-5);
        row("FNV C below |A - B|", [] { return FNV(2, 3, 0.5f); }, 0, 0);
        row("FNV C above A + B", [] { return FNV(2, 3, 6); }, 180, 0);
        // C = A + B is not above it: AcsD(-1), which is -180.
        row("FNV C = A + B", [] { return FNV(2, 3, 5); }, -180, 0);
        row("FNV C = |A - B|", [] { return FNV(2, 3, 1); }, 0, 0);
        // The ratio comes out -1.0000002 as a single; held to -1.
        row("FNV C = A + B, ratio below -1", [] { return FNV(0.1f, 0.5f, 0.6f); }, -180, 0);
        // Less than 1e-6 below |A - B|: raised by 1e-6, a sliver of an angle.
        row("FNV C a hair below |A - B|", [] { return FNV(3, 2, 0.9999995f); }, 0.02, 0.005);
        row("FNV_D right angle", [] { return FNV_D(3, 4, 5); }, 90, 1e-5);
        row("FNV_D within its allowance", [] { return FNV_D(2, 3, 0.999995); }, 0, 0);
        row("FNR over the hypotenuse", [] { return FNR(3, 4, 5); }, 2.4, 1e-12);
        row("FNR mixed types", [] { return FNR(3.0f, std::int16_t(4), 5.0); }, 2.4, 1e-6);
        row("FNR flat", [] { return FNR(1, 2, 3); }, 0, 0);
        // Within the allowance below |A - B| the root would be of -2e-6.
        row("FNR a hair below |A - B|", [] { return FNR(1, 2, 0.9999995); }, 0, 0);
        // 0.0174532925119 a degree, 8e-12 under: a right angle is short.
        row("Side_3 right angle", [] { return Side_3(3, 4, 90); }, 4.9999999982626, 1e-12);
        row("Side_3 60", [] { return Side_3(1, 1, 60); }, 1, 1e-9);
        row("Side_3 straight", [] { return Side_3(2, 3, 0); }, 1, 1e-9);
        row("Side_3 integers", [] { return Side_3(std::int16_t(2), 3, std::int16_t(180)); }, 5, 1e-9);
    }
    void triangles()
    {
        QFETCH(NumberCall, call);
        QFETCH(double, expected);
        QFETCH(double, within);
        const double actual = call();
        QVERIFY2(std::fabs(actual - expected) <= within, qPrintable(QString::number(actual, 'g', 17)));
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    void speed3P_data()
    {
        QTest::addColumn<QList<float>>("args");
        QTest::addColumn<float>("mean");
        QTest::addColumn<float>("change");
        QTest::newRow("speeding up") << QList<float>{0, 0, 3, 4, 9, 12, 1} << 7.5f << 5.0f;
        QTest::newRow("two steps") << QList<float>{0, 0, 3, 4, 9, 12, 2} << 3.75f << 1.25f;
        QTest::newRow("three significant digits")
            << QList<float>{0, 0, 1, 0, 3, 0, 3} << 0.5f << 0.111f;
        QTest::newRow("slowing down") << QList<float>{0, 0, 0, 10, 0, 14, 1} << 7.0f << -6.0f;
    }
    void speed3P()
    {
        QFETCH(QList<float>, args);
        QFETCH(float, mean);
        QFETCH(float, change);
        const QList<float> &a = args;
        QCOMPARE(Speed_3P(a[0], a[1], a[2], a[3], a[4], a[5], a[6]), mean);
        QCOMPARE(Cur_Color, change);
    }

    // Records as whole numbers; fields 7 and 8 only; Cur_Color untouched.
    void speedTab()
    {
        const float points[3][6] = {{0, 0, 3, 4, 9, 12}, {0, 0, 0, 10, 0, 14}, {1, 1, 1, 1, 1, 1}};
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t f = 0; f < 6; ++f)
                Dat_Tab[f + 1][r + 1] = points[r][f];
        for (std::size_t r = 0; r <= 4; ++r) {
            Dat_Tab[0][r] = -9;
            for (std::size_t f = 7; f <= 9; ++f)
                Dat_Tab[f][r] = -9;
        }
        Speed_Tab(0.6f, 2.4f, 1);
        QCOMPARE(Dat_Tab[7][1], 7.5f);
        QCOMPARE(Dat_Tab[8][1], 5.0f);
        QCOMPARE(Dat_Tab[7][2], 7.0f);
        QCOMPARE(Dat_Tab[8][2], -6.0f);
        QCOMPARE(Dat_Tab[7][3], -9.0f); // record 3 not reached
        QCOMPARE(Dat_Tab[7][0], -9.0f);
        for (std::size_t r = 0; r <= 4; ++r) {
            QCOMPARE(Dat_Tab[0][r], -9.0f);
            QCOMPARE(Dat_Tab[9][r], -9.0f);
        }
        QCOMPARE(Dat_Tab[3][1], 3.0f);
        QCOMPARE(Cur_Color, -9.0f);
        // Is above Ie: nothing to do.
        Speed_Tab(3, 1, 0);
        QCOMPARE(Dat_Tab[7][3], -9.0f);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("box");
        QTest::newRow("FNV A = 0") << Call([] { FNV(0, 3, 3); })
                                   << "Function FNV | OK | A = 0   B = 3   C = 3";
        QTest::newRow("FNV C < 0") << Call([] { FNV(2, 2, -0.5f); })
                                   << "Function FNV | OK | A = 2   B = 2   C = -.5";
        QTest::newRow("FNV_D C above A + B") << Call([] { FNV_D(2, 3, 6); })
                                             << "Function FNV | OK | C > A + B   C = 6   A = 2   B = 3";
        QTest::newRow("FNV_D C below |A - B|")
            << Call([] { FNV_D(2, 3, 0.5); }) << "Function FNV | OK | C < Abs(A - B)   C = .5   A = 2   B = 3";
        // Within the allowance above A + B the ratio is below -1.
        QTest::newRow("FNV_D through AcsD")
            << Call([] { FNV_D(2, 3, 5.00004); })
            << "Function AcsD | OK | AcsD(X) の X =-1.00003333346667";
        QTest::newRow("FNV_D A = 0") << Call([] { FNV_D(0, 3, 3); })
                                     << "Function FNV | OK | A = 0   B = 3   C = 3";
        QTest::newRow("FNV_D B = 0") << Call([] { FNV_D(2.5, 0, 2.5); })
                                     << "Function FNV | OK | A = 2.5   B = 0   C = 2.5";
        QTest::newRow("FNR C above A + B") << Call([] { FNR(1, 1, 3); })
                                           << "Function FNR | OK | C > A + B   C =3   A =1   B =1";
        QTest::newRow("FNR C below A - B") << Call([] { FNR(1, 5, 2.5f); })
                                           << "Function FNR | OK | C < A - B   C =2.5   A =1   B =5";
        QTest::newRow("FNR C = 0") << Call([] { FNR(2, 2, 0); })
                                   << "Function FNR | OK | C <= 0   C =0   A =2   B =2";
        QTest::newRow("Speed_3P T = 0") << Call([] { Speed_3P(0, 0, 3, 4, 9, 12, 0); })
                                        << "Function Speed_3P | OK | T = 0";
        QTest::newRow("Speed_Tab T = 0") << Call([] { Speed_Tab(1, 2, 0); })
                                         << "Sub Speed_Tab | OK | T = 0";
        QTest::newRow("Speed_Tab past the last record")
            << Call([] { Speed_Tab(4990, 5001, 1); })
            << "Sub Speed_Tab | OK | Is, Ie は 0 - 5000 です。    今は Is = 4990   Ie = 5001";
        QTest::newRow("Speed_Tab below record 0")
            << Call([] { Speed_Tab(-1, 3, 1); })
            << "Sub Speed_Tab | OK | Is, Ie は 0 - 5000 です。    今は Is = -1   Ie = 3";
        QTest::newRow("Change_XY_A one point") << Call([] { Change_XY_A(3, 3, 90); })
                                               << "Sub Change_XY_A | OK | Imin = 3   Imax = 3";
        QTest::newRow("Change_XY_A reversed") << Call([] { Change_XY_A(5, 2, 90); })
                                              << "Sub Change_XY_A | OK | Imin = 5   Imax = 2";
        QTest::newRow("Change_XY_A past point 1000") << Call([] { Change_XY_A(999, 1001, 90); })
                                                     << "Sub Change_XY_A | OK | Imin = 999   Imax = 1001";
        QTest::newRow("Change_XY_A below point 0") << Call([] { Change_XY_A(-1, 4, 90); })
                                                   << "Sub Change_XY_A | OK | Imin = -1   Imax = 4";
    }
    void refusals()
    {
        QFETCH(Call, call);
        QFETCH(QString, box);
        QCOMPARE(refusal(call, fx_.fakes), QStringList{box});
        QCOMPARE(fx_.fakes.end->calls, 1);
        // Nothing was written before the end.
        QCOMPARE(Cur_Color, -9.0f);
        QCOMPARE(Pos_X[1000], -9.0f);
        QCOMPARE(Pos_X[0], -9.0f);
        QCOMPARE(Pos_X[4], -9.0f);
    }

    // ---- turning a run of points -------------------------------------------

    void changeXYA()
    {
        const float pts[4][2] = {{5, 5}, {1, 0}, {0, 2}, {-3, 4}};
        for (std::size_t i = 0; i < 4; ++i) {
            Pnt_Tab[1][i] = pts[i][0];
            Pnt_Tab[2][i] = pts[i][1];
        }
        Change_XY_A(1, 3, 90);
        QCOMPARE(Pos_X[0], -9.0f);
        QCOMPARE(Pos_Y[0], -9.0f);
        QCOMPARE(Pos_X[4], -9.0f);
        // 0.01745329 per degree: a right angle misses by 2.268e-7 rad.
        QVERIFY(std::fabs(Pos_X[1] - 2.26795e-7f) < 1e-11);
        QCOMPARE(Pos_Y[1], 1.0f);
        QVERIFY(std::fabs(Pos_X[2] + 2) < 1e-6);
        QVERIFY(std::fabs(Pos_Y[2]) < 1e-6);
        QVERIFY(std::fabs(Pos_X[3] + 4) < 1e-5);
        QVERIFY(std::fabs(Pos_Y[3] + 3) < 1e-5);
        // The whole table.
        Pnt_Tab[1][1000] = 2;
        Pnt_Tab[2][1000] = 0;
        Change_XY_A(0, 1000, -90);
        QVERIFY(std::fabs(Pos_Y[1000] + 2) < 1e-6);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

};

QTEST_MAIN(TestLinesGeometry)
#include "test_lines_geometry.moc"
