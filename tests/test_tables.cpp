// SPDX-License-Identifier: MIT
// Ruled tables as they reach the surface: layout (Col_X, Row_Y, N_, the
// pitch), numbers lined up on their units digit, zeros, styles, rules,
// refusals, the clearing of one-shot inputs, and arguments past the tables.
#include "calls.h"
#include "drawing.h"
#include "fakes.h"
#include "form_test.h"
#include "numeric/random.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "tables/printil.h"
#include "tables/printjl.h"
#include "tables/table_data.h"

#include <QtTest>
#include <cmath>
#include <vector>

using namespace kirofen;
using namespace kirofen::testing;

using Floats = QList<double>;

namespace {

// Values of column `column` from row `first` on.
void fillColumn(int column, int first, const Floats &values)
{
    int row = first;
    for (double v : values)
        Rnd_Tab[column][row++] = static_cast<float>(v);
}

Floats colX(int last)
{
    Floats out;
    for (int i = 0; i <= last; ++i)
        out << std::round(Col_X[i] * 1e4) / 1e4;
    return out;
}

// X of the units place of a cell's number text: the digit before the
// point (or the last digit), or the point itself when no digit precedes it.
double unitsX(const SurfaceOp &op, float w)
{
    const QString t = op.text;
    qsizetype point = t.indexOf(QLatin1Char('.'));
    qsizetype units;
    if (point < 0)
        units = t.trimmed().isEmpty() ? 0 : t.lastIndexOf(QRegularExpression(QStringLiteral("\\d")));
    else
        units = point > 0 && t.at(point - 1).isDigit() ? point - 1 : point;
    return op.x1 + units * w;
}

} // namespace

class TestTables : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    Surface &surface() { return form_->surface(); }

protected:
    void setUp() override
    {
        form_ = &fx_.plainForm();
    }

private slots:
    // A whole small PrintiL table: background first, the header line in its
    // colour, row numbers, labels, numbers lined up with the minus shift, a
    // zero, a bold underlined magenta row, grey row rules and a black frame.
    void printiLWholeTable()
    {
        Head_Txt[0][1] = "名";
        Head_Txt[1][1] = " A";
        Head_Txt[2][1] = " B";
        Head_Color[1] = 1;
        Cell_Txt[0][1] = "x";
        Cell_Txt[0][2] = "y";
        fillColumn(1, 1, {12.5, 0});
        fillColumn(2, 1, {-120, 100.25});
        Col_Dec[1] = 1;
        Col_Dec[2] = 1;
        Row_Color[2] = 4;
        Row_Bold[2] = 1;
        Row_Ul[2] = 1;
        Row_Gap[2] = 1;
        Col_BG[2] = 5.09f; // the integer part does not count
        PrintiL(10, 20, 10, 5, 1, std::int16_t(1), std::int16_t(2), std::int16_t(2), 4, 6);

        const QString plain = " | #000000 10pt", odd = " | #ff00ff 10pt bold underline";
        QCOMPARE(drawingWithFonts(),
                 QStringList({"fill 32.107,20 44.373,32.9298 #00ff00",
                              "text 12,21 名 | #ff0000 10pt",
                              "text 23.08,21  A | #ff0000 10pt",
                              "text 33.7,21  B | #ff0000 10pt",
                              "text 5.805,26.885  1 " + plain,
                              "text 12,26.885 x" + plain,
                              "text 21.31,26.885  12.5 " + plain,
                              "text 34.585,26.885 -120 " + plain,
                              "text 5.805,31.885  2 " + odd,
                              "text 12,31.885 y" + odd,
                              "text 24.85,31.885 0" + odd,
                              "text 34.585,31.885  100.3 " + odd,
                              "line 10,20 44.52,20 #555555 w1",
                              "line 10,26.485 44.32,26.485 #555555 w1",
                              "line 10,31.485 44.32,31.485 #555555 w1",
                              "line 10,36.985 44.32,36.985 #000000 w1",
                              "line 10,36.985 10,20 #000000 w1",
                              "line 21.08,36.985 21.08,20 #000000 w1",
                              "line 31.7,36.985 31.7,20 #000000 w1",
                              "line 44.32,36.985 44.32,19.8 #000000 w1"}));
        QCOMPARE(colX(3), Floats({10, 21.08, 31.7, 44.32}));
        QCOMPARE(Row_Y[1], 26.885f);
        QCOMPARE(Row_Y[2], 31.885f);
        QCOMPARE(N_[1], 2.f);
        QCOMPARE(N_[2], 3.f);
        // The form keeps its font size and is not shown.
        QCOMPARE(surface().FontSize, 9.75);
        QVERIFY(!form_->isVisible());
    }

    // A whole small PrintJL table: column 0 printed (Jmax < 0), per-column
    // widths, a text column with its leading blanks, blank header texts
    // skipped, a blank header line still taking its line, half a line of
    // gap, grey rules throughout, and the form shown.
    void printJLWholeTable()
    {
        Head_Txt[0][1] = "No";
        Head_Txt[1][1] = "   ";
        Head_Txt[2][1] = " 値  ";
        Head_Color[1] = 3;
        Col_W[0] = 4;
        Col_W[1] = 6;
        Col_W[2] = 8;
        Col_Dec[0] = -1;
        Col_Dec[1] = -1;
        Col_Dec[2] = 1;
        Cell_Txt[0][1] = "A1";
        Cell_Txt[1][1] = "  ab  ";
        Cell_Txt[1][2] = "   ";
        fillColumn(2, 1, {2.25, -0.5});
        Row_Color[2] = 2;
        Row_Gap[2] = -0.5f;
        Col_BG[1] = .99f;
        PrintJL(10, 20, 10, 0, 1, 1, 2, -2);

        const QString plain = " | #000000 10pt", green = " | #00c000 10pt";
        QCOMPARE(drawingWithFonts(),
                 QStringList({"fill 17.403,20 27.669,31.9298 #ffff00",
                              "text 11.216,20.7788 No | #0000ff 10pt",
                              "text 28.916,20.7788  値 | #0000ff 10pt",
                              "text 5.721,25.0268  1 " + plain,
                              "text 11.916,25.0268 A1" + plain,
                              "text 18.996,25.0268   ab" + plain,
                              "text 27.846,25.0268  2.3 " + plain,
                              "text 5.721,30.8678  2 " + green,
                              "text 27.846,30.8678 -.5 " + green,
                              "line 9.916,20 42.476,20 #555555 w1",
                              "line 9.916,24.6168 42.276,24.6168 #555555 w1",
                              "line 9.916,34.3518 42.276,34.3518 #555555 w1",
                              "line 9.916,34.3518 9.916,19.99 #555555 w1",
                              "line 16.996,34.3518 16.996,19.99 #555555 w1",
                              "line 27.616,34.3518 27.616,19.99 #555555 w1",
                              "line 42.276,34.3518 42.276,19.99 #555555 w1"}));
        QCOMPARE(colX(3), Floats({9.916, 16.996, 27.616, 42.276}));
        QCOMPARE(surface().FontSize, 9.75);
        QVERIFY(form_->isVisible());
    }

    // Character width by font size, the smallest pitch, the font the cells
    // are printed in, and the pitch between rows.
    void widthAndPitch_data()
    {
        QTest::addColumn<float>("Fs");
        QTest::addColumn<float>("Pitch");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("printedSize");
        QTest::newRow("10 below 2w") << 10.f << 3.5f << 1.77 << 3.894 << 10.0;
        QTest::newRow("10 at 2w stays") << 10.f << 3.54f << 1.77 << 3.54 << 10.0;
        QTest::newRow("10 wide pitch") << 10.f << 6.f << 1.77 << 6.0 << 10.0;
        QTest::newRow("-10 as 10") << -10.f << 0.f << 1.77 << 3.894 << 10.0;
        QTest::newRow("0 as 8") << 0.f << 0.f << 1.48 << 3.256 << 8.0;
        QTest::newRow("8.4 as 8") << 8.4f << 0.f << 1.48 << 3.256 << 8.4;
        QTest::newRow("8.5 as 9") << 8.5f << 0.f << 1.63 << 3.586 << 8.5;
        QTest::newRow("11") << 11.f << 0.f << 1.98 << 4.356 << 11.0;
        QTest::newRow("13 as 12") << 13.f << 0.f << 2.13 << 4.686 << 13.0;
        QTest::newRow("14") << 14.f << 0.f << 2.51 << 5.522 << 14.0;
        QTest::newRow("15.4 as 16") << 15.4f << 0.f << 2.83 << 6.226 << 15.4;
        QTest::newRow("18 by 5.65") << 18.f << 0.f << 18 / 5.65 << 2.2 * 18 / 5.65 << 18.0;
    }
    void widthAndPitch()
    {
        QFETCH(float, Fs);
        QFETCH(float, Pitch);
        QFETCH(double, w);
        QFETCH(double, pitch);
        QFETCH(double, printedSize);
        Cell_Txt[0][1] = "a";
        Cell_Txt[0][2] = "b";
        PrintiL(0, 10, Fs, Pitch, 0, -1, 2, 1, 10, 5);
        // Col_X(1) lies w x Lm + 4 right of Col_X(0).
        QVERIFY(std::fabs((Col_X[1] - Col_X[0] - 4) / 10 - w) < 1e-5);
        QVERIFY(std::fabs(Row_Y[2] - Row_Y[1] - pitch) < 1e-4);
        QCOMPARE(Row_Y[1], 10.f); // without a header the first row lies at Y0
        QCOMPARE(float(findText("a")->fontSize), float(printedSize));
        QCOMPARE(surface().FontSize, 9.75);
    }

    // Where columns and rows lie, for both printers: Col_X on return (the X
    // of each rule and of the right border), the first rows' Row_Y.
    void layout_data()
    {
        QTest::addColumn<Call>("print");
        QTest::addColumn<Floats>("colX");
        QTest::addColumn<Floats>("rowY");
        QTest::newRow("PrintiL three columns")
            << Call([] { PrintiL(10, 20, 10, 5, 0, 1, 2, 3, 10, 8); })
            << Floats{10, 31.7, 45.86, 60.02, 76.18} << Floats{20, 25};
        QTest::newRow("PrintiL Jmax 0 takes Ld 0 as 10")
            << Call([] { PrintiL(10, 20, 10, 5, 0, 1, 2, 0, 10, 0); }) << Floats{10, 29.7}
            << Floats{20, 25};
        QTest::newRow("PrintiL Jmax -2 takes Ld 0 as 10")
            << Call([] { PrintiL(10, 20, 10, 5, 0, 1, 2, -2, 10, 0); })
            << Floats{10, 31.7, 49.4, 69.1} << Floats{20, 25};
        // Header lines at Y0 + 0.2P, + 1.2P, + 2.2P; rows from half a
        // character below the last one's line.
        QTest::newRow("PrintiL two header lines")
            << Call([] { PrintiL(10, 20, 10, 5, 2, 1, 2, 1, 10, 8); }) << Floats{10, 31.7, 47.86}
            << Floats{31.885, 36.885};
        QTest::newRow("PrintJL default widths")
            << Call([] { PrintJL(10, 20, 10, 5, 0, 1, 2, 3); })
            << Floats{9.916, 9.916, 27.616, 45.316, 63.516} << Floats{20, 25};
        // Column 0 is as wide as Col_W(0): none unless set.
        QTest::newRow("PrintJL Jmax -2")
            << Call([] { PrintJL(10, 20, 10, 5, 0, 1, 2, -2); })
            << Floats{9.916, 9.916, 27.616, 45.816} << Floats{20, 25};
        QTest::newRow("PrintJL one header line")
            << Call([] { PrintJL(10, 20, 10, 5, 1, 1, 2, 1); }) << Floats{9.916, 9.916, 28.116}
            << Floats{26.354, 31.354};
    }
    void layout()
    {
        QFETCH(Call, print);
        QFETCH(Floats, colX);
        QFETCH(Floats, rowY);
        print();
        QCOMPARE(::colX(colX.size() - 1), colX);
        QCOMPARE(Floats({std::round(Row_Y[1] * 1e4) / 1e4, std::round(Row_Y[2] * 1e4) / 1e4}), rowY);
    }

    // Digit counts, int(0.4343 ln m) + 1 over the column's rows: 999.99
    // counts four digits as 1000 does. A column whose Col_Dec is negative
    // keeps the count it had.
    void digitCounts_data()
    {
        QTest::addColumn<Floats>("values");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("digits");
        QTest::newRow("3.5 -120.25 100") << Floats{3.5, -120.25, 100} << 0 << 3.f;
        QTest::newRow("below 1 counts 1") << Floats{0.05, -0.005, 0} << 0 << 1.f;
        QTest::newRow("999.99") << Floats{999.99} << 0 << 4.f;
        QTest::newRow("1000") << Floats{1000, 5} << 0 << 4.f;
        QTest::newRow("99.99") << Floats{99.99} << 0 << 2.f;
        QTest::newRow("negative Col_Dec keeps 7") << Floats{12345} << -1 << 7.f;
    }
    void digitCounts()
    {
        QFETCH(Floats, values);
        QFETCH(int, decimals);
        QFETCH(float, digits);
        fillColumn(1, 1, values);
        N_[1] = 7;
        N_[2] = 7;
        Col_Dec[1] = static_cast<std::int16_t>(decimals);
        PrintiL(0, 10, 10, 5, 0, 1, static_cast<int>(values.size()), 1, 5, 10);
        QCOMPARE(N_[1], digits);
        QCOMPARE(N_[2], 7.f); // past Jmax
        QCOMPARE(N_[0], 1.f); // the label column counts too, from its values
    }

    // PrintJL counts into a table of its own: N_ is the caller's.
    void printJLLeavesN_()
    {
        N_.fill(7);
        fillColumn(1, 1, {1234.5, 2});
        PrintJL(0, 10, 10, 5, 0, 1, 2, 1);
        QVERIFY(std::all_of(N_.begin(), N_.end(), [](float v) { return v == 7; }));
    }

    // Units digits of every row at one X, the column shifted 1.5
    // characters when its minimum is negative and larger in magnitude than
    // the step of its maximum.
    void unitsLineUp_data()
    {
        QTest::addColumn<Floats>("values");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("shifted");
        QTest::newRow("3.5 -120.25 100: step 100") << Floats{3.5, -120.25, 100} << 2 << true;
        QTest::newRow("max .05, min -.005: step .01") << Floats{0.05, -0.005} << 3 << false;
        QTest::newRow("max .05, min -.02: step .01") << Floats{0.05, -0.02} << 3 << true;
        QTest::newRow("min -10 equals step 10") << Floats{50, -10, 7.5} << 1 << false;
        QTest::newRow("max 10000: step 10000") << Floats{10000, -5000} << 0 << false;
        QTest::newRow("max 1e7 is its own step") << Floats{1e7, -5e6} << 0 << false;
        QTest::newRow("all negative") << Floats{-3, -12.5, -0.25} << 2 << true;
        // Just under a power of ten: 0.4343 ln v reaches the next whole
        // number, but the text has a digit fewer before its point.
        QTest::newRow("999.95 beside 1000 and 5") << Floats{999.95, 1000, 5} << 2 << false;
        QTest::newRow("-999.95 beside 1000 and 5") << Floats{-999.95, 1000, 5} << 2 << false;
        QTest::newRow("9.99996 beside 5") << Floats{9.99996, 5} << 5 << false;
        // Rounded to its decimals, 999.96 prints as 1000: four digits.
        QTest::newRow("999.96 to 1 decimal") << Floats{999.96, 5} << 1 << false;
    }
    void unitsLineUp()
    {
        QFETCH(Floats, values);
        QFETCH(int, decimals);
        QFETCH(bool, shifted);
        fillColumn(1, 1, values);
        for (int j = 1; j <= values.size(); ++j)
            Col_Dec[j] = static_cast<std::int16_t>(decimals);
        PrintiL(0, 10, 10, 5, 0, -1, static_cast<int>(values.size()), 1, 4, 12);
        const float w = 1.77f;
        const double expected = (Col_X[1] + 2) + (N_[1] - 1) * w + (shifted ? 1.5 * w : 0);
        int numbers = 0;
        for (const SurfaceOp &op : texts()) {
            if (op.x1 < Col_X[1])
                continue; // the label column
            ++numbers;
            if (op.text.contains('E'))
                continue; // exponent form has no units place
            QVERIFY2(std::fabs(unitsX(op, w) - expected) < 1e-4,
                     qPrintable(QString("'%1' at %2, units at %3, not %4")
                                    .arg(op.text).arg(op.x1).arg(unitsX(op, w)).arg(expected)));
        }
        QCOMPARE(numbers, values.size());
    }

    // The step's bounds are compared in single precision: a maximum equal
    // to the single value of 9.9999 is not below it. (Near such bounds the
    // digit count from 0.4343 ln m counts one digit more than there are, so
    // the shift is read off a plain 1 in the same column.)
    void minusShift_data()
    {
        QTest::addColumn<Floats>("values");
        QTest::addColumn<bool>("shifted");
        QTest::newRow("max 9.99: step 1") << Floats{9.99, -5} << true;
        QTest::newRow("max 9.9998: step 1") << Floats{9.9998, -5} << true;
        QTest::newRow("max 9.9999: step 10") << Floats{9.9999, -5} << false;
        QTest::newRow("max 999.9998: step 100") << Floats{999.9998, -500} << true;
        QTest::newRow("max 999.9999: step 1000") << Floats{999.9999, -500} << false;
        QTest::newRow("max 9999: step 1000") << Floats{9999, -5000} << true;
        QTest::newRow("max 1e7 - 1: step 1e6") << Floats{9999999, -5e6} << true;
    }
    void minusShift()
    {
        QFETCH(Floats, values);
        QFETCH(bool, shifted);
        fillColumn(1, 1, values + Floats{1});
        for (int j = 1; j <= 3; ++j)
            Col_Dec[j] = 4;
        PrintiL(0, 10, 10, 5, 0, -1, 3, 1, 4, 12);
        const float w = 1.77f;
        const double plain = (Col_X[1] + 2) + (N_[1] - 2) * w;
        QVERIFY(std::fabs(findText(" 1 ")->x1 - plain - (shifted ? 1.5 * w : 0)) < 1e-4);
    }

    // Zeros print "0" at the units place with Fs > 0, nothing with Fs < 0,
    // and nothing in the last row when Tbl_NoZeroLast is set.
    void zeros_data()
    {
        QTest::addColumn<bool>("jl");
        QTest::addColumn<float>("Fs");
        QTest::addColumn<int>("noZeroLast");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("PrintiL Fs 10") << false << 10.f << 0 << QStringList{"0", " 5 ", "0"};
        QTest::newRow("PrintiL Fs -10") << false << -10.f << 0 << QStringList{" 5 "};
        QTest::newRow("PrintiL last row blank") << false << 10.f << 1 << QStringList{"0", " 5 "};
        QTest::newRow("PrintJL Fs 10") << true << 10.f << 0 << QStringList{"0", " 5 ", "0"};
        QTest::newRow("PrintJL Fs -10") << true << -10.f << 0 << QStringList{" 5 "};
        QTest::newRow("PrintJL last row blank") << true << 10.f << 1 << QStringList{"0", " 5 "};
    }
    void zeros()
    {
        QFETCH(bool, jl);
        QFETCH(float, Fs);
        QFETCH(int, noZeroLast);
        QFETCH(QStringList, numbers);
        fillColumn(1, 1, {0, 5, 0});
        Tbl_NoZeroLast = static_cast<std::int16_t>(noZeroLast);
        if (jl)
            PrintJL(0, 10, Fs, 5, 0, -1, 3, 1);
        else
            PrintiL(0, 10, Fs, 5, 0, -1, 3, 1, 4, 6);
        QStringList printed;
        for (const SurfaceOp &op : texts())
            if (!op.text.isEmpty())
                printed << op.text;
        QCOMPARE(printed, numbers);
        // A zero stands at the units place: where the 5 has its digit.
        if (const SurfaceOp *zero = findText("0"))
            QVERIFY(std::fabs(zero->x1 - (findText(" 5 ")->x1 + 1.77)) < 1e-4);
        // PrintJL clears the switch, PrintiL leaves it.
        QCOMPARE(Tbl_NoZeroLast, std::int16_t(jl ? 0 : noZeroLast));
    }

    // PrintiL rounds by the decimals of the row, PrintJL by those of the
    // column; rows past the end of Col_Dec round to whole numbers.
    void decimals_data()
    {
        QTest::addColumn<bool>("jl");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("PrintiL row 2: 2 decimals") << false << 2 << " 3.14 ";
        QTest::newRow("PrintiL row 3: 0 decimals") << false << 3 << " 3 ";
        QTest::newRow("PrintiL row 500: 1 decimal") << false << 500 << " 3.1 ";
        QTest::newRow("PrintiL row 501: past Col_Dec") << false << 501 << " 3 ";
        QTest::newRow("PrintiL row 4999: past Col_Dec") << false << 4999 << " 3 ";
        QTest::newRow("PrintJL column 1: 3 decimals") << true << 2 << " 3.142 ";
        QTest::newRow("PrintJL column 1, row 501") << true << 501 << " 3.142 ";
    }
    void decimals()
    {
        QFETCH(bool, jl);
        QFETCH(int, row);
        QFETCH(QString, text);
        Rnd_Tab[1][row] = 3.14159f;
        Col_Dec[1] = 3;
        Col_Dec[2] = 2;
        Col_Dec[3] = 0;
        Col_Dec[500] = 1;
        if (jl)
            PrintJL(0, 10, 10, 5, 0, -row, row, 1);
        else
            PrintiL(0, 10, 10, 5, 0, -row, row, 1, 4, 8);
        QVERIFY2(findText(text), qPrintable(drawing().join('\n')));
    }

    // Row numbers, with their blanks, end half a character left of the
    // label column; longer numbers start further left.
    void rowNumbers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("offset"); // characters left of Col_X(0)
        QTest::newRow("3") << 3 << 3.5;
        QTest::newRow("9") << 9 << 3.5;
        QTest::newRow("10") << 10 << 4.5;
        QTest::newRow("12") << 12 << 4.5;
        QTest::newRow("99") << 99 << 4.5;
        QTest::newRow("100") << 100 << 5.5;
        QTest::newRow("4321") << 4321 << 5.5;
    }
    void rowNumbers()
    {
        QFETCH(int, row);
        QFETCH(double, offset);
        const float w = 1.77f;
        for (bool jl : {false, true}) {
            surface().Cls();
            if (jl)
                PrintJL(10, 10, 10, 5, 0, row, row, 1);
            else
                PrintiL(10, 10, 10, 5, 0, row, row, 1, 4, 8);
            const QString number = QStringLiteral(" %1 ").arg(row);
            const SurfaceOp *op = findText(number);
            QVERIFY2(op, qPrintable(number));
            const double labelX = Col_X[0] + 2; // before Col_X was lowered to the rule
            QVERIFY(std::fabs(op->x1 - (labelX - offset * w)) < 1e-4);
            if (row <= 999)
                QVERIFY(std::fabs(op->x1 + number.size() * w - (labelX - 0.5 * w)) < 1e-4);
        }
        // A negative Ista prints none.
        surface().Cls();
        PrintiL(10, 10, 10, 5, 0, -row, row, 1, 4, 8);
        QVERIFY(!findText(QStringLiteral(" %1 ").arg(row)));
    }

    // Colour codes of rows and header lines: 1 red, 2 green, 3 blue,
    // 4 magenta, anything else black; the code is used up.
    void colorCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("colour");
        QTest::newRow("0") << 0 << "#000000";
        QTest::newRow("1 red") << 1 << "#ff0000";
        QTest::newRow("2 green") << 2 << "#00c000";
        QTest::newRow("3 blue") << 3 << "#0000ff";
        QTest::newRow("4 magenta") << 4 << "#ff00ff";
        QTest::newRow("5") << 5 << "#000000";
        QTest::newRow("8 (magenta's palette number)") << 8 << "#000000";
        QTest::newRow("-1") << -1 << "#000000";
    }
    void colorCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, colour);
        for (bool jl : {false, true}) {
            surface().Cls();
            Head_Txt[1][1] = "head";
            Head_Color[1] = static_cast<std::int16_t>(code);
            Cell_Txt[0][1] = "label";
            Rnd_Tab[1][1] = 7;
            Row_Color[1] = static_cast<std::int16_t>(code);
            if (jl)
                PrintJL(10, 10, 10, 5, 1, -1, 1, 1);
            else
                PrintiL(10, 10, 10, 5, 1, -1, 1, 1, 6, 8);
            QCOMPARE(findText("head")->color.name(), colour);
            QCOMPARE(findText(" 7 ")->color.name(), colour);
            if (!jl)
                QCOMPARE(findText("label")->color.name(), colour);
            QCOMPARE(Head_Color[1], std::int16_t(0));
            QCOMPARE(Row_Color[1], std::int16_t(0));
            QCOMPARE(surface().ForeColor, ColorValue(0));
        }
    }

    // A background takes its colour from the first three decimals only;
    // columns past Col_BG get none, and drawn ones are used up.
    void backgrounds_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<QString>("colour");
        QTest::newRow(".9 red") << .9f << "#ff0000";
        QTest::newRow("12.345: 3 4 5") << 12.345f << "#55718e";
        QTest::newRow("-.009 blue") << -.009f << "#0000ff";
        QTest::newRow(".99999: width and style ignored") << .99999f << "#ffffff";
    }
    void backgrounds()
    {
        QFETCH(float, code);
        QFETCH(QString, colour);
        Col_BG[1] = code;
        Col_BG[3] = .9f; // past Jmax: kept
        PrintiL(0, 10, 10, 5, 0, 1, 1, 2, 4, 8);
        const SurfaceOp &first = surface().ops().front();
        QCOMPARE(first.kind, SurfaceOp::FilledBox);
        QCOMPARE(first.color.name(), colour);
        QCOMPARE(Col_BG[1], 0.f);
        QCOMPARE(Col_BG[3], .9f);
    }
    void noBackgroundsPastTheTable()
    {
        Col_BG[50] = .9f;
        PrintiL(0, 10, 10, 5, 0, 1, 1, 60, 2, 2);
        int fills = 0;
        for (const SurfaceOp &op : surface().ops())
            fills += op.kind == SurfaceOp::FilledBox;
        QCOMPARE(fills, 1);
        QCOMPARE(Col_BG[50], 0.f);
    }

    // Row_Gap: a negative one leaves that many empty lines before the row,
    // a positive one draws a grey rule above it.
    void rowGaps_data()
    {
        QTest::addColumn<bool>("jl");
        QTest::addColumn<float>("gap");
        QTest::addColumn<double>("rowY5");
        QTest::addColumn<bool>("ruleAbove5");
        QTest::newRow("PrintiL -1.5") << false << -1.5f << 37.5 << false;
        QTest::newRow("PrintiL 1") << false << 1.f << 30.0 << true;
        QTest::newRow("PrintJL -1.5") << true << -1.5f << 37.5 << false;
        QTest::newRow("PrintJL 1") << true << 1.f << 30.0 << true;
    }
    void rowGaps()
    {
        QFETCH(bool, jl);
        QFETCH(float, gap);
        QFETCH(double, rowY5);
        QFETCH(bool, ruleAbove5);
        Row_Gap[5] = gap;
        if (jl)
            PrintJL(0, 10, 10, 5, 0, -1, 6, 1);
        else
            PrintiL(0, 10, 10, 5, 0, -1, 6, 1, 4, 8);
        QCOMPARE(Row_Y[4], 25.f);
        QCOMPARE(Row_Y[5], float(rowY5));
        QCOMPARE(Row_Y[6], float(rowY5 + 5));
        const QString above = num(rowY5 - (jl ? 0.41 : 0.4));
        const QRegularExpression rule(QString(",%1 .*#555555").arg(QRegularExpression::escape(above)));
        QCOMPARE(drawing().filter(rule).size(), ruleAbove5 ? 1 : 0);
        QCOMPARE(Row_Gap[5], 0.f);
    }

    // Without a header: no top rule, and the column rules reach 0.5 mm
    // (PrintiL) or 0.71 mm (PrintJL) above Y0. Without rows (Iend below
    // |Ista|, or a negative Iend for PrintJL) the bottom rule lies where
    // the first row's rule would, and there are no row rules.
    void frame_data()
    {
        QTest::addColumn<Call>("print");
        QTest::addColumn<QStringList>("rules");
        QTest::newRow("PrintiL Nh 0")
            << Call([] { PrintiL(10, 20, 10, 5, 0, 1, 1, 1, 4, 8); })
            << QStringList{"line 10,19.6 37.24,19.6 #555555 w1", "line 10,25.1 37.24,25.1 #000000 w1",
                           "line 10,25.1 10,19.5 #000000 w1", "line 21.08,25.1 21.08,19.5 #000000 w1",
                           "line 37.24,25.1 37.24,19.3 #000000 w1"};
        QTest::newRow("PrintJL Nh 0")
            << Call([] { PrintJL(10, 20, 10, 5, 0, 1, 1, 1); })
            << QStringList{"line 9.916,19.59 28.116,19.59 #555555 w1",
                           "line 9.916,24.59 28.116,24.59 #555555 w1",
                           "line 9.916,24.59 9.916,19.29 #555555 w1",
                           "line 28.116,24.59 28.116,19.29 #555555 w1"};
        QTest::newRow("PrintiL no rows")
            << Call([] { PrintiL(10, 20, 10, 5, 0, 5, 3, 1, 4, 8); })
            << QStringList{"line 10,25.1 37.24,25.1 #000000 w1", "line 10,25.1 10,19.5 #000000 w1",
                           "line 21.08,25.1 21.08,19.5 #000000 w1",
                           "line 37.24,25.1 37.24,19.3 #000000 w1"};
        // After a header of two lines the first row would lie at
        // Y0 + 1.2P + 0.5w.
        QTest::newRow("PrintiL no rows, header")
            << Call([] { PrintiL(10, 20, 10, 5, 1, -5, 3, 1, 4, 8); })
            << QStringList{"line 10,20 37.44,20 #555555 w1", "line 10,31.985 37.24,31.985 #000000 w1",
                           "line 10,31.985 10,20 #000000 w1", "line 21.08,31.985 21.08,20 #000000 w1",
                           "line 37.24,31.985 37.24,19.8 #000000 w1"};
        QTest::newRow("PrintJL negative Iend")
            << Call([] { PrintJL(10, 20, 10, 5, 0, 4, -2, 1); })
            << QStringList{"line 9.916,24.59 28.116,24.59 #555555 w1",
                           "line 9.916,24.59 9.916,19.29 #555555 w1",
                           "line 28.116,24.59 28.116,19.29 #555555 w1"};
    }
    void frame()
    {
        QFETCH(Call, print);
        QFETCH(QStringList, rules);
        print();
        QCOMPARE(drawing().filter(QStringLiteral("line ")), rules);
    }

    // The any-number overloads round to whole numbers (halves to even) and
    // draw what the 16-bit one draws.
    void overloadsAgree()
    {
        auto table = [] {
            Cell_Txt[0][2] = "a";
            Cell_Txt[0][3] = "b";
            fillColumn(1, 2, {1.5, -20});
            fillColumn(2, 2, {300, 0.25});
            Col_Dec[2] = 1;
            Col_Dec[3] = 2;
        };
        table();
        PrintiL(5, 30, 10, 4, 0, std::int16_t(2), std::int16_t(3), std::int16_t(2), 5, 7);
        const QStringList sixteen = drawingWithFonts();
        QVERIFY(!sixteen.isEmpty());
        surface().Cls();
        table();
        PrintiL(5, 30, 10, 4, 0, 2.4, 3.0f, 2.5, 5, 7);
        QCOMPARE(drawingWithFonts(), sixteen);
        surface().Cls();
        table();
        PrintiL(5, 30, 10, 4, 0, 2LL, std::uint8_t(3), 2u, 5, 7);
        QCOMPARE(drawingWithFonts(), sixteen);
    }

    // Refusals: the box, then the end, before anything is drawn or changed.
    void refusals_data()
    {
        QTest::addColumn<Call>("print");
        QTest::addColumn<QString>("box");
        const QString il = "Sub PrintiL | OK | ", jl = "Sub PrintJL | OK | ";
        QTest::newRow("PrintiL Iend 0") << Call([] { PrintiL(0, 0, 10, 5, 0, -3, 0, 2, 4, 8); })
                                        << il + "Ista = 3\\r\\rIend = 0";
        QTest::newRow("PrintiL Iend 0.4") << Call([] { PrintiL(0, 0, 10, 5, 0, 3, 0.4, 2, 4, 8); })
                                          << il + "Ista = 3\\r\\rIend = 0";
        QTest::newRow("PrintiL Lm 0") << Call([] { PrintiL(0, 0, 10, 5, 0, 1, 3, 2, 0, 8); })
                                      << il + "Lm = 0";
        QTest::newRow("PrintiL Ld 0") << Call([] { PrintiL(0, 0, 10, 5, 0, 1, 3, 2, 4, 0); })
                                      << il + "Jmax = 2\\r\\rLd = 0";
        QTest::newRow("PrintiL Iend 5001") << Call([] { PrintiL(0, 0, 10, 5, 0, 1, 5001, 2, 4, 8); })
                                           << il + "Iend = 5001\\r\\rMax = 5000";
        QTest::newRow("PrintiL Iend 40000, no wrap")
            << Call([] { PrintiL(0, 0, 10, 5, 0, 1, 40000, 2, 4, 8); })
            << il + "Iend = 40000\\r\\rMax = 5000";
        QTest::newRow("PrintiL Jmax 101") << Call([] { PrintiL(0, 0, 10, 5, 0, 1, 3, 101, 4, 8); })
                                          << il + "Jmax = 101\\r\\rMax = 100";
        QTest::newRow("PrintiL Jmax -101") << Call([] { PrintiL(0, 0, 10, 5, 0, 1, 3, -101, 4, 8); })
                                           << il + "Jmax = -101\\r\\rMax = 100";
        QTest::newRow("PrintiL Nh 500") << Call([] { PrintiL(0, 0, 10, 5, 500, 1, 3, 2, 4, 8); })
                                        << il + "Nh = 500\\r\\rMax = 499";
        QTest::newRow("PrintiL Nh 499.6") << Call([] { PrintiL(0, 0, 10, 5, 499.6f, 1, 3, 2, 4, 8); })
                                          << il + "Nh = 499.6\\r\\rMax = 499";
        QTest::newRow("PrintJL Iend 0") << Call([] { PrintJL(0, 0, 10, 5, 0, 3, 0, 2); })
                                        << jl + "Ista =  3   Iend = 0";
        QTest::newRow("PrintJL Iend 0, Ista -7") << Call([] { PrintJL(0, 0, 10, 5, 0, -7, 0, 2); })
                                                 << jl + "Ista =  7   Iend = 0";
        QTest::newRow("PrintJL Jmax 0") << Call([] { PrintJL(0, 0, 10, 5, 0, 1, 3, 0); })
                                        << jl + "Jmax = 0";
        QTest::newRow("PrintJL Iend 5001") << Call([] { PrintJL(0, 0, 10, 5, 0, 1, 5001, 2); })
                                           << jl + "Iend = 5001\\r\\rMax = 5000";
        QTest::newRow("PrintJL Jmax -101") << Call([] { PrintJL(0, 0, 10, 5, 0, 1, 3, -101); })
                                           << jl + "Jmax = -101\\r\\rMax = 100";
        QTest::newRow("PrintJL Nh 600") << Call([] { PrintJL(0, 0, 10, 5, 600, 1, 3, 2); })
                                        << jl + "Nh = 600\\r\\rMax = 499";
        QTest::newRow("PrintJL_Shift Jmax 150")
            << Call([] { PrintJL_Shift(0, 0, 10, 5, 2, 3, 3, 150); })
            << jl + "Jmax = 150\\r\\rMax = 100";
    }
    void refusals()
    {
        QFETCH(Call, print);
        QFETCH(QString, box);
        Col_X.fill(-1);
        N_.fill(-1);
        Row_Color[1] = 2;
        QCOMPARE(refusal(print, fx_.fakes), QStringList{box});
        QCOMPARE(fx_.fakes.end->calls, 1);
        QCOMPARE(fx_.fakes.end->status, kRefusedStatus);
        QCOMPARE(surface().drawnCount(), 0LL);
        QCOMPARE(Col_X[0], -1.f);
        QCOMPARE(N_[0], -1.f);
        QCOMPARE(Row_Color[1], std::int16_t(2));
        QCOMPARE(Col_W[1], std::int16_t(0));
        QCOMPARE(surface().FontSize, 9.75);
        QVERIFY(!form_->isVisible());
    }

    // The largest tables are accepted: row 5000, column 100, 500 header lines.
    void tableEdgesAccepted_data()
    {
        QTest::addColumn<Call>("print");
        QTest::newRow("PrintiL Iend 5000") << Call([] { PrintiL(0, 0, 10, 5, 0, 4999, 5000, 1, 4, 2); });
        QTest::newRow("PrintiL Jmax -100") << Call([] { PrintiL(0, 0, 8, 3, 0, 1, 1, -100, 2, 1); });
        QTest::newRow("PrintiL Nh 499") << Call([] { PrintiL(0, 0, 8, 3, 499, 1, 1, 1, 2, 1); });
        QTest::newRow("PrintJL Iend 5000, Jmax 100")
            << Call([] { PrintJL(0, 0, 8, 3, 0, 5000, 5000, 100); });
        QTest::newRow("PrintJL Nh 499.4") << Call([] { PrintJL(0, 0, 8, 3, 499.4f, 1, 1, 1); });
    }
    void tableEdgesAccepted()
    {
        QFETCH(Call, print);
        for (int k = 1; k <= 500; ++k)
            Head_Txt[1][k] = "h";
        Tbl_Cols1 = 32767; // the clearing stays within the tables
        QVERIFY(!endsProgram(print));
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
        QVERIFY(surface().drawnCount() > 0);
    }

    // What each printer clears afterwards and what it leaves.
    void printiLClearing()
    {
        for (int i = 0; i <= 7; ++i) {
            Col_W[i] = 9;
            for (int k = 1; k <= 5; ++k)
                Head_Txt[i][k] = "h";
        }
        Tbl_Cols1 = 4;
        Tbl_Cols2 = 6;
        for (int j = 0; j <= 101; ++j) {
            Row_Ul[j] = Row_Bold[j] = Row_Color[j] = 1;
            Row_Gap[j] = 1;
        }
        Cell_Txt[0][1] = "keep";
        Col_Dec[1] = 2;
        Tbl_NoZeroLast = 1;
        PrintiL(0, 10, 10, 5, 0, -2, 3, 2, 4, 8);
        for (int i = 0; i <= 6; ++i) {
            QCOMPARE(Col_W[i], std::int16_t(0));
            for (int k = 1; k <= 4; ++k)
                QVERIFY(Head_Txt[i][k].isEmpty());
            QCOMPARE(Head_Txt[i][5], QString("h"));
        }
        QCOMPARE(Col_W[7], std::int16_t(9));
        QCOMPARE(Head_Txt[7][1], QString("h"));
        for (int j = 0; j <= 100; ++j)
            QVERIFY(!Row_Ul[j] && !Row_Bold[j] && !Row_Color[j] && Row_Gap[j] == 0);
        QVERIFY(Row_Ul[101] && Row_Bold[101] && Row_Color[101] && Row_Gap[101] == 1);
        QCOMPARE(Cell_Txt[0][1], QString("keep"));
        QCOMPARE(Col_Dec[1], std::int16_t(2));
        QCOMPARE(Tbl_NoZeroLast, std::int16_t(1));
    }
    void printJLClearing_data()
    {
        QTest::addColumn<int>("Jmax");
        QTest::newRow("Jmax 3") << 3;
        QTest::newRow("Jmax -3: no header texts cleared") << -3;
    }
    void printJLClearing()
    {
        QFETCH(int, Jmax);
        for (int l = 0; l <= 4; ++l)
            for (int k = 1; k <= 6; ++k)
                Head_Txt[l][k] = "h";
        Col_W[0] = 5;
        Cell_Txt[0][1] = "first";
        Cell_Txt[0][2] = "second";
        Tbl_NoZeroLast = 1;
        Row_Bold[100] = Row_Bold[101] = 1;
        PrintJL(0, 10, 10, 5, 0, -1, 2, Jmax);
        QCOMPARE(Tbl_NoZeroLast, std::int16_t(0));
        QVERIFY(Cell_Txt[0][1].isEmpty());
        QCOMPARE(Cell_Txt[0][2], QString("second"));
        QCOMPARE(Col_W[0], std::int16_t(0));
        for (int l = 1; l <= 20; ++l)
            QCOMPARE(Col_W[l], std::int16_t(10)); // the defaults stay
        QCOMPARE(Col_W[21], std::int16_t(0));
        for (int l = 0; l <= 4; ++l) {
            for (int k = 1; k <= 5; ++k)
                QCOMPARE(Head_Txt[l][k].isEmpty(), Jmax > 0 && l <= Jmax);
            QCOMPARE(Head_Txt[l][6], QString("h"));
        }
        QCOMPARE(Row_Bold[100], std::int16_t(0));
        QCOMPARE(Row_Bold[101], std::int16_t(1));
    }

    void rowClear()
    {
        for (int j = 0; j <= 201; ++j) {
            Row_Ul[j] = Row_Bold[j] = Row_Color[j] = 3;
            Row_Gap[j] = -1;
        }
        Row_Clear();
        for (int j = 1; j <= 200; ++j)
            QVERIFY(!Row_Ul[j] && !Row_Bold[j] && !Row_Color[j] && Row_Gap[j] == 0);
        for (int j : {0, 201})
            QVERIFY(Row_Ul[j] == 3 && Row_Bold[j] == 3 && Row_Color[j] == 3 && Row_Gap[j] == -1);
    }

    // PrintJL_Shift copies header lines 1..Nh of columns 1..Jmax to lines
    // U..U + Nh - 1 upwards, so overlapping lines are copied again, and only
    // into lines the table has; then prints.
    void shift_data()
    {
        QTest::addColumn<int>("Ista");
        QTest::addColumn<float>("Nh");
        QTest::addColumn<QStringList>("header"); // column 1's printed header lines
        QTest::newRow("U 1 copies nothing") << 1 << 3.f << QStringList{"L1", "L2", "L3", "L4"};
        QTest::newRow("U 2: all lines receive line 1") << -2 << 3.f << QStringList{"L1", "L1", "L1", "L1"};
        QTest::newRow("U 3") << 3 << 2.f << QStringList{"L1", "L2", "L1"};
        QTest::newRow("U 4") << -4 << 3.f << QStringList{"L1", "L2", "L3", "L1"};
    }
    void shift()
    {
        QFETCH(int, Ista);
        QFETCH(float, Nh);
        QFETCH(QStringList, header);
        for (int k = 1; k <= 6; ++k) {
            Head_Txt[0][k] = QString("Z%1").arg(k);
            Head_Txt[1][k] = QString("L%1").arg(k);
            Head_Txt[3][k] = QString("R%1").arg(k);
        }
        PrintJL_Shift(0, 40, 10, 5, Nh, Ista, 8, 2);
        QStringList printed;
        for (const SurfaceOp &op : texts())
            if (op.text.startsWith('L'))
                printed << op.text;
        QCOMPARE(printed, header);
        // Column 0 and those past Jmax are left alone.
        QCOMPARE(Head_Txt[0][6], QString("Z6"));
        QCOMPARE(Head_Txt[3][4], QString("R4"));
    }
    void shiftStaysInTheTable()
    {
        for (int k = 1; k <= 3; ++k)
            Head_Txt[1][k] = QString("L%1").arg(k);
        Head_Txt[1][498] = "old";
        PrintJL_Shift(0, 0, 10, 5, 3, 499, 499, 1);
        QCOMPARE(Head_Txt[1][498], QString("old"));
        QCOMPARE(Head_Txt[1][499], QString("L1"));
        QCOMPARE(Head_Txt[1][500], QString("L2"));
        // Rows far past the header lines copy nothing.
        QVERIFY(!endsProgram([] { PrintJL_Shift(0, 0, 10, 5, 3, 4000, 4000, 1); }));
    }
};

QTEST_MAIN(TestTables)
#include "test_tables.moc"
