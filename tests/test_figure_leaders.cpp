// SPDX-License-Identifier: MIT
// Leaders of figures (a slanting line to a knee, a shelf, a label on a
// white blank, a radius arrow, a head or a dot at the point) and the
// page-change button's face under the form's lblChange, as they reach the
// surface: where the lines run, which way the heads point, where the
// texts stand and in which colour, the pen afterwards.

#include "calls.h"
#include "drawing.h"
#include "figure_checks.h"
#include "form_test.h"
#include "draw/text_width.h"
#include "figures/frame.h"
#include "figures/leaders.h"
#include "figures/page_button.h"
#include "numeric/trig.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>
#include <cmath>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

constexpr double kTol = 1e-3; // mm

bool near(QPointF a, QPointF b, double tol = kTol) { return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tol; }

// A figure point on the form in the plain frame at G_Scale.
QPointF onForm(double x, double y) { return {x / G_Scale, 184 - y / G_Scale}; }

// The line drawn between two form points, either way round; null if none.
const SurfaceOp *lineBetween(QPointF a, QPointF b)
{
    for (const SurfaceOp &op : PubObj->surface().ops()) {
        if (op.kind != SurfaceOp::Line)
            continue;
        const QPointF p(op.x1, op.y1), q(op.x2, op.y2);
        if ((near(p, a) && near(q, b)) || (near(p, b) && near(q, a)))
            return &op;
    }
    return nullptr;
}

QString where(QPointF a, QPointF b) { return pt(a.x(), a.y()) + " - " + pt(b.x(), b.y()); }

// The line between a and b exists and is drawn in the colour.
void verifyLine(QPointF a, QPointF b, const QColor &colour, const char *what)
{
    const SurfaceOp *op = lineBetween(a, b);
    QVERIFY2(op, qPrintable(QStringLiteral("no %1 %2 in\n").arg(what, where(a, b)) + drawing().join('\n')));
    QVERIFY2(op->color == colour, qPrintable(QStringLiteral("%1 in %2").arg(what, op->color.name())));
}

// Lines that start or end at a form point, other than those along the
// given ones.
int linesAt(QPointF p)
{
    int n = 0;
    for (const SurfaceOp &op : PubObj->surface().ops())
        if (op.kind == SurfaceOp::Line && (near({op.x1, op.y1}, p) || near({op.x2, op.y2}, p))
            && !(near({op.x1, op.y1}, p) && near({op.x2, op.y2}, p)))
            ++n;
    return n;
}

const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

} // namespace

class TestFigureLeaders : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    Surface &surface() { return form_->surface(); }
    void verifyPenReset()
    {
        QCOMPARE(penLeftOver(surface()), QString());
    }

protected:
    void setUp() override
    {
        form_ = &fx_.plainForm();
        Control &width = form_->add(ControlKind::Label, ctl::lblMOJIwidth);
        width.setAutoSize(true);
        width.setVisible(false);
    }

private slots:
    // --- Gg_Leader ----------------------------------------------------------

    // From the point (50, 50) past a circle of radius R: the knee at
    // R + extension along the code's slant, the shelf under the label on
    // the side the leader runs to, and the radius arrow.
    void leader_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("R");
        QTest::addColumn<float>("L");
        QTest::addColumn<double>("angle");    // the slant expected
        QTest::addColumn<double>("reach");    // point to knee, figure units
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("arrow");       // 0 none, 1 from the centre, -1 from the knee
        QTest::newRow("1: 60, radius arrow from the centre")
            << 1.f << 1.f << 5.f << 10.f << 60.0 << 15.0 << true << "R5" << kBlack << 1;
        QTest::newRow("1: circle under 3 mm, extension 5, arrow from the knee")
            << 1.f << 1.f << 2.f << 1.f << 60.0 << 7.0 << true << "R2" << kBlack << -1;
        QTest::newRow("1: circle under 3 mm, extension kept at 6")
            << 1.f << 1.f << 2.5f << 6.f << 60.0 << 8.5 << true << "R2.5" << kBlack << -1;
        QTest::newRow("2.9: 120, red, left, no radius")
            << 2.9f << 1.f << 0.f << 10.f << 120.0 << 10.0 << false << "R" << kRed << 0;
        QTest::newRow("3.009: 240, blue, left") << 3.009f << 1.f << 4.f << 8.f << 240.0 << 12.0 << false << "R4"
                                                << kBlue << 1;
        QTest::newRow("4: 300, right") << 4.f << 1.f << 0.f << 10.f << 300.0 << 10.0 << true << "R" << kBlack << 0;
        QTest::newRow("45: degrees, right") << 45.f << 1.f << 3.f << 10.f << 45.0 << 13.0 << true << "R3" << kBlack
                                            << 1;
        QTest::newRow("135: degrees, left") << 135.f << 1.f << 0.f << 10.f << 135.0 << 10.0 << false << "R"
                                            << kBlack << 0;
        QTest::newRow("90: still right") << 90.f << 1.f << 0.f << 10.f << 90.0 << 10.0 << true << "R" << kBlack << 0;
        QTest::newRow("270: right again") << 270.f << 1.f << 0.f << 10.f << 270.0 << 10.0 << true << "R" << kBlack
                                          << 0;
        QTest::newRow("-1: the sign does not count") << -1.f << 1.f << 0.f << 10.f << 60.0 << 10.0 << true << "R"
                                                     << kBlack << 0;
        QTest::newRow("negative R and L count as positive")
            << 1.f << 1.f << -5.f << -10.f << 60.0 << 15.0 << true << "R5" << kBlack << 1;
        // 8 units at scale 2 is a 4 mm circle on the form; L is in mm there.
        QTest::newRow("scale 2: a 4 mm circle, L 3 mm = 6 units")
            << 1.f << 2.f << 8.f << 3.f << 60.0 << 14.0 << true << "R8" << kBlack << 1;
        QTest::newRow("scale 2: a 2.5 mm circle, extension 5 units")
            << 1.f << 2.f << 5.f << 1.f << 60.0 << 10.0 << true << "R5" << kBlack << -1;
    }
    void leader()
    {
        QFETCH(float, code);
        QFETCH(float, scale);
        QFETCH(float, R);
        QFETCH(float, L);
        QFETCH(double, angle);
        QFETCH(double, reach);
        QFETCH(bool, right);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        QFETCH(int, arrow);
        G_Scale = scale;
        surface().FontBold = true;
        Gg_Leader(code, 50, 50, R, L, "R");
        verifyPenReset();
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{});

        const double kx = 50 + reach * CosD(angle), ky = 50 + reach * SinD(angle);
        const QPointF point = onForm(50, 50), knee = onForm(kx, ky);
        verifyLine(point, knee, colour, "leader");
        // The shelf is as long as the label at size 10, and 1 mm, on the form.
        const float wl = L_Moji(10, label) + 1;
        const QPointF shelfEnd(knee.x() + (right ? wl : -wl), knee.y());
        verifyLine(shelfEnd, knee, colour, "shelf");

        const SurfaceOp *text = findText(label);
        QVERIFY2(text, qPrintable(drawing().join('\n')));
        const double labelX = right ? (kx + 1) / scale : shelfEnd.x();
        QVERIFY2(std::fabs(text->x1 - labelX) < kTol, qPrintable(describe(*text)));
        QVERIFY2(std::fabs(text->y1 - (184 - (ky + 0.4 * scale) / scale - 3)) < kTol, qPrintable(describe(*text)));
        QCOMPARE(text->color, colour);
        // The white blank lies under the label's place, drawn before it.
        const SurfaceOp &blank = surface().ops().front();
        QCOMPARE(blank.kind, SurfaceOp::FilledBox);
        QCOMPARE(blank.color, kWhite);
        const double blankLeft = right ? (kx + 0.7) / scale : (shelfEnd.x() * scale - 0.4) / scale;
        QVERIFY2(std::fabs(std::min(blank.x1, blank.x2) - blankLeft) < kTol, qPrintable(describe(blank)));
        QVERIFY2(std::fabs(std::max(blank.y1, blank.y2) - knee.y()) < kTol, qPrintable(describe(blank)));

        // The radius arrow ends on the circle, its head there.
        const double rr = std::fabs(R);
        const QPointF onCircle = onForm(50 + rr * CosD(angle), 50 + rr * SinD(angle));
        const int outwards = CosD(angle) > 0 ? 1 : -1;
        switch (arrow) {
        case 0:
            QCOMPARE(linesAt(point), 1);
            QCOMPARE(linesAt(knee), 2);
            break;
        case 1:
            verifyLine(point, onCircle, colour, "radius");
            QCOMPARE(headSide(onCircle.x(), onCircle.y()), -outwards); // trailing back to the centre
            break;
        default:
            verifyLine(knee, onCircle, colour, "arrow from the knee");
            QCOMPARE(headSide(onCircle.x(), onCircle.y()), outwards); // trailing out to the knee
            QCOMPARE(linesAt(point), 1);
            break;
        }
    }

    // Without the width label the leader cannot measure its label: the
    // width routine's message, and the end.
    void leaderWithoutWidthLabel()
    {
        fx_.plainForm();
        QCOMPARE(refusal([] { Gg_Leader(1, 50, 50, 5, 10, "R"); }, fx_.fakes), QStringList{"Function L_Moji | OK | Form に lblMOJIwidth が 添付されていない "});
    }

    // --- Gg_Leader_Arrow ------------------------------------------------------

    // The leader in the code's pen, and a black 3 mm head whose tip is the
    // point, lying along the leader, so that it points into the point.
    void leaderArrow_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("L");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("reach");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("1.9: red, 60") << 1.9f << 10.f << 60.0 << 10.0 << kRed;
        QTest::newRow("3: 240") << 3.f << 10.f << 240.0 << 10.0 << kBlack;
        QTest::newRow("short: at least 5") << 4.009f << 2.f << 300.0 << 5.0 << kBlue;
        QTest::newRow("180: to the left") << 180.f << 12.f << 180.0 << 12.0 << kBlack;
    }
    void leaderArrow()
    {
        QFETCH(float, code);
        QFETCH(float, L);
        QFETCH(double, angle);
        QFETCH(double, reach);
        QFETCH(QColor, colour);
        Gg_Leader_Arrow(code, 40, 60, L, "P");
        verifyPenReset();
        const QPointF tip = onForm(40, 60);
        verifyLine(tip, onForm(40 + reach * CosD(angle), 60 + reach * SinD(angle)), colour, "leader");
        // The head and its 3 mm stem, black, lie along the leader: every
        // line from the tip runs the leader's way. (The head's angles are
        // taken with 0.01745 for a degree.)
        const double back = 0.01745 * (angle + 180);
        const QPointF stemEnd = onForm(40 - 3 * std::cos(back), 60 - 3 * std::sin(back));
        verifyLine(tip, stemEnd, kBlack, "stem");
        int blackFromTip = 0;
        for (const QString &line : linesFrom(tip.x(), tip.y()))
            blackFromTip += line.contains("#000000") ? 1 : 0;
        QVERIFY(blackFromTip >= 7); // two barbs, five fill lines, the stem
        QCOMPARE(headSide(tip.x(), tip.y()), CosD(angle) > 0 ? 1 : -1);
        QVERIFY(findText("P"));
    }

    // --- Gg_Leader_Dot --------------------------------------------------------

    void leaderDot_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("textColour");
        QTest::newRow("3: 240, left, black") << 3.f << false << 240.0 << false << kBlack << kBlack;
        QTest::newRow("1: 60, right") << 1.f << false << 60.0 << true << kBlack << kBlack;
        QTest::newRow("2: 120, left") << 2.f << false << 120.0 << false << kBlack << kBlack;
        QTest::newRow("4.9: 300, right, red") << 4.9f << false << 300.0 << true << kRed << kRed;
        // Outside 1-4 the code, fraction and all, is the slant.
        QTest::newRow("30.009: 30.009 degrees, blue, right")
            << 30.009f << false << 30.009 << true << kBlue << kBlue;
        QTest::newRow("135.009: left") << 135.009f << false << 135.009 << false << kBlue << kBlue;
        QTest::newRow("90: right") << 90.f << false << 90.0 << true << kBlack << kBlack;
        QTest::newRow("270: left") << 270.f << false << 270.0 << false << kBlack << kBlack;
        QTest::newRow("271: right") << 271.f << false << 271.0 << true << kBlack << kBlack;
        QTest::newRow("bold at the call: shelf 1.4 times") << 1.f << true << 60.0 << true << kBlack << kBlack;
        QTest::newRow("bold, left") << 3.f << true << 240.0 << false << kBlack << kBlack;
    }
    void leaderDot()
    {
        QFETCH(float, code);
        QFETCH(bool, bold);
        QFETCH(double, angle);
        QFETCH(bool, right);
        QFETCH(QColor, colour);
        QFETCH(QColor, textColour);
        surface().FontBold = bold;
        surface().FontUnderline = true;
        Gg_Leader_Dot(code, 40, 60, 10, "AB");
        verifyPenReset();

        // The dot: a circle of radius 0 drawn 4 pixels wide, black.
        const SurfaceOp &dot = surface().ops().front();
        QCOMPARE(describe(dot), QStringLiteral("circle 40,124 r0 #000000 w4"));
        const double kx = 40 + 10 * CosD(angle), ky = 60 + 10 * SinD(angle);
        const QPointF knee = onForm(kx, ky);
        verifyLine(onForm(40, 60), knee, colour, "leader");
        // Two characters of 1.85 mm, 1.4 times that when bold, and 1 mm.
        const double shelf = 3.7 * (bold ? 1.4 : 1) + 1;
        const QPointF end(knee.x() + (right ? shelf : -shelf), knee.y());
        verifyLine(right ? knee : end, right ? end : knee, colour, "shelf");
        const SurfaceOp *text = findText("AB");
        QVERIFY(text);
        QVERIFY2(std::fabs(text->x1 - (right ? knee.x() + 1 : end.x())) < kTol, qPrintable(describe(*text)));
        QVERIFY2(std::fabs(text->y1 - (knee.y() - 0.7 - 3)) < kTol, qPrintable(describe(*text)));
        QCOMPARE(text->color, textColour);
    }

    // --- gAw_Change_Page --------------------------------------------------------

    // The face at the figure point (100, 10): form X 100 to 119, 1.9 mm
    // above and below form Y 174, the text 1.3 mm right of its left edge.
    void pageButton_data()
    {
        QTest::addColumn<int>("dir");
        QTest::addColumn<int>("page"); // G_Page after; it was 5
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("blank");
        QTest::newRow("1: next page, blue") << 1 << 1 << QStringLiteral("次のﾍﾟ-ｼﾞへ　") << kBlue << true << false;
        QTest::newRow("-1: previous page, black")
            << -1 << -1 << QStringLiteral("前のﾍﾟ-ｼﾞへ　") << kBlack << true << false;
        QTest::newRow("0: blanked") << 0 << 0 << QString() << QColor() << false << true;
        QTest::newRow("2: nothing") << 2 << 5 << QString() << QColor() << false << false;
        QTest::newRow("-2: nothing") << -2 << 5 << QString() << QColor() << false << false;
    }
    void pageButton()
    {
        QFETCH(int, dir);
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QColor, textColour);
        QFETCH(bool, frame);
        QFETCH(bool, blank);
        Control &label = form_->add(ControlKind::Label, ctl::lblChange);
        label.setGeometry(100, 171, 40, 12);
        label.setAutoSize(true);
        label.setBorderStyle(1);
        G_Page = 5;
        gAw_Change_Page(static_cast<std::int16_t>(dir), 100, 10);
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{});
        QCOMPARE(G_Page, std::int16_t(page));
        // Sized whatever the face.
        QVERIFY(!label.autoSize());
        QCOMPARE(label.borderStyle(), 0);
        QCOMPARE(label.width(), 19.4);
        QCOMPARE(label.height(), 6.0);
        QCOMPARE(label.left(), 100.0);
        QCOMPARE(label.top(), 171.0);
        verifyPenReset();

        const QRectF face(QPointF(100, 172.1), QPointF(119, 175.9));
        QRectF blue;
        int fills = 0;
        for (const SurfaceOp &op : surface().ops()) {
            if (op.kind == SurfaceOp::Text)
                continue;
            if (op.kind == SurfaceOp::FilledBox && op.color == kWhite) {
                ++fills;
                if (blank) {
                    const QRectF box = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
                    QVERIFY2(std::fabs(box.left() - face.left()) < kTol && std::fabs(box.right() - face.right()) < kTol
                                 && std::fabs(box.top() - face.top()) < kTol
                                 && std::fabs(box.bottom() - face.bottom()) < kTol,
                             qPrintable(describe(op)));
                }
                continue;
            }
            QCOMPARE(op.color, kBlue);
            blue |= QRectF(QPointF(op.x1 - op.radius, op.y1 - op.radius), QPointF(op.x1 + op.radius, op.y1 + op.radius))
                    | QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
        }
        QCOMPARE(fills, blank ? 1 : (frame ? 1 : 0)); // the text's white backing
        if (frame) {
            QVERIFY2(std::fabs(blue.left() - face.left()) < 0.01 && std::fabs(blue.right() - face.right()) < 0.01
                         && std::fabs(blue.top() - face.top()) < 0.01 && std::fabs(blue.bottom() - face.bottom()) < 0.01,
                     qPrintable(drawing().join('\n')));
        } else {
            QVERIFY(blue.isNull());
        }
        const std::vector<SurfaceOp> shown = texts();
        QCOMPARE(shown.size(), text.isEmpty() ? std::size_t(0) : std::size_t(1));
        if (!text.isEmpty()) {
            const SurfaceOp &t = shown.front();
            QCOMPARE(t.text, text);
            QCOMPARE(t.color, textColour);
            QCOMPARE(t.fontSize, 9.0);
            // Base line 1.2 mm below Y, the text 0.28 x 9 mm high above it.
            QCOMPARE(describe(t), QStringLiteral("text 101.3,172.68 ") + text);
        }
    }

    // Dir 0 after a face blanks the face's place.
    void blankAfterFace()
    {
        Control &label = form_->add(ControlKind::Label, ctl::lblChange);
        label.move(100, 171);
        gAw_Change_Page(1, 100, 10);
        gAw_Change_Page(0, 100, 10);
        QCOMPARE(G_Page, std::int16_t(0));
        const QImage image = surface().image();
        for (double x = 100.5; x < 118.6; x += 0.5)
            for (double y : {172.3, 173.0, 174.0, 175.0, 175.7})
                QVERIFY2(surface().pixelAtMm(x, y) == QColor(Qt::white), qPrintable(pt(x, y)));
    }

    // A scaled frame: the face keeps its size on the form.
    void pageButtonScaled()
    {
        form_->add(ControlKind::Label, ctl::lblChange);
        G_Scale = 2;
        gAw_Change_Page(-1, 200, 20);
        const SurfaceOp *t = findText(QStringLiteral("前のﾍﾟ-ｼﾞへ　"));
        QVERIFY(t);
        QCOMPARE(describe(*t), QStringLiteral("text 101.3,172.68 前のﾍﾟ-ｼﾞへ　"));
        QRectF blue;
        for (const SurfaceOp &op : surface().ops())
            if (op.color == kBlue)
                blue |= op.bounds;
        QVERIFY2(std::fabs(blue.left() - 100) < 0.5 && std::fabs(blue.right() - 119) < 0.5, qPrintable(pt(blue.left(), blue.right())));
    }

    // A form without lblChange: the message each call, nothing drawn,
    // G_Page kept, and the program goes on.
    void pageButtonWithoutLabel()
    {
        G_Page = 1;
        for (int call = 1; call <= 2; ++call) {
            QVERIFY(!endsProgram([] { gAw_Change_Page(-1, 100, 10); }));
            QCOMPARE(shownBoxes(*fx_.fakes.messages).size(), qsizetype(call));
        }
        QCOMPARE(shownBoxes(*fx_.fakes.messages).last(),
                 QStringLiteral("Sub gAw_Change_Page | OK | PubObj に 'lblChange'の名称の ﾗﾍﾞﾙを 設けて下さい\\r\\r"
                                "AutoSize,BorderStyle,Height,Width は このSubの中で決めます。\\r\\r"
                                "位置は 決めておいて下さい。"));
        QCOMPARE(G_Page, std::int16_t(1));
        QCOMPARE(drawing(), QStringList{});
    }

    void stateReset()
    {
        G_Page = -1;
        fx_.finish();
        fx_.start();
        QCOMPARE(G_Page, std::int16_t(0));
        form_ = &fx_.plainForm();
    }
};

QTEST_MAIN(TestFigureLeaders)
#include "test_figure_leaders.moc"
