// SPDX-License-Identifier: MIT
#include "figures/leaders.h"

#include "draw/text_width.h"
#include "figures/arcs.h"
#include "figures/frame.h"
#include "figures/segments.h"
#include "figures/shapes.h"
#include "figures/texts.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <array>
#include <cmath>

namespace kirofen {

namespace {

// The slants of the direction codes 1-4.
constexpr std::array<float, 4> kCodeDirections = {60, 120, 240, 300};

// Characters count this many mm at size 10 in the dot leader's shelf.
constexpr float kCharMm = 1.85f;
// Bold labels widen the dot leader's shelf by this factor, so ten characters take 18.5 mm plain
// and 25.9 mm bold.
constexpr float kBoldShelf = 1.4f;
// A circle smaller than this on the form gets its arrow from outside,
// and the extension at least kShortExtension.
constexpr float kSmallCircleMm = 3;
constexpr float kShortExtension = 5;

// Angles from 0 to 90 and from 270 to 360 put the shelf and label on the right: 300 goes right,
// 120 goes left. A negative angle, or one above 360, goes left.
bool runsRight(float theta) { return (theta >= 0 && theta <= 90) || (theta >= 270 && theta <= 360); }

} // namespace

// Only the whole codes 1-4 become slants. Any other T, such as 2.5 or 0, passes through unchanged
// as an angle in degrees.
float leaderDirection(float T)
{
    if (T >= 1 && T <= 4 && T == std::trunc(T))
        return kCodeDirections[static_cast<std::size_t>(T) - 1];
    return T;
}

// The integer part of |Code| picks the slant and the fraction is the pen for lines and text. R
// above 0 adds the radius to the label and an arrow to the circle.
void Gg_Leader(float Code, float X, float Y, float R, float L, const QString &Text)
{
    ensureFigureScale();
    const float t0 = std::trunc(std::fabs(Code));
    const float c = Frac_5(std::fabs(Code));
    R = std::fabs(R);
    L = std::fabs(L);
    const QString label = R > 0 ? Text + NumText(R) : Text;
    const float wl = L_Moji(10, label) + 1;
    // A circle under 3 mm on the form with a short extension gets at least 5 units, leaving room
    // for its outside arrow.
    const float t = R / G_Scale;
    float u = L * G_Scale;
    if (t < kSmallCircleMm && u < kShortExtension)
        u = kShortExtension;
    const float theta = leaderDirection(t0);
    const float kx = static_cast<float>(X + (R + u) * CosD(theta));
    const float ky = static_cast<float>(Y + (R + u) * SinD(theta));

    // The blank is laid before the lines, so that they stay whole over it.
    float shelfEnd, labelX;
    // The label starts 1 unit past the knee on the right. On the left it starts at the shelf's far
    // end.
    if (runsRight(theta)) {
        shelfEnd = kx + wl * G_Scale;
        labelX = kx + 1;
        Gs(11.999f, kx + 0.7f, ky, 0, wl - 0.5f, 3.6f, 0);
    } else {
        shelfEnd = kx - wl * G_Scale;
        labelX = shelfEnd;
        Gs(11.999f, shelfEnd - 0.4f, ky, 0, wl - 0.5f, 3.5f, 0);
    }
    Gi(1 + c, X, Y, kx, ky);
    Gi(1 + c, shelfEnd, ky, kx, ky);
    if (R > 0) {
        // A small circle gets an arrow pointing back from the knee. A larger one gets an arrow
        // along the radius from the centre.
        if (t < kSmallCircleMm)
            Gi_Ang(4 + c, kx, ky, theta + 180, u);
        else
            Gi_Ang(4 + c, X, Y, theta, R);
    }
    Gg_Text(c, labelX, ky + 0.4f * G_Scale, label);
}

void Gg_Leader_Arrow(float Code, float X, float Y, float L, const QString &Text)
{
    ensureFigureScale();
    // Gg_Leader multiplies L by the scale again, so the extension is L figure units. With R at 0
    // there is no circle arrow, and Gg_Arrow then marks (X, Y).
    const float lf = L / G_Scale;
    Gg_Leader(Code, X, Y, 0, lf, Text);
    Gg_Arrow(-3, X, Y, leaderDirection(std::trunc(std::fabs(Code))), -lf);
}

void Gg_Leader_Dot(float Code, float X, float Y, float L, const QString &Text)
{
    ensureFigureScale();
    // For codes other than 1-4, the whole rounded value is the angle, so 45.1 slants at 45.1
    // degrees.
    const float e = Pround(std::fabs(Code), 4);
    const float t = std::trunc(e);
    const float c = Pround(Frac_5(e), 5);
    Surface &s = PubObj->surface();
    float wt = kCharMm * static_cast<float>(Text.size());
    if (s.FontBold)
        wt *= kBoldShelf;
    const bool coded = t >= 1 && t <= 4;
    const float theta = coded ? leaderDirection(t) : e;

    // This draws a filled full-circle dot, 0.4 mm on the form.
    Gc(101, X, Y, 0.4f * G_Scale, 0, 360);
    const float kx = static_cast<float>(X + L * CosD(theta));
    const float ky = static_cast<float>(Y + L * SinD(theta));
    Gi(1 + c, X, Y, kx, ky);

    // The side is chosen from t, not theta. Codes 1 and 4 go right, other t go right up to 90 or
    // above 270, so 300 goes right and 180 goes left.
    const bool right = t == 1 || t == 4 || (t != 2 && t != 3 && (t <= 90 || t > 270));
    const float textY = ky + 0.1f + 0.6f * G_Scale;
    const float shelf = (wt + 1) * G_Scale;
    if (right) {
        Gg_Text(c, kx + 1, textY, Text);
        Gi(1 + c, kx, ky, kx + shelf, ky);
    } else {
        Gg_Text(c, kx - shelf, textY, Text);
        Gi(1 + c, kx - shelf, ky, kx, ky);
    }
    // Only these four settings are restored; DrawStyle and G_Fill are left as they are.
    s.ForeColor = 0;
    s.DrawWidth = 1;
    s.FontBold = false;
    s.FontUnderline = false;
}

} // namespace kirofen
