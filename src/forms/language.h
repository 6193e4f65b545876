// SPDX-License-Identifier: MIT
#pragma once
// The interface's language: Japanese, the source texts, or English, a
// translation built into the program.

#include <QString>
#include <QStringList>

class QSettings;

namespace kirofen {

// Whether a language code is one the program speaks ("ja" or "en").
bool isInterfaceLanguage(const QString &code);

// The language to use: `requested` (a command line's choice, remembered in
// the settings) if given, else the one remembered, else the first of the
// user's interface languages that the program speaks; Japanese when none
// is (as for the C locale).
QString chooseInterfaceLanguage(const QString &requested, QSettings *settings, const QStringList &uiLanguages);

// Puts the language's translation in place for every text made after;
// "ja" takes any translation away. False if the translation is missing.
bool installInterfaceLanguage(const QString &code);

} // namespace kirofen
