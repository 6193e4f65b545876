// SPDX-License-Identifier: MIT
#include "draw/state.h"

#include "draw/line_color.h"
#include "draw/lines.h"
#include "draw/text.h"

namespace kirofen {

// Clears only the variables of the drawing modules. The surface's own pen and font settings stay
// as they are.
void resetDrawState()
{
    Pen_R = Pen_G = Pen_B = 0;
    Moji_X = Moji_Y = 0;
    nCALC = 0;
    Poly_X = {};
    Poly_Y = {};
}

} // namespace kirofen
