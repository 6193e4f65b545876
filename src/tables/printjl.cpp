// SPDX-License-Identifier: MIT
#include "tables/printjl.h"

#include "numeric/blanks.h"
#include "numeric/number_text.h"
#include "numeric/random.h"
#include "numeric/rounding.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"
#include "tables/table_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace kirofen::tables {

namespace {

const QString kTitle = QStringLiteral("Sub PrintJL");

void refuseBadArguments(float Nh, std::int32_t J, std::int32_t Iend, std::int32_t Jmax)
{
    if (Iend == 0)
        Refuse(QStringLiteral("Ista = ") + Str(J) + QStringLiteral("   Iend = ") + NumText(Iend),
               kTitle);
    if (Jmax == 0)
        Refuse(QStringLiteral("Jmax = ") + NumText(std::abs(Jmax)), kTitle);
    refusePastTables(Nh, Iend, Jmax, kTitle);
}

// Header lines 1 to 5 of columns 0..Jmax (none for a negative Jmax), the
// first label, the width of column 0 and the blank last row.
void clearInputs(std::int32_t Jmax)
{
    Tbl_NoZeroLast = 0;
    Cell_Txt[0][1].clear();
    Col_W[0] = 0;
    for (int l = 0; l <= Jmax; ++l)
        for (int k = 1; k <= 5; ++k)
            Head_Txt[l][k].clear();
}

// The digits before the point of each number column from J0 to E over
// the rows J to Iend: a table of PrintJL's own, N_ stays the caller's.
std::array<float, kTableLastColumn + 1> digitCounts(int J0, int E, std::int32_t J, std::int32_t Iend)
{
    std::array<float, kTableLastColumn + 1> D{};
    for (int i = J0; i <= E; ++i)
        if (Col_Dec[i] >= 0)
            D[i] = columnDigits(i, J, Iend);
    return D;
}

// Col_X of columns 0 to E + 1 by their widths; column 1 starts with
// column 0 unless Jmax is negative.
void placeColumns(float X0, float w, std::int32_t Jmax, int E)
{
    Col_X[0] = X0 + 0.8f * w + 0.5f;
    for (int i = 1; i <= E; ++i)
        Col_X[i] = i == 1 && Jmax >= 0 ? Col_X[0] : Col_X[i - 1] + w * Col_W[i - 1];
    Col_X[E + 1] = Col_X[E] + w * Col_W[E];
}

// The rows: text columns as their trimmed texts, number columns lined up
// and rounded to the column's decimals.
void printRows(Table &t, int J0, int E, const std::array<float, kTableLastColumn + 1> &D)
{
    std::array<NumberColumn, kTableLastColumn + 1> columns{};
    for (int l = J0; l <= E; ++l)
        if (Col_Dec[l] >= 0)
            columns[l] = {Col_X[l], D[l], minusShift(l, t.firstRow, t.lastRow, t.w)};
    for (int k = t.firstRow; k <= t.lastRow; ++k) {
        beginRow(t, k);
        for (int l = J0; l <= E; ++l) {
            if (Col_Dec[l] < 0) {
                if (const QString text = withoutTrailingBlanks(Cell_Txt[l][k]); !text.isEmpty())
                    printAt(t, Col_X[l], text);
            } else {
                printNumber(t, columns[l], Pround(Rnd_Tab[l][k], Col_Dec[l]), k);
            }
        }
        endRow(t, k);
    }
}

} // namespace

void printJL(float X0, float Y0, float Fs, float Pitch, float Nh, std::int32_t Ista,
             std::int32_t Iend, std::int32_t Jmax)
{
    // The lowest 32-bit value has no magnitude of its own.
    Ista = wholeArg(Ista);
    Iend = wholeArg(Iend);
    Jmax = wholeArg(Jmax);
    const std::int32_t J = Iend < 0 ? 0 : std::abs(Ista);
    const int J0 = Jmax < 0 ? 0 : 1;
    const int E = std::abs(Jmax);
    refuseBadArguments(Nh, J, Iend, Jmax);
    if (Col_W[1] == 0)
        std::fill(Col_W.begin() + 1, Col_W.begin() + 21, std::int16_t(10));

    Table t = beginTable(Y0, Fs, Pitch, Nh, J, Iend, Ista > 0);
    PubObj->show();
    const float w = t.w;
    const std::array<float, kTableLastColumn + 1> D = digitCounts(J0, E, J, Iend);
    placeColumns(X0, w, Jmax, E);

    const float rows = static_cast<float>(Iend) - static_cast<float>(std::abs(Ista)) + 1;
    drawBackgrounds(t, E, Y0 + Nh * w * 2.34f + rows * w * 2.2f);
    printHeader(t, J0, E, {true, -0.7f, 0.2f});
    printRows(t, J0, E, D);

    const float xl = (Jmax < 0 ? Col_X[0] : Col_X[1]) - 2;
    const float xr = Col_X[E] + Col_W[E] * w - 1.5f;
    drawRules(t, {0.41f, 0, 0.7f, 0.01f, 0.01f, false}, xl, xr, J0, E);
    finish(t, E, xr);
    clearInputs(Jmax);
}

void printJLShift(float X0, float Y0, float Fs, float Pitch, float Nh, std::int32_t Ista,
                  std::int32_t Iend, std::int32_t Jmax)
{
    const std::int32_t U = std::abs(wholeArg(Ista));
    if (U > 1 && U <= kTableLastHeadLine) {
        const float lines = std::nearbyint(Nh);
        const int columns = std::min<std::int32_t>(Jmax, kTableLastColumn);
        // Upwards, line by line: where the ranges overlap, a line already
        // overwritten is copied again.
        for (int i = 1; i <= lines && U + i - 1 <= kTableLastHeadLine; ++i)
            for (int j = 1; j <= columns; ++j)
                Head_Txt[j][U + i - 1] = Head_Txt[j][i];
    }
    printJL(X0, Y0, Fs, Pitch, Nh, Ista, Iend, Jmax);
}

} // namespace kirofen::tables
