// SPDX-License-Identifier: MIT
// The library gallery: the table and figure routines, a page at a time.
#include "command_line.h"
#include "gallery_form.h"
#include "pages.h"
#include "platform/app_setup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The name, version and organisation are set through static setters that need no application
    // object, before readCommandLine runs and before the QApplication exists.
    QCoreApplication::setApplicationName(QStringLiteral("kirofen-gallery"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KIROFEN_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Kirofen"));
    // The callback adds the gallery's description to the parser.
    kirofen::readCommandLine(argc, argv, [](QCommandLineParser &parser) {
        parser.setApplicationDescription(QStringLiteral(
            "Shows what the Kirofen library draws: its ruled tables and figures, a page at a time,\n"
            "with the routines each page calls in the window's caption. The menu pages back\n"
            "and forth, prints the page and ends."));
    });
    QApplication app(argc, argv);
    kirofen::setupApplication();
    // The form takes every page from allPages. Form_Load draws the first page before exec starts
    // the event loop.
    kirofen::gallery::GalleryForm form(kirofen::gallery::allPages());
    form.Form_Load();
    return app.exec();
}
