// SPDX-License-Identifier: MIT
#include "tables/table_data.h"

namespace kirofen {

void Row_Clear()
{
    // Row 0 and rows past 200 keep their underline, colour, bold and gap.
    for (int j = 1; j <= 200; ++j) {
        Row_Ul[j] = 0;
        Row_Color[j] = 0;
        Row_Bold[j] = 0;
        Row_Gap[j] = 0;
    }
}

} // namespace kirofen
