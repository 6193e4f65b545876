// SPDX-License-Identifier: MIT
// The library gallery: the table and figure routines, a page at a time.
#include "gallery_form.h"
#include "pages.h"
#include "platform/app_setup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kirofen-gallery"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kirofen"));
    kirofen::setupApplication();
    kirofen::gallery::GalleryForm form(kirofen::gallery::allPages());
    form.Form_Load();
    return app.exec();
}
