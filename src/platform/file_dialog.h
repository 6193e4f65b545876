// SPDX-License-Identifier: MIT
#pragma once
// The window system's dialog for choosing a file to write.

#include <QString>

class QWidget;

namespace kirofen {

// Asks for a file to write, starting at `suggested`; empty when the user
// cancels. filter as Qt writes it ("CSV (*.csv)").
QString AskSaveFileName(QWidget *parent, const QString &title, const QString &suggested,
                        const QString &filter);

} // namespace kirofen
