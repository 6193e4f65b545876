// SPDX-License-Identifier: MIT
#pragma once
// A printed sheet on PubObj that explains the program's date and time
// values (the day count, the time of day and how they are formed) with
// their values now.

namespace kirofen {

// Draws the sheet's 21 lines with Moji from (X, Y) downwards, in mm.
void Print_Abs_Day(float X, float Y);

} // namespace kirofen
