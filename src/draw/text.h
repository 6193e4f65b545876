// SPDX-License-Identifier: MIT
#pragma once
// Text at a position on PubObj.
//
// Colour-and-bold code Col: the integer part K of |Col| picks the colour
// (0 black, 1-9 the palette colour K, 10 and above Col itself as a colour
// value); a negative Col prints bold.
// Size-and-underline code Size: |Size| in points, negative underlines;
// 0 means 10, and anything below 8 points becomes plain 8.
// Texts are placed by their reference line Y, the line they stand on; the
// cell top lies Moji_H(size) above it.

#include <QString>
#include <cstdint>

namespace kirofen {

// Running text: left edge and the reference line of the last line written.
inline float Moji_X = 0;
inline float Moji_Y = 0;
// Clicks on the click areas in this game, OK and NG alike; the forms count
// them and Print_nCALC prints them.
inline std::int16_t nCALC = 0;

// Prints Text with its reference line at Y; leaves the font size and the
// print position as they were, and colour, bold and underline reset.
void Moji(float Col, float X, float Y, double Size, const QString &Text);
// Height in mm from a text cell's top to its reference line for S points
// (0 counts as 10). Also resets colour, bold and underline.
float Moji_H(float S);
// Moves Moji_Y down by 1.5 text heights of Size plus dY and prints Text
// there at Moji_X.
void Moji_Next(float Col, float dY, float Size, const QString &Text);
// As Moji with the cell 4 mm further left and up; keeps only the font size
// and leaves the print position where the text ended.
void Moji_Ofs(float Col, float X, float Y, double Size, const QString &Text);

// One-line printers in the current font and colour at CurrentX, line top Y.
void Print_Val(float Y, const QString &Name, float V);
void Print_Val2(float Y, const QString &Name1, float V1, const QString &Name2, float V2);
void Print_Val3(float Y, const QString &Name1, float V1, const QString &Name2, float V2,
                const QString &Name3, float V3);
void Print_nCALC(float Y);

} // namespace kirofen
