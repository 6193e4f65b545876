// SPDX-License-Identifier: MIT
#pragma once
// Leaders of figures: a slanting line from a point to a knee, a shelf from
// the knee under a label, and the label. The integer part of |Code| chooses
// the slant (1 60°, 2 120°, 3 240°, 4 300°, any other that many degrees);
// its fraction is the pen of the lines and the colour of the label. The
// label stands right of the knee when the leader runs right, else left.

#include <QString>

namespace kirofen {

// The slant of a leader for the direction code T, degrees.
float leaderDirection(float T);

// Labels a circle of radius R about (X, Y): the leader starts at the
// centre and runs L past the circle to the knee, the label is Text
// followed by R (Text alone when R is 0) on a white blank, and an arrow
// marks the radius: from the centre for a circle of 3 mm and more on the
// form, else from the knee inwards, the extension then at least 5. Needs
// the form's lblMOJIwidth.
void Gg_Leader(float Code, float X, float Y, float R, float L, const QString &Text);
// A leader L mm long on the form from (X, Y), with a black 3 mm arrow head
// pointing at the point.
void Gg_Leader_Arrow(float Code, float X, float Y, float L, const QString &Text);
// A leader of length L from a filled dot at (X, Y). Outside codes 1-4 the
// code rounded to four decimals is the slant in degrees (and its fraction
// also the pen). The shelf is 1.85 mm per character of Text plus 1 mm
// long, 1.4 times that when the form's text is bold at the call.
void Gg_Leader_Dot(float Code, float X, float Y, float L, const QString &Text);

} // namespace kirofen
