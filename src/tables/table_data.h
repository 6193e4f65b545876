// SPDX-License-Identifier: MIT
#pragma once
// The data that ruled tables are drawn from. A caller fills the values
// (Rnd_Tab of numeric/random.h), texts and styles, calls a printer, and may
// read Col_X and Row_Y afterwards. Tables are indexed (column, row) and
// (column, header line); the printers clear the one-shot styles.

#include <QString>
#include <array>
#include <cstdint>

namespace kirofen {

// Highest indexes of the tables.
inline constexpr int kTableLastColumn = 100; // columns of Cell_Txt, Head_Txt (and Rnd_Tab)
inline constexpr int kTableLastRow = 5000;   // rows of every row table
inline constexpr int kTableLastHeadLine = 500;
inline constexpr int kTableLastBackground = 50; // Col_BG
inline constexpr int kTableLastDecimals = 500;  // Col_Dec, Col_W

// Text cells, Cell_Txt[column][row]; PrintiL prints column 0 as the row's label.
inline std::array<std::array<QString, kTableLastRow + 1>, kTableLastColumn + 1> Cell_Txt{};
// Header texts, Head_Txt[column][line], lines from 1.
inline std::array<std::array<QString, kTableLastHeadLine + 1>, kTableLastColumn + 1> Head_Txt{};
// Colour code per header line and per row: 1 red, 2 green, 3 blue,
// 4 magenta, anything else black.
inline std::array<std::int16_t, kTableLastRow + 1> Head_Color{};
inline std::array<std::int16_t, kTableLastRow + 1> Row_Color{};
// Non-zero: the row is underlined / bold.
inline std::array<std::int16_t, kTableLastRow + 1> Row_Ul{};
inline std::array<std::int16_t, kTableLastRow + 1> Row_Bold{};
// Negative: that many extra empty lines (fractions too) before the row;
// positive: a rule above the row.
inline std::array<float, kTableLastRow + 1> Row_Gap{};
// Decimals: PrintiL rounds row n to Col_Dec[n] decimals and counts no
// digits for column n when Col_Dec[n] is negative; PrintJL rounds column n
// to Col_Dec[n] decimals, and a negative one makes it a text column.
inline std::array<std::int16_t, kTableLastDecimals + 1> Col_Dec{};
// Column widths in characters (PrintJL).
inline std::array<std::int16_t, kTableLastDecimals + 1> Col_W{};
// Background LineColor code of a column; 0 = none.
inline std::array<float, kTableLastBackground + 1> Col_BG{};
// Written by the printers: the X of the vertical rule left of each column
// (and of the right border after the last), and the top of each printed row.
inline std::array<float, kTableLastRow + 1> Col_X{};
inline std::array<float, kTableLastRow + 1> Row_Y{};
// Non-zero: zeros of the last row stay blank.
inline std::int16_t Tbl_NoZeroLast = 0;
// Further column counts whose header texts and widths PrintiL clears.
inline std::int16_t Tbl_Cols1 = 0;
inline std::int16_t Tbl_Cols2 = 0;

// Row_Ul, Row_Color, Row_Bold and Row_Gap of rows 1 to 200 back to 0.
void Row_Clear();

} // namespace kirofen
