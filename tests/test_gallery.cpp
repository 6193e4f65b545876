// SPDX-License-Identifier: MIT
// The library gallery. Every page of allPages() draws what its stored
// recording (tests/data/gallery/<page>.txt) says, the same in millimetres at
// scale 1 and 1.5, with its backgrounds, rules and white paper where the
// recording puts them, and without a message box or an end. The menu pages
// back and forth, names the page's routines in the caption, and 印刷 prints
// one page. The page-change button (lblChange over the face drawn under it)
// leads to the page its face names.
//
// A recording is written, only on purpose, by running this test with
// KIROFEN_REWRITE_GALLERY=1 (in the build folder: KIROFEN_REWRITE_GALLERY=1
// ctest -R test_gallery -V); it also writes gallery-review/<page>.png in the
// working folder, to be looked at before the recording is committed.
#include "calls.h"
#include "drawing.h"
#include "fakes.h"
#include "form_test.h"
#include "poppler.h"
#include "gallery_form.h"
#include "pages.h"
#include "figures/page_button.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <cmath>

using namespace kirofen;
using namespace kirofen::gallery;
using namespace kirofen::testing;

namespace {

// Lengths may differ this much between scales and machines where they come
// from a measured text width.
constexpr double kToleranceMm = 0.05;

// A page's file name: the words of its caption (its routines' names).
QString pageName(const Page &page, int index)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9_]+"));
    QString name = page.caption;
    name.replace(other, QStringLiteral("-"));
    while (name.startsWith('-'))
        name.remove(0, 1);
    while (name.endsWith('-'))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("page-%1").arg(index + 1) : name;
}

QString recordingPath(const QString &name)
{
    return QStringLiteral(KIROFEN_SOURCE_DIR "/tests/data/gallery/") + name + QStringLiteral(".txt");
}

bool rewriting() { return qEnvironmentVariableIntValue("KIROFEN_REWRITE_GALLERY") == 1; }

QStringList readRecording(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void writeRecording(const QString &path, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate), qPrintable(path));
    file.write((lines.join('\n') + '\n').toUtf8());
}

bool sameColour(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
           && std::abs(a.blue() - b.blue()) <= 8;
}

// Whether anything drawn after operation `index` lies over (x, y).
bool coveredLater(const std::vector<SurfaceOp> &ops, std::size_t index, double x, double y)
{
    for (std::size_t k = index + 1; k < ops.size(); ++k)
        if (ops[k].bounds.adjusted(-0.3, -0.3, 0.3, 0.3).contains(QPointF(x, y)))
            return true;
    return false;
}

// What the chosen pixels showed: how many of each kind were looked at, and
// the first that was wrong.
struct PixelCheck {
    int backgrounds = 0, rules = 0, paper = 0;
    QString wrong;
};

// Pixels at millimetre positions taken from the recording: inside every
// filled box, away from what was drawn over it, its colour; the middle of
// every thin solid rule, its colour; on a grid over the drawing area,
// wherever nothing was drawn near, white.
PixelCheck checkPixels(const Surface &surface)
{
    PixelCheck out;
    const std::vector<SurfaceOp> &ops = surface.ops();
    auto fail = [&out](const QString &what) {
        if (out.wrong.isEmpty())
            out.wrong = what;
    };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const SurfaceOp &op = ops[i];
        if (op.kind == SurfaceOp::FilledBox) {
            const QRectF box = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
            bool seen = false;
            for (double x = box.left() + 0.4; x < box.right() - 0.4 && !seen; x += 0.5)
                for (double y = box.top() + 0.4; y < box.bottom() - 0.4 && !seen; y += 0.5) {
                    if (coveredLater(ops, i, x, y))
                        continue;
                    seen = true;
                    ++out.backgrounds;
                    if (!sameColour(surface.pixelAtMm(x, y), op.color))
                        fail(QStringLiteral("background %1 at %2: %3").arg(op.color.name(), pt(x, y),
                                                                          surface.pixelAtMm(x, y).name()));
                }
        }
        const bool rule = op.kind == SurfaceOp::Line && op.width == 1 && op.style == 0
                          && (op.x1 == op.x2 || op.y1 == op.y2);
        if (rule) {
            const double x = (op.x1 + op.x2) / 2, y = (op.y1 + op.y2) / 2;
            if (coveredLater(ops, i, x, y))
                continue;
            ++out.rules;
            if (!sameColour(surface.pixelAtMm(x, y), op.color))
                fail(QStringLiteral("rule %1 at %2: %3").arg(op.color.name(), pt(x, y),
                                                             surface.pixelAtMm(x, y).name()));
        }
    }
    for (double x = 2; x < 202; x += 2.5)
        for (double y = 2; y < 188; y += 2.5) {
            const QPointF p(x, y);
            const bool near = std::any_of(ops.begin(), ops.end(), [&](const SurfaceOp &op) {
                return op.bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p);
            });
            if (near)
                continue;
            ++out.paper;
            if (surface.pixelAtMm(x, y) != QColor(Qt::white))
                fail(QStringLiteral("paper at %1: %2").arg(pt(x, y), surface.pixelAtMm(x, y).name()));
        }
    return out;
}

} // namespace

class TestGallery : public FormTest {
    Q_OBJECT

    GalleryForm *form_ = nullptr;

    void verifyNothingShownOrEnded()
    {
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList());
        QCOMPARE(fx_.fakes.end->calls, 0);
    }

protected:
    void setUp() override
    {
        QVERIFY(!allPages().empty());
        form_ = &fx_.adopt(std::make_unique<GalleryForm>(allPages()));
    }

private slots:
    // Every page's name is its own, so that each has a recording of its own.
    void pageNamesDiffer()
    {
        QSet<QString> names;
        const std::vector<Page> pages = allPages();
        for (int i = 0; i < int(pages.size()); ++i) {
            const QString name = pageName(pages[std::size_t(i)], i);
            QVERIFY2(!names.contains(name), qPrintable("two pages named " + name));
            names << name;
        }
    }

    void pages_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<Page> pages = allPages();
        for (int i = 0; i < int(pages.size()); ++i)
            QTest::newRow(qPrintable(pageName(pages[std::size_t(i)], i))) << i;
    }
    void pages()
    {
        QFETCH(int, index);
        const Page &page = form_->pages()[std::size_t(index)];
        const QString name = pageName(page, index);
        const QString path = recordingPath(name);

        form_->showPage(index);
        const QStringList atOne = drawingWithFonts();
        verifyNothingShownOrEnded();
        QVERIFY2(!atOne.isEmpty(), "the page draws nothing");
        const PixelCheck one = checkPixels(form_->surface());

        if (rewriting()) {
            writeRecording(path, atOne);
            const QString png = QDir::current().absoluteFilePath("gallery-review/" + name + ".png");
            QDir().mkpath(QFileInfo(png).path());
            QVERIFY(form_->surface().image().save(png));
            qInfo("wrote %s; look at %s before committing it", qPrintable(path), qPrintable(png));
        }
        const QStringList stored = readRecording(path);
        if (stored.isEmpty())
            QFAIL(qPrintable(QStringLiteral("no stored recording %1 for the page \"%2\": write it with "
                                            "KIROFEN_REWRITE_GALLERY=1 ctest -R test_gallery -V in the build "
                                            "folder, look at gallery-review/%3.png there, and commit the text")
                                 .arg(path, page.caption, name)));
        const QString differs = drawingDifference(stored, atOne, kToleranceMm);
        QVERIFY2(differs.isEmpty(),
                 qPrintable(QStringLiteral("the page differs from %1 (rewrite it on purpose with "
                                           "KIROFEN_REWRITE_GALLERY=1): %2")
                                .arg(path, differs)));

        form_->setFixedScale(1.5);
        form_->showPage(index);
        const QString scaled = drawingDifference(atOne, drawingWithFonts(), kToleranceMm);
        QVERIFY2(scaled.isEmpty(), qPrintable("at scale 1.5 " + scaled));
        verifyNothingShownOrEnded();
        const PixelCheck big = checkPixels(form_->surface());

        for (const PixelCheck &check : {one, big}) {
            QVERIFY2(check.wrong.isEmpty(), qPrintable(check.wrong));
            QVERIFY(check.paper > 100);
        }
        QCOMPARE(big.backgrounds, one.backgrounds);
    }

    // The table pages show column backgrounds, black rules and grey ones.
    void tablePagesShowBackgroundsAndRules()
    {
        for (int index : {0, 1}) {
            form_->showPage(index);
            const QStringList lines = drawing();
            QVERIFY(!lines.filter(QRegularExpression("^fill ")).isEmpty());
            QVERIFY(!lines.filter(QRegularExpression("^line .*#555555 w1$")).isEmpty());
            const PixelCheck check = checkPixels(form_->surface());
            QVERIFY(check.backgrounds >= 2);
            QVERIFY(check.rules > 0);
        }
        form_->showPage(0);
        QVERIFY(!drawing().filter(QRegularExpression("^line .*#000000 w1$")).isEmpty());
    }

    // The window opens on the first page; the menu pages forward and back
    // around the ends, each caption naming the page's routines.
    void menuPages()
    {
        form_->Form_Load();
        QCOMPARE(PubObj, form_);
        const std::vector<Page> &pages = form_->pages();
        const int n = int(pages.size());
        auto page = [&](int i) { return pages[std::size_t((i % n + n) % n)]; };
        QCOMPARE(form_->pageIndex(), 0);
        QVERIFY(form_->Caption().startsWith(page(0).caption));
        QVERIFY(form_->Caption().contains(QStringLiteral("(1/%1)").arg(n)));
        QVERIFY(form_->Caption().contains(QStringLiteral("Kirofen ギャラリー")));
        const QStringList first = drawing();

        form_->item(ctl::mnu_Gallery, 1).action()->trigger();
        QCOMPARE(form_->pageIndex(), 1 % n);
        QVERIFY(form_->Caption().startsWith(page(1).caption));
        form_->item(ctl::mnu_Gallery, 0).action()->trigger();
        form_->item(ctl::mnu_Gallery, 0).action()->trigger();
        QCOMPARE(form_->pageIndex(), n - 1);
        QVERIFY(form_->Caption().startsWith(page(n - 1).caption));
        form_->item(ctl::mnu_Gallery, 1).action()->trigger();
        QCOMPARE(form_->pageIndex(), 0);
        // The page is drawn afresh, not over the last one.
        QCOMPARE(drawing(), first);
        verifyNothingShownOrEnded();
        QStringList captions;
        for (int i = 0; i < 4; ++i)
            captions << form_->item(ctl::mnu_Gallery, i).caption();
        QCOMPARE(captions, QStringList({"前のページ", "次のページ", "印刷", "終了"}));
    }

    // The button leads on while there is a next page, then back; its face
    // shows through the label, and a click goes where the face says.
    void pageChangeButton()
    {
        form_->Form_Load();
        const int n = int(form_->pages().size());
        QVERIFY(n >= 3);
        Control &button = form_->item(ctl::lblChange);
        QVERIFY(button.exists());
        QCOMPARE(button.caption(), QString());
        QCOMPARE(button.backStyle(), 0);
        QCOMPARE(button.borderStyle(), 0);
        QCOMPARE(QRectF(button.left(), button.top(), button.width(), button.height()), QRectF(148, 2, 19.4, 6));
        const QString next = QStringLiteral("次のﾍﾟ-ｼﾞへ　"), previous = QStringLiteral("前のﾍﾟ-ｼﾞへ　");
        // What the face says, and that it shows on the screen through the
        // label: the frame's blue at the middle of its lower edge.
        auto face = [&]() -> QString {
            const bool hasNext = findText(next), hasPrevious = findText(previous);
            if (hasNext == hasPrevious)
                return QStringLiteral("none");
            const QImage screen = form_->canvas()->grab().toImage();
            const double k = kPxPerMm * form_->scale() * screen.devicePixelRatio();
            // The line is smoothed over two rows of pixels.
            auto bluish = [](const QColor &c) { return c.blue() >= 200 && c.red() <= 150 && c.green() <= 150; };
            QColor under;
            for (int y = int(6.4 * k); y <= int(7.4 * k) && !bluish(under); ++y)
                under = screen.pixelColor(int(157.5 * k), y);
            if (!bluish(under))
                return QStringLiteral("hidden: ") + under.name();
            return hasNext ? next : previous;
        };

        QCOMPARE(G_Page, std::int16_t(1));
        QCOMPARE(face(), next);
        QTest::mouseClick(button.widget(), Qt::LeftButton);
        QCOMPARE(form_->pageIndex(), 1);
        QCOMPARE(G_Page, std::int16_t(1));
        QCOMPARE(face(), next);
        QVERIFY(form_->Caption().startsWith(form_->pages()[1].caption));

        form_->showPage(n - 2);
        QTest::mouseClick(button.widget(), Qt::LeftButton);
        QCOMPARE(form_->pageIndex(), n - 1);
        QCOMPARE(G_Page, std::int16_t(-1));
        QCOMPARE(face(), previous);
        QTest::mouseClick(button.widget(), Qt::LeftButton);
        QCOMPARE(form_->pageIndex(), n - 2);
        QCOMPARE(face(), next);
        verifyNothingShownOrEnded();
    }

    // A gallery of one page has nowhere to go: the face is blanked and a
    // click stays.
    void pageChangeButtonAlone()
    {
        auto &alone = fx_.adopt(std::make_unique<GalleryForm>(std::vector<Page>{allPages().back()}));
        alone.Form_Load();
        QCOMPARE(G_Page, std::int16_t(0));
        const QStringList drawn = drawing();
        QCOMPARE(drawn.last(), QStringLiteral("fill 148,6.9 167,3.1 #ffffff"));
        QTest::mouseClick(alone.item(ctl::lblChange).widget(), Qt::LeftButton);
        QCOMPARE(alone.pageIndex(), 0);
        QCOMPARE(drawing(), drawn);
        verifyNothingShownOrEnded();
    }

    // On paper, a table page holds its headings and numbers as text.
    void printedTableGivesItsNumbers()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a system printer is set up; the test would print on paper");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
        installPrinter(nullptr);
        form_->Form_Load();
        int table = -1;
        for (int i = 0; i < int(form_->pages().size()); ++i)
            if (form_->pages()[std::size_t(i)].caption.startsWith(QStringLiteral("PrintiL")))
                table = i;
        QVERIFY(table >= 0);
        form_->showPage(table);
        form_->item(ctl::mnu_Gallery, 2).action()->trigger();
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        const QString text =
            pdfTextWithoutSpaces(home.path() + "/Documents/Kirofen_Gallery_20260102_100000.pdf");
        for (const char *expected : {"材料", "鋼B", "1234.6", "-40.5", "12.25", ".125", "FileName:Kirofen"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + " not in: " + text));
        verifyNothingShownOrEnded();
    }

    // 印刷 prints the page shown, stamped, on one page; 終了 ends.
    void printAndEnd()
    {
        form_->Form_Load();
        form_->item(ctl::mnu_Gallery, 2).action()->trigger();
        const RecordingPrinter &printer = *fx_.fakes.printer;
        QCOMPARE(printer.pages.size(), 1);
        QCOMPARE(printer.jobs, QStringList{"Kirofen_Gallery_20260102_100000"});
        QVERIFY(findText("File Name : Kirofen"));
        // The printed image is the page: its first filled box shows on it.
        const QImage &image = printer.pages.front();
        const SurfaceOp *fill = nullptr;
        for (const SurfaceOp &op : form_->surface().ops())
            if (!fill && op.kind == SurfaceOp::FilledBox)
                fill = &op;
        QVERIFY(fill);
        const double k = kPxPerMm * form_->scale();
        const QPoint inside(int((fill->x1 + 1) * k), int((fill->y1 + 1) * k));
        QVERIFY(sameColour(image.pixelColor(inside), fill->color));
        verifyNothingShownOrEnded();

        QVERIFY(endsProgram([this] { form_->mnu_Gallery_Click(3); }));
    }
};

QTEST_MAIN(TestGallery)
#include "test_gallery.moc"
