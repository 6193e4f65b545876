// SPDX-License-Identifier: MIT
// Printing a form: tidying it for paper, the stamp, the print or the AN
// preview, and putting the rules back.
#include "fakes.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"
#include "form_test.h"
#include "poppler.h"
#include "draw/text.h"
#include "forms/form1.h"
#include "forms/form_read_me.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/notice.h"
#include "framework/an_mode.h"
#include "framework/program_info.h"
#include "framework/printing.h"
#include "framework/std_layout.h"
#include "framework/wait.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QPrinterInfo>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

// Each slot gets Form1 and the fake services from the fixture through setUp. Printer, message box
// and clock are fakes until a test calls installPrinter(nullptr).
class TestPrinting : public FormTest {
    Q_OBJECT
protected:
    // The real-printer tests look for their PDFs under home_.path()/Documents, which rests on
    // these two variables.
    void beforeApplication() override
    {
        // The documents folder of the real printer, fixed before any use.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toLocal8Bit());
    }
    // services_ takes the fixture's fakes, reached through members with ->, so the pages, jobs and
    // messages read here are the ones the code under test produced.
    void setUp() override
    {
        form_ = &fx_.form1();
        services_ = fx_.fakes;
    }

private slots:
    // Each row gives where Printer_Print writes one stamp text: x in mm, the baseline the text
    // stands on, the font size and the colour. The "now" row is the fake clock's time.
    void stampItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<double>("size");
        QTest::addColumn<QColor>("color");
        QTest::newRow("signature") << "K-Lab" << 1.0 << 4.0 << 8.0 << QColor(Qt::black);
        QTest::newRow("year") << "05" << 1.0 << 9.0 << 8.0 << QColor(Qt::black);
        QTest::newRow("month") << "06" << 1.0 << 12.0 << 8.0 << QColor(Qt::black);
        QTest::newRow("day") << "26" << 1.0 << 15.0 << 8.0 << QColor(Qt::black);
        QTest::newRow("file name") << "File Name : Kirofen" << 13.0 << 3.0 << 10.0 << QColor(Qt::blue);
        QTest::newRow("now") << "2026/01/02 10:00:00" << 170.0 << 3.0 << 8.0 << QColor(Qt::black);
    }
    void stampItems()
    {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, baseline);
        QFETCH(double, size);
        QFETCH(QColor, color);
        QCOMPARE(Signature, QStringLiteral("K-Lab"));
        Printer_Print();
        const SurfaceOp *op = findText(*form_, text);
        QVERIFY2(op, qPrintable(text));
        QCOMPARE(op->x1, x);
        // Adding Moji_H of the size to the recorded y gives the baseline. The 1e-4 tolerance
        // allows for the float height.
        QVERIFY(qAbs(op->y1 + Moji_H(float(size)) - baseline) < 1e-4);
        QCOMPARE(op->fontSize, size);
        QCOMPARE(op->color, color);
    }

    // yy/mm/dd and yyyy/mm/dd alike give two characters of each; an empty
    // date gives today's.
    void dateStamp_data()
    {
        QTest::addColumn<QString>("fileDate");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("05/06/26") << "05/06/26" << QStringList{"05", "06", "26"};
        QTest::newRow("25/06/26") << "25/06/26" << QStringList{"25", "06", "26"};
        QTest::newRow("four-digit year") << "2024/07/08" << QStringList{"24", "07", "08"};
        QTest::newRow("empty: today") << "" << QStringList{"26", "01", "02"};
    }
    // Collects the texts at x = 1 on the three date baselines in year, month, day order. 1.8 is
    // the height stampItems adds for the size-8 stamp.
    void dateStamp()
    {
        QFETCH(QString, fileDate);
        QFETCH(QStringList, items);
        File_Date = fileDate;
        Printer_Print();
        QStringList stamped;
        for (double y : {9.0, 12.0, 15.0}) {
            for (const SurfaceOp &op : form_->surface().ops()) {
                if (op.kind == SurfaceOp::Text && op.x1 == 1 && qAbs(op.y1 + 1.8 - y) < 1e-4)
                    stamped << op.text;
            }
        }
        QCOMPARE(stamped, items);
    }

    // The file-name line follows the form being printed. Read_Me gets its own text at x = 16 on a
    // 5 mm baseline. A form named Form_Rem takes FILE_NAME_Rem, and while that is empty, its value
    // is shown in a box before printing.
    void fileNameLineByForm()
    {
        File_Date = QStringLiteral("05/06/26");
        // Menu item 1 shows Read_Me and makes it PubObj, the form Printer_Print works on.
        form_->item(ctl::mnu_Form1, 1).action()->trigger();
        Printer_Print();
        const SurfaceOp *line = findText(*form_->readMe(), QStringLiteral("File Name : Kirofen の Read_Me"));
        QVERIFY(line);
        QCOMPARE(line->x1, 16.0);
        QVERIFY(qAbs(line->y1 + 2.2 - 5) < 1e-4);

        Form rem(QStringLiteral("Form_Rem"));
        rem.setFixedScale(1.0);
        // PubObj decides which form is printed, even one with none of Form1's controls.
        PubObj = &rem;
        Printer_Print();
        QCOMPARE(services_.messages->shown.size(), 1);
        QCOMPARE(services_.messages->shown.at(0).text, QStringLiteral("FILE_NAME_Rem = "));
        QCOMPARE(services_.messages->shown.at(0).title, QStringLiteral("Sub Printer_Print"));
        QVERIFY(findText(rem, QStringLiteral("File Name : ")));
        // Clears the drawing so the second print's line is found, not the first one's.
        rem.surface().Cls();
        FILE_NAME_Rem = QStringLiteral("beam.rem");
        Printer_Print();
        // Still one message: once FILE_NAME_Rem is set, no new box appears.
        QCOMPARE(services_.messages->shown.size(), 1);
        const SurfaceOp *remLine = findText(rem, QStringLiteral("File Name : beam.rem"));
        QVERIFY(remLine);
        QCOMPARE(remLine->x1, 13.0);
        // A form with none of the standard controls is printed all the same.
        QCOMPARE(services_.printer->pages.size(), 3);
        // Makes Form1 the printed form again for whatever follows.
        PubObj = form_;
    }

    // While printing, lblAN, the ten lblSousa labels and the Line rules are hidden. Afterwards the
    // rules come back, the labels stay hidden, and focus moves to txtEsc.
    void printedPageAndRulesBack()
    {
        form_->item(ctl::lblAN).setVisible(true);
        for (int i = 0; i <= 9; ++i)
            form_->item(ctl::lblSousa, i).setVisible(true);
        form_->item(ctl::vscT_Wait).SetFocus();
        QCOMPARE(form_->focusWidget(), form_->item(ctl::vscT_Wait).widget());
        Printer_Print();
        QCOMPARE(services_.printer->pages.size(), 1);
        // The job name is the program name, the form name and the fake clock's time as
        // yyyyMMdd_HHmmss.
        QCOMPARE(services_.printer->jobs.at(0), QStringLiteral("Kirofen_Form1_20260102_100000"));
        const QImage page = services_.printer->pages.at(0);
        // The designed screen at scale 1, as far as the window shows it:
        // beyond the window's right edge the paper stays white.
        const QRect shown = QRect(0, 0, 1024, 768).intersected(form_->canvas()->rect());
        QVERIFY(shown.width() < page.width());
        // kPxPerMm turns the pixel sizes into the mm that areaHasInk takes.
        QVERIFY(areaHasInk(page, 0, 0, shown.width() / kPxPerMm, shown.height() / kPxPerMm));
        // The 0.3 mm margins keep the check off the pixels at the edge of the shown area and of
        // the page.
        QVERIFY(!areaHasInk(page, shown.width() / kPxPerMm + 0.3, 0, page.width() / kPxPerMm - 0.3,
                            page.height() / kPxPerMm - 0.3));
        // No rule on paper (Line0 runs along the top), but the stamp.
        QVERIFY(!rowHasColor(page, 0, QColor(0, 0, 255)));
        // Ink where the date stamp (x 1 mm) and the file-name line (x 13 mm) are placed.
        QVERIFY(areaHasInk(page, 1, 2.5, 10, 4));
        QVERIFY(areaHasInk(page, 13, 1, 30, 3));

        QVERIFY(form_->item(ctl::Line0).visible());
        QVERIFY(form_->item(ctl::Line1).visible());
        QVERIFY(!form_->item(ctl::lblAN).visible());
        for (int i = 0; i <= 9; ++i)
            QVERIFY(!form_->item(ctl::lblSousa, i).visible());
        // Focus lands on txtEsc, not back on vscT_Wait, which held it before printing.
        QCOMPARE(form_->focusWidget(), form_->item(ctl::txtEsc).widget());
        // The blue top row on screen is Line0 drawn again.
        QVERIFY(rowHasColor(FormImage(*form_), 0, QColor(0, 0, 255)));
    }

    // Printing from the menu leaves cmdPause and cmdEnd visible afterwards, though they were
    // hidden before, yet neither appears on the page.
    void menuPrintShowsButtonsAfterwards()
    {
        QVERIFY(!form_->item(ctl::cmdPause).visible());
        QVERIFY(!form_->item(ctl::cmdEnd).visible());
        form_->item(ctl::mnu_Form1, 2).action()->trigger();
        QCOMPARE(services_.printer->pages.size(), 1);
        QVERIFY(form_->item(ctl::cmdPause).visible());
        QVERIFY(form_->item(ctl::cmdEnd).visible());
        // Neither button is on the paper.
        const QImage page = services_.printer->pages.at(0);
        for (const char *button : {"cmdPause", "cmdEnd"}) {
            Control &c = form_->item(button);
            // The 1 mm inset keeps the button's border and its neighbours out of both checks.
            QVERIFY(!areaHasInk(page, c.left() + 1, c.top() + 1, c.left() + c.width() - 1,
                                c.top() + c.height() - 1));
            QVERIFY(areaHasInk(FormImage(*form_), c.left() + 1, c.top() + 1,
                               c.left() + c.width() - 1, c.top() + c.height() - 1));
        }
    }

    // Printing from Form1's menu prints Form1 even while Read_Me is PubObj, and leaves PubObj on
    // Read_Me.
    void menuPrintWhileReadMeIsCurrentPrintsForm1()
    {
        form_->item(ctl::mnu_Form1, 1).action()->trigger();
        Form *readMe = form_->readMe();
        form_->item(ctl::mnu_Form1, 2).action()->trigger();
        QCOMPARE(services_.printer->jobs.size(), 1);
        QVERIFY(services_.printer->jobs.at(0).contains(QStringLiteral("Form1")));
        QCOMPARE(PubObj, readMe);
    }

    // In the AN mode the stamped form stands for five seconds (handling
    // events) and nothing is printed; during a pause too, which it leaves on.
    void anModePreview_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    // The fake clock and Wake_Waits drive the five-second stand. The first queued step moves the
    // clock 4.9 s. The nested step checks that the preview is still up, then adds the last 0.1 s
    // to end it.
    void anModePreview()
    {
        QFETCH(bool, paused);
        Pause_Flag = paused ? 1 : 0;
        AN_Mode = true;
        form_->item(ctl::lblAN).setVisible(true);
        bool returned = false, heldAfterFourPointNine = false, dotHidden = false, stamped = false;
        // A preview held by the pause would never return: after ten real
        // seconds lift the pause, so that the test fails instead of hanging.
        bool stuck = false;
        QTimer rescue;
        // The rescue runs on real time, not the fake clock, so it fires even if the fake clock
        // never reaches five seconds.
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, this, [&] {
            stuck = true;
            Pause_Flag = 0;
            Wake_Waits();
        });
        rescue.start(10000);
        // A zero-delay timer only runs once Printer_Print handles events in its wait, so both
        // steps run inside the preview.
        QTimer::singleShot(0, this, [&] {
            services_.clock->advance(4.9);
            Wake_Waits();
            QTimer::singleShot(0, this, [&] {
                heldAfterFourPointNine = !returned;
                // During the preview the AN dot and the Line0 rule are both off.
                dotHidden = !form_->item(ctl::lblAN).visible() && !form_->item(ctl::Line0).visible();
                stamped = findText(*form_, QStringLiteral("File Name : Kirofen")) != nullptr;
                services_.clock->advance(0.1);
                Wake_Waits();
            });
        });
        Printer_Print();
        returned = true;
        QVERIFY(!stuck);
        QVERIFY(heldAfterFourPointNine);
        QVERIFY(dotHidden);
        QVERIFY(stamped);
        QVERIFY(services_.printer->pages.isEmpty());
        QVERIFY(form_->item(ctl::lblAN).visible());
        QVERIFY(form_->item(ctl::Line0).visible());
        QVERIFY(form_->item(ctl::Line1).visible());
        // The pause flag ends as it began.
        QCOMPARE(int(Pause_Flag), paused ? 1 : 0);
    }

    // A failed print shows no box and restores the rules, labels and buttons as a good one does.
    // The stamp stays drawn on the form.
    void failingPrinterChangesNothingElse()
    {
        services_.printer->succeed = false;
        form_->item(ctl::mnu_Form1, 2).action()->trigger();
        QVERIFY(services_.printer->pages.isEmpty());
        QVERIFY(services_.messages->shown.isEmpty());
        QVERIFY(form_->item(ctl::Line0).visible());
        QVERIFY(form_->item(ctl::Line1).visible());
        QVERIFY(!form_->item(ctl::lblAN).visible());
        QVERIFY(form_->item(ctl::cmdPause).visible());
        QVERIFY(findText(*form_, QStringLiteral("File Name : Kirofen")));
    }

    void showValue_data()
    {
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << false << "name = abc";
        QTest::newRow("number") << true << "name = .5";
    }
    // A number is written the way NumText writes it (.5 for 0.5), in an OK-only box titled by the
    // third argument.
    void showValue()
    {
        QFETCH(bool, number);
        QFETCH(QString, text);
        if (number)
            Show_Value(QStringLiteral("name"), 0.5, QStringLiteral("Sub X"));
        else
            Show_Value(QStringLiteral("name"), QStringLiteral("abc"), QStringLiteral("Sub X"));
        QCOMPARE(services_.messages->shown.size(), 1);
        QCOMPARE(services_.messages->shown.at(0).text, text);
        QCOMPARE(services_.messages->shown.at(0).title, QStringLiteral("Sub X"));
        QCOMPARE(services_.messages->shown.at(0).buttons, MsgButtons::Ok);
    }

    // Print_Without_Add keeps cmdAdd off the page only. A blue button at 60,100 mm, 20 x 8 mm,
    // leaves no ink there on paper, yet it is visible and drawn on the form afterwards.
    void printWithoutAdd()
    {
        Control &add = form_->add(ControlKind::Button, ctl::cmdAdd);
        add.setGeometry(60, 100, 20, 8);
        add.setBackColor(0x0000FF);
        add.setCaption(QStringLiteral("追加"));
        Print_Without_Add();
        QCOMPARE(services_.printer->pages.size(), 1);
        QVERIFY(!areaHasInk(services_.printer->pages.at(0), 61, 101, 79, 107));
        QVERIFY(add.visible());
        QVERIFY(areaHasInk(FormImage(*form_), 61, 101, 79, 107));
    }

    // The system printer: with no printer set up, a one-page A4 landscape
    // PDF in the documents folder, its texts as text in embedded fonts and
    // its lines as lines: no picture of the page, only small ones of the
    // controls with windows of their own, each fine enough for paper.
    void realPrintToPdf_data()
    {
        // The expected texts have their spaces removed, since pdfTextWithoutSpaces returns the
        // file's text without them.
        QTest::addColumn<bool>("readMe");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Form1 in a game")
            << false << "Kirofen_Form1_20260102_100000.pdf"
            << QStringList{"FileName:Kirofen", "2026/01/02", "変化", "時間"};
        QTest::newRow("Read Me") << true << "Kirofen_Form_Read_Me_20260102_100000.pdf"
                                 << QStringList{"FileName:KirofenのRead_Me", "前頭前野を鍛えるソフトです"};
    }
    void realPrintToPdf()
    {
        QFETCH(bool, readMe);
        QFETCH(QString, file);
        QFETCH(QStringList, texts);
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a system printer is set up; the test would print on paper");
        installPrinter(nullptr); // the real one stands in again
        if (readMe) {
            form_->item(ctl::mnu_Form1, 1).action()->trigger();
            form_->readMe()->item(ctl::mnu_Form_Read_Me, 2).action()->trigger();
        } else {
            form_->item(ctl::optN, 0).setValue(1);
            // Option 0 and cmdStart start a game, so the page carries game texts. The visible
            // cmdPause shows that the game started.
            QTest::mouseClick(form_->item(ctl::cmdStart).widget(), Qt::LeftButton);
            QVERIFY(form_->item(ctl::cmdPause).visible());
            form_->item(ctl::mnu_Form1, 2).action()->trigger();
        }
        const QString path = home_.path() + "/Documents/" + file;
        QFile pdfFile(path);
        QVERIFY2(pdfFile.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray pdf = pdfFile.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // Counts page objects by "/Type /Page" followed by a delimiter, so the page tree's "/Type
        // /Pages" is not counted.
        QCOMPARE(pdf.count(QByteArray("/Type /Page\n")) + pdf.count(QByteArray("/Type /Page\r")) +
                     pdf.count(QByteArray("/Type /Page ")) + pdf.count(QByteArray("/Type /Page/")),
                 qsizetype(1));
        // 842 x 595 points is A4 landscape (297 x 210 mm at 72 points per inch), checked within 2
        // points.
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                             .match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QVERIFY(qAbs(box.captured(1).toDouble() - 842) < 2);
        QVERIFY(qAbs(box.captured(2).toDouble() - 595) < 2);

        // The texts, read back from the file (spaces aside).
        const QString text = pdfTextWithoutSpaces(path);
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text.left(400)));

        // Every font goes with the file.
        const QStringList fonts = popplerOutput(QStringLiteral("pdffonts"), {path}).split('\n', Qt::SkipEmptyParts);
        // pdffonts prints two header lines, then one line per font. The expression requires the
        // emb column to be yes, followed by the sub and uni columns and the object number.
        QVERIFY(fonts.size() > 2);
        for (const QString &line : fonts.mid(2))
            QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+"))),
                     qPrintable(line));

        // Pictures: small, and of at least 300 dots per inch.
        const QStringList images = popplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split('\n', Qt::SkipEmptyParts);
        // pdfimages -list also prints two header lines. Exactly two lines means a page with no
        // pictures, which passes.
        QVERIFY(images.size() >= 2);
        for (const QString &line : images.mid(2)) {
            const QStringList f = line.simplified().split(' ');
            QVERIFY2(f.size() >= 14, qPrintable(line));
            // Columns 3 and 4 are the pixel width and height, and columns 12 and 13 the x and y
            // ppi.
            const double width = f.at(3).toDouble(), height = f.at(4).toDouble();
            const double xPpi = f.at(12).toDouble(), yPpi = f.at(13).toDouble();
            // Pixels divided by ppi give the picture's size in inches, which must stay under a
            // quarter of the page each way.
            QVERIFY2(xPpi >= 299 && yPpi >= 299, qPrintable(line));
            // A4 landscape is 11.7 x 8.3 inches.
            QVERIFY2(width / xPpi < 11.7 / 4 && height / yPpi < 8.3 / 4, qPrintable(line));
        }
    }

    // Prints within one second never write over each other's files.
    void printsInTheSameSecondKeepEveryFile()
    {
        // Three prints in one clock second take the plain name, then _2, then _3. The first file's
        // bytes are kept to show that the later prints left it alone.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a system printer is set up; the test would print on paper");
        installPrinter(nullptr);
        services_.clock->current = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString base = home_.path() + "/Documents/Kirofen_Form1_20260304_050607";
        QAction *print = form_->item(ctl::mnu_Form1, 2).action();
        print->trigger();
        QFile first(base + ".pdf");
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = first.readAll();
        first.close();
        print->trigger();
        print->trigger();
        for (const QString &name : {base + ".pdf", base + "_2.pdf", base + "_3.pdf"}) {
            QFile file(name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY(file.readAll().startsWith("%PDF"));
        }
        // Exactly three files: no fourth name was taken.
        QVERIFY(!QFileInfo::exists(base + "_4.pdf"));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), firstBytes);
    }

    // A name taken by anyone, this program or another, is never written
    // over: a print beside an existing _2 takes _3, and the files before
    // keep their bytes.
    void takenNamesAreNeverWrittenOver()
    {
        // The clock is set to a second of its own, so no file from another test shares these
        // names.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a system printer is set up; the test would print on paper");
        installPrinter(nullptr);
        services_.clock->current = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9));
        const QString base = home_.path() + "/Documents/Kirofen_Form1_20260506_070809";
        QVERIFY(QDir().mkpath(home_.path() + "/Documents"));
        const QByteArray theirs("another program's file");
        // writeFile opens with NewOnly, so the other program's file is created fresh here.
        QVERIFY(writeFile(base + "_2.pdf", theirs));
        QAction *print = form_->item(ctl::mnu_Form1, 2).action();
        print->trigger();
        const QByteArray first = readFile(base + ".pdf");
        QVERIFY(first.startsWith("%PDF"));
        print->trigger();
        QVERIFY(readFile(base + "_3.pdf").startsWith("%PDF"));
        // The print after the plain name skipped the taken _2 and left both earlier files with
        // their bytes.
        QCOMPARE(readFile(base + ".pdf"), first);
        QCOMPARE(readFile(base + "_2.pdf"), theirs);
        QVERIFY(!QFileInfo::exists(base + "_4.pdf"));
    }

    // Two programs printing the same job at the same moment, page after
    // page, each keep a file for every page: as many files as pages, each
    // holding the page printed into it.
    void twoProgramsAtOnceKeepEveryPage()
    {
        // Two copies of a helper program share one fresh home folder and the offscreen platform.
        // Each prints kPages pages of the same job name and writes one output line per file it
        // wrote.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a system printer is set up; the test would print on paper");
        constexpr int kPages = 15;
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/.config");
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess programs[2];
        const QString marks[2] = {QStringLiteral("A"), QStringLiteral("B")};
        // Arguments: the shared job name, this copy's mark, and the page count.
        for (int i = 0; i < 2; ++i) {
            programs[i].setProcessEnvironment(env);
            programs[i].start(QStringLiteral(KIROFEN_PRINT_AT_ONCE),
                              {QStringLiteral("Kirofen_Same_Job"), marks[i], QString::number(kPages)});
            QVERIFY(programs[i].waitForStarted());
        }
        // Both wait at their start line; one write each lets them go.
        for (QProcess &program : programs)
            program.write("go\n");
        QSet<QString> written;
        for (QProcess &program : programs) {
            // Each copy gets up to 120 s to finish and must exit with 0.
            QVERIFY(program.waitForFinished(120000));
            QCOMPARE(program.exitCode(), 0);
            for (const QString &line : QString::fromLocal8Bit(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
                written.insert(line);
        }
        // 2 x 15 = 30 distinct paths: no file was shared between the programs or between pages.
        QCOMPARE(written.size(), 2 * kPages);
        QSet<QString> pages;
        for (const QString &file : written)
            pages.insert(pdfTextWithoutSpaces(file));
        QSet<QString> expected;
        for (const QString &mark : marks)
            for (int page = 1; page <= kPages; ++page)
                expected.insert(mark + '-' + QString::number(page));
        // Each file's text is one mark and page, such as A-1, and together the files hold every
        // page of both programs.
        QCOMPARE(pages, expected);
    }

    // A documents folder that cannot take the PDF sends it to the home
    // folder, and the player is told; with no folder at all, the player
    // learns that nothing was printed. Neither takes a message box.
    void unusableFolders_data()
    {
        QTest::addColumn<bool>("homeUsable");
        QTest::newRow("documents a plain file") << true;
        QTest::newRow("home a plain file too") << false;
    }
    // With homeUsable, Documents is a plain file inside a real home. Otherwise home itself is a
    // plain file. HOME and XDG_CONFIG_HOME change only around the print, then go back to the
    // values set in beforeApplication.
    void unusableFolders()
    {
        QFETCH(bool, homeUsable);
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a system printer is set up; the test would print on paper");
        installPrinter(nullptr);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString home = root.path() + (homeUsable ? "/home" : "/home-file");
        const QByteArray plain("not a folder");
        if (homeUsable) {
            QVERIFY(QDir().mkpath(home));
            QVERIFY(writeFile(home + "/Documents", plain));
        } else {
            QVERIFY(writeFile(home, plain));
        }
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toLocal8Bit());
        form_->item(ctl::mnu_Form1, 2).action()->trigger();
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);

        QVERIFY(services_.messages->shown.isEmpty());
        const QLabel *notice = noticeOf(*form_);
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        // The fallback path is the home folder itself with the usual file name.
        const QString file = home + "/Kirofen_Form1_20260102_100000.pdf";
        if (homeUsable) {
            QVERIFY(readFile(file).startsWith("%PDF"));
            // The plain file named Documents keeps its bytes after the fallback print.
            QCOMPARE(readFile(home + "/Documents"), plain);
            // The home folder as "~".
            QVERIFY2(notice->toolTip().contains(QStringLiteral("~/Documents が使えない")) &&
                         notice->toolTip().endsWith(QStringLiteral("~/Kirofen_Form1_20260102_100000.pdf")),
                     qPrintable(notice->toolTip()));
        } else {
            // The plain file standing where home should be keeps its bytes, so nothing was
            // written.
            QCOMPARE(readFile(home), plain);
            QVERIFY2(notice->toolTip().startsWith(QStringLiteral("印刷できませんでした")),
                     qPrintable(notice->toolTip()));
        }
    }

    // What the player is told, in passing on the menu bar: where the PDF
    // went, or why nothing was printed; a printer's print goes unremarked.
    // The menu's items and the drawing area stay as they were, and the
    // line goes when its time is up.
    void playerIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("unusable");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("told");
        const QString file = QDir::homePath() + "/Documents/Kirofen_Form1_20260102_100000.pdf";
        QTest::newRow("written") << int(PrintOutcome::Written) << "" << ""
                                 << "PDF に印刷しました: ~/Documents/Kirofen_Form1_20260102_100000.pdf";
        QTest::newRow("written elsewhere")
            << int(PrintOutcome::Written) << QDir::homePath() + "/Documents" << "フォルダではありません"
            << "~/Documents が使えないため (フォルダではありません)、PDF はこちらに: "
               "~/Documents/Kirofen_Form1_20260102_100000.pdf";
        QTest::newRow("failed") << int(PrintOutcome::Failed) << "" << "No space left on device"
                                << "印刷できませんでした: No space left on device";
        QTest::newRow("on a printer") << int(PrintOutcome::Printed) << "" << "" << "";
    }
    // The fake printer reports whatever outcome it is given, so the notice can be checked for each
    // kind without touching files.
    void playerIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, unusable);
        QFETCH(QString, reason);
        QFETCH(QString, told);
        // The window as it settles once shown, before anything is printed.
        QCoreApplication::processEvents();
        // Records the bar's item rectangles, the bar's height and the canvas size before printing,
        // so the notice can be shown to move and resize nothing.
        QMenuBar *bar = form_->menuBar();
        QList<QRect> items;
        for (QAction *action : bar->actions())
            items << bar->actionGeometry(action);
        const QSize canvas = form_->canvas()->size();
        const int barHeight = bar->height();
        // The outcome carries its kind, the PDF path, the unusable folder and the reason, the last
        // two empty when unused.
        services_.printer->outcome = PrintOutcome{PrintOutcome::Kind(kind),
                                                  QDir::homePath() + "/Documents/Kirofen_Form1_20260102_100000.pdf",
                                                  unusable, reason};
        form_->item(ctl::mnu_Form1, 2).action()->trigger();
        QCOMPARE(services_.printer->pages.size(), 1);
        QVERIFY(services_.messages->shown.isEmpty());
        QLabel *notice = noticeOf(*form_);
        // A print on a printer (Printed) makes no notice label at all.
        if (told.isEmpty()) {
            QVERIFY(!notice);
            return;
        }
        QVERIFY(notice);
        QVERIFY(!notice->isHidden());
        // The tooltip holds the full message checked here. The label's own text is only required
        // to be non-empty.
        QCOMPARE(notice->toolTip(), told);
        QVERIFY(!notice->text().isEmpty());
        // Right of the items, none of them moved or gone into the overflow
        // menu (whose button the bar shows then).
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(bar->actionGeometry(bar->actions().at(i)), items.at(i));
        // The bar shows its extension tool button only when items overflow, so every tool button
        // hidden means none did.
        for (const QToolButton *button : bar->findChildren<QToolButton *>())
            QVERIFY2(button->isHidden(), qPrintable(button->objectName()));
        QVERIFY(notice->geometry().left() > items.last().right());
        QVERIFY(bar->rect().contains(notice->geometry()));
        QCoreApplication::processEvents();
        // After events are handled, the bar's height and the canvas size are unchanged.
        QCOMPARE(bar->height(), barHeight);
        QCOMPARE(form_->canvas()->size(), canvas);
        // Its time up, the line goes.
        auto *timer = notice->findChild<QTimer *>(QStringLiteral("noticeTimer"));
        QVERIFY(timer && timer->isActive());
        // kNoticeSeconds is converted to the timer's milliseconds.
        QCOMPARE(timer->interval(), kNoticeSeconds * 1000);
        // Restarting at 0 ms makes the timer fire on the next pass of the event loop. QTRY_VERIFY
        // handles events until the label is hidden.
        timer->start(0);
        QTRY_VERIFY(notice->isHidden());
    }

private:
    // NewOnly makes the open fail when the path already exists. Returns true only when every byte
    // was written.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size();
    }
    // Gives an empty array when the file cannot be opened, so a missing file compares unequal to
    // any expected content.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Finds the label by its object name among the menu bar's children, or gives nullptr when no
    // notice was made.
    static QLabel *noticeOf(const Form &form)
    {
        return form.menuBar()->findChild<QLabel *>(QStringLiteral("printNotice"));
    }
    // Returns the first Text operation whose text matches exactly, or nullptr.
    static const SurfaceOp *findText(const Form &form, const QString &text)
    {
        for (const SurfaceOp &op : form.surface().ops())
            if (op.kind == SurfaceOp::Text && op.text == text)
                return &op;
        return nullptr;
    }
    // int() truncates toward zero, so a point part-way through a pixel falls on that pixel.
    static QPoint px(double xMm, double yMm)
    {
        return QPoint(int(xMm * kPxPerMm), int(yMm * kPxPerMm));
    }
    // Needs an exact colour match somewhere along the single pixel row.
    static bool rowHasColor(const QImage &image, int row, const QColor &color)
    {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, row) == color)
                return true;
        return false;
    }
    // Anything not white within the rectangle (mm).
    static bool areaHasInk(const QImage &image, double x1, double y1, double x2, double y2)
    {
        // A QRect built from two points includes both corners, so the loops cover the right and
        // bottom edges too.
        const QRect r(px(x1, y1), px(x2, y2));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    }

    // Created with the test object, so the folder exists by the time beforeApplication runs, and
    // it is removed when the test object goes.
    QTemporaryDir home_;
    TestServices services_{};
    // Set in setUp for each slot.
    Form1 *form_ = nullptr;
};

// Creates a full application, since the tests show forms with widgets.
QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
