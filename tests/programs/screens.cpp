// SPDX-License-Identifier: MIT
// Saves pictures of the game's screens as a player meets them, with a
// seeded random source so that two builds can be compared pixel by pixel:
//   kirofen-screens OUTDIR
// Runs on whatever display Qt is given (a real X server shows the real
// window manager's view; the pictures are the window's own rendering).
#include "fakes.h"
#include "forms/form1.h"
#include "forms/form_read_me.h"
#include "platform/app_setup.h"
#include "forms/form1_design.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

using namespace kirofen;

namespace {

void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

int areaShowing(Form1 &form, bool matching)
{
    const auto &t = form.game().Target_Idx();
    for (int k = 1; k <= 20; ++k)
        if ((t[k] == t[0]) == matching)
            return k;
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication();
    installRandom(std::make_unique<testing::SeededRandom>(2026));
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    Form1 form;
    form.Form_Load();
    auto save = [&](QWidget &w, const char *name) {
        settle();
        w.grab().save(out.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    };
    save(form, "1-idle");
    // The longest wait, so that no deal comes between two pictures.
    if (auto *bar = qobject_cast<QScrollBar *>(form.item(ctl::vscT_Wait).widget()))
        bar->setValue(bar->maximum());
    QTest::mouseClick(form.item(ctl::optN, 0).widget(), Qt::LeftButton);
    save(form, "2-ready");
    QTest::mouseClick(form.item(ctl::cmdStart).widget(), Qt::LeftButton);
    save(form, "3-game");
    form.lblA_Click(areaShowing(form, true));
    form.lblA_Click(areaShowing(form, false));
    save(form, "4-clicks");
    form.mnu_Form1_Click(0);
    form.cmdChange_Click();
    form.cmdPause_Click();
    save(form, "5-an-mode");
    form.cmdPause_Click();
    while (form.game().phase() != Game::Phase::Ended)
        form.lblA_Click(areaShowing(form, true));
    save(form, "6-ended");
    form.mnu_Form1_Click(1);
    if (Form_Read_Me *readMe = form.readMe())
        save(*readMe, "7-read-me");
    return 0;
}
