// SPDX-License-Identifier: MIT
#include "forms/state.h"

#include "forms/form_read_me.h"
#include "forms/game_state.h"

namespace kirofen {

void resetFormsState()
{
    // All four go back to zero, the value they start with.
    T_Wait = 0;
    Deal_Count = 0;
    Sample_Color = 0;
    Grid_Left = 0;
}

} // namespace kirofen
