// SPDX-License-Identifier: MIT
#pragma once
// The windows of the help menu: how to play the game, and about the
// program (its version, licence and the work it stands on).

#include <QDialog>

class QTextBrowser;

namespace kirofen {

class HowToPlayWindow : public QDialog {
    Q_OBJECT
public:
    explicit HowToPlayWindow(QWidget *parent = nullptr);
    // The text shown, as rich text.
    static QString text();
};

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);
    static QString text();
};

} // namespace kirofen
