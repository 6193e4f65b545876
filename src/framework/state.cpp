// SPDX-License-Identifier: MIT
#include "framework/state.h"

#include "framework/an_mode.h"
#include "framework/input_fields.h"
#include "framework/printing.h"
#include "framework/program_info.h"
#include "framework/result_labels.h"
#include "framework/std_layout.h"
#include "framework/wait.h"

namespace kirofen {

void resetFrameworkState()
{
    Pause_Flag = 0;
    AN_Mode = false;
    Prog_Name.clear();
    Signature.clear();
    File_Date.clear();
    FILE_NAME_Rem.clear();
    // With N_Inp at 0, Std_Layout converts no fields until a form sets the count again.
    N_Inp = 0;
    Inp_Default.fill(0);
    Inp_State.fill(0);
    Inp_E_Default.fill(0);
    // Emptied arrays have no form and no name, so every element lookup gives Control::absent()
    // until a form sets them again.
    Inp_Names = {};
    Inp_Boxes = {};
    Inp_Prompt.clear();
    Inp_Answer = 0;
    for (QString &line : Ref_Line)
        line.clear();
}

} // namespace kirofen
