// SPDX-License-Identifier: MIT
#pragma once
// The game form's controls as designed: places and sizes in millimetres,
// fonts, colours, captions and whether they show at first. The standard
// controls every form carries come between the two lists.

#include "platform/control_design.h"

#include <vector>

namespace kirofen {

struct Form1Design {
    std::vector<ControlDesign> beforeStandard;
    std::vector<ControlDesign> afterStandard;
};

const Form1Design &form1Design();

// Captions of the count options, top to bottom.
inline constexpr const char *kCountCaptions[] = {" 10", " 20", " 50", "100", "150", "200"};

} // namespace kirofen
