// SPDX-License-Identifier: MIT
#include "numeric/state.h"

#include "numeric/preferred_numbers.h"
#include "numeric/random.h"
#include "numeric/straight_lines.h"
#include "numeric/time_values.h"
#include "numeric/work_values.h"

namespace kirofen {

void resetNumericState()
{
    // Each table is zero-filled in place, and none of the fills reads another table, so their
    // order does not matter.
    Rnd_Sel.fill(0);
    for (auto &line : Rnd_Tab)
        line.fill(0);
    N_.fill(0);
    for (auto &field : Dat_Tab)
        field.fill(0);
    Chk_Mode = 0;
    Pos_X.fill(0);
    Pos_Y.fill(0);
    Cur_X = Cur_Y = Cur_Color = 0;
    for (auto &line : Pnt_Tab)
        line.fill(0);
    Kouten_X = Kouten_Y = 0;
    HMS.fill(0);
    Ref_List.fill(0);
    Prime_List.fill(0);
}

} // namespace kirofen
