// SPDX-License-Identifier: MIT
#pragma once
// Drawings described as lines of text, so that whole drawings compare at
// once: "line 10,20 50,20 #0000ff w1", "fill …", "circle …", "arc …",
// "dot …", "text 10,5 Hello". Places are millimetres rounded to 1e-4.

#include "platform/surface.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kirofen::testing {

// A number as the descriptions write it: rounded to 1e-4, no "-0".
QString num(double v);
// "x,y".
QString pt(double x, double y);
// One surface operation in a line of text.
QString describe(const SurfaceOp &op);
// The same, with a text's colour, size, bold and underline after it:
// "text 10,5 Hello | #ff0000 10pt bold underline".
QString describeWithFont(const SurfaceOp &op);
// Every operation on the current form's surface, oldest first; without
// the end dots of segments when withDots is false.
QStringList drawing(bool withDots = true);
// Every operation, texts described with their fonts.
QStringList drawingWithFonts();
// The texts on the current form's surface, oldest first.
std::vector<SurfaceOp> texts();
// The first text that reads exactly so; null when there is none.
const SurfaceOp *findText(const QString &text);
// Empty when two descriptions agree line by line, numbers allowed to differ
// by up to tolerance; else the first line that differs, both ways.
QString drawingDifference(const QStringList &expected, const QStringList &actual,
                          double tolerance = 0);

// Whether dirtyPen leaves the line style alone: a code without a style
// digit keeps the style, so a test of such codes keeps it solid.
enum class PenStyle { Dirty, Kept };
// A pen and font that no routine leaves behind, to see them put back.
void dirtyPen(Surface &s, PenStyle style = PenStyle::Dirty);
// Empty when the pen and font are at rest (the given colour, width 1,
// solid, neither bold nor underlined); else what is left over, e.g.
// "width 7, bold".
QString penLeftOver(const Surface &s, ColorValue colour = 0);

} // namespace kirofen::testing
