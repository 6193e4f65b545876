// SPDX-License-Identifier: MIT
// Operation-guide labels: the hide routines and their stop at a missing
// label, the game timer's tick, and the input guide's keywords.
#include "fakes.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"
#include "form_test.h"
#include "forms/form1.h"
#include "forms/sousa.h"
#include "tables/table_data.h"
#include "platform/app_setup.h"
#include "platform/form.h"
#include "framework/guide_labels.h"
#include "platform/current_form.h"
#include "framework/result_labels.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// Guide labels 0..9 except those in missing, all shown with caption "c<i>".
void addGuideLabels(Form &form, const QList<int> &missing = {})
{
    // Adds labels 0 to 9 in ascending order, leaving a gap at each missing index; the "c<i>"
    // captions let later checks tell a caption that was kept from one that was rewritten.
    for (int i = 0; i <= 9; ++i) {
        if (missing.contains(i))
            continue;
        Control &label = form.add(ControlKind::Label, ctl::lblSousa, i);
        label.setCaption(QStringLiteral("c%1").arg(i));
        label.setVisible(true);
    }
}

// Lists the indexes of the guide labels that exist and are visible, in ascending order; has() is
// checked before item() so that a missing label counts as not shown.
QList<int> shownLabels(const Form &form)
{
    QList<int> shown;
    for (int i = 0; i <= 9; ++i) {
        if (form.has(ctl::lblSousa, i) && form.item(ctl::lblSousa, i).visible())
            shown.append(i);
    }
    return shown;
}

} // namespace

class TestGuide : public FormTest {
    Q_OBJECT
protected:
    // Each test works on the fixture's plain form and keeps the fixture's fake services, so it can
    // read which messages were shown.
    void setUp() override
    {
        form_ = &fx_.plainForm();
        services_ = fx_.fakes;
    }

private slots:
    void hideRoutines_data()
    {
        // The routine number picks an entry of the routines table in hideRoutines; the table's
        // order must match it.
        QTest::addColumn<int>("routine"); // 0: 5-9, 1: all, 2: 7-9
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<QList<int>>("shownAfter");
        QTest::newRow("5-9, all there") << 0 << QList<int>{} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("5-9, labels 0-6 only") << 0 << QList<int>{7, 8, 9} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("all, all there") << 1 << QList<int>{} << QList<int>{};
        // The routine hides 0, 1 and 2, then stops at the gap at 3, so 4 to 9 stay shown; in "7-9,
        // 8 missing" it hides 7 and stops, so 9 stays shown.
        QTest::newRow("all, 3 missing") << 1 << QList<int>{3} << QList<int>{4, 5, 6, 7, 8, 9};
        QTest::newRow("7-9, all there") << 2 << QList<int>{} << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("7-9, 8 missing") << 2 << QList<int>{8} << QList<int>{0, 1, 2, 3, 4, 5, 6, 9};
    }
    void hideRoutines()
    {
        QFETCH(int, routine);
        QFETCH(QList<int>, missing);
        QFETCH(QList<int>, shownAfter);
        addGuideLabels(*form_, missing);
        void (*const routines[])() = {Hide_Sousa_5_9, Hide_Sousa_All, Hide_Sousa_7_9};
        routines[routine]();
        QCOMPARE(shownLabels(*form_), shownAfter);
        // Stopping at a missing label shows no message.
        QVERIFY(services_.messages->shown.isEmpty());
    }

    // The game form's timer hides the bottom hints of the current form,
    // whichever it is, and leaves its own alone.
    void timerTickActsOnCurrentForm()
    {
        // All of the game form's own labels are made visible first, so the check below shows that
        // the tick left them alone.
        Form1 game;
        for (int i = 0; i <= 9; ++i)
            game.item(ctl::lblSousa, i).setVisible(true);
        addGuideLabels(*form_);
        // Emitting the timer's signal directly runs the tick handler once, with no real timer
        // needed.
        emit game.item(ctl::Timer1).timerFired();
        QCOMPARE(shownLabels(*form_), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(shownLabels(game), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    void guideKeywords_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        // The rows below match the keyword in any letter case: "End", "END" and "end" all give
        // this line.
        const QString end = QStringLiteral("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
        const QString endInp = QStringLiteral("変更がなければ 計算 を ｸﾘｯｸして下さい");
        QTest::newRow("End") << "End" << end;
        QTest::newRow("END") << "END" << end;
        QTest::newRow("end") << "end" << end;
        QTest::newRow("End_Inp") << "End_Inp" << endInp;
        QTest::newRow("end_inp") << "end_inp" << endInp;
        QTest::newRow("optUse") << "optUse" << QStringLiteral("文字訂正");
        QTest::newRow("OPTUSE") << "OPTUSE" << QStringLiteral("文字訂正");
    }
    // Exactly the marker and line 1 show; lines 2-6 are emptied; the bottom
    // hints and the reference box are untouched; Ref_Line is cleared.
    void guideKeywords()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        addGuideLabels(*form_);
        for (int i = 0; i <= 9; ++i)
            form_->item(ctl::lblSousa, i).setVisible(i >= 7);
        // The escape box and the reference frame are added so that Sousa's statements have
        // controls to act on; the frame starts hidden, and the check at the end shows it stays
        // hidden.
        form_->add(ControlKind::TextBox, ctl::txtEsc);
        Control &box = form_->add(ControlKind::Frame, ctl::fraRef);
        box.setVisible(false);
        // A non-empty entry makes the clearing of Ref_Line visible.
        Ref_Line[4] = QStringLiteral("old");

        Sousa(keyword);
        QVERIFY(services_.messages->shown.isEmpty());
        QCOMPARE(shownLabels(*form_), (QList<int>{0, 1, 7, 8, 9}));
        QCOMPARE(form_->item(ctl::lblSousa, 0).caption(), QStringLiteral("c0"));
        QCOMPARE(form_->item(ctl::lblSousa, 1).caption(), line);
        for (int j = 2; j <= 6; ++j)
            QCOMPARE(form_->item(ctl::lblSousa, j).caption(), QString());
        QCOMPARE(form_->item(ctl::lblSousa, 8).caption(), QStringLiteral("c8"));
        QCOMPARE(Ref_Line[4], QString());
        QVERIFY(!box.visible());
    }

    void unknownKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("other word") << "Start";
        // Matching is exact apart from letter case, so a trailing blank makes the keyword unknown.
        QTest::newRow("trailing blank") << "End ";
        QTest::newRow("empty") << "";
    }
    void unknownKeyword()
    {
        QFETCH(QString, keyword);
        addGuideLabels(*form_);
        // Label 2 is hidden first, so the check below shows an unknown keyword changes neither
        // visibility nor captions.
        form_->item(ctl::lblSousa, 2).setVisible(false);
        Sousa(keyword);
        QCOMPARE(services_.messages->shown.size(), 1);
        const MessageRecord &m = services_.messages->shown.first();
        // The text is built from the keyword itself, so the empty keyword gives a text that begins
        // with the blank.
        QCOMPARE(m.text, keyword + QStringLiteral(" の 文字が ない"));
        QCOMPARE(m.icon, MsgIcon::Error);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.title, QStringLiteral("Private Sub Sousa"));
        QCOMPARE(shownLabels(*form_), (QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
        for (int i = 0; i <= 9; ++i)
            QCOMPARE(form_->item(ctl::lblSousa, i).caption(), QStringLiteral("c%1").arg(i));
    }

    // An adopt button of the game form's choice grid marks its row red and
    // shows the correction guide.
    void adoptButtonClick()
    {
        Form1 game;
        // The adopt handler acts on the form PubObj points at; it is set back to the plain form
        // afterwards for the rest of the tests.
        PubObj = &game;
        emit game.item(ctl::optUse, 7).clicked(7);
        QCOMPARE(Row_Color[7], std::int16_t(1));
        // Exactly one row, the clicked one, is marked.
        QCOMPARE(std::count(Row_Color.begin(), Row_Color.end(), 1), 1);
        QCOMPARE(game.item(ctl::lblSousa, 1).caption(), QStringLiteral("文字訂正"));
        QCOMPARE(shownLabels(game), (QList<int>{0, 1}));
        QCOMPARE(game.item(ctl::lblSousa, 0).caption(), QStringLiteral("操")); // the marker shows
        PubObj = form_;
    }

private:
    TestServices services_{};
    Form *form_ = nullptr;
};

QTEST_MAIN(TestGuide)
#include "test_guide.moc"
