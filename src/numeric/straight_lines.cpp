// SPDX-License-Identifier: MIT
#include "numeric/straight_lines.h"

#include "numeric/angles.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/trig.h"
#include "numeric/work_values.h"
#include "core/services.h"

#include <cmath>

namespace kirofen {

namespace {

// Squared distance of two points, kept as a single.
float squaredDistance(float X1, float Y1, float X2, float Y2)
{
    const float dx = X1 - X2;
    const float dy = Y1 - Y2;
    return static_cast<float>(double(dx) * dx + double(dy) * dy);
}

// Refuses the two lines with a reason, then the four points.
[[noreturn]] void refuseLines(const QString &reason, float X1, float Y1, float X2, float Y2,
                              float X3, float Y3, float X4, float Y4)
{
    auto point = [](int n, float x, float y) {
        const QString k = QString::number(n);
        return QStringLiteral("X") + k + QStringLiteral(" = ") + NumText(x) + QStringLiteral("   Y")
               + k + QStringLiteral(" = ") + NumText(y);
    };
    Refuse(reason + QStringLiteral("\r\r") + point(1, X1, Y1) + QLatin1Char('\r') + point(2, X2, Y2)
               + QLatin1Char('\r') + point(3, X3, Y3) + QLatin1Char('\r') + point(4, X4, Y4),
           QStringLiteral("Sub Kouten"));
}

const QString kParallel = QStringLiteral("2個の直線 は 平行線です\r\r交点 は 存在しません");

// The reason for a line given by one point twice, naming which.
QString onePointReason(bool line1, bool line2)
{
    const QString which = line1 && line2 ? QStringLiteral("直線 1 と 直線 2 は それぞれ")
                          : line1        ? QStringLiteral("直線 1 は")
                                         : QStringLiteral("直線 2 は");
    return which + QStringLiteral(" 2点 が 同じです\r\r交点 は 求められません");
}

} // namespace

void Chokusen(float X1, float Y1, float X2, float Y2)
{
    if (X1 == X2) {
        MsgBox(QStringLiteral("X1 = X2    式はない"), MsgButtons::Ok, MsgIcon::None,
               QStringLiteral("Sub Chokusen"));
        return;
    }
    float a = 0;
    float b = Y1;
    if (Y1 != Y2) {
        a = (Y1 - Y2) / (X1 - X2);
        // Ends closer than a single can tell apart: as steep as X1 = X2.
        if (std::isinf(a)) {
            MsgBox(QStringLiteral("X1 = X2    式はない"), MsgButtons::Ok, MsgIcon::None,
                   QStringLiteral("Sub Chokusen"));
            return;
        }
        b = Y1 - a * X1;
    }
    Pnt_Tab[1][0] = a;
    Pnt_Tab[2][0] = b;
}

void Kouten(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4)
{
    Pnt_Tab[1][0] = 0;
    Pnt_Tab[2][0] = 0;
    // A line given by one point twice has no direction to compare.
    const bool onePoint1 = X1 == X2 && Y1 == Y2;
    const bool onePoint2 = X3 == X4 && Y3 == Y4;
    if (onePoint1 || onePoint2)
        refuseLines(onePointReason(onePoint1, onePoint2), X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    const float d =
        std::fabs(Round_Sig(Dir_2P(X1, Y1, X2, Y2) - Dir_2P(X3, Y3, X4, Y4), 3));
    if (d == 0 || d == 180)
        refuseLines(kParallel, X1, Y1, X2, Y2, X3, Y3, X4, Y4);

    // A line too steep for its slope to be a single is taken as vertical.
    const auto slope = [](float x1, float y1, float x2, float y2) { return (y1 - y2) / (x1 - x2); };
    const bool vertical1 = X1 == X2 || std::isinf(slope(X1, Y1, X2, Y2));
    const bool vertical2 = X3 == X4 || std::isinf(slope(X3, Y3, X4, Y4));
    float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (!vertical1) {
        a1 = slope(X1, Y1, X2, Y2);
        b1 = Y1 - a1 * X1;
    }
    if (!vertical2) {
        a2 = slope(X3, Y3, X4, Y4);
        b2 = Y3 - a2 * X3;
    }
    // Directions that differ after rounding can still give equal slopes in
    // single precision, and then no intersection can be computed.
    if (!vertical1 && !vertical2 && a1 == a2)
        refuseLines(kParallel, X1, Y1, X2, Y2, X3, Y3, X4, Y4);

    float x, y;
    if (vertical1) {
        x = X1;
        y = a2 * X1 + b2;
    } else if (vertical2) {
        x = X3;
        y = a1 * X3 + b1;
    } else if (Y1 == Y2) {
        x = (Y1 - b2) / a2;
        y = Y1;
    } else if (Y3 == Y4) {
        x = (Y3 - b1) / a1;
        y = Y3;
    } else {
        x = (b2 - b1) / (a1 - a2);
        y = a1 * x + b1;
    }
    Pnt_Tab[1][0] = x;
    Pnt_Tab[2][0] = y;
    Kouten_X = x;
    Kouten_Y = y;
    Cur_X = x;
    Cur_Y = y;
}

double Dist_PL(float X1, float Y1, float X2, float Y2, float X3, float Y3)
{
    const float s12 = squaredDistance(X1, Y1, X2, Y2);
    const float s13 = squaredDistance(X1, Y1, X3, Y3);
    const float s23 = squaredDistance(X2, Y2, X3, Y3);
    if (std::isinf(s12) || std::isinf(s13) || std::isinf(s23)) {
        // Squares beyond a single: the height over the base, in doubles.
        const double bx = double(X2) - X1, by = double(Y2) - Y1;
        const double px = double(X3) - X1, py = double(Y3) - Y1;
        const double base = std::hypot(bx, by);
        if (base == 0)
            return std::hypot(px, py);
        return std::fabs(bx / base * py - by / base * px);
    }
    if (s12 == 0)
        return std::sqrt(double(s13));
    // The length of P1P3 projected on the line.
    const double t = (s12 + s13 - s23) / (2 * std::sqrt(double(s12)));
    const double under = s13 - t * t;
    // A point on the line can come out a hair below 0 by rounding.
    return under < 0 ? 0.0 : std::sqrt(under);
}

float Dist_PL_S(float X1, float Y1, float X2, float Y2, float X3, float Y3)
{
    const float l = Dist_2P(X1, Y1, X3, Y3);
    return static_cast<float>(l * SinD(Dir_2P(X1, Y1, X3, Y3) - Dir_2P(X1, Y1, X2, Y2)));
}

double Dir_Norm(float X1, float Y1, float X2, float Y2, float X3, float Y3)
{
    const auto g = static_cast<float>(Dir_2P(X1, Y1, X2, Y2));
    const auto h = static_cast<float>(Dir_2P(X1, Y1, X3, Y3));
    if ((g > h && g < h + 180.0f) || h - g > 180.0f)
        return g + 90.0f;
    return g - 90.0f;
}

} // namespace kirofen
