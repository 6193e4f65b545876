// SPDX-License-Identifier: MIT
#include "framework/guide_labels.h"
#include "framework/control_names.h"

#include "platform/form.h"
#include "platform/current_form.h"

namespace kirofen {

namespace {

void hideGuideLabels(int first, int last)
{
    // Without a current form nothing is hidden.
    if (!PubObj)
        return;
    for (int i = first; i <= last; ++i) {
        // The walk stops at the first missing index. A form with only lblSousa(0..4) is left
        // unchanged by Hide_Sousa_5_9.
        if (!PubObj->has(ctl::lblSousa, i))
            return;
        PubObj->item(ctl::lblSousa, i).setVisible(false);
    }
}

} // namespace

void Hide_Sousa_5_9() { hideGuideLabels(5, 9); }
void Hide_Sousa_All() { hideGuideLabels(0, 9); }
void Hide_Sousa_7_9() { hideGuideLabels(7, 9); }
// Each tick hides labels 7..9 of whichever form is current at that moment.
void Timer1_Timer() { Hide_Sousa_7_9(); }

} // namespace kirofen
