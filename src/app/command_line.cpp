// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace kirofen {

namespace {

// One window option Qt reads itself; a null value makes it a switch, otherwise the value text is
// the argument name that help shows.
struct WindowOption {
    const char *name;
    const char *value; // nullptr for a switch
    const char *description;
};

// The options QApplication takes out of the arguments itself.
constexpr WindowOption kWindowOptions[] = {
    {"platform", "name[:options]", "Window system plugin (xcb, wayland, offscreen ...)."},
    {"platformpluginpath", "path", "Folder to look for window system plugins in."},
    {"platformtheme", "theme", "Platform theme to use."},
    {"plugin", "plugin", "Further plugin to load."},
    {"display", "display", "X server to use (X11)."},
    {"qwindowgeometry", "geometry", "Size and place of the first window, as WIDTHxHEIGHT+X+Y."},
    {"geometry", "geometry", "The same as -qwindowgeometry (X11)."},
    {"qwindowicon", "icon", "Icon of the first window."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"style", "style", "Widget style (the program sets its own)."},
    {"stylesheet", "file", "Style sheet for the widgets."},
    {"reverse", nullptr, "Lays the windows out from right to left."},
    {"session", "session", "Session to restore."},
    {"widgetcount", nullptr, "Prints how many widgets were left at the end."},
};

// Options are added as help and version, then the program's own options, then every window option;
// each window option is accepted either way, and showWindowOptions only decides whether help lists
// it.
std::unique_ptr<QCommandLineParser>
makeParser(bool showWindowOptions, const std::function<void(QCommandLineParser &)> &addOptions)
{
    auto parser = std::make_unique<QCommandLineParser>();
    // Qt's window options have one dash and whole words.
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser->addHelpOption();
    parser->addVersionOption();
    addOptions(*parser);
    for (const WindowOption &o : kWindowOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name), QString::fromLatin1(o.description));
        if (o.value)
            option.setValueName(QString::fromLatin1(o.value));
        if (!showWindowOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser->addOption(option);
    }
    return parser;
}

} // namespace

std::unique_ptr<QCommandLineParser>
readCommandLine(int argc, char *argv[], const std::function<void(QCommandLineParser &)> &addOptions)
{
    QStringList arguments;
    // Arguments are decoded with the local 8-bit encoding, argv[0] included, so that its file name
    // can name the program.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Help and messages name the program as it is called, not by its path.
    QByteArray name = QFileInfo(arguments.value(0)).fileName().toLocal8Bit();
    // Window options stay hidden here, so plain --help leaves them out.
    auto parser = makeParser(false, addOptions);
    QString problem;
    // Only the first stray positional argument is named in the message.
    if (!parser->parse(arguments))
        problem = parser->errorText();
    else if (!parser->positionalArguments().isEmpty())
        problem = QStringLiteral("Unexpected argument '%1'.").arg(parser->positionalArguments().constFirst());
    if (!problem.isEmpty()) {
        // simplified() folds any line breaks of the parser's error into spaces, keeping the hint
        // on one line.
        std::fprintf(stderr, "%s: %s Try '%s --help'.\n", name.constData(),
                     qPrintable(problem.simplified()), name.constData());
        std::exit(2);
    }
    // Only --help-all lists the window options; it is looked at before --help so that it wins when
    // both are given.
    const bool helpAll = parser->isSet(QStringLiteral("help-all"));
    const bool help = parser->isSet(QStringLiteral("help"));
    if (!helpAll && !help && !parser->isSet(QStringLiteral("version")))
        return parser;
    // showHelp and showVersion read the application object; a windowless
    // one, called by the bare name.
    int appArgc = 1;
    // The QByteArray name outlives the application object, because the help and version calls
    // below end the program inside this function.
    char *appArgv[] = {name.data(), nullptr};
    QCoreApplication app(appArgc, appArgv);
    // A second parser, built with the window options shown, prints the full help; showHelp ends
    // the program, so nothing below it runs.
    if (helpAll)
        makeParser(true, addOptions)->showHelp();
    if (help)
        parser->showHelp();
    // Reached only for --version; showVersion also ends the program, so the function needs no
    // return here.
    parser->showVersion();
}

} // namespace kirofen
