// SPDX-License-Identifier: MIT
#pragma once
// Printing the current form, stamped with a header of the
// signature, the file date, the file name and the present date and time.

#include "platform/services.h"

#include <QImage>
#include <QString>

namespace kirofen {

class Form;

// The file name printed for a form named "Form_Rem".
inline QString FILE_NAME_Rem;

// Prints the current form, its drawings and texts as such; in the AN mode
// shows the stamped form for five seconds instead. A missing control is
// skipped; where the PDF went, or why nothing was printed, shows in
// passing on the form (a real printer's print goes unremarked).
void Printer_Print();
// What the player is told of a print; empty for a print on a printer.
QString PrintNoticeText(const PrintOutcome &outcome);
// A message box "Name = Value" with an OK button and the given title.
void Show_Value(const QString &Name, const QString &Value, const QString &Title);
void Show_Value(const QString &Name, double Value, const QString &Title);
// Prints the current form without its cmdAdd button.
void Print_Without_Add();

// The image of the current form as it stands on the screen, cut to the
// designed screen area.
QImage FormImage(const Form &form);
// The print job's name: program, form, date and time.
QString PrintJobName(const QString &formName);

} // namespace kirofen
