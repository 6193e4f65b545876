// SPDX-License-Identifier: MIT
#pragma once
// The figure frame and the figure pens. Figures are drawn in figure units
// with Y upwards and angles counter-clockwise; the frame (origin, turn and
// scale divisor) maps them onto PubObj's millimetres:
//   form X = (G_X0 + x cos G_Ang - y sin G_Ang) / G_Scale
//   form Y = 184 - (G_Y0 + x sin G_Ang + y cos G_Ang) / G_Scale
// Texts use the origin and scale but are never turned.
//
// A figure routine takes its pen from a LineColor code with Gg_Pen, which
// leaves ForeColor alone: every line, point and circle passes the colour of
// the pen levels (Pen_R, Pen_G, Pen_B) explicitly. The integer part of the
// code's absolute value is the routine's Typ, read digit by digit.

#include "platform/color.h"

#include <cstdint>

namespace kirofen {

// The frame. A G_Scale of 0 counts as 1: each routine that uses it stores
// the 1 first.
inline float G_X0 = 0;
inline float G_Y0 = 0;
inline float G_Ang = 0;
inline float G_Scale = 0;

// Outline anchors, form millimetres: the first point of the closed outline
// being built, and the end of the last segment or arc drawn.
inline float G_X1st = 0;
inline float G_Y1st = 0;
inline float G_XEnd = 0;
inline float G_YEnd = 0;

// -1 while Gc fills; Gg_Reset clears it.
inline std::int16_t G_Fill = 0;

// Figure Y 0 lies this far below the top of the form.
inline constexpr float kFigureBaseY = 184;

struct FormPoint {
    float x = 0;
    float y = 0;
};

// G_Scale 0 becomes 1.
void ensureFigureScale();
// A figure point on the form, through the whole frame.
FormPoint figureToForm(float x, float y);
// A figure point on the form through origin and scale only, as texts are
// placed.
FormPoint figureTextPos(float x, float y);

// The join of a piece of an outline: a line from the last end point
// (G_XEnd, G_YEnd) to p, then p's dot.
void joinFromLastEnd(FormPoint p, ColorValue colour);
// The closing line of an outline: from its first point (G_X1st, G_Y1st)
// to p, then p's dot.
void closeOutline(FormPoint p, ColorValue colour);

// Pen levels round(digit * 256 / 9) from digits 1-3 of the whole code
// (9 gives 256, drawn as 255), DrawWidth max(1, digit 4), DrawStyle digit
// 5 unless it is 0.
void Gg_Pen(float Code);
// The pen every figure routine leaves: G_Fill 0, solid, black, width 1,
// not bold, not underlined.
void Gg_Reset();
// Colour, bold and underline of figure texts: red, green, blue or magenta
// when the code's levels are set in just those places, else black; bold
// when digit 4 is above 1, underlined for a negative code. Neither is
// switched off here.
void Gg_Text_Pen(float Code);
// A scale divisor that fits W x H figure units into 190 x 140 mm less 5 mm
// per margin unit Mx, My: Mode 0 the ratio to three significant digits,
// any other Mode the next of 1, 2, 2.5, 4, 5 times a power of ten. A size
// that leaves no positive finite ratio shows the four values and gives 1.
float Gg_Scale(std::int16_t Mode, float W, float Mx, float H, float My);

} // namespace kirofen
