// SPDX-License-Identifier: MIT
#pragma once
// Widths of texts in millimetres, for laying texts out beside lines.

#include "platform/control_names.h"

#include <QString>

// The hidden label that takes the text to measure.
#define KIROFEN_TEXT_WIDTH_CONTROL_NAMES(X) X(lblMOJIwidth)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_TEXT_WIDTH_CONTROL_NAMES, textWidth)

namespace kirofen {

// Width of M at Cz points (below 8, negative sizes included, measures at
// 10), to one decimal. The current form's hidden label lblMOJIwidth takes
// the text and size and keeps them; the width is that of the design, so it
// does not change with the window's size. A form without the label gets a
// red mark at (190, 12), a message, and the program ends.
float L_Moji(float Cz, const QString &M);
// Retired estimate of one half-width character's width at Cz points. Tells
// the caller to use L_Moji on every call; resets colour, bold and underline.
float L_Moji_1(float Cz);

} // namespace kirofen
