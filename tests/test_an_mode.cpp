// SPDX-License-Identifier: MIT
// The AN mode of the game form and its colour picker.
#include "fakes.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"
#include "form_test.h"
#include "forms/form1.h"
#include "platform/app_setup.h"
#include "framework/wait.h"
#include "framework/an_mode.h"
#include "numeric/work_values.h"
#include "forms/game_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

class TestAnMode : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        form_ = &fx_.form1();
        services_ = fx_.fakes;
    }

private slots:
    // Menu item 0 brings out the dot and "変更"; the picker waits for "中止".
    void switchingOnShowsDotAndChangeButton()
    {
        menu(0);
        QVERIFY(AN_Mode);
        QVERIFY(form_->item(ctl::lblAN).visible());
        QVERIFY(form_->item(ctl::cmdChange).visible());
        for (const char *frame : {"fraCoR", "fraCoG", "fraCoB"})
            QVERIFY(!form_->item(frame).visible());
        QVERIFY(!form_->item(ctl::lblRes, 0).visible());
        QVERIFY(form_->surface().ops().empty());
    }

    // Everything the mode put on the screen goes when it is switched off.
    void switchingOffRemovesTableSwatchesPickerAndSample()
    {
        menu(0);
        startGame();
        QCOMPARE(form_->item(ctl::lblOOF, 61).caption(), QStringLiteral(" 1"));
        QCOMPARE(form_->item(ctl::lblOOF, 70).caption(), QStringLiteral("10"));
        QCOMPARE(form_->item(ctl::lblOOF, 91).caption(), QString::number(form_->game().Target_Idx()[1]));
        QVERIFY(form_->item(ctl::lblOOF, 0).caption().startsWith(QStringLiteral("                 0    ")));
        form_->cmdPause_Click();
        QVERIFY(form_->item(ctl::lblRes, 0).visible());
        QVERIFY(!isWhiteAround(kSampleX, kSampleY, 5));
        QVERIFY(!isWhiteAround(swatchX(0), swatchY(0), 1.4));
        for (int k = 1; k <= 20; ++k)
            QVERIFY2(!isWhiteAround(swatchX(120 + k), swatchY(120 + k), 1.4), qPrintable(QString::number(k)));

        menu(0);
        QVERIFY(!AN_Mode);
        QVERIFY(!form_->item(ctl::lblAN).visible());
        for (int i = 0; i <= 150; ++i)
            QCOMPARE(form_->item(ctl::lblOOF, i).caption(), QString());
        for (const char *name : {"fraCoR", "fraCoG", "fraCoB", "cmdChange"})
            QVERIFY2(!form_->item(name).visible(), name);
        QVERIFY(!form_->item(ctl::lblRes, 0).visible());
        QVERIFY(isWhiteAround(kSampleX, kSampleY, 6.5));
        QVERIFY(isWhiteAround(swatchX(0), swatchY(0), 1.2));
        for (int k = 1; k <= 20; ++k)
            QVERIFY(isWhiteAround(swatchX(120 + k), swatchY(120 + k), 1.2));
        // The 4 mm cover starts at the swatch's own corner, so its outline
        // should go too.
        QVERIFY(isWhiteAround(swatchX(121), swatchY(121), 1.45));
        // The board itself is left alone.
        QVERIFY(!isWhiteAround(Pos_X[1] + 4, Pos_Y[1] + 4, 0.5));
    }

    // Each deal writes the table over itself: the entries follow the deal
    // and the rest of the grid is emptied, whatever was written there.
    void dealRewritesTheTableInPlace()
    {
        menu(0);
        startGame();
        for (int deal = 0; deal < 3; ++deal) {
            for (int i : {1, 30, 60, 81, 111, 121, 150})
                form_->item(ctl::lblOOF, i).setCaption(QStringLiteral("old"));
            form_->game().Deal_Colors();
            for (int i : {1, 30, 60, 81, 111, 121, 150})
                QCOMPARE(form_->item(ctl::lblOOF, i).caption(), QString());
            QVERIFY(form_->item(ctl::lblOOF, 0).caption().endsWith(QString::number(form_->game().Target_Idx()[0])));
            for (int k = 1; k <= 20; ++k) {
                QCOMPARE(form_->item(ctl::lblOOF, 60 + k).caption(), QString::number(k).rightJustified(2));
                QCOMPARE(form_->item(ctl::lblOOF, 90 + k).caption(), QString::number(form_->game().Target_Idx()[k]));
            }
        }
    }

    // Without the mode, every deal empties the whole grid: after deals
    // that found it empty too, and whichever way a caption was written.
    void dealWithoutTheModeEmptiesTheGrid()
    {
        startGame();
        for (int deal = 0; deal < 4; ++deal) {
            form_->game().Deal_Colors();
            if (deal < 2)
                continue; // nothing written since the last deal
            for (int i : {0, 1, 61, 91, 121, 150})
                form_->item(ctl::lblOOF, i).setCaption(QStringLiteral("old"));
            form_->game().Deal_Colors();
            for (int i = 0; i <= 150; ++i)
                QCOMPARE(form_->item(ctl::lblOOF, i).caption(), QString());
        }
    }

    void picker_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("sample");
        // The levels chosen at load.
        QTest::newRow("load: cyan") << 0 << 9 << 9 << "Lin = 0.099" << QColor(0, 255, 255);
        QTest::newRow("red") << 9 << 0 << 0 << "Lin = 0.900" << QColor(255, 0, 0);
        QTest::newRow("black") << 0 << 0 << 0 << "Lin = 0.000" << QColor(0, 0, 0);
    }
    void picker()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QString, text);
        QFETCH(QColor, sample);
        // Chosen while the mode is off: nothing shows yet, the choice stays.
        form_->item(ctl::optR, r).setValue(1);
        form_->item(ctl::optG, g).setValue(1);
        form_->item(ctl::optB, b).setValue(1);
        QVERIFY(!form_->item(ctl::lblRes, 0).visible());

        menu(0);
        clickPause();
        Control &label = form_->item(ctl::lblRes, 0);
        QVERIFY(label.visible());
        QCOMPARE(label.caption(), text);
        QVERIFY(label.fontBold());
        QCOMPARE(label.fontSize(), 11.0);
        QCOMPARE(label.foreColor(), 0u);
        QVERIFY(qAbs(label.left() - 238.4) < 1e-4);
        QVERIFY(qAbs(label.top() - 140) < 1e-4);
        QCOMPARE(Sample_Color, float(r) / 10 + float(g) / 100 + float(b) / 1000);
        for (const char *frame : {"fraCoR", "fraCoG", "fraCoB"})
            QVERIFY(form_->item(frame).visible());
        // An 11 mm square centred at (248.4, 155), outlined in black.
        QCOMPARE(form_->surface().pixelAtMm(kSampleX, kSampleY), sample);
        QCOMPARE(form_->surface().pixelAtMm(kSampleX + 4.5, kSampleY - 4.5), sample);
        QCOMPARE(form_->surface().pixelAtMm(kSampleX + 6.5, kSampleY), QColor(Qt::white));
        // Pause_Toggle follows the picker.
        QCOMPARE(Pause_Flag, std::int16_t(1));
        QCOMPARE(form_->item(ctl::cmdPause).caption(), QStringLiteral("中止解除"));
    }

    void optionClickInModeRedrawsSample()
    {
        menu(0);
        clickPause();
        clickOption("optR", 9);
        QCOMPARE(form_->item(ctl::lblRes, 0).caption(), QStringLiteral("Lin = 0.999"));
        QCOMPARE(form_->surface().pixelAtMm(kSampleX, kSampleY), QColor(Qt::white));
        clickOption("optB", 0);
        QCOMPARE(form_->item(ctl::lblRes, 0).caption(), QStringLiteral("Lin = 0.990"));
        QCOMPARE(form_->surface().pixelAtMm(kSampleX, kSampleY), QColor(255, 255, 0));
    }

    void optionClickWithModeOffChangesNothing()
    {
        const long long drawn = form_->surface().drawnCount();
        clickOption("optG", 3);
        QCOMPARE(form_->item(ctl::optG, 3).value(), 1);
        QCOMPARE(form_->surface().drawnCount(), drawn);
        QVERIFY(!form_->item(ctl::lblRes, 0).visible());
        QCOMPARE(form_->item(ctl::lblRes, 0).caption(), QString());
        for (const char *frame : {"fraCoR", "fraCoG", "fraCoB"})
            QVERIFY(!form_->item(frame).visible());
        // The pause button still pauses without the mode, and shows no picker.
        clickPause();
        QCOMPARE(Pause_Flag, std::int16_t(1));
        QCOMPARE(form_->surface().drawnCount(), drawn);
    }

    // Switching twice returns the mode on, the picker hidden until "中止".
    void switchingOnAgainAfterOff()
    {
        menu(0);
        clickPause();
        clickPause();
        menu(0);
        menu(0);
        QVERIFY(AN_Mode);
        QVERIFY(form_->item(ctl::lblAN).visible());
        QVERIFY(form_->item(ctl::cmdChange).visible());
        QVERIFY(!form_->item(ctl::fraCoR).visible());
        QVERIFY(!form_->item(ctl::lblRes, 0).visible());
    }

private:
    static constexpr double kSampleX = 248.4, kSampleY = 155;

    void menu(int index) { form_->item(ctl::mnu_Form1, index).action()->trigger(); }
    void clickPause() { QTest::mouseClick(form_->item(ctl::cmdPause).widget(), Qt::LeftButton); }
    void clickOption(const char *group, int level)
    {
        auto *button = qobject_cast<QAbstractButton *>(form_->item(group, level).widget());
        QVERIFY(button);
        button->click();
    }
    void startGame()
    {
        form_->item(ctl::optN, 0).setValue(1);
        form_->cmdStart_Click();
        // Any way the button came, the dealing holds on the fake clock.
        QVERIFY(form_->game().dealer().inProgress());
    }
    double swatchX(int label) const
    {
        return form_->item(ctl::lblOOF, label).left() + (label == 0 ? 50 : 0) + 1.5;
    }
    double swatchY(int label) const { return form_->item(ctl::lblOOF, label).top() - 0.5 + 1.5; }
    // All of a square of half-side d around (x, y) is white.
    bool isWhiteAround(double x, double y, double d) const
    {
        for (double dx = -d; dx <= d + 1e-9; dx += d / 4)
            for (double dy = -d; dy <= d + 1e-9; dy += d / 4)
                if (form_->surface().pixelAtMm(x + dx, y + dy) != QColor(Qt::white))
                    return false;
        return true;
    }

    TestServices services_{};
    Form1 *form_ = nullptr;
};

QTEST_MAIN(TestAnMode)
#include "test_an_mode.moc"
