// SPDX-License-Identifier: MIT
// The persistent drawing surface and the scaling of a form.
#include "platform/app_setup.h"
#include "framework/control_names.h"
#include "core/display_text.h"
#include "platform/form.h"
#include "platform/regions.h"

#include <QBackingStore>
#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <random>

#define KIROFEN_SURFACE_TEST_CONTROL_NAMES(X) X(lblProbe) X(cmdProbe)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_SURFACE_TEST_CONTROL_NAMES, surfaceTest)

using namespace kirofen;

namespace {

class PaintCounter final : public QObject {
public:
    int count = 0;
    QRegion painted; // all the paints' regions together
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent *>(e)->region();
        }
        return false;
    }
};

} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }

    void drawingsSurviveARescale()
    {
        Surface s;
        s.setScale(1.0, 1.0);
        s.Line(10, 10, 20, 20, 0x0000FF, Surface::Shape::FilledBox);
        QCOMPARE(s.pixelAtMm(15, 15), QColor(255, 0, 0));
        s.setScale(1.875, 1.0);
        QCOMPARE(s.image().width(), int(std::ceil(1024 * 1.875)));
        QCOMPARE(s.pixelAtMm(15, 15), QColor(255, 0, 0));
        QCOMPARE(s.pixelAtMm(25, 25), QColor(255, 255, 255));
        s.setScale(1.0, 2.0); // a high-density screen keeps millimetre places
        QCOMPARE(s.image().width(), 2048);
        QCOMPARE(s.pixelAtMm(15, 15), QColor(255, 0, 0));
    }

    void clsClearsAndResetsThePrintPosition()
    {
        Surface s;
        s.CurrentX = 30;
        s.CurrentY = 40;
        s.Line(0, 0, 50, 50, 0xFF0000, Surface::Shape::FilledBox);
        s.Cls();
        QVERIFY(s.ops().empty());
        QCOMPARE(s.CurrentX, 0.0);
        QCOMPARE(s.CurrentY, 0.0);
        QCOMPARE(s.pixelAtMm(25, 25), QColor(255, 255, 255));
    }

    void printMovesToTheNextLine()
    {
        Surface s;
        s.FontSize = 10;
        s.CurrentX = 50;
        s.CurrentY = 20;
        s.Print(QStringLiteral("文字"));
        QCOMPARE(s.CurrentX, 0.0);
        QVERIFY(s.CurrentY > 20 + 3 && s.CurrentY < 20 + 6); // about one 10 pt line
        QCOMPARE(s.ops().back().kind, SurfaceOp::Text);
        QCOMPARE(s.ops().back().x1, 50.0);
        QCOMPARE(s.ops().back().y1, 20.0);
    }

    void coveredDrawingsAreForgottenButStillCounted()
    {
        Surface s;
        for (int i = 0; i < 1000; ++i) {
            s.DrawWidth = 3;
            s.Circle(100, 50, 3, 0xFFFFFF);
            s.DrawWidth = 1;
            s.Line(95, 45, 105, 55, 0x00FF00, Surface::Shape::FilledBox);
        }
        QCOMPARE(s.drawnCount(), 2000LL);
        QCOMPARE(s.ops().size(), std::size_t(1));
        // A drawing that reaches beyond the box is kept.
        s.Circle(100, 50, 20, 0);
        s.Line(95, 45, 105, 55, 0x00FF00, Surface::Shape::FilledBox);
        QCOMPARE(s.ops().size(), std::size_t(2));
        QCOMPARE(s.pixelAtMm(100, 50), QColor(0, 255, 0));
    }

    // Drawings that a later box covers are forgotten exactly as a scan of
    // all older drawings would find them, wherever they lie (beyond the
    // page too), whether the list is read often or seldom, before and
    // after the page is cleared.
    void coveredDrawingsAreTheOnesInsideALaterBox_data()
    {
        QTest::addColumn<int>("readEvery");
        QTest::newRow("read after each drawing") << 1;
        QTest::newRow("read now and then") << 997;
    }
    void coveredDrawingsAreTheOnesInsideALaterBox()
    {
        QFETCH(int, readEvery);
        struct Drawn {
            bool box;
            double x1, y1, x2, y2;
            QRectF bounds;
        };
        std::vector<Drawn> expected;
        std::mt19937 random(11);
        auto mm = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
        Surface s;
        s.DrawWidth = 1;
        const double pad = 1.5 / kPxPerMm; // a thin pen's reach
        for (int i = 0; i < 6000; ++i) {
            // Cleared halfway: the drawings after it are found as well.
            if (i == 3000) {
                s.Cls();
                expected.clear();
            }
            const bool box = i % 3 == 0;
            // Some lines are drawn again and again at one of a few places.
            const bool again = i % 3 == 1 && i % 4 == 1;
            const double x = again ? 40.0 + 30 * (i % 5) : mm(-20, 300), y = again ? 50.0 : mm(-20, 230);
            const double w = box ? mm(0.5, i % 300 == 0 ? 200 : 12) : again ? 3.0 : mm(-8, 8);
            const double h = box ? mm(0.5, i % 300 == 0 ? 200 : 12) : again ? 2.0 : mm(-8, 8);
            s.Line(x, y, x + w, y + h, 0x00FF00, box ? Surface::Shape::FilledBox : Surface::Shape::Plain);
            const QRectF r = QRectF(QPointF(x, y), QPointF(x + w, y + h)).normalized();
            if (box) {
                expected.erase(std::remove_if(expected.begin(), expected.end(),
                                              [&r](const Drawn &d) { return r.contains(d.bounds); }),
                               expected.end());
            }
            expected.push_back({box, x, y, x + w, y + h, box ? r : r.adjusted(-pad, -pad, pad, pad)});
            if ((i + 1) % readEvery == 0 || i == 5999) {
                const auto &ops = s.ops();
                QCOMPARE(ops.size(), expected.size());
                for (std::size_t k = 0; k < ops.size(); ++k) {
                    QCOMPARE(ops[k].kind == SurfaceOp::FilledBox, expected[k].box);
                    QCOMPARE(ops[k].x1, expected[k].x1);
                    QCOMPARE(ops[k].y2, expected[k].y2);
                }
            }
        }
        QCOMPARE(s.drawnCount(), 3000LL);
        QVERIFY(expected.size() < 3000); // the case did forget some
    }

    // Thin straight rules are filled rather than stroked: they look as the
    // painter's own one-pixel line from end to end, single pixels and
    // rules running either way included.
    void thinRulesLookAsStroked_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("at 1") << 1.0;
        QTest::newRow("at 1.47") << 1056.0 / 720.0;
    }
    void thinRulesLookAsStroked()
    {
        QFETCH(double, scale);
        Surface s;
        s.setScale(scale, 1.0);
        QImage expected(s.image().size(), QImage::Format_RGB32);
        expected.fill(s.image().pixel(0, 0));
        QPainter p(&expected);
        QPen pen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
        pen.setCosmetic(true);
        std::mt19937 random(5);
        auto mm = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
        const double k = kPxPerMm * scale;
        auto centre = [k](double v) { return std::floor(v * k) + 0.5; };
        for (int i = 0; i < 600; ++i) {
            const double x1 = mm(2, 200), y1 = mm(2, 150);
            const double length = i % 10 == 0 ? mm(0, 0.2) : mm(-40, 40);
            const double x2 = i % 2 ? x1 + length : x1, y2 = i % 2 ? y1 : y1 + length;
            const ColorValue color = RGB(i * 37 % 256, i * 91 % 256, i * 53 % 256);
            s.Line(x1, y1, x2, y2, color);
            pen.setColor(toQColor(color));
            p.setPen(pen);
            p.drawLine(QPointF(centre(x1), centre(y1)), QPointF(centre(x2), centre(y2)));
        }
        p.end();
        QCOMPARE(s.image().convertToFormat(QImage::Format_RGB32), expected);
    }

    // A label on the canvas is drawn by the form and looks as the label
    // would paint itself: over the same drawings, a plain QLabel of the
    // same font, colours, frame and text, rendered onto the canvas without
    // the label, gives the same pixels.
    void labelDrawnByTheFormLooksAsItsWidget_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("backStyle");
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("enabled");
        const QString text = QStringLiteral("色 12.5 ﾃｽﾄ");
        const QString tooLong = QStringLiteral("長すぎる見出しは枠で切れる Long caption");
        for (double scale : {1.0, 1040.0 / 720.0}) {
            const QByteArray at = " at " + QByteArray::number(scale, 'f', 2);
            QTest::newRow("empty, bordered" + at) << scale << QString() << 0 << 1 << false << true;
            QTest::newRow("caption, transparent" + at) << scale << text << 0 << 0 << false << true;
            QTest::newRow("caption, bordered" + at) << scale << text << 0 << 1 << false << true;
            QTest::newRow("caption, opaque, bordered" + at) << scale << text << 1 << 1 << true << true;
            QTest::newRow("opaque, no caption" + at) << scale << QString() << 1 << 0 << false << true;
            QTest::newRow("caption cut at the edge" + at) << scale << tooLong << 1 << 1 << false << true;
            QTest::newRow("disabled" + at) << scale << text << 0 << 1 << false << false;
            QTest::newRow("glyphs reaching above their line" + at)
                << scale << QStringLiteral("個数 の ○ どれか") << 0 << 0 << true << true;
            QTest::newRow("two lines" + at) << scale << QStringLiteral("一行目\r二行目") << 1 << 1 << false << true;
        }
    }
    void labelDrawnByTheFormLooksAsItsWidget()
    {
        QFETCH(double, scale);
        QFETCH(QString, caption);
        QFETCH(int, backStyle);
        QFETCH(int, border);
        QFETCH(bool, bold);
        QFETCH(bool, enabled);
        Form form(QStringLiteral("Labels"));
        form.setFixedScale(scale);
        form.resize(600, 400);
        form.surface().Line(15, 15, 70, 35, 0x00FFFF, Surface::Shape::FilledBox);
        form.surface().Line(10, 25, 80, 25, 0x0000FF);
        Control &label = form.add(ControlKind::Label, ctl::lblProbe, 1);
        label.setGeometry(20, 20, 40, 8);
        label.setFontSize(12);
        label.setFontBold(bold);
        label.setForeColor(0x800000);
        label.setBackColor(0x80FF80);
        label.setBackStyle(backStyle);
        label.setBorderStyle(border);
        label.setCaption(caption);
        label.setEnabled(enabled);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(label.drawnByHost());
        QWidget *w = label.widget();
        const QRect around = w->geometry().adjusted(-3, -3, 3, 3);
        const QImage byForm = form.canvas()->grab(around).toImage().convertToFormat(QImage::Format_RGB32);

        label.setVisible(false);
        QImage byWidget = form.canvas()->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(byWidget != byForm || (caption.isEmpty() && !backStyle && !border));
        QLabel same;
        same.setTextFormat(Qt::PlainText);
        same.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        same.setFont(w->font());
        QPalette pal = same.palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
        pal.setColor(QPalette::Window, QColor(0x80, 0xFF, 0x80));
        same.setPalette(pal);
        same.setAutoFillBackground(backStyle != 0);
        same.setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        same.setText(displayText(caption));
        same.setEnabled(enabled);
        same.resize(w->size());
        same.render(&byWidget, w->geometry().topLeft() - around.topLeft(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(byForm, byWidget);
    }

    // A repaint of many small parts looks, in each part, as a repaint of
    // the whole: drawings, labels (framed, opaque, captions cut or two
    // lines long), a line control and a label over it, before the picture
    // is made and after.
    void partsRepaintAsTheWhole_data()
    {
        QTest::addColumn<bool>("pictureMade");
        QTest::newRow("from the picture") << true;
        QTest::newRow("before the picture") << false;
    }
    void partsRepaintAsTheWhole()
    {
        QFETCH(bool, pictureMade);
        Form form(QStringLiteral("Parts"));
        form.setFixedScale(1040.0 / 720.0);
        form.resize(700, 450);
        Surface &s = form.surface();
        s.Line(10, 10, 90, 60, 0x00FFFF, Surface::Shape::FilledBox);
        s.DrawWidth = 3;
        s.Circle(50, 35, 20, 0xFF0000);
        s.DrawWidth = 1;
        s.Line(5, 40, 110, 45, 0x0000FF);
        struct Shown {
            const char *caption;
            double left, top, width, height;
            int back, border;
        };
        const Shown labels[] = {
            {"色 12.5 ﾃｽﾄ", 15, 15, 40, 8, 0, 1},
            {"長すぎる見出しは枠で切れる Long caption", 20, 28, 30, 6, 1, 1},
            {"一行目\r二行目", 60, 20, 25, 12, 1, 0},
            {"個数 の ○ どれか", 12, 45, 50, 7, 0, 0},
            {"", 70, 40, 12, 12, 0, 1},
        };
        int index = 0;
        for (const Shown &l : labels) {
            Control &label = form.add(ControlKind::Label, ctl::lblProbe, index++);
            label.setGeometry(l.left, l.top, l.width, l.height);
            label.setFontSize(12);
            label.setForeColor(0x800000);
            label.setBackColor(0x80FF80);
            label.setBackStyle(l.back);
            label.setBorderStyle(l.border);
            label.setCaption(QString::fromUtf8(l.caption));
        }
        Control &line = form.add(ControlKind::Line, ctl::Line0);
        line.setEnds(8, 52, 95, 30);
        line.setBorderColor(0x008000);
        Control &level = form.add(ControlKind::Line, ctl::Line1);
        level.setEnds(5, 66, 100, 66);
        level.setBorderColor(0x008000);
        Control &above = form.add(ControlKind::Label, ctl::lblProbe, index);
        above.setGeometry(40, 36, 22, 8);
        above.setFontSize(12);
        above.setBackStyle(1);
        above.setBorderStyle(1);
        above.setCaption(QStringLiteral("線の上 above"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (pictureMade)
            (void)s.image();
        QCOMPARE(s.pictureMissing(), !pictureMade);
        QWidget *canvas = form.canvas();
        const QSize size(qMin(canvas->width(), 600), qMin(canvas->height(), 380));
        QImage whole(size, QImage::Format_RGB32);
        canvas->render(&whole, QPoint(), QRegion(QRect(QPoint(0, 0), size)));
        // Stripes and blocks that cut through every label, its frame and
        // its caption.
        QRegion parts;
        for (int x = 3; x < size.width(); x += 23)
            parts += QRect(x, 0, 9, size.height());
        for (int y = 5; y < size.height(); y += 17)
            parts += QRect(0, y, size.width(), 4);
        parts -= QRect(100, 100, 40, 40);
        parts &= QRect(QPoint(0, 0), size);
        QVERIFY2(parts.rectCount() > 100, qPrintable(QString::number(parts.rectCount())));
        QImage inParts(size, QImage::Format_RGB32);
        inParts.fill(Qt::magenta);
        canvas->render(&inParts, QPoint(), parts);
        int differing = 0;
        for (const QRect &r : parts)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    differing += inParts.pixel(x, y) != whole.pixel(x, y);
        QCOMPARE(differing, 0);
        QCOMPARE(inParts.pixelColor(120, 120), QColor(Qt::magenta));
        // The level line in its own colour, as wide as the scale makes it.
        const int x = qRound(50 * kPxPerMm * 1040.0 / 720), y = int(66 * kPxPerMm * 1040.0 / 720);
        int green = 0;
        for (int dy = -3; dy <= 3; ++dy)
            green += whole.pixelColor(x, y + dy) == QColor(0, 128, 0);
        QCOMPARE(green, 1);
    }

    // The window colours follow the application's palette, also after it
    // changes; a label in them repaints in the new one.
    void systemColorsFollowThePalette()
    {
        const QPalette before = QApplication::palette();
        QCOMPARE(toQColor(SystemWindowText), before.color(QPalette::WindowText));
        QCOMPARE(toQColor(SystemWindowBackground), before.color(QPalette::Base));
        QPalette changed = before;
        changed.setColor(QPalette::WindowText, QColor(12, 34, 56));
        changed.setColor(QPalette::Base, QColor(250, 240, 230));
        QApplication::setPalette(changed);
        QCOMPARE(toQColor(SystemWindowText), QColor(12, 34, 56));
        QCOMPARE(toQColor(SystemWindowBackground), QColor(250, 240, 230));
        QCOMPARE(toQColor(0x0000FF), QColor(255, 0, 0));
        QApplication::setPalette(before);
        QCOMPARE(toQColor(SystemWindowText), before.color(QPalette::WindowText));
    }

    // A label sized to its caption and set up while hidden shows, once
    // shown, exactly as one set up in view: same frame, same place, its
    // latest caption and font; hidden again, it leaves nothing behind.
    void hiddenLabelsTakeTheirSizeWhenShown()
    {
        Form form(QStringLiteral("Hidden"));
        form.setFixedScale(1.0);
        form.resize(500, 300);
        auto setUp = [&](int index, double top, const QString &caption) -> Control & {
            Control &label = form.add(ControlKind::Label, ctl::lblProbe, index);
            label.move(10, top);
            label.setAutoSize(true);
            label.setBorderStyle(1);
            label.setBackStyle(1);
            label.setBackColor(0x80FF80);
            label.setFontSize(12);
            label.setCaption(caption);
            label.setFontBold(true);
            return label;
        };
        const QString caption = QStringLiteral("経過時間 12.5 秒");
        setUp(0, 10, caption);
        Control &hidden = form.add(ControlKind::Label, ctl::lblProbe, 1);
        hidden.setVisible(false);
        hidden.move(10, 40);
        hidden.setAutoSize(true);
        hidden.setBorderStyle(1);
        hidden.setBackStyle(1);
        hidden.setBackColor(0x80FF80);
        hidden.setFontSize(12);
        hidden.setCaption(QStringLiteral("短い"));
        hidden.setFontBold(true);
        hidden.setCaption(caption);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const double k = kPxPerMm;
        const QRect shownPatch(qRound(10 * k) - 2, qRound(10 * k) - 2, 300, qRound(20 * k));
        const QRect hiddenPatch = shownPatch.translated(0, qRound(40 * k) - qRound(10 * k));
        auto patch = [&](const QRect &r) { return form.canvas()->grab(r).toImage(); };
        const QImage blank = patch(hiddenPatch);
        const QImage expected = patch(shownPatch);
        QVERIFY(expected != blank);

        hidden.setVisible(true);
        QTRY_COMPARE(patch(hiddenPatch), expected);
        // Changed while hidden, it shows its new caption's size.
        hidden.setVisible(false);
        QTRY_COMPARE(patch(hiddenPatch), blank);
        hidden.setCaption(QStringLiteral("経過"));
        form.item(ctl::lblProbe, 0).setCaption(QStringLiteral("経過"));
        const QImage shorter = patch(shownPatch);
        QVERIFY(shorter != expected);
        hidden.setVisible(true);
        QTRY_COMPARE(patch(hiddenPatch), shorter);
        QCOMPARE(hidden.width(), form.item(ctl::lblProbe, 0).width());
    }

    // The region of the areas a batch changed is the areas' union, made at
    // once for a board's squares and added up for areas that overlap,
    // touch or do not line up.
    void regionOfAreasIsTheirUnion_data()
    {
        QTest::addColumn<QList<QRect>>("areas");
        QList<QRect> board;
        for (int row = 3; row >= 0; --row) // given bottom row first
            for (int col = 0; col < 5; ++col)
                board << QRect(40 + 70 * col, 100 + 70 * row, 62, 62);
        QTest::newRow("a board") << board;
        QTest::newRow("one") << QList<QRect>{QRect(5, 6, 7, 8)};
        QTest::newRow("none") << QList<QRect>{};
        QTest::newRow("side by side, touching")
            << QList<QRect>{QRect(30, 10, 10, 10), QRect(10, 10, 20, 10), QRect(60, 10, 5, 10)};
        QTest::newRow("overlapping") << QList<QRect>{QRect(10, 10, 30, 30), QRect(20, 20, 30, 30)};
        QTest::newRow("one top, two heights") << QList<QRect>{QRect(10, 10, 10, 10), QRect(30, 10, 10, 25)};
        QTest::newRow("rows touching") << QList<QRect>{QRect(10, 10, 10, 10), QRect(10, 20, 10, 10)};
        QTest::newRow("a row reaching into the next")
            << QList<QRect>{QRect(10, 10, 10, 30), QRect(30, 30, 10, 10), QRect(50, 10, 10, 10)};
        QTest::newRow("an empty one") << QList<QRect>{QRect(10, 10, 10, 10), QRect(), QRect(40, 40, 0, 5)};
    }
    void regionOfAreasIsTheirUnion()
    {
        QFETCH(QList<QRect>, areas);
        QRegion expected;
        for (const QRect &r : areas)
            expected += r;
        std::vector<QRect> given(areas.begin(), areas.end());
        const QRegion made = regionOfAreas(given);
        QCOMPARE(made, expected);
        // The same region: what it adds to or takes from others too.
        QCOMPARE(made.subtracted(expected), QRegion());
        QCOMPARE(QRegion(0, 0, 500, 500).subtracted(made), QRegion(0, 0, 500, 500).subtracted(expected));
    }

    // Drawings made while an update batch is open are handed to the canvas
    // when the outermost batch closes: the window's next update request
    // repaints them, with no queued call handled first. Without a batch
    // they wait for that call.
    void updateBatchHandsOverWhenItCloses()
    {
        Form form(QStringLiteral("Batch"));
        form.setFixedScale(1.0);
        form.resize(400, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        PaintCounter paints;
        form.canvas()->installEventFilter(&paints);
        const double k = kPxPerMm;
        auto sendOnlyUpdateRequests = [&] {
            QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
            QCoreApplication::sendPostedEvents(form.windowHandle(), QEvent::UpdateRequest);
        };
        {
            Form::UpdateBatch outer(form);
            {
                Form::UpdateBatch inner(form);
                form.surface().Line(10, 10, 20, 20, 0x0000FF, Surface::Shape::FilledBox);
            }
            sendOnlyUpdateRequests();
            QVERIFY(paints.painted.isEmpty()); // the outer batch is still open
            form.surface().Line(40, 10, 50, 20, 0x00FF00, Surface::Shape::FilledBox);
        }
        sendOnlyUpdateRequests();
        QVERIFY(paints.painted.contains(QPoint(int(15 * k), int(15 * k))));
        QVERIFY(paints.painted.contains(QPoint(int(45 * k), int(15 * k))));

        paints.painted = QRegion();
        form.surface().Line(70, 10, 80, 20, 0xFF0000, Surface::Shape::FilledBox);
        sendOnlyUpdateRequests();
        QVERIFY(!paints.painted.contains(QPoint(int(75 * k), int(15 * k))));
        QTRY_VERIFY(paints.painted.contains(QPoint(int(75 * k), int(15 * k))));
    }

    // Drawings changing beneath a label, or the label's own changes, make
    // the canvas repaint there; the label's widget never paints.
    void labelChangesRepaintOnlyTheCanvas()
    {
        Form form(QStringLiteral("Repaints"));
        form.setFixedScale(1.0);
        Control &label = form.add(ControlKind::Label, ctl::lblProbe, 1);
        label.setGeometry(20, 20, 30, 8);
        label.setBorderStyle(1);
        form.resize(400, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PaintCounter labelPaints, canvasPaints;
        label.widget()->installEventFilter(&labelPaints);
        form.canvas()->installEventFilter(&canvasPaints);
        const QRect g = label.widget()->geometry();
        const QPoint inside = g.topLeft() + QPoint(g.width() - 4, g.height() / 2);
        auto at = [&](QPoint pt) { return form.canvas()->grab().toImage().pixelColor(pt); };

        form.surface().Line(15, 15, 55, 35, 0x00FFFF, Surface::Shape::FilledBox);
        QTRY_COMPARE(at(inside), QColor(255, 255, 0));
        const int afterDrawing = canvasPaints.count;
        QVERIFY(afterDrawing > 0);
        label.setCaption(QStringLiteral("■■■■■■■■■■■■"));
        QTRY_VERIFY(canvasPaints.count > afterDrawing);
        // The caption's ink, in the fore colour.
        auto inkOf = [&](const QColor &ink) {
            const QImage shot = form.canvas()->grab(g).toImage();
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    n += shot.pixelColor(x, y) == ink;
            return n;
        };
        QTRY_VERIFY(inkOf(QColor(0, 0, 0)) > 100);
        label.setForeColor(0x0000FF);
        QTRY_VERIFY(inkOf(QColor(255, 0, 0)) > 100);
        QCOMPARE(inkOf(QColor(0, 0, 0)), 0);
        label.setCaption(QString());
        QTRY_COMPARE(at(inside), QColor(255, 255, 0));
        label.setBackStyle(1);
        label.setBackColor(0x00FF00);
        QTRY_COMPARE(at(inside), QColor(0, 255, 0));
        label.setVisible(false);
        QTRY_COMPARE(at(inside), QColor(255, 255, 0));
        label.setVisible(true);
        label.move(25, 20);
        QTRY_COMPARE(at(inside), QColor(0, 255, 0));
        QTRY_COMPARE(at(g.topLeft() + QPoint(2, g.height() / 2)), QColor(255, 255, 0));
        QCOMPARE(labelPaints.count, 0);
        // A line control shows where its ends are now, painted or grabbed.
        Control &line = form.add(ControlKind::Line, ctl::Line0);
        line.setBorderColor(0x0000FF);
        line.setEnds(60, 10, 60, 50);
        const double k = kPxPerMm;
        const QPoint first(int(60 * k), int(30 * k)), second(int(70 * k), int(30 * k));
        QTRY_COMPARE(at(first), QColor(255, 0, 0));
        line.setEnds(70, 10, 70, 50);
        QTRY_COMPARE(at(second), QColor(255, 0, 0));
        QCOMPARE(at(first), QColor(Qt::white));
        // A repaint of a part that only its new place lies in.
        const QRect part(second - QPoint(3, 3), QSize(7, 7));
        QImage shot(form.canvas()->size(), QImage::Format_RGB32);
        shot.fill(Qt::black);
        form.canvas()->render(&shot, part.topLeft(), QRegion(part));
        QCOMPARE(shot.pixelColor(part.topLeft() + QPoint(3, 3)), QColor(255, 0, 0));
    }

    // Until the surface's first picture is made, the window paints the
    // drawings itself; it looks the same as the picture does.
    void windowPaintsTheDrawingsLikeThePicture()
    {
        Form form(QStringLiteral("Early"));
        form.setFixedScale(1040.0 / 720.0);
        form.resize(1600, 1000);
        Surface &s = form.surface();
        s.Line(20, 20, 80, 60, 0x00FF00, Surface::Shape::FilledBox);
        s.DrawWidth = 5;
        s.Circle(50, 40, 12, 0xFF0000);
        s.DrawWidth = 1;
        s.Circle(50, 40, 6, 0x000000);
        s.Line(10, 70, 120, 90, 0x0000FF);
        s.CurrentX = 30;
        s.CurrentY = 75;
        s.Print(QStringLiteral("文字 ABC"));
        QVERIFY(s.pictureMissing());
        const QRect part(0, 0, 800, 600);
        const QImage direct = form.canvas()->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(s.pictureMissing());
        (void)s.image();
        QVERIFY(!s.pictureMissing());
        const QImage fromPicture = form.canvas()->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(direct.size(), fromPicture.size());
        int worst = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QRgb a = direct.pixel(x, y), b = fromPicture.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel differs by %1").arg(worst)));
        // The ring (blue: red stands in the low byte) is there.
        QCOMPARE(fromPicture.pixelColor(qRound(50 * kPxPerMm * 1040.0 / 720), qRound(28 * kPxPerMm * 1040.0 / 720)),
                 QColor(0, 0, 255));
    }

    // Right after a frame has gone out, a form waits for the window system
    // to have read it; the frame its backing store holds is left as it is.
    // A translucent window's store would clear what it begins to paint: it
    // is not waited for so.
    void settlingLeavesTheFrameAsItWas_data()
    {
        QTest::addColumn<bool>("translucent");
        QTest::newRow("opaque window") << false;
        QTest::newRow("translucent window") << true;
    }
    void settlingLeavesTheFrameAsItWas()
    {
        QFETCH(bool, translucent);
        Form::setSettling(Form::Settling::Always);
        const auto automatic = qScopeGuard([] { Form::setSettling(Form::Settling::Automatic); });
        Form form(QStringLiteral("Settled"));
        if (translucent)
            form.setAttribute(Qt::WA_TranslucentBackground);
        form.setFixedScale(1.0);
        form.resize(400, 300);
        form.surface().Line(10, 10, 40, 30, 0x00FF00, Surface::Shape::FilledBox);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.backingStore() && form.backingStore()->paintDevice());
        const long long settled = form.framesSettled();
        form.surface().Line(50, 10, 80, 30, 0xFF0000, Surface::Shape::FilledBox); // blue
        const QPoint green = form.canvas()->mapTo(&form, QPointF(25 * kPxPerMm, 20 * kPxPerMm).toPoint());
        const QPoint blue = form.canvas()->mapTo(&form, QPointF(65 * kPxPerMm, 20 * kPxPerMm).toPoint());
        auto shown = [&form](QPoint at) {
            const auto *store = static_cast<const QImage *>(form.backingStore()->paintDevice());
            return QColor::fromRgba(store->pixel(at * store->devicePixelRatio())).rgb();
        };
        // The new box is painted and flushed, then the wait comes.
        QTRY_COMPARE(shown(blue), QColor(0, 0, 255).rgb());
        if (translucent)
            QTest::qWait(50);
        else
            QTRY_VERIFY(form.framesSettled() > settled);
        QCOMPARE(shown(green), QColor(0, 255, 0).rgb());
        QCOMPARE(shown(blue), QColor(0, 0, 255).rgb());
        if (translucent)
            QCOMPARE(form.framesSettled(), settled);
    }

    // A frame redrawn over and over (a table at every deal) piles up
    // drawings that paint over themselves; when they grow too many, those
    // go rather than the whole list being flattened into the picture.
    // Smoothed drawings made again are kept: drawn twice they look darker
    // at their edges than drawn once.
    void drawingsMadeAgainGoBeforeFlattening()
    {
        const double scale = 1040.0 / 720.0;
        Surface s;
        s.setScale(scale, 1.0);
        const int rounds = 2500;
        for (int i = 0; i < rounds; ++i) {
            s.DrawWidth = 1;
            s.Line(20, 40, 20, 20, 0);
            s.Line(20, 20, 40, 20, 0);
            s.Line(40, 20, 40, 40, 0);
            s.Line(40, 40, 20, 40, 0);
            for (const QPointF corner : {QPointF(20, 20), QPointF(40, 20), QPointF(40, 40), QPointF(20, 40)})
                s.PSet(corner.x(), corner.y(), 0);
            s.Line(22, 22, 38, 38, 0x00C000 + 4 * (i % 50), Surface::Shape::FilledBox);
            s.DrawWidth = 2;
            s.Circle(60, 30, 6, 0x0000FF);
            s.Line(50, 50, 70, 62, 0xFF0000);
        }
        QCOMPARE(s.drawnCount(), 11LL * rounds);
        const auto &ops = s.ops();
        auto count = [&ops](SurfaceOp::Kind kind) {
            return std::count_if(ops.begin(), ops.end(), [kind](const SurfaceOp &op) { return op.kind == kind; });
        };
        // Not flattened: every smoothed drawing is still there.
        QCOMPARE(count(SurfaceOp::Circle), rounds);
        QVERIFY(count(SurfaceOp::Point) >= 4);
        QVERIFY(count(SurfaceOp::Point) < rounds);
        QVERIFY(ops.size() < std::size_t(20000));
        // The picture made afresh from what is left is the picture kept.
        const QImage kept = s.image().copy();
        s.setScale(1.0, 1.0);
        s.setScale(scale, 1.0);
        QCOMPARE(s.image(), kept);
        QCOMPARE(s.pixelAtMm(30, 20), QColor(0, 0, 0));
    }

    // A face drawn in a group is copied from a kept picture when the same
    // face comes again at the same fractions of pixels. Whatever the group
    // holds, the picture and the record are those of the same drawings
    // made one by one; faces whose pixels it cannot tell are painted so.
    void groupsLookAsTheirDrawings_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("copied"); // whether faces are copied
        const double wide = 1056.0 / 720.0;
        for (double scale : {1.0, wide}) {
            const QByteArray at = scale == 1.0 ? " at 1" : " at 1.47";
            QTest::newRow("disc with its rim" + at) << 0 << scale << true;
            QTest::newRow("square, rules and a dot" + at) << 1 << scale << true;
            QTest::newRow("circle leaving the box" + at) << 2 << scale << false;
            QTest::newRow("slanted line and text" + at) << 3 << scale << false;
            QTest::newRow("no box first" + at) << 4 << scale << false;
            QTest::newRow("picture read midway" + at) << 5 << scale << false;
            QTest::newRow("a group within a group" + at) << 6 << scale << true;
            QTest::newRow("thick ring" + at) << 7 << scale << true;
            QTest::newRow("boxes of two sizes" + at) << 8 << scale << true;
            QTest::newRow("a box alone" + at) << 9 << scale << true;
        }
    }
    void groupsLookAsTheirDrawings()
    {
        QFETCH(int, content);
        QFETCH(double, scale);
        QFETCH(bool, copied);
        // What is read midway, for each surface.
        QList<QColor> readGrouped, readPlain;
        auto face = [&](Surface &s, double x, double y, ColorValue ground, bool grouped) {
            std::optional<Surface::Group> group;
            if (grouped)
                group.emplace(s);
            s.DrawWidth = 1;
            if (content == 4)
                s.Circle(x, y, 2, 0);
            // Two sizes of box with the same drawings at the same places
            // from their top-left corners.
            const double far = content == 8 && static_cast<int>(x) % 2 ? 2 : 5;
            s.Line(x - 5, y - 5, x + far, y + far, ground, Surface::Shape::FilledBox);
            switch (content) {
            case 0:
            case 5:
            case 6: {
                std::optional<Surface::Group> inner;
                if (grouped && content == 6)
                    inner.emplace(s);
                s.DrawWidth = 12;
                s.Circle(x, y, 1.5, 0xFFFFFF);
                if (content == 5)
                    (grouped ? readGrouped : readPlain).append(s.pixelAtMm(x, y));
                s.DrawWidth = 1;
                s.Circle(x, y, 3, 0);
                break;
            }
            case 1:
                s.Line(x - 2, y - 2, x + 2, y + 2, 0xFFFFFF, Surface::Shape::FilledBox);
                s.Line(x - 4, y + 3, x + 4, y + 3, 0);
                s.Line(x + 3, y - 4, x + 3, y + 4, 0x00FF00);
                s.PSet(x + 4, y + 4, 0xFF0000);
                break;
            case 2:
                s.Circle(x, y, 7, 0);
                break;
            case 3:
                s.Line(x - 4, y - 4, x + 4, y + 3, 0);
                s.CurrentX = x - 4;
                s.CurrentY = y;
                s.Print(QStringLiteral("A"));
                break;
            case 4:
                s.Circle(x, y, 3, 0xFFFFFF);
                break;
            case 7:
                s.DrawWidth = 3;
                s.Circle(x, y, 3, 0xFFFFFF);
                break;
            case 8:
                s.Line(x - 4, y - 3, x - 2, y - 3, 0);
                s.PSet(x - 4, y - 4, 0xFF0000);
                break;
            }
        };
        Surface grouped, plain;
        grouped.setScale(scale, 1.0);
        plain.setScale(scale, 1.0);
        const ColorValue grounds[] = {0x0000FF, 0x00FF00, 0x00FFFF};
        // Rounds over places of many fractions of pixels; each place has
        // the same ground twice, then another.
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < 24; ++i) {
                const double x = 10 + 13.37 * (i % 6), y = 10 + 12.71 * (i / 6);
                const ColorValue ground = grounds[(i + round / 2) % 3];
                face(grouped, x, y, ground, true);
                face(plain, x, y, ground, false);
            }
            QCOMPARE(grouped.image(), plain.image());
        }
        QCOMPARE(grouped.facesCopied() > 0, copied);
        QCOMPARE(readGrouped, readPlain);
        if (content == 5)
            QCOMPARE(readGrouped.value(0), QColor(Qt::white));
        const auto &a = grouped.ops(), &b = plain.ops();
        QCOMPARE(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].kind, b[i].kind);
            QCOMPARE(a[i].bounds, b[i].bounds);
        }
        // Made afresh from the record, the picture is the same.
        const QImage kept = grouped.image().copy();
        grouped.setScale(1.0 + scale, 1.0);
        grouped.setScale(scale, 1.0);
        QCOMPARE(grouped.image(), kept);
    }

    // Faces drawn again and again at their places, with edges and dots on
    // their borders that reach past the box (a table's swatches): the
    // grouped surface forgets the copies it repeats, copies the faces it
    // has seen (their dots, rules and ring all within the box's pixels),
    // and shows the same at every scale as a surface that keeps them all.
    void facesDrawnAgainForgetTheirCopies()
    {
        auto face = [](Surface &s, double x, double y, ColorValue ground, bool grouped) {
            std::optional<Surface::Group> group;
            if (grouped)
                group.emplace(s);
            s.DrawWidth = 1;
            s.Line(x, y, x + 3, y + 3, ground, Surface::Shape::FilledBox);
            const double cx[] = {x, x, x + 3, x + 3}, cy[] = {y, y + 3, y + 3, y};
            for (int k = 0; k < 4; ++k) {
                const int next = (k + 1) % 4;
                s.Line(cx[k], cy[k], cx[next], cy[next], 0);
                s.PSet(cx[next], cy[next], 0);
            }
            s.Circle(x + 1.6, y + 1.5, 0.9, 0xFFFFFF);
        };
        Surface grouped, plain;
        for (Surface *s : {&grouped, &plain}) {
            s->setScale(1056.0 / 720.0, 1.0);
            (void)s->image(); // made, so that faces are painted as they come
        }
        constexpr int kPlaces = 21, kRounds = 40;
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kPlaces; ++i) {
                const double x = 20 + 5.3 * (i % 3), y = 15 + 4.1 * (i / 3);
                const ColorValue ground = RGB(40 * ((i + round) % 6), 90, 200);
                face(grouped, x, y, ground, true);
                face(plain, x, y, ground, false);
            }
        }
        QCOMPARE(grouped.image(), plain.image());
        QVERIFY(grouped.facesCopied() > kPlaces * (kRounds - 10));
        // The edges and dots outlive the boxes drawn over them...
        QVERIFY(plain.ops().size() > std::size_t(kPlaces * 8 * (kRounds - 1)));
        // ...except where the face that repeats them forgets them.
        QVERIFY2(grouped.ops().size() <= std::size_t(kPlaces * 10), qPrintable(QString::number(grouped.ops().size())));
        for (double scale : {1.0, 2.25, 3.0}) {
            grouped.setScale(scale, 1.0);
            plain.setScale(scale, 1.0);
            QCOMPARE(grouped.image(), plain.image());
        }
        // Outside a face, a drawing made twice is recorded twice.
        Surface loose;
        loose.PSet(5, 5, 0);
        loose.PSet(5, 5, 0);
        QCOMPARE(loose.ops().size(), std::size_t(2));
    }

    // More looks than the kept faces hold: the kept ones go and are made
    // again, and every face still shows as drawn.
    void facesBeyondTheKeptOnesShowAsDrawn()
    {
        Surface grouped, plain;
        for (Surface *s : {&grouped, &plain})
            s->setScale(1056.0 / 720.0, 1.0);
        // Each look twice running, so that it is also copied.
        for (int round = 0; round < 2; ++round) {
            for (int n = 0; n < 3000; ++n) {
                const int i = n / 2;
                const double x = 20 + 0.37 * (i % 7), y = 20 + 0.29 * (i % 5);
                const ColorValue ground = RGB(i % 256, i / 256 * 40, 90);
                for (Surface *s : {&grouped, &plain}) {
                    std::optional<Surface::Group> group;
                    if (s == &grouped)
                        group.emplace(*s);
                    s->Line(x - 5, y - 5, x + 5, y + 5, ground, Surface::Shape::FilledBox);
                    s->DrawWidth = 12;
                    s->Circle(x, y, 1.5, 0xFFFFFF);
                    s->DrawWidth = 1;
                }
                if (n % 200 == 199)
                    QCOMPARE(grouped.image(), plain.image());
            }
        }
        QVERIFY(grouped.facesCopied() > 0);
    }

    // A face first drawn partly beyond the page, then wholly on it: what
    // lay beyond the page was never painted, and the face shows as drawn.
    void faceSeenPartlyBeyondThePageShowsWholeLater()
    {
        Surface grouped, plain;
        for (Surface *s : {&grouped, &plain})
            (void)s->image(); // made, so that faces are painted as they come
        // An inch (96 pixels) apart: the same fractions of pixels.
        const double off = -2.0, on = off + 25.4;
        for (const double x : {off, on, off, on}) {
            for (Surface *s : {&grouped, &plain}) {
                std::optional<Surface::Group> group;
                if (s == &grouped)
                    group.emplace(*s);
                s->Line(x - 5, 20, x + 5, 30, 0x00FF00, Surface::Shape::FilledBox);
                s->DrawWidth = 1;
                s->Circle(x, 25, 3, 0);
                s->PSet(x - 4, 21, 0xFF0000);
            }
        }
        QCOMPARE(grouped.image(), plain.image());
        QVERIFY(grouped.facesCopied() > 0);
    }

    void longDrawingIsFlattenedWithoutLosingThePicture()
    {
        Surface s;
        s.DrawWidth = 5;
        for (int i = 0; i < 25000; ++i)
            s.Line(10, 10 + i * 0.0004, 60, 10 + i * 0.0004, 0x0000FF);
        QVERIFY(s.ops().size() < 25000);
        s.setScale(2.0, 1.0);
        QCOMPARE(s.pixelAtMm(30, 15), QColor(255, 0, 0));
        QCOMPARE(s.pixelAtMm(30, 30), QColor(255, 255, 255));
    }

    void formScalesTheDesignToItsWindow_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<double>("factor");
        QTest::newRow("1024 x 768 screen: unscaled") << QSize(1024, 745) << 1.0;
        QTest::newRow("1920 x 1080: height decides") << QSize(1920, 1040) << 1040.0 / 720.0;
        QTest::newRow("tall and narrow: width decides") << QSize(800, 1200) << 800.0 / 1024.0;
    }
    void formScalesTheDesignToItsWindow()
    {
        QFETCH(QSize, canvas);
        QFETCH(double, factor);
        Form form(QStringLiteral("Scaled"));
        Control &label = form.add(ControlKind::Button, QStringLiteral("cmd"));
        label.setGeometry(100, 50, 20, 10);
        label.setFontSize(12);
        form.show();
        form.resize(canvas);
        QCoreApplication::processEvents();
        QCOMPARE(form.canvas()->size(), canvas);
        QCOMPARE(form.scale(), factor);
        const double k = kPxPerMm * factor;
        QCOMPARE(label.widget()->geometry(),
                 QRect(qRound(100 * k), qRound(50 * k), qRound(20 * k), qRound(10 * k)));
        // 12 pt is 16 design pixels, scaled with everything else.
        QVERIFY(qAbs(QFontInfo(label.widget()->font()).pixelSize() - 16 * factor) <= 1.0);
        // Places in millimetres do not change with the scale.
        QCOMPARE(label.left(), 100.0);
    }

    // A missing control is skipped in silence, so a misspelt name built at
    // run time would go unseen; the name check reports it. Names declared
    // anywhere, by a test as by a layer, are known.
    void nameCheckReportsUnknownNames()
    {
        Form form(QStringLiteral("Named"));
        form.add(ControlKind::Label, ctl::lblProbe, 0);
        QStringList unknown;
        Form::setNameCheck([&unknown](const QString &name) { unknown << name; });
        QVERIFY(form.item(ctl::lblProbe, 0).exists());
        QVERIFY(!form.item(ctl::cmdProbe).exists()); // declared, just absent here
        QVERIFY(!form.item(ctl::lblRes, 3).exists()); // declared by the screen routines
        QVERIFY(!form.item(QStringLiteral("lblPorbe"), 0).exists());
        QVERIFY(!form.has(QStringLiteral("cmdStrat")));
        Form::setNameCheck(nullptr);
        QCOMPARE(unknown, QStringList({"lblPorbe", "cmdStrat"}));
    }

    // At any scale a text is as long as the design measures it, so that
    // texts placed by their measured width meet the lines drawn to them.
    void textKeepsItsDesignLengthWhenScaled_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("points");
        QTest::newRow("1.5, 14 pt") << 1.5 << 14.0;
        QTest::newRow("1.5, 10 pt") << 1.5 << 10.0;
        QTest::newRow("1.37, 10 pt") << 1.37 << 10.0;
        QTest::newRow("0.78, 12 pt") << 0.78 << 12.0;
        QTest::newRow("1, 9 pt") << 1.0 << 9.0;
        QTest::newRow("1, 12 pt") << 1.0 << 12.0;
    }
    void textKeepsItsDesignLengthWhenScaled()
    {
        QFETCH(double, factor);
        QFETCH(double, points);
        Surface s;
        s.setScale(factor, 1.0);
        s.FontSize = points;
        const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRS|");
        const double x = 10, y = 20;
        s.CurrentX = x;
        s.CurrentY = y;
        s.Print(text);
        // The bar's ink stands in the middle of the last character cell.
        const double mm = x + s.TextWidth(text) - s.TextWidth(QStringLiteral("|")) / 2;
        const double k = kPxPerMm * factor;
        const QImage &img = s.image();
        const int row = static_cast<int>((y + s.TextHeight() / 2) * k);
        int last = -1;
        for (int px = 0; px < img.width(); ++px)
            if (qGray(img.pixel(px, row)) < 224)
                last = px;
        QVERIFY(last > 0);
        QVERIFY2(std::abs(last - mm * k) <= 2.0,
                 qPrintable(QStringLiteral("ink ends at %1 px, the design at %2 px").arg(last).arg(mm * k)));
    }

    // Routine names in figure labels keep their underscores at every size.
    void underscoresShow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("points");
        for (double factor : {1.0, 1.5})
            for (double points : {8.0, 9.0, 9.75, 10.0, 12.0, 14.0, 15.0})
                QTest::addRow("%g pt at %g", points, factor) << factor << points;
        QTest::newRow("10 pt at 1.875") << 1.875 << 10.0;
        QTest::newRow("8 pt at 1.875") << 1.875 << 8.0;
    }
    void underscoresShow()
    {
        QFETCH(double, factor);
        QFETCH(double, points);
        Surface s;
        s.setScale(factor, 1.0);
        s.FontSize = points;
        s.CurrentX = 10;
        s.CurrentY = 10;
        s.Print(QStringLiteral("_"));
        const QRectF cell = s.ops().back().bounds;
        const double k = kPxPerMm * factor;
        const QImage &img = s.image();
        int ink = 0;
        for (int y = int(cell.top() * k); y <= int(cell.bottom() * k); ++y)
            for (int x = int(cell.left() * k); x <= int(cell.right() * k); ++x)
                ink += qGray(img.pixel(x, y)) < 224;
        QVERIFY(ink > 0);
    }

    // The vertical font turns a text a quarter turn counter-clockwise, so
    // that it reads upwards; its cell lies right of and below the print
    // position. An L so turned has its stem along the bottom and its foot
    // along the right.
    void verticalFontReadsUpwards()
    {
        Surface s;
        s.FontName = QStringLiteral("@ＭＳ ゴシック");
        s.FontSize = 48;
        s.CurrentX = 20;
        s.CurrentY = 20;
        s.Print(QStringLiteral("Ｌ"));
        const QImage &img = s.image();
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        const QRectF cell = s.ops().back().bounds;
        const double k = kPxPerMm;
        QVERIFY2(cell.contains(QRectF(ink.x() / k, ink.y() / k, ink.width() / k, ink.height() / k)),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 px").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        QVERIFY(cell.left() < 20 && cell.top() < 20 && cell.right() > 20 + s.TextHeight() * 0.9);
        auto inkIn = [&](const QRect &r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += qGray(img.pixel(x, y)) < 128;
            return n;
        };
        const int w = ink.width() / 4, h = ink.height() / 4;
        const int left = inkIn(QRect(ink.left(), ink.top(), w, ink.height()));
        const int right = inkIn(QRect(ink.right() - w + 1, ink.top(), w, ink.height()));
        const int top = inkIn(QRect(ink.left(), ink.top(), ink.width(), h));
        const int bottom = inkIn(QRect(ink.left(), ink.bottom() - h + 1, ink.width(), h));
        QVERIFY2(right > 2 * left && bottom > 2 * top,
                 qPrintable(QStringLiteral("left %1 right %2 top %3 bottom %4").arg(left).arg(right).arg(top).arg(bottom)));
    }
};

QTEST_MAIN(TestSurface)
#include "test_surface.moc"
