// SPDX-License-Identifier: MIT
#pragma once
// Printing the current form as an image, stamped with a header of the
// signature, the file date, the file name and the present date and time.

#include <QImage>
#include <QString>

namespace kirofen {

class Form;

// The file name printed for a form named "Form_Rem".
inline QString FILE_NAME_Rem;

// Prints the current form; in the AN mode shows the stamped form for five
// seconds instead. A missing control, printer or failing job is skipped.
void Printer_Print();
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
