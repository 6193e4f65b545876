// SPDX-License-Identifier: MIT
#pragma once
// A short-lived line for the player: at the right end of a form's menu
// bar, in the room its items leave, gone after a few seconds. It stops
// nothing (no box to close in the middle of a game) and covers neither the
// drawings nor the menus.

#include <QString>

class QLabel;

namespace kirofen {

class Form;

inline constexpr int kNoticeSeconds = 12;

// Shows text (cut short in the middle where the room asks it; whole in its
// tip) on the form's menu bar; replaces a notice still shown. A form
// without menu items shows none. The notice's label, or null.
QLabel *showNotice(Form &form, const QString &text);

} // namespace kirofen
