// SPDX-License-Identifier: MIT
#include "tables/printil.h"

#include "numeric/minmax.h"
#include "numeric/named_values.h"
#include "numeric/random.h"
#include "numeric/rounding.h"
#include "platform/services.h"
#include "tables/table_data.h"

#include <cmath>
#include <array>
#include <cstdlib>

namespace kirofen {

namespace tables {

namespace {

const QString kTitle = QStringLiteral("Sub PrintiL");

// Rows past the end of Col_Dec are rounded to whole numbers.
std::int16_t rowDecimals(int row) { return row <= kTableLastDecimals ? Col_Dec[row] : 0; }

void refuseBadArguments(float Nh, std::int32_t N, std::int32_t Iend, std::int32_t Jmax, float Lm,
                        float Ld)
{
    // Ista is reported as its magnitude N, the first row printed.
    if (Iend == 0)
        RefuseValues({{QStringLiteral("Ista"), N}, {QStringLiteral("Iend"), Iend}}, kTitle);
    if (Lm == 0)
        RefuseValues({{QStringLiteral("Lm"), double(Lm)}}, kTitle);
    // A zero Ld is refused only for Jmax above 0; printIL turns any other zero Ld into 10.
    if (Jmax > 0 && Ld == 0)
        RefuseValues({{QStringLiteral("Jmax"), Jmax}, {QStringLiteral("Ld"), Ld}}, kTitle);
    refusePastTables(Nh, Iend, Jmax, kTitle);
}

// Clears header lines 1 to 4 and widths of the columns up to the largest of
// the table's and the further column counts, within the tables.
void clearColumns(int R)
{
    const int last = static_cast<int>(Max3(R, Tbl_Cols1, Tbl_Cols2));
    // Each loop stops at its own table's end: Col_W at kTableLastDecimals, Head_Txt at
    // kTableLastColumn.
    for (int i = 0; i <= std::min(last, kTableLastDecimals); ++i)
        Col_W[i] = 0;
    for (int i = 0; i <= std::min(last, kTableLastColumn); ++i)
        for (int k = 1; k <= 4; ++k)
            Head_Txt[i][k].clear();
}

} // namespace

void printIL(float X0, float Y0, float Fs, float Pitch, float Nh, std::int32_t Ista,
             std::int32_t Iend, std::int32_t Jmax, float Lm, float Ld)
{
    // The lowest 32-bit value has no magnitude of its own.
    Ista = wholeArg(Ista);
    Iend = wholeArg(Iend);
    Jmax = wholeArg(Jmax);
    const std::int32_t N = std::abs(Ista);
    refuseBadArguments(Nh, N, Iend, Jmax, Lm, Ld);
    if (Jmax <= 0 && Ld == 0)
        Ld = 10;

    Table t = beginTable(Y0, Fs, Pitch, Nh, N, Iend, Ista > 0);
    const float w = t.w;
    const int R = std::abs(Jmax);

    // Column 0 is measured too; a column with a negative Col_Dec keeps the N_ it already had.
    for (int i = 0; i <= R; ++i)
        if (Col_Dec[i] >= 0)
            N_[i] = columnDigits(i, N, Iend);

    // E.g. X0 0, w 1.77, Lm 10, Ld 8: Col_X[0] is 2, Col_X[1] is 23.7 and Col_X[2] is 37.86;
    // Col_X[R + 1] is the right border.
    Col_X[0] = X0 + 2;
    Col_X[1] = Col_X[0] + w * Lm + 4;
    for (int i = 2; i <= R; ++i)
        Col_X[i] = Col_X[i - 1] + w * Ld;
    Col_X[R + 1] = Col_X[R] + w * Ld + 2;

    // Counted in float, where Iend - N + 1 cannot overflow; the backgrounds reach 2.34 characters
    // per header line and 2.2 per row below Y0.
    const float rows = static_cast<float>(Iend) - static_cast<float>(N) + 1;
    drawBackgrounds(t, R, Y0 + Nh * w * 2.34f + rows * w * 2.2f + 1);
    printHeader(t, 0, R, {false, 0, 0.5f});

    // Digits and minus shift are found once per column, not once per cell.
    std::array<NumberColumn, kTableLastColumn + 1> columns{};
    for (int i = 1; i <= R; ++i)
        columns[i] = {Col_X[i], N_[i], minusShift(i, N, Iend, w)};
    for (int j = N; j <= Iend; ++j) {
        beginRow(t, j);
        printAt(t, Col_X[0], Cell_Txt[0][j]);
        for (int i = 1; i <= R; ++i)
            printNumber(t, columns[i], Pround(Rnd_Tab[i][j], rowDecimals(j)), j);
        endRow(t, j);
    }

    // xr is one Ld width past the last column's start.
    const float xr = Col_X[R] + Ld * w;
    drawRules(t, {0.4f, 0.5f, 0.5f, 0, 0.2f, true}, Col_X[0] - 2, xr, 0, R);
    finish(t, R, xr);
    // Header texts and widths are one-shot, so they are cleared after the table is drawn.
    clearColumns(R);
}

} // namespace tables

void PrintiL(float X0, float Y0, float Fs, float Pitch, float Nh, std::int16_t Ista,
             std::int16_t Iend, std::int16_t Jmax, float Lm, float Ld)
{
    // The 16-bit arguments widen to 32 bits unchanged.
    tables::printIL(X0, Y0, Fs, Pitch, Nh, Ista, Iend, Jmax, Lm, Ld);
}

} // namespace kirofen
