// SPDX-License-Identifier: MIT
#include "platform/app_setup.h"

#include "platform/services.h"
#include "platform/surface.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace kirofen {

void setProgramIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kirofen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KIROFEN_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Kirofen"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kirofen"));
}

void setupApplication()
{
    installWidgetMessageBox();
    // Fusion honours the colours the forms give their buttons.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // The forms name the full-width gothic face; IPAGothic has the same
    // metrics (fixed width, half-width characters half an em).
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                QStringLiteral("Noto Sans Mono CJK JP")};
    QFont::insertSubstitutions(gothicFace(), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);
    QFont base(gothicFace());
    base.setPointSizeF(9.75);
    QApplication::setFont(base);
}

} // namespace kirofen
