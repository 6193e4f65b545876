// SPDX-License-Identifier: MIT
#include "figures/state.h"

#include "figures/dimensions.h"
#include "figures/frame.h"
#include "figures/outlines.h"
#include "figures/page_button.h"
#include "figures/shapes.h"

namespace kirofen {

// Besides the frame and outline state, this also clears G_Page, the page button's face, and
// Blend_NG.
void resetFiguresState()
{
    // G_Scale at 0 is the value that Gg_Arrow treats as unset and replaces with 1.
    G_X0 = G_Y0 = G_Ang = G_Scale = 0;
    G_X1st = G_Y1st = G_XEnd = G_YEnd = 0;
    G_Fill = 0;
    X1n = Y1n = X2n = Y2n = X3n = Y3n = 0;
    // All 501 elements are cleared, not only those Gs writes.
    Gs_X.fill(0);
    Gs_Y.fill(0);
    Blend_NG = 0;
    G_Page = 0;
}

} // namespace kirofen
