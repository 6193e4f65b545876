// SPDX-License-Identifier: MIT
#include "command_line.h"
#include "forms/form1.h"
#include "forms/form_records.h"
#include "forms/language.h"
#include "forms/record_store.h"
#include "platform/app_setup.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include <cstdio>
#include <QIcon>
#include <QLocale>
#include <QStringList>

namespace {

// Writes the records as CSV to `file` and returns the exit status; no
// window opens.
int exportRecords(const QString &file, bool clicks)
{
    const QString path = kirofen::RecordStore::defaultPath();
    auto fail = [](const QString &why) {
        std::fprintf(stderr, "kirofen: %s\n", qPrintable(why));
        return 1;
    };
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("no records yet (%1)").arg(QDir::toNativeSeparators(path)));
    kirofen::RecordStore store;
    if (!store.open(path))
        return fail(store.problem());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(QStringLiteral("%1: %2").arg(file, out.errorString()));
    QTextStream stream(&out);
    const bool written = clicks ? store.writeClicksCsv(stream) : store.writeGamesCsv(stream);
    if (!written || !out.commit())
        return fail(QStringLiteral("%1: %2").arg(file, out.errorString()));
    return 0;
}

// The exports end the program with their status; no window opens.
// Returns the language asked for, if any.
QString handleCommandLine(int argc, char *argv[])
{
    const QCommandLineOption games(QStringLiteral("export-records"),
                                   QStringLiteral("Write one CSV row per game played to <file>."),
                                   QStringLiteral("file"));
    const QCommandLineOption clicks(QStringLiteral("export-clicks"),
                                    QStringLiteral("Write one CSV row per click of every game to <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Speak <language>: ja (Japanese) or en (English); remembered for "
                                                 "the next start. Without it, the language of the desktop."),
                                  QStringLiteral("language"));
    const auto parser = kirofen::readCommandLine(argc, argv, [&](QCommandLineParser &p) {
        p.setApplicationDescription(QStringLiteral("A colour-matching reaction game."));
        p.addOption(games);
        p.addOption(clicks);
        p.addOption(lang);
    });
    const QString language = parser->value(lang);
    if (parser->isSet(lang) && !kirofen::isInterfaceLanguage(language)) {
        std::fprintf(stderr, "kirofen: --lang takes ja or en, not '%s'\n", qPrintable(language));
        std::exit(2);
    }
    if (!parser->isSet(games) && !parser->isSet(clicks))
        return language;
    QCoreApplication app(argc, argv);
    int status = 0;
    if (parser->isSet(games))
        status = exportRecords(parser->value(games), false);
    if (status == 0 && parser->isSet(clicks))
        status = exportRecords(parser->value(clicks), true);
    std::exit(status);
}

} // namespace

int main(int argc, char *argv[])
{
    kirofen::setProgramIdentity();
    const QString language = handleCommandLine(argc, argv);
    QApplication app(argc, argv);
    kirofen::setupApplication();
    QSettings settings;
    kirofen::installInterfaceLanguage(
        kirofen::chooseInterfaceLanguage(language, &settings, QLocale::system().uiLanguages()));
    kirofen::Form1 form;
    kirofen::RecordStore records;
    form.setRecordStore(records);
    form.rememberSettings(settings);
    form.afterFirstFrame = [&form, &records] {
        // The installed icon, for window lists that do not take it from the
        // desktop entry; none when the program runs from its build folder.
        QApplication::setWindowIcon(QIcon::fromTheme(QGuiApplication::desktopFileName()));
        // The history of games. Its database driver and file take
        // milliseconds, and a game takes seconds: they open once the window
        // shows, long before a game can end. The game stays playable
        // without them, and the records window says why they are missing.
        if (records.open(kirofen::RecordStore::defaultPath()))
            form.attachRecords(records);
        if (!records.movedAside().isEmpty())
            kirofen::MsgBox(kirofen::Form_Records::tr("記録のファイルが壊れていたので、次の場所に移しました。\n%1\n"
                                                      "新しい記録を始めます。")
                                .arg(QDir::toNativeSeparators(records.movedAside())),
                            kirofen::MsgButtons::Ok, kirofen::MsgIcon::Warning, QStringLiteral("Kirofen"));
    };
    form.Form_Load();
    return app.exec();
}
