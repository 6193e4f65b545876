// SPDX-License-Identifier: MIT
#pragma once
// A ruled table of a label column and data columns of equal width, the
// numbers of each row rounded to the decimals of that row (Col_Dec), lined
// up on their units digit. Reads the table data (tables/table_data.h) and
// Rnd_Tab; writes Col_X, Row_Y and N_; clears the one-shot styles.

#include "tables/table_printing.h"

#include <cstdint>

namespace kirofen {

// Prints rows Ista..Iend (|Ista|; row numbers at the left when Ista > 0) of
// columns 0..|Jmax| on PubObj with its top left at (X0, Y0): header lines
// 1..Nh + 1 (none for Nh 0), labels Cell_Txt(0, row) in a column Lm
// characters wide, numbers in columns Ld characters wide. Fs is the font
// size; a negative one leaves zeros blank. Pitch is the row pitch, at
// least two characters. A zero Iend or Lm, a zero Ld with Jmax > 0, or
// arguments past the tables are refused and the program ends.
void PrintiL(float X0, float Y0, float Fs, float Pitch, float Nh, std::int16_t Ista,
             std::int16_t Iend, std::int16_t Jmax, float Lm, float Ld);

namespace tables {
void printIL(float X0, float Y0, float Fs, float Pitch, float Nh, std::int32_t Ista,
             std::int32_t Iend, std::int32_t Jmax, float Lm, float Ld);
} // namespace tables

// The same for Ista, Iend and Jmax of any number type, rounded to whole numbers.
template <class A, class B, class C>
void PrintiL(float X0, float Y0, float Fs, float Pitch, float Nh, A Ista, B Iend, C Jmax, float Lm,
             float Ld)
{
    tables::printIL(X0, Y0, Fs, Pitch, Nh, tables::wholeArg(Ista), tables::wholeArg(Iend),
                    tables::wholeArg(Jmax), Lm, Ld);
}

} // namespace kirofen
