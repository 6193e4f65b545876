// SPDX-License-Identifier: MIT
#pragma once
// Hiding the operation-guide labels lblSousa(0..9) of the current form.
// Each routine goes up through its labels and stops at the first one the
// form lacks, leaving the rest as they are.

namespace kirofen {

void Hide_Sousa_5_9();
void Hide_Sousa_All();
void Hide_Sousa_7_9();
// Form1's Timer1, every 100 ms: the bottom hints of whichever form is current.
void Timer1_Timer();

} // namespace kirofen
