// SPDX-License-Identifier: MIT
// Ends the program one way, with the program's real End, so that the shell
// sees the status it leaves:
//   exit_status console  a numeric routine refuses, with no windows
//                        and no message box installed               (1)
//   exit_status refuse   a numeric routine refuses, with no windows  (1)
//   exit_status values   a table routine refuses in a value box     (1)
//   exit_status button   the game's "終了" button is clicked         (0)
//   exit_status menu     the game's menu entry "終了" is chosen      (0)
// Message boxes are written to standard output ("title | text", carriage
// returns as \r) and answered OK at once. Coming back from the call is a
// fault of its own (3).

#include "forms/form1.h"
#include "platform/app_setup.h"
#include "forms/form1_design.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"
#include "numeric/angles.h"
#include "tables/printil.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace kirofen;

namespace {

class PrintedMessageBox final : public MessageBoxService {
public:
    MsgResult show(const QString &text, MsgButtons, MsgIcon, const QString &title) override
    {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        std::printf("%s | %s\n", title.toUtf8().constData(), shown.toUtf8().constData());
        std::fflush(stdout);
        return MsgResult::Ok;
    }
};

[[noreturn]] void cameBack(const char *what)
{
    std::fprintf(stderr, "%s came back\n", what);
    std::_Exit(3);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: exit_status console|refuse|values|button|menu\n");
        return 2;
    }
    const char *how = argv[1];
    // Without a window system and with no box installed, the message goes
    // to standard error.
    if (std::strcmp(how, "console") == 0) {
        AtnD(0, 0);
        cameBack("AtnD(0, 0)");
    }
    installMessageBox(std::make_unique<PrintedMessageBox>());
    // The numbers refuse without any window system.
    if (std::strcmp(how, "refuse") == 0) {
        AtnD(0, 0);
        cameBack("AtnD(0, 0)");
    }

    QApplication app(argc, argv);
    setupApplication(); // keeps the message box installed above
    if (std::strcmp(how, "values") == 0) {
        Form form(QStringLiteral("Table"));
        PubObj = &form;
        PrintiL(10, 10, 9, 5, 0, 1, 0, 2, 4, 6);
        cameBack("PrintiL with Iend 0");
    }

    Form1 game;
    game.Form_Load();
    if (std::strcmp(how, "button") == 0) {
        QWidget *end = game.item(ctl::cmdEnd).widget();
        QTest::mouseClick(end, Qt::LeftButton, {}, end->rect().center());
        cameBack("the click on 終了");
    }
    if (std::strcmp(how, "menu") == 0) {
        game.item(ctl::mnu_Form1, 3).action()->trigger();
        cameBack("the menu entry 終了");
    }
    std::fprintf(stderr, "no such way to end: %s\n", how);
    return 2;
}
