// The persistent drawing surface and the scaling of a form.
#include "platform/app_setup.h"
#include "platform/control_names.h"
#include "platform/form.h"

#include <QtTest>

using namespace kirofen;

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
    // run time would go unseen; the name check reports it.
    void nameCheckReportsUnknownNames()
    {
        Form form(QStringLiteral("Named"));
        form.add(ControlKind::Label, ctl::lblOOF, 0);
        QStringList unknown;
        Form::setNameCheck([&unknown](const QString &name) { unknown << name; });
        QVERIFY(form.item(ctl::lblOOF, 0).exists());
        QVERIFY(!form.item(ctl::lblRes, 3).exists()); // known, just absent here
        QVERIFY(!form.item(QStringLiteral("lblOFF"), 0).exists());
        QVERIFY(!form.has(QStringLiteral("cmdStrat")));
        Form::setNameCheck(nullptr);
        QCOMPARE(unknown, QStringList({"lblOFF", "cmdStrat"}));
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
