// SPDX-License-Identifier: MIT
#pragma once
// The steps both ruled-table printers share: the character width, a cell's
// number text, number columns lined up on their units digit, rows with
// their styles, column backgrounds, header lines, the rules and the
// clearing of the row styles. Lengths are millimetres in single precision.

#include "platform/color.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace kirofen::tables {

// A whole-number argument of any arithmetic type: a real one rounded to the
// nearest whole number (halves to even, as a conversion to a 16-bit integer
// rounds), NaN as 0, and everything held within 32 bits; the printers
// refuse whatever lies beyond their tables.
template <class T>
std::int32_t wholeArg(T value)
{
    static_assert(std::is_arithmetic_v<T>, "a table argument is a number");
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    double v = static_cast<double>(value);
    if (std::is_floating_point_v<T>)
        v = std::isnan(v) ? 0.0 : std::nearbyint(v);
    if (v > kLimit)
        v = kLimit;
    if (v < -kLimit)
        v = -kLimit;
    return static_cast<std::int32_t>(v);
}

// Width of one half-width character in millimetres at a font size.
float charWidth(float fontSize);
// A number as a cell prints it: its text with a blank or a minus sign
// before it and a blank after it (" 12.5 ", "-3 ", " .5 ").
QString cellNumberText(float v);
// The text colour of a row or header line's colour code.
ColorValue codeColor(std::int16_t code);
// Digits before the point of m as the tables count them (m at least 1).
float digitCount(double m);
// The digits before the point of a number column: of its largest
// magnitude over the rows, at least 1.
float columnDigits(int column, int firstRow, int lastRow);

// A table being printed: its geometry and the running line position.
struct Table {
    float Y0 = 0;
    float Fs = 0;   // as given: its sign chooses how zeros show
    float w = 0;    // character width
    float Pitch = 0;
    float Nh = 0;
    int headLines = 0; // header lines printed, 0 without a header
    int firstRow = 0;
    int lastRow = 0;
    bool rowNumbers = false;
    float Yr = 0;
    double savedFontSize = 0;
};

// A table whose top is Y0, with the header lines of Nh over the rows
// firstRow to lastRow, numbered or not: font size, character width, pitch
// and the line position before the first line set; the form's font size
// remembered for finish().
Table beginTable(float Y0, float Fs, float Pitch, float Nh, int firstRow, int lastRow, bool rowNumbers);
// Number of header lines printed for Nh (Nh rounded, plus one).
int headerLines(float Nh);
// Refuses, under the printer's title, what would reach past the tables:
// more header lines than Head_Txt has, a last row above 5000, more than
// 100 columns. The message names the argument, its value and the largest
// one allowed; the program ends.
void refusePastTables(float Nh, std::int32_t Iend, std::int32_t Jmax, const QString &title);
// Filled boxes under the columns 0 to lastColumn that have a background,
// from Y0 to bottom; the backgrounds are used up.
void drawBackgrounds(const Table &t, int lastColumn, float bottom);

// How header texts are printed.
struct HeaderStyle {
    bool trimmed;    // blank texts skipped, trailing blanks dropped
    float xOffset;   // from the column's X
    float rowsBelow; // the first row lies this many characters below the last header line
};
void printHeader(Table &t, int firstColumn, int lastColumn, const HeaderStyle &style);

// A row's underline, bold and colour, its line position and row number.
void beginRow(Table &t, int row);
// Prints a text at the row's line position.
void printAt(const Table &t, float x, const QString &text);
// Row_Y of the row, pen and font back to plain.
void endRow(const Table &t, int row);

// A number column lined up on its units digit.
struct NumberColumn {
    float x;      // the column's X
    float digits; // digits before the point of its largest number
    float shift;  // room for a minus sign
};
// The shift of a column: 1.5 characters when its smallest number is
// negative and larger in magnitude than the step of its largest.
float minusShift(int column, int firstRow, int lastRow, float w);
// Prints the rounded value v of a cell; a zero prints "0" only with Fs > 0,
// and not in the last row when Tbl_NoZeroLast is set.
void printNumber(const Table &t, const NumberColumn &c, float v, int row);

// How the rules are drawn.
struct RuleStyle {
    float rowRuleAbove;      // a row rule lies this far above the row's top
    float bottomBelow;       // the bottom rule lies Pitch plus this below the last row rule
    float topWithoutHeader;  // without a header the column rules reach this far above Y0
    float columnRuleLift;    // column rules end this far above that
    float borderLift;        // the right border ends this far above that
    bool blackFrame;         // bottom and column rules black, else grey
};
// Top rule (with a header), row rules, bottom rule and the column rules at
// Col_X(i) - 2 for i from firstColumn to lastColumn and at xr.
void drawRules(const Table &t, const RuleStyle &style, float xl, float xr, int firstColumn,
               int lastColumn);

// Col_X(lastColumn + 1) = xr + 2, then every Col_X(0 .. lastColumn + 1)
// lowered by 2 to the X of its rule; the font size back; the row styles
// of rows 0 to 100 cleared.
void finish(const Table &t, int lastColumn, float xr);

} // namespace kirofen::tables
