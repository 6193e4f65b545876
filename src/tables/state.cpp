// SPDX-License-Identifier: MIT
#include "tables/state.h"

#include "tables/table_data.h"

namespace kirofen {

void resetTablesState()
{
    // Every table, flag and column count goes back to zero or empty text; Col_X and Row_Y, which
    // the printers write, are cleared as well.
    for (auto &column : Cell_Txt)
        column.fill(QString());
    for (auto &column : Head_Txt)
        column.fill(QString());
    Head_Color.fill(0);
    Row_Color.fill(0);
    Row_Ul.fill(0);
    Row_Bold.fill(0);
    Row_Gap.fill(0);
    Col_Dec.fill(0);
    Col_W.fill(0);
    Col_BG.fill(0);
    Col_X.fill(0);
    Row_Y.fill(0);
    Tbl_NoZeroLast = 0;
    Tbl_Cols1 = 0;
    Tbl_Cols2 = 0;
}

} // namespace kirofen
