// SPDX-License-Identifier: MIT
#pragma once
// The game form's controls as designed: places and sizes in millimetres,
// fonts, colours, captions and whether they show at first. The standard
// controls every form carries come between the two lists.

#include "framework/control_names.h"
#include "platform/control_design.h"
#include "platform/control_names.h"

#include <vector>

// The game form's own controls, beside the standard ones.
#define KIROFEN_FORM1_CONTROL_NAMES(X)                                                             \
    X(Frame1) X(optN) X(cmdChange) X(cmdStart) X(cmdEnd) X(vscT_Wait) X(lblT_Wait) X(lblA)        \
    X(lblOK) X(lblNG) X(lblTime) X(fraCoR) X(fraCoG) X(fraCoB) X(optR) X(optG) X(optB)            \
    X(Timer1) X(lblM) X(lblVsc1) X(vsc1) X(mnu_Form1)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_FORM1_CONTROL_NAMES, form1)

namespace kirofen {

struct Form1Design {
    std::vector<ControlDesign> beforeStandard;
    std::vector<ControlDesign> afterStandard;
};

const Form1Design &form1Design();

// Captions of the count options, top to bottom.
inline constexpr const char *kCountCaptions[] = {" 10", " 20", " 50", "100", "150", "200"};

} // namespace kirofen
