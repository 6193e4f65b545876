// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kirofen {

// The program's texts break lines with carriage returns (alone or before a
// line feed); Qt's labels and message boxes break only on line feeds and
// show a lone carriage return as nothing. This is the text to hand them.
QString displayText(QString text);

} // namespace kirofen
