// SPDX-License-Identifier: MIT
#include "framework/random_decimals.h"

#include "core/services.h"
#include "framework/control_names.h"
#include "numeric/number_text.h"
#include "numeric/random.h"
#include "numeric/rounding.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <algorithm>
#include <cmath>

namespace kirofen {

void Rnd_Draw_Dec(std::int16_t Io, float Min, float Max, std::int16_t N)
{
    auto at = [](int index) { return static_cast<std::size_t>(index); };
    // The whole-number part is drawn first between the truncated bounds. Truncation goes toward
    // zero, so a Min of -1.5 becomes -1.
    Rnd_Draw(Io, std::trunc(Min), std::trunc(Max));
    for (int i = 1; i <= Io; ++i) {
        const float r = Rnd();
        // A fraction from Rnd() is added to each drawn whole number before rounding. A draw of 3
        // plus 0.4567 with N = 2 becomes 3.46.
        Rnd_Sel[at(i)] = Pround(Rnd_Sel[at(i)] + r, N);
        Rnd_Tab[1][at(i)] = Rnd_Sel[at(i)];
    }
    // With Chk_Mode 0 the grid is left untouched.
    if (Chk_Mode == 0)
        return;
    for (int i = 0; i <= 150; ++i)
        PubObj->item(ctl::lblOOF, i).setCaption(QString());
    // At most 30 results are written, even when Io is larger, so labels 61..150 stay empty.
    for (int i = 1; i <= std::min<int>(30, Io); ++i) {
        PubObj->item(ctl::lblOOF, i).setCaption(NumText(i));
        PubObj->item(ctl::lblOOF, 30 + i).setCaption(NumText(Rnd_Tab[1][at(i)]));
    }
}

} // namespace kirofen
