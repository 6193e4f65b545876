// SPDX-License-Identifier: MIT
#include "draw/circles.h"

#include "draw/line_color.h"
#include "numeric/angle_units.h"
#include "numeric/rounding.h"
#include "draw/lines.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "platform/services.h"
#include "numeric/number_text.h"

#include <algorithm>
#include <cmath>

namespace kirofen {

namespace {

// Design pixels per millimetre as the ring widths count them.
constexpr double kRingPxPerMm = 3.8;

} // namespace

void Draw_Ring(float Code, float X, float Y, float Ro, float Ri)
{
    if (Ri > Ro || Ro < 0 || Ri < 0)
        Refuse(QStringLiteral("Ro = ") + Str(Ro) + QStringLiteral("   Ri = ") + Str(Ri));
    Set_LineColor(Code);
    Surface &s = PubObj->surface();
    // A pen spanning Ro - Ri along the middle circle covers the ring; the
    // surface has no pen under one pixel, so a hairline ring gets one.
    s.DrawWidth = std::max(1, static_cast<int>(std::lround(kRingPxPerMm * (Ro - Ri))));
    s.Circle(X, Y, (Ro + Ri) / 2, PenColor());
    if (Code > 0) {
        s.DrawWidth = 1;
        s.Circle(X, Y, Ro, 0);
        if (Ri > 0.1f)
            s.Circle(X, Y, Ri, 0);
    }
    Reset_Pen();
}

void Draw_Arc(double Code, float X, float Y, float R, float A0, float Sweep)
{
    if (Sweep == 0)
        Sweep = 360;
    const double start = kRadPerDeg * A0;
    const double end = kRadPerDeg * (A0 + Sweep);
    if (Code < 0)
        Line_Cross(.001f, X, Y, A0, R + 2);
    Set_LineColor(Frac_5(std::fabs(Code)));
    Surface &s = PubObj->surface();
    if (std::fabs(Sweep) >= 360) {
        s.Circle(X, Y, R, PenColor());
    } else if (A0 + Sweep <= 360) {
        s.Circle(X, Y, R, PenColor(), start, end);
    } else {
        // The surface's angles run from 0 to a full turn, so an arc across
        // 0 degrees goes in two pieces.
        s.Circle(X, Y, R, PenColor(), start, kFullTurn);
        s.Circle(X, Y, R, PenColor(), 0, end - kFullTurn);
    }
    Reset_Pen();
}

} // namespace kirofen
