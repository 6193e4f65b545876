// SPDX-License-Identifier: MIT
#pragma once
// A ruled table whose columns each have their own width (Col_W) and
// decimals (Col_Dec), any of them a text column. Reads the table data
// (tables/table_data.h) and Rnd_Tab; writes Col_X and Row_Y; clears the
// one-shot styles.

#include "tables/table_printing.h"

#include <cstdint>

namespace kirofen {

namespace tables {
void printJL(float X0, float Y0, float Fs, float Pitch, float Nh, std::int32_t Ista,
             std::int32_t Iend, std::int32_t Jmax);
void printJLShift(float X0, float Y0, float Fs, float Pitch, float Nh, std::int32_t Ista,
                  std::int32_t Iend, std::int32_t Jmax);
} // namespace tables

// Prints rows |Ista|..Iend (row numbers at the left when Ista > 0; none
// for a negative Iend) of columns 1..Jmax, or 0..|Jmax| for a negative Jmax,
// on PubObj with its top left at (X0, Y0), and shows the form. Column l is
// Col_W(l) characters wide (columns 1 to 20 are 10 when Col_W(1) is 0);
// Col_Dec(l) >= 0 rounds its numbers to that many decimals, a negative one
// prints the texts Cell_Txt(l, row). Fs, Pitch and Nh as for PrintiL. A zero
// Iend or Jmax, or arguments past the tables, are refused and the program
// ends.
template <class A, class B, class C>
void PrintJL(float X0, float Y0, float Fs, float Pitch, float Nh, A Ista, B Iend, C Jmax)
{
    tables::printJL(X0, Y0, Fs, Pitch, Nh, tables::wholeArg(Ista), tables::wholeArg(Iend),
                    tables::wholeArg(Jmax));
}

// For U = |Ista| above 1, first copies header lines 1..Nh of columns
// 1..Jmax to lines U..U + Nh - 1, line by line upwards (so overlapping
// lines are copied again), as far as Head_Txt goes; then PrintJL.
template <class A, class B, class C>
void PrintJL_Shift(float X0, float Y0, float Fs, float Pitch, float Nh, A Ista, B Iend, C Jmax)
{
    tables::printJLShift(X0, Y0, Fs, Pitch, Nh, tables::wholeArg(Ista), tables::wholeArg(Iend),
                         tables::wholeArg(Jmax));
}

} // namespace kirofen
