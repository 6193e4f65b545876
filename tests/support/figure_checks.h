// SPDX-License-Identifier: MIT
#pragma once
// Checks on figure drawings: on which side of its tip an arrow head lies,
// the lines that start at a point, how many operations of a kind.

#include <QString>
#include <QStringList>

namespace kirofen::testing {

// Which side of a tip (form mm) an arrow head lies on, along X (alongY
// false) or along form Y: +1 when the slanting lines drawn from the tip
// end at larger values, -1 at smaller ones, 0 when none start there; 2
// when they disagree. Lines along either axis (segments, stubs) do not
// count.
int headSide(double tipX, double tipY, bool alongY = false);
// The lines of the current form's drawing that start at a point, as
// describe() writes them.
QStringList linesFrom(double x, double y);
// How many operations of the drawing begin with the prefix.
int countOps(const QString &prefix);

} // namespace kirofen::testing
