// SPDX-License-Identifier: MIT
#include "forms/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace kirofen {

namespace {

// The settings key under which the chosen language is remembered between runs.
const QString kSettingKey = QStringLiteral("interface/language");

std::unique_ptr<QTranslator> &installed()
{
    // A function-local static holds the one translator this module installs. It outlives every
    // call and starts empty.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool isInterfaceLanguage(const QString &code)
{
    // The match is exact and case-sensitive; callers lower-case codes taken from the system.
    return code == QLatin1String("ja") || code == QLatin1String("en");
}

QString chooseInterfaceLanguage(const QString &requested, QSettings *settings, const QStringList &uiLanguages)
{
    if (isInterfaceLanguage(requested)) {
        // A valid requested language is also stored, so later runs without the request keep it.
        if (settings)
            settings->setValue(kSettingKey, requested);
        return requested;
    }
    if (settings) {
        const QString remembered = settings->value(kSettingKey).toString();
        if (isInterfaceLanguage(remembered))
            return remembered;
    }
    for (const QString &language : uiLanguages) {
        // Only the base language counts. "en-US" gives "en", "pt_BR" gives "pt", and "EN" is
        // lowered to "en".
        const QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (isInterfaceLanguage(code))
            return code;
    }
    return QStringLiteral("ja");
}

bool installInterfaceLanguage(const QString &code)
{
    // The previous translator is always removed first. If loading the new one fails, the interface
    // falls back to the Japanese source texts.
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    // Japanese is the source language, so it needs no translator.
    if (code == QLatin1String("ja"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/kirofen_") + code + QStringLiteral(".qm")))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The static takes ownership only once installation has happened, so a failed load frees its
    // translator.
    installed() = std::move(translator);
    return true;
}

} // namespace kirofen
