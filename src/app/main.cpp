// SPDX-License-Identifier: MIT
#include "forms/form1.h"
#include "platform/app_setup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStringList>

namespace {

// --help and --version print and end the program; any other argument is
// ignored. Both work where no display can be opened: the command line is
// read before the window system is, and only these two make a (windowless)
// application object for the parser's texts.
void handleCommandLine(int &argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A colour-matching reaction game."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool known = parser.parse(arguments); // false for unknown options
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (!parser.isSet(help) && !helpAll && !parser.isSet(version))
        return;
    QCoreApplication app(argc, argv);
    if (known)
        parser.process(app); // Qt's own handling, --help-all included
    if (parser.isSet(version))
        parser.showVersion();
    parser.showHelp();
}

} // namespace

int main(int argc, char *argv[])
{
    kirofen::setProgramIdentity();
    handleCommandLine(argc, argv);
    QApplication app(argc, argv);
    kirofen::setupApplication();
    kirofen::Form1 form;
    // The installed icon, for window lists that do not take it from the
    // desktop entry; none when the program runs from its build folder.
    // Looking it up in the icon theme takes milliseconds, so the window
    // shows first.
    form.afterFirstFrame = [] { QApplication::setWindowIcon(QIcon::fromTheme(QGuiApplication::desktopFileName())); };
    form.Form_Load();
    return app.exec();
}
