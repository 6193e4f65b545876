// SPDX-License-Identifier: MIT
// Message boxes of named values: each value in its own type's number text,
// the pairs' layout, the box returning or ending; and the text a real box
// shows for carriage returns.
#include "calls.h"
#include "numeric_fixture.h"
#include "numeric/named_values.h"
#include "core/display_text.h"

#include <QtTest>
#include <cstdint>

using namespace kirofen;
using namespace kirofen::testing;

class TestNamedValues : public NumericTest {
    Q_OBJECT
private slots:
    // A value keeps its own type's text: a single is not widened to the 15
    // digits of its double value, an integer has no point.
    void valueText_data()
    {
        QTest::addColumn<AnyValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("single tenth") << AnyValue(0.1f) << ".1";
        QTest::newRow("double tenth") << AnyValue(0.1) << ".1";
        QTest::newRow("single third") << AnyValue(1.0f / 3) << ".3333333";
        QTest::newRow("double third") << AnyValue(1.0 / 3) << ".333333333333333";
        QTest::newRow("single 12.5") << AnyValue(12.5f) << "12.5";
        QTest::newRow("negative single") << AnyValue(-0.25f) << "-.25";
        QTest::newRow("16-bit") << AnyValue(std::int16_t(-7)) << "-7";
        QTest::newRow("32-bit") << AnyValue(std::int32_t(123456789)) << "123456789";
        QTest::newRow("int zero") << AnyValue(0) << "0";
        QTest::newRow("large single") << AnyValue(123456789.0f) << "1.234568E+08";
        QTest::newRow("text unchanged") << AnyValue(QStringLiteral(" a = b ")) << " a = b ";
        QTest::newRow("literal text") << AnyValue("長さ") << "長さ";
        QTest::newRow("empty text") << AnyValue(QString()) << "";
        QTest::newRow("truth") << AnyValue(true) << "True";
    }
    void valueText()
    {
        QFETCH(AnyValue, value);
        QFETCH(QString, text);
        QCOMPARE(value.text(), text);
    }

    // Pairs joined by two carriage returns, none at the end; OK button, the
    // caller's title; the routine returns and the caller goes on.
    void pairs_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("box");
        QTest::newRow("2, the bracket's check")
            << Call([] { Show_2V("H", 0.0f, "B", 12.5f, "Function A_Start_Bra"); })
            << "Function A_Start_Bra | OK | H = 0\\r\\rB = 12.5";
        QTest::newRow("3, mixed types")
            << Call([] { Show_3V("i", std::int16_t(3), "x", 0.1f, "name", QStringLiteral("abc"), "T"); })
            << "T | OK | i = 3\\r\\rx = .1\\r\\rname = abc";
        QTest::newRow("4") << Call([] { Show_4V("a", 1, "b", 2, "c", 3, "d", 4, "T4"); })
                           << "T4 | OK | a = 1\\r\\rb = 2\\r\\rc = 3\\r\\rd = 4";
        QTest::newRow("5") << Call([] { Show_5V("a", 1, "b", 2, "c", 3, "d", 4, "e", 5, "T5"); })
                           << "T5 | OK | a = 1\\r\\rb = 2\\r\\rc = 3\\r\\rd = 4\\r\\re = 5";
        QTest::newRow("6")
            << Call([] { Show_6V("a", 1, "b", 2, "c", 3, "d", 4, "e", 5, "f", -6.5, "T6"); })
            << "T6 | OK | a = 1\\r\\rb = 2\\r\\rc = 3\\r\\rd = 4\\r\\re = 5\\r\\rf = -6.5";
        QTest::newRow("7")
            << Call([] { Show_7V("a", 1, "b", 2, "c", 3, "d", 4, "e", 5, "f", 6, "g", 7, "T7"); })
            << "T7 | OK | a = 1\\r\\rb = 2\\r\\rc = 3\\r\\rd = 4\\r\\re = 5\\r\\rf = 6\\r\\rg = 7";
        QTest::newRow("empty name and title")
            << Call([] { Show_2V("", 5, "v", "", ""); }) << " | OK |  = 5\\r\\rv = ";
    }
    void pairs()
    {
        QFETCH(Call, call);
        QFETCH(QString, box);
        QVERIFY(!endsProgram(call));
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{box});
        QCOMPARE(fx_.fakes.end->calls, 0);
    }

    // "STOP in " and the place, under the program's own title, then the end.
    void stopIn_data()
    {
        QTest::addColumn<AnyValue>("place");
        QTest::addColumn<QString>("box");
        QTest::newRow("number") << AnyValue(3) << " | OK | STOP in 3";
        QTest::newRow("single") << AnyValue(2.5f) << " | OK | STOP in 2.5";
        QTest::newRow("text") << AnyValue("Kouten 前") << " | OK | STOP in Kouten 前";
    }
    void stopIn()
    {
        QFETCH(AnyValue, place);
        QFETCH(QString, box);
        bool after = false;
        QVERIFY(endsProgram([&] {
            Stop_In(place);
            after = true;
        }));
        QVERIFY(!after);
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{box});
        QCOMPARE(fx_.fakes.end->calls, 1);
        QCOMPARE(fx_.fakes.end->status, kRefusedStatus);
    }

    // A refusal in values shows the box that Show_2V would show, icon and
    // all, and the program ends as refused; nothing after it runs.
    void refuseValues()
    {
        bool after = false;
        QVERIFY(endsProgram([&] {
            RefuseValues({{"Ista", std::int32_t(4)}, {"Lm", 0.1}, {"Ld", 0.1f}}, "Sub PrintiL");
            after = true;
        }));
        QVERIFY(!after);
        QCOMPARE(shownBoxes(*fx_.fakes.messages),
                 QStringList{"Sub PrintiL | OK | Ista = 4\\r\\rLm = .1\\r\\rLd = .1"});
        QCOMPARE(fx_.fakes.messages->shown[0].icon, MsgIcon::None);
        QCOMPARE(fx_.fakes.end->calls, 1);
        QCOMPARE(fx_.fakes.end->status, kRefusedStatus);
    }

    // The program's texts break lines with carriage returns; a message box
    // and a caption are handed line feeds instead, once per break.
    void displayedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << "a b" << "a b";
        QTest::newRow("CR") << "a\rb" << "a\nb";
        QTest::newRow("two CRs: an empty line") << "a\r\rb" << "a\n\nb";
        QTest::newRow("CR LF is one break") << "a\r\nb" << "a\nb";
        QTest::newRow("LF stays") << "a\nb" << "a\nb";
        QTest::newRow("LF CR is two") << "a\n\rb" << "a\n\nb";
        QTest::newRow("CR CR LF") << "a\r\r\nb" << "a\n\nb";
        QTest::newRow("trailing CR") << "a\r" << "a\n";
        QTest::newRow("parallel lines' message")
            << "2個の直線 は 平行線です\r\r交点 は 存在しません\r\rX1 = 0   Y1 = 0\rX2 = 1   Y2 = 1"
            << "2個の直線 は 平行線です\n\n交点 は 存在しません\n\nX1 = 0   Y1 = 0\nX2 = 1   Y2 = 1";
    }
    void displayedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(displayText(text), shown);
    }

};

QTEST_GUILESS_MAIN(TestNamedValues)
#include "test_named_values.moc"
