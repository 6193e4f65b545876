// SPDX-License-Identifier: MIT
// Number texts, reading numbers from text, rounding and the digits of a number.
#include "numeric/number_text.h"
#include "numeric/rounding.h"

#include <QtTest>
#include <cstdint>

using namespace kirofen;

// Each *_data slot fills a table of named rows, and its partner slot of the same name runs once
// per row, fetching the columns by name.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    // Str puts a blank before a non-negative value where the sign would go, and NumText leaves it
    // out. Both drop the zero before a decimal point. Singles show at most seven significant
    // digits and doubles fifteen. A value that needs more switches to E notation with a signed
    // two-digit exponent, so 123456789 as a single becomes 1.234568E+08.
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("str");
        QTest::addColumn<QString>("plain");
        QTest::newRow("whole") << 10.0 << true << " 10" << "10";
        QTest::newRow("negative whole") << -10.0 << true << "-10" << "-10";
        QTest::newRow("half") << 0.5 << true << " .5" << ".5";
        QTest::newRow("negative half") << -0.5 << true << "-.5" << "-.5";
        // double(0.1f) is not exactly .1 as a double. Rounding the single to seven digits still
        // gives .1.
        QTest::newRow("tenth of a single") << double(0.1f) << true << " .1" << ".1";
        QTest::newRow("zero") << 0.0 << true << " 0" << "0";
        QTest::newRow("fraction") << 12.25 << true << " 12.25" << "12.25";
        QTest::newRow("seven digits of a single") << double(1234567.0f) << true << " 1234567" << "1234567";
        // 3.14159265f rounded to seven significant digits gives 3.141593, the single's share of
        // pi.
        QTest::newRow("single rounded to 7 digits") << double(3.14159265f) << true << " 3.141593" << "3.141593";
        QTest::newRow("large single") << double(123456789.0f) << true << " 1.234568E+08" << "1.234568E+08";
        // The plain and E forms part between these two rows: 0.00001 already takes E form, while
        // 0.0001 stays plain.
        QTest::newRow("small single") << double(0.00001f) << true << " 1E-05" << "1E-05";
        QTest::newRow("small but plain") << double(0.0001f) << true << " .0001" << ".0001";
        QTest::newRow("negative large") << -1.5e20 << true << "-1.5E+20" << "-1.5E+20";
        // 1/3 as a double shows fifteen digits after the point and none before it.
        QTest::newRow("double keeps 15 digits") << 1.0 / 3.0 << false << " .333333333333333" << ".333333333333333";
        // 1e15 would need sixteen digits written plainly, so it takes E form. The fifteen-digit
        // 123456789012345 two rows down stays plain.
        QTest::newRow("double large") << 1e15 << false << " 1E+15" << "1E+15";
        QTest::newRow("double 15 digits whole") << 123456789012345.0 << false << " 123456789012345" << "123456789012345";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, str);
        QFETCH(QString, plain);
        // Casting back to float picks the single overloads. The single rows were built from
        // singles, so the cast gives back exactly the single they came from.
        if (single) {
            QCOMPARE(Str(static_cast<float>(value)), str);
            QCOMPARE(NumText(static_cast<float>(value)), plain);
        } else {
            QCOMPARE(Str(value), str);
            QCOMPARE(NumText(value), plain);
        }
    }

    // Integers follow the same rule as floating values: a sign blank in Str and none in NumText,
    // for 16-bit and plain int alike.
    void integerText()
    {
        QCOMPARE(Str(std::int16_t(3)), QStringLiteral(" 3"));
        QCOMPARE(Str(-7), QStringLiteral("-7"));
        QCOMPARE(NumText(std::int16_t(12)), QStringLiteral("12"));
    }

    // Val skips blanks anywhere and stops at the first character that cannot continue the number.
    // Text with no digits gives 0. For example, "1.2.3" stops at its second point and gives 1.2.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("leading blank") << " 10" << 10.0;
        QTest::newRow("blanks inside") << "1 2 3" << 123.0;
        QTest::newRow("trailing text") << "12.5mm" << 12.5;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("negative") << "-3.25" << -3.25;
        QTest::newRow("exponent") << "1.5E+3" << 1500.0;
        // An exponent mark with no digits after it adds nothing, so "2e" reads as 2.
        QTest::newRow("dangling exponent") << "2e" << 2.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    // Frac_5 gives the fractional part of x, with its sign, rounded to five decimals and returned
    // as a single.
    void frac5_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<float>("expected");
        // As a double, 43.999f carries a binary error in its fraction. Rounding to five decimals
        // removes it, so exactly .999f comes back.
        QTest::newRow("single noise of 43.999") << double(43.999f) << .999f;
        QTest::newRow(".909 held as .90899998") << double(.909f) << .909f;
        QTest::newRow("negative") << -2.5 << -0.5f;
        QTest::newRow("whole") << 7.0 << 0.0f;
        QTest::newRow("zero") << 0.0 << 0.0f;
        // 0.1234567 to five decimals: the sixth decimal, 6, rounds the fifth up, giving .12346.
        QTest::newRow("sixth decimal rounded away") << 0.1234567 << .12346f;
    }
    void frac5()
    {
        QFETCH(double, x);
        QFETCH(float, expected);
        QCOMPARE(Frac_5(x), expected);
    }

    // Get_Keta picks one decimal digit of |x|. A negative n counts places left of the point (-1
    // units, -3 hundreds), and a positive n counts places right of it (1 is the first decimal).
    // With 123.456, n = -3 gives 1 and n = 3 gives 6. n = 0, and places beyond either end, give 0.
    void getKeta_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("digit");
        QTest::newRow("units") << 123.456f << -1 << 3;
        QTest::newRow("hundreds") << 123.456f << -3 << 1;
        QTest::newRow("beyond the integer part") << 123.456f << -4 << 0;
        QTest::newRow("first decimal") << 123.456f << 1 << 4;
        QTest::newRow("third decimal") << 123.456f << 3 << 6;
        QTest::newRow("beyond the decimals") << 123.456f << 4 << 0;
        QTest::newRow("whole number has no decimals") << 5.0f << 1 << 0;
        QTest::newRow("N = 0") << 123.456f << 0 << 0;
        QTest::newRow("sign ignored") << -0.909f << 1 << 9;
        // The first five decimals of .00932 are 0, 0, 9, 3, 2, so n = 4 gives 3 and n = 5 gives 2.
        QTest::newRow("width digit") << .00932f << 4 << 3;
        QTest::newRow("style digit") << .00932f << 5 << 2;
        // Str shows .00001f as 1E-05, yet its fifth decimal is still found as 1.
        QTest::newRow("small value in plain decimals") << .00001f << 5 << 1;
    }
    void getKeta()
    {
        QFETCH(float, x);
        QFETCH(int, n);
        QFETCH(int, digit);
        QCOMPARE(int(Get_Keta(x, static_cast<std::int16_t>(n))), digit);
    }

    // Pround rounds to n decimals. A negative n of -1 acts like 0, and -2 rounds to tens (1234 to
    // 1230). Pround_5 rounds to steps of 5 in the n-th decimal: .5 for n = 1, 5 for n = 0, .05 for
    // n = 2. Round_Sig keeps n significant digits.
    void rounding_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("expected");
        QTest::newRow("Pround two decimals") << "Pround" << 2.346 << 2 << 2.35f;
        QTest::newRow("Pround tens down") << "Pround" << 1234.0 << -2 << 1230.0f;
        // 1235 is exactly halfway between 1230 and 1240 and goes up to 1240.
        QTest::newRow("Pround tens half up") << "Pround" << 1235.0 << -2 << 1240.0f;
        QTest::newRow("Pround 0") << "Pround" << 7.5 << 0 << 8.0f;
        QTest::newRow("Pround -1 like 0") << "Pround" << 7.5 << -1 << 8.0f;
        // Halves go toward plus infinity, so -2.5 becomes -2, not -3.
        QTest::newRow("Pround negative half up") << "Pround" << -2.5 << 0 << -2.0f;
        QTest::newRow("Pround 1.5 s") << "Pround" << 1.5 << 0 << 2.0f;
        QTest::newRow("Pround_5 up to .5") << "Pround_5" << 1.26 << 1 << 1.5f;
        QTest::newRow("Pround_5 down to 1") << "Pround_5" << 1.24 << 1 << 1.0f;
        // With n = 0 the steps are 5. 12 lies 2 from 10 and 3 from 15, so it goes to 10.
        QTest::newRow("Pround_5 to 5s") << "Pround_5" << 12.0 << 0 << 10.0f;
        QTest::newRow("Pround_5 to .05") << "Pround_5" << 1.23 << 2 << 1.25f;
        QTest::newRow("Round_Sig 3 digits") << "Round_Sig" << 1.856 << 3 << 1.86f;
        // Leading zeros are not significant, so two digits of 0.012345 keep 1 and 2, giving 0.012.
        QTest::newRow("Round_Sig small") << "Round_Sig" << 0.012345 << 2 << 0.012f;
        QTest::newRow("Round_Sig negative") << "Round_Sig" << -1234.0 << 2 << -1200.0f;
        QTest::newRow("Round_Sig zero") << "Round_Sig" << 0.0 << 3 << 0.0f;
        // Asking for no significant digits gives 0, whatever the value.
        QTest::newRow("Round_Sig no digits") << "Round_Sig" << 5.0 << 0 << 0.0f;
    }
    void rounding()
    {
        QFETCH(QString, routine);
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(float, expected);
        const auto digits = static_cast<std::int16_t>(n);
        // The routine column picks the function. Any name other than Pround or Pround_5 runs
        // Round_Sig.
        const float got = routine == "Pround" ? Pround(x, digits)
                        : routine == "Pround_5" ? Pround_5(x, digits)
                                                : Round_Sig(x, digits);
        QCOMPARE(got, expected);
    }
};

// Only a core application is created, with no widgets.
QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
