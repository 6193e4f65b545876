// SPDX-License-Identifier: MIT
// Controls by kind, the stand-in for a missing control, and what the
// platform's reset puts back of what windows and controls share.
#include "platform/app_setup.h"
#include "platform/control_kinds.h"
#include "platform/form.h"
#include "platform/state.h"
#include "platform/surface.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <functional>

using namespace kirofen;
using namespace kirofen::colors;

Q_DECLARE_METATYPE(ControlKind)

namespace {

// What can be read of a control, to see whether a statement changed it.
QStringList readings(const Control &c)
{
    return {QString::number(c.visible()), c.caption(), c.text(),
            QString::number(c.left()), QString::number(c.top()), QString::number(c.width()),
            QString::number(c.height()), QString::number(c.backColor()), QString::number(c.foreColor()),
            QString::number(c.backStyle()), QString::number(c.borderStyle()), QString::number(c.autoSize()),
            QString::number(c.fontSize()), QString::number(c.fontBold()), QString::number(c.fontUnderline()),
            QString::number(c.value()), QString::number(c.x1()), QString::number(c.y2()),
            QString::number(c.borderColor()), QString::number(c.interval()), QString::number(c.enabled()),
            QString::number(c.shown()), QString::number(c.hasFocus())};
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init() { resetPlatformState(); }

    // Each kind is made as its own class: a label on the canvas is drawn
    // by the form, one in a frame is a label widget of its own, and the
    // kinds without a window have neither widget nor canvas label ways.
    void kindsAreMadeAsTheirClass_data()
    {
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<bool>("inFrame");
        QTest::addColumn<QString>("widgetClass"); // empty: no widget
        QTest::addColumn<bool>("drawnByHost");
        QTest::addColumn<bool>("hasAction");
        QTest::newRow("label on the canvas") << ControlKind::Label << false << "QLabel" << true << false;
        QTest::newRow("label in a frame") << ControlKind::Label << true << "QLabel" << false << false;
        QTest::newRow("button") << ControlKind::Button << false << "QPushButton" << false << false;
        QTest::newRow("option in a frame") << ControlKind::Option << true << "QRadioButton" << false << false;
        QTest::newRow("frame") << ControlKind::Frame << false << "QGroupBox" << false << false;
        QTest::newRow("text box") << ControlKind::TextBox << false << "QLineEdit" << false << false;
        QTest::newRow("scroll bar") << ControlKind::VScroll << false << "QScrollBar" << false << false;
        QTest::newRow("line") << ControlKind::Line << false << QString() << false << false;
        QTest::newRow("timer") << ControlKind::Timer << false << QString() << false << false;
        QTest::newRow("menu item") << ControlKind::Menu << false << QString() << false << true;
    }
    void kindsAreMadeAsTheirClass()
    {
        QFETCH(ControlKind, kind);
        QFETCH(bool, inFrame);
        QFETCH(QString, widgetClass);
        QFETCH(bool, drawnByHost);
        QFETCH(bool, hasAction);
        Form form(QStringLiteral("Kinds"));
        form.setFixedScale(1.0);
        Control *frame = inFrame ? &form.add(ControlKind::Frame, QStringLiteral("fra")) : nullptr;
        Control &c = form.add(kind, QStringLiteral("ctl"), 3, frame);
        QCOMPARE(c.kind(), kind);
        QCOMPARE(c.index(), 3);
        QCOMPARE(c.container(), frame);
        QCOMPARE(c.drawnByHost(), drawnByHost);
        QCOMPARE(c.action() != nullptr, hasAction);
        QWidget *w = c.widget();
        QCOMPARE(w ? QString::fromLatin1(w->metaObject()->className()) : QString(), widgetClass);
        if (w)
            QCOMPARE(w->parentWidget(), frame ? frame->widget() : form.canvas());
        if (hasAction)
            QVERIFY(form.menuBar()->actions().contains(c.action()));
    }

    // A label drawn by the form has a widget only once one is asked for or
    // its clicks are listened to; a click on that widget reaches the
    // control, as it does for a label in a frame.
    void labelsReportClicks_data()
    {
        QTest::addColumn<bool>("inFrame");
        QTest::newRow("on the canvas") << false;
        QTest::newRow("in a frame") << true;
    }
    void labelsReportClicks()
    {
        QFETCH(bool, inFrame);
        Form form(QStringLiteral("Clicks"));
        form.setFixedScale(1.0);
        form.resize(400, 300);
        Control *frame = nullptr;
        if (inFrame) {
            frame = &form.add(ControlKind::Frame, QStringLiteral("fra"));
            frame->setGeometry(5, 5, 80, 60);
        }
        Control &label = form.add(ControlKind::Label, QStringLiteral("lbl"), 2, frame);
        label.setGeometry(10, 10, 20, 8);
        const qsizetype labelsBefore = form.findChildren<QLabel *>().size();
        QSignalSpy clicks(&label, &Control::clicked);
        QCOMPARE(form.findChildren<QLabel *>().size(), labelsBefore + (inFrame ? 0 : 1));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(label.widget(), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 2);
        // Pressed on the label and let go outside it is no click.
        QTest::mousePress(label.widget(), Qt::LeftButton);
        QTest::mouseRelease(label.widget(), Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(clicks.count(), 1);
    }

    // Every statement addressed to the stand-in for a missing control does
    // nothing: its properties read afterwards as they did before.
    void absentControlTakesNoChange()
    {
        Control &none = Control::absent();
        QVERIFY(!none.exists());
        const QStringList before = readings(none);
        QCOMPARE(none.caption(), QString());
        QCOMPARE(none.width(), 0.0);
        QVERIFY(!none.shown());
        const std::vector<std::pair<const char *, std::function<void()>>> statements = {
            {"setVisible", [&] { none.setVisible(!none.visible()); }},
            {"setCaption", [&] { none.setCaption(QStringLiteral("x")); }},
            {"setText", [&] { none.setText(QStringLiteral("y")); }},
            {"setLeft", [&] { none.setLeft(5); }},
            {"setTop", [&] { none.setTop(6); }},
            {"setWidth", [&] { none.setWidth(7); }},
            {"setHeight", [&] { none.setHeight(8); }},
            {"move", [&] { none.move(1, 2); }},
            {"setGeometry", [&] { none.setGeometry(1, 2, 3, 4); }},
            {"setBackColor", [&] { none.setBackColor(0x123456); }},
            {"setForeColor", [&] { none.setForeColor(0x654321); }},
            {"setBackStyle", [&] { none.setBackStyle(0); }},
            {"setBorderStyle", [&] { none.setBorderStyle(1); }},
            {"setAutoSize", [&] { none.setAutoSize(true); }},
            {"setFontSize", [&] { none.setFontSize(20); }},
            {"setFontBold", [&] { none.setFontBold(true); }},
            {"setFontUnderline", [&] { none.setFontUnderline(true); }},
            {"setValue", [&] { none.setValue(3); }},
            {"setRange", [&] { none.setRange(10, 0); }},
            {"setSteps", [&] { none.setSteps(1, 5); }},
            {"setEnds", [&] { none.setEnds(1, 2, 3, 4); }},
            {"setBorderColor", [&] { none.setBorderColor(0xFF); }},
            {"setInterval", [&] { none.setInterval(100); }},
            {"setEnabled", [&] { none.setEnabled(false); }},
            {"setLocked", [&] { none.setLocked(true); }},
            {"SetFocus", [&] { none.SetFocus(); }},
            {"relayout", [&] { none.relayout(); }},
        };
        for (const auto &[name, statement] : statements) {
            statement();
            QVERIFY2(readings(none) == before, name);
        }
        QCOMPARE(none.widget(), nullptr);
        QCOMPARE(none.action(), nullptr);
    }

    // Windows placed in millimetres of the design follow the factor of the
    // filled window, those placed before it fills as well as after. The
    // platform's reset puts the factor back, so that a window placed later
    // (in a later test, say) takes the design's own size.
    void placedWindowsFollowTheFilledOneUntilReset()
    {
        const double k = kPxPerMm;
        Form placed(QStringLiteral("Placed"));
        placed.setDesignGeometry(10, 10, 100, 50);
        QCOMPARE(placed.width(), qRound(100 * k));
        {
            Form filled(QStringLiteral("Filled"));
            filled.showFilled();
            QVERIFY(QTest::qWaitForWindowExposed(&filled));
            const double factor = filled.scale();
            QVERIFY(factor != 1.0);
            QCOMPARE(placed.width(), qRound(100 * k * factor));
            Form after(QStringLiteral("After"));
            after.setDesignGeometry(10, 10, 100, 50);
            QCOMPARE(after.width(), qRound(100 * k * factor));
        }
        resetPlatformState();
        Form later(QStringLiteral("Later"));
        later.setDesignGeometry(10, 10, 100, 50);
        QCOMPARE(later.width(), qRound(100 * k));
    }

    // The reset turns the name check off.
    void resetTurnsTheNameCheckOff()
    {
        Form form(QStringLiteral("Named"));
        QStringList unknown;
        Form::setNameCheck([&unknown](const QString &name) { unknown << name; });
        (void)form.item(QStringLiteral("lblNowhere"));
        resetPlatformState();
        (void)form.item(QStringLiteral("lblNowhere"));
        QCOMPARE(unknown, QStringList({"lblNowhere"}));
    }

    // Captions laid out before a reset are forgotten, and a label showing
    // one draws it as before, laid out anew.
    void labelsDrawTheSameAfterAReset()
    {
        Form form(QStringLiteral("Captions"));
        form.setFixedScale(1.0);
        form.resize(300, 200);
        Control &label = form.add(ControlKind::Label, QStringLiteral("lbl"), 1);
        label.move(10, 10);
        label.setFontSize(12);
        label.setCaption(QStringLiteral("経過時間 12.5 秒"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect around = label.widget()->geometry().adjusted(-2, -2, 2, 2);
        const QImage before = form.canvas()->grab(around).toImage();
        resetPlatformState();
        const QImage after = form.canvas()->grab(around).toImage();
        QCOMPARE(after, before);
        label.setCaption(QStringLiteral("経過"));
        QVERIFY(form.canvas()->grab(around).toImage() != before);
    }

    // A caption seen again is copied from pixels kept for it. The window
    // shows, pixel for pixel, what painting the canvas afresh shows: over
    // drawings of any colour, in any pen, for captions that fit their
    // label and for those the label cuts; and where the ground below is
    // not one colour, as painted.
    void keptCaptionsLookAsPainted_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ColorValue>("pen");
        QTest::addColumn<ColorValue>("ground");
        QTest::addColumn<double>("width"); // mm; 0 for as wide as the caption
        QTest::addColumn<bool>("striped");
        QTest::newRow("a number") << QStringLiteral(" 7") << Black << White << 0.0 << false;
        QTest::newRow("text on a coloured ground") << QStringLiteral("経過時間 12.5 秒") << Red << RGB(255, 255, 192)
                                                   << 0.0 << false;
        QTest::newRow("light on dark") << QStringLiteral("19") << White << RGB(0, 0, 96) << 0.0 << false;
        QTest::newRow("cut by its label") << QStringLiteral("長い説明の文です") << Blue << PaleGreen << 6.0 << false;
        QTest::newRow("over a striped ground") << QStringLiteral("12") << Black << White << 0.0 << true;
    }
    void keptCaptionsLookAsPainted()
    {
        QFETCH(QString, caption);
        QFETCH(ColorValue, pen);
        QFETCH(ColorValue, ground);
        QFETCH(double, width);
        QFETCH(bool, striped);
        Form form(QStringLiteral("Kept"));
        form.setFixedScale(1.0);
        form.resize(400, 300);
        Surface &surface = form.surface();
        surface.Line(0, 0, 60, 30, ground, Surface::Shape::FilledBox);
        if (striped)
            for (double x = 10; x < 30; x += 1.0)
                surface.Line(x, 0, x + 0.3, 30, pen, Surface::Shape::FilledBox);
        Control &label = form.add(ControlKind::Label, QStringLiteral("lbl"), 1);
        label.move(10, 10);
        label.setFontSize(12);
        label.setForeColor(pen);
        if (width > 0) {
            label.setAutoSize(false);
            label.setWidth(width);
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto shownMatchesPainted = [&](const char *when) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
            const QImage shown =
                form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            // The canvas painted afresh, every caption as text.
            CanvasLabel::setKeptCaptions(false);
            const QImage painted = form.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            CanvasLabel::setKeptCaptions(true);
            const QPoint at = form.canvas()->mapTo(&form, QPoint(0, 0));
            const QRect around = label.widget()->geometry().adjusted(-4, -4, 4, 4) & painted.rect();
            QVERIFY2(!around.isEmpty(), when);
            QCOMPARE(shown.copy(around.translated(at)), painted.copy(around));
        };
        // Seen, seen again (kept), then shown from what was kept.
        for (const QString &shownCaption : {caption, QStringLiteral("x"), caption, QStringLiteral("x"), caption}) {
            label.setCaption(shownCaption);
            shownMatchesPainted(qPrintable(shownCaption));
        }
        // The pen changed: not the pixels kept for the other pen.
        label.setForeColor(pen == Black ? Red : Black);
        label.setCaption(QStringLiteral("x"));
        label.setCaption(caption);
        shownMatchesPainted("another pen");
        label.setCaption(QStringLiteral("x"));
        label.setCaption(caption);
        shownMatchesPainted("another pen, seen again");
        // The ground changed below the label.
        surface.Line(0, 0, 60, 30, ground == White ? PaleGreen : White, Surface::Shape::FilledBox);
        shownMatchesPainted("another ground");
        label.setCaption(QStringLiteral("x"));
        label.setCaption(caption);
        shownMatchesPainted("another ground, seen again");
    }

    // Frames are written into the window's pixels where the painter would
    // paint them: the window shows, pixel for pixel, what the painter
    // paints, for repaints that take the whole frame, that cut it, that
    // miss its edges, that come in two parts across it, under a button
    // standing over it, and for a frame reaching out of the canvas.
    void writtenFramesLookAsPainted_data()
    {
        QTest::addColumn<QRectF>("changed"); // mm, redrawn below the label
        QTest::addColumn<QRectF>("changedToo"); // mm, another part, or none
        QTest::addColumn<bool>("buttonAbove");
        QTest::addColumn<bool>("labelAbove");
        QTest::addColumn<double>("left"); // mm, of the label
        const QRectF none;
        QTest::newRow("whole") << QRectF(5, 5, 40, 30) << none << false << false << 10.0;
        QTest::newRow("cut") << QRectF(5, 5, 15, 12) << none << false << false << 10.0;
        QTest::newRow("inside, no edge") << QRectF(15, 15, 5, 5) << none << false << false << 10.0;
        QTest::newRow("two parts across it") << QRectF(5, 12, 8, 3) << QRectF(30, 20, 12, 12) << false << false
                                             << 10.0;
        QTest::newRow("cut, a label over the rest") << QRectF(30, 20, 12, 12) << none << false << true << 10.0;
        QTest::newRow("a button over it") << QRectF(5, 5, 40, 30) << none << true << false << 10.0;
        QTest::newRow("beyond the canvas") << QRectF(90, 5, 40, 30) << none << false << false << 95.0;
    }
    void writtenFramesLookAsPainted()
    {
        QFETCH(QRectF, changed);
        QFETCH(QRectF, changedToo);
        QFETCH(bool, buttonAbove);
        QFETCH(bool, labelAbove);
        QFETCH(double, left);
        Form form(QStringLiteral("Frames"));
        form.setFixedScale(1.0);
        form.resize(400, 300);
        // A menu puts the canvas below the window's top.
        form.add(ControlKind::Menu, QStringLiteral("mnuFile"), 0).setCaption(QStringLiteral("File"));
        Surface &surface = form.surface();
        surface.Line(0, 0, 150, 60, PaleGreen, Surface::Shape::FilledBox);
        Control &label = form.add(ControlKind::Label, QStringLiteral("lbl"), 1);
        label.setAutoSize(false);
        label.setGeometry(left, 10, 30, 20);
        label.setBorderStyle(1);
        label.setForeColor(Blue);
        if (labelAbove) {
            Control &above = form.add(ControlKind::Label, QStringLiteral("lbl"), 2);
            above.setAutoSize(false);
            above.setGeometry(left + 25, 7, 10, 8);
            above.setBackStyle(1);
            above.setBackColor(Red);
        }
        if (buttonAbove) {
            Control &button = form.add(ControlKind::Button, QStringLiteral("cmd"), 1);
            button.setGeometry(left - 3, 25, 15, 8);
            button.setCaption(QStringLiteral("OK"));
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        (void)surface.image(); // repaints from the picture
        QCoreApplication::processEvents();
        if (left > 50)
            QVERIFY(label.widget()->geometry().right() >= form.canvas()->width());
        for (const ColorValue ground : {White, Red}) {
            surface.Line(changed.left(), changed.top(), changed.right(), changed.bottom(), ground,
                         Surface::Shape::FilledBox);
            if (!changedToo.isNull())
                surface.Line(changedToo.left(), changedToo.top(), changedToo.right(), changedToo.bottom(), ground,
                             Surface::Shape::FilledBox);
            QCoreApplication::processEvents();
            QTest::qWait(20);
            const QImage shown =
                form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            CanvasLabel::setWrittenFrames(false);
            const QImage painted = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
            CanvasLabel::setWrittenFrames(true);
            const QRect around = label.widget()->geometry().adjusted(-6, -6, 6, 6).translated(
                                     form.canvas()->mapTo(&form, QPoint(0, 0))) &
                                 painted.rect();
            QVERIFY(!around.isEmpty());
            QCOMPARE(shown.copy(around), painted.copy(around));
        }
    }

    // A label across two parts of the canvas repainted apart is painted in
    // each part alone: painted whole in the second, it would cover in the
    // first what stands above it there.
    void labelsAcrossRepaintedPartsStayBelowLaterOnes()
    {
        Form form(QStringLiteral("Parts"));
        form.setFixedScale(1.0);
        form.resize(400, 300);
        Control &below = form.add(ControlKind::Label, QStringLiteral("lbl"), 1);
        below.move(10, 10);
        below.setFontSize(12);
        below.setBackStyle(1);
        below.setBackColor(PaleCyan);
        below.setCaption(QStringLiteral("経過時間 12.5 秒 経過時間 12.5 秒"));
        Control &above = form.add(ControlKind::Label, QStringLiteral("lbl"), 2);
        above.move(12, 10);
        above.setFontSize(12);
        above.setBackStyle(1);
        above.setBackColor(Red);
        above.setCaption(QStringLiteral("x"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        (void)form.surface().image(); // repaints from the picture
        QCoreApplication::processEvents();
        const QRect g = below.widget()->geometry(), a = above.widget()->geometry();
        QVERIFY(g.width() > 150 && g.contains(a.center()));
        // Two changes below the wide label, far apart: two parts, the first
        // over the label above it.
        const double mm = 25.4 / 96;
        const double y = g.center().y() * mm;
        form.surface().Line(a.left() * mm, y - 1, a.right() * mm, y + 1, White, Surface::Shape::FilledBox);
        form.surface().Line(g.right() * mm - 8, y - 1, g.right() * mm - 2, y + 1, White, Surface::Shape::FilledBox);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        const QImage shown = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage painted = form.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = form.canvas()->mapTo(&form, QPoint(0, 0));
        QCOMPARE(shown.copy(g.translated(at)), painted.copy(g));
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
