// SPDX-License-Identifier: MIT
// Plays up to a print preview held by the pause and closes the game's
// window during it, with the program's real services: the process must end
// at once with status 0, as "終了" ends it. Reaching the end of main, or
// the print coming back, means the close did not end the program; a
// process that never ends is what ctest's timeout catches.

#include "forms/form1.h"
#include "framework/wait.h"
#include "platform/app_setup.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace kirofen;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication();
    Form1 form;
    form.Form_Load();
    QTimer::singleShot(0, &form, [&form] {
        auto click = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };
        click(form.item(ctl::optN, 0).widget());
        click(form.item(ctl::cmdStart).widget());
        form.item(ctl::mnu_Form1, 0).action()->trigger(); // the AN mode
        click(form.item(ctl::cmdPause).widget());        // 中止
        if (Pause_Flag != 1) {
            std::fprintf(stderr, "the pause did not come on\n");
            std::_Exit(4);
        }
        QTimer::singleShot(300, &form, [&form] { form.close(); });
        form.item(ctl::mnu_Form1, 2).action()->trigger(); // 印刷: the preview, held
        std::fprintf(stderr, "the print came back after the window was closed\n");
        std::_Exit(2);
    });
    app.exec();
    std::fprintf(stderr, "the event loop ended without the program ending\n");
    return 3;
}
