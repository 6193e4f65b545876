// SPDX-License-Identifier: MIT
// The figure pages of the gallery, each drawn on a form with the standard
// controls: no message box and no end of the program, something drawn,
// nothing beyond the drawing area (the text grid starts right of it, and a
// window wider than the design shows the form down to Y 190.5), the
// pen and the plain frame left behind.

#include "calls.h"
#include "drawing.h"
#include "form_test.h"
#include "figures/frame.h"
#include "framework/std_layout.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include "gallery/figure_pages.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// Left of the rule before the text grid, and no lower than a wide window
// shows of the form.
const QRectF kDrawingArea(0, 0, 204.3, 190.5);

} // namespace

class TestFigurePages : public FormTest {
    Q_OBJECT


private slots:
    void pages_data()
    {
        QTest::addColumn<int>("index");
        const auto pages = gallery::figurePages();
        for (int i = 0; i < static_cast<int>(pages.size()); ++i)
            QTest::newRow(qPrintable(pages[static_cast<std::size_t>(i)].caption)) << i;
    }
    void pages()
    {
        QFETCH(int, index);
        const gallery::Page page = gallery::figurePages()[static_cast<std::size_t>(index)];
        QVERIFY(!page.caption.isEmpty());
        Form &form = fx_.plainForm();
        addStandardControls(form, 120);
        Std_Layout();
        QVERIFY(!endsProgram(page.draw));
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{});
        const Surface &s = form.surface();
        QVERIFY(s.drawnCount() > 20);
        for (const SurfaceOp &op : s.ops())
            QVERIFY2(kDrawingArea.contains(op.bounds), qPrintable(describe(op)));
        QCOMPARE(s.ForeColor, ColorValue(0));
        QCOMPARE(s.DrawWidth, 1);
        QVERIFY(!s.FontBold && !s.FontUnderline);
        QCOMPARE(s.FontName, QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(G_X0, 0.f);
        QCOMPARE(G_Y0, 0.f);
        QCOMPARE(G_Ang, 0.f);
        QCOMPARE(G_Scale, 1.f);
    }

    // A page draws the same whatever page came before it.
    void pagesDrawAloneAsInTurn()
    {
        const auto pages = gallery::figurePages();
        Form &form = fx_.plainForm();
        addStandardControls(form, 120);
        std::vector<QStringList> inTurn;
        for (const gallery::Page &page : pages) {
            form.surface().Cls();
            page.draw();
            inTurn.push_back(drawingWithFonts());
        }
        for (std::size_t i = pages.size(); i-- > 0;) {
            form.surface().Cls();
            pages[i].draw();
            QCOMPARE(drawingWithFonts(), inTurn[i]);
        }
    }
};

QTEST_MAIN(TestFigurePages)
#include "test_figure_pages.moc"
