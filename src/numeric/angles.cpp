// SPDX-License-Identifier: MIT
#include "numeric/angles.h"

#include "numeric/named_values.h"
#include "numeric/rounding.h"
#include "numeric/trig.h"
#include "core/services.h"

#include <cmath>

namespace kirofen {

namespace {

// Each group of routines turns angles with its own constant, and their
// results carry its last digits.
constexpr double kRotRadPerDeg = 0.01745329;       // Rot_X, Rot_Y, Rot_Pnt
constexpr double kDirDegPerRad = 57.29577951;      // AtnD, Dir_2P, Dir_2P_R8
constexpr double kArcDegPerRad = 57.2957795130822; // AsnD, AcsD
// This quarter turn is longer than kQuarterTurn, so AcsD(0) gives about 90.0000042 rather than 90.
constexpr double kAcsDQuarter = 1.5707964;         // AcsD
constexpr double kQuarterTurn = 1.5707963267949;   // Asn, Acs
constexpr double kHalfTurn = 3.14159265358979;     // Acs
// AcsD takes 1 <= X below this as 1.
constexpr double kAcsDAllowance = 1.00001;

// arctan(x / sqrt(1 - x^2)) for -1 < x < 1.
double arcSineRad(double x) { return std::atan(x / std::sqrt(1 - x * x)); }

// The caller's own text of X goes into the message, so the value reads as the caller's number type
// writes it.
void checkUnitRange(double x, const QString &name, const QString &text)
{
    if (!(x >= -1 && x <= 1)) // NaN too
        Refuse(name + QStringLiteral("(X) の X =") + text, QStringLiteral("Function ") + name);
}

} // namespace

float Dist_2P(float X1, float Y1, float X2, float Y2)
{
    const float dx = X1 - X2;
    const float dy = Y1 - Y2;
    // The float differences are squared and summed in double, so a difference above about 1.8e19
    // does not overflow a float square.
    return static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
}

float Rot_X(float X, float Y, double Ang)
{
    // Because this constant is slightly short of pi/180, Rot_X(1, 0, 90) is about 2.3e-7, not 0.
    const double t = Ang * kRotRadPerDeg;
    return static_cast<float>(X * std::cos(t) - Y * std::sin(t));
}

float Rot_Y(float X, float Y, double Ang)
{
    const double t = Ang * kRotRadPerDeg;
    return static_cast<float>(Y * std::cos(t) + X * std::sin(t));
}

void Rot_Pnt(float &X, float &Y, float Ang)
{
    // Both results are computed before either is stored, so Y turns with the original X.
    const float x = Rot_X(X, Y, Ang);
    const float y = Rot_Y(X, Y, Ang);
    X = x;
    Y = y;
}

float Axis_X(float X, float Y, float Ang)
{
    // The origin is answered here because AtnD refuses it.
    if (X == 0 && Y == 0)
        return 0;
    const float r = Dist_2P(X, Y, 0, 0);
    // Worked: (0, 1) in axes turned by 90 gives r = 1 and AtnD = 90, so Axis_X = 1 * CosD(0) = 1.
    return static_cast<float>(r * CosD(AtnD(X, Y) - Ang));
}

float Axis_Y(float X, float Y, float Ang)
{
    if (X == 0 && Y == 0)
        return 0;
    const float r = Dist_2P(X, Y, 0, 0);
    return static_cast<float>(r * SinD(AtnD(X, Y) - Ang));
}

double AtnD(double X, double Y)
{
    if (X == 0 && Y == 0)
        Refuse(QStringLiteral("X = 0 & Y = 0"), QStringLiteral("Function AtnD"));
    // R is a single, and so are the turns added to it.
    float r = 0;
    // The steps below run in order and a later one overrides an earlier one. For example, (-1, -1)
    // gives 45 then 225; (1, -1) gives -45 then 315; and any Y = 0 ends at 0 or 180.
    if (X != 0)
        r = static_cast<float>(kDirDegPerRad * std::atan(Y / X));
    if (X < 0)
        r = Y == 0 ? 180.0f : r + 180.0f;
    if (X == 0)
        r = Y > 0 ? 90.0f : 270.0f;
    if (X > 0 && Y < 0)
        r = r + 360.0f;
    if (Y == 0)
        r = X > 0 ? 0.0f : 180.0f;
    return r;
}

double Dir_2P_R8(double X1, double Y1, double X2, double Y2)
{
    // A vertical line is decided here because the slope below would divide by zero; two equal
    // points give 0.
    if (X1 == X2) {
        if (Y2 > Y1)
            return 90;
        return Y2 < Y1 ? 270 : 0;
    }
    double r = kDirDegPerRad * std::atan((Y2 - Y1) / (X2 - X1));
    if (X2 < X1)
        r += 180;
    // In double, a tiny negative angle such as -1e-20 plus 360 becomes exactly 360.
    if (r < 0)
        r += 360;
    return r;
}

double Dir_2P(double X1, double Y1, double X2, double Y2)
{
    double r = Dir_2P_R8(X1, Y1, X2, Y2);
    if (r > 360)
        r -= 360;
    return r;
}

double Dir_XY(float X, float Y)
{
    // The Y axis is answered here, so the origin gives 0 instead of reaching AtnD's refusal.
    if (X == 0) {
        if (Y > 0)
            return 90;
        return Y < 0 ? -90 : 0;
    }
    return AtnD(X, Y);
}

float Ang_3P(float X1, float Y1, float X0, float Y0, float X2, float Y2)
{
    // Worked: point 1 due north of point 0 (90) and point 2 due east (0) give 90; swapping them
    // gives -90 + 360 = 270.
    float r = static_cast<float>(Dir_2P(X0, Y0, X1, Y1) - Dir_2P(X0, Y0, X2, Y2));
    if (r < 0)
        r = r + 360.0f;
    return r;
}

double Asn(float X)
{
    checkUnitRange(X, QStringLiteral("Asn"), NumText(X));
    // At ±1 the arc sine would divide by sqrt(0), so both ends return fixed values.
    if (X == -1)
        return -kQuarterTurn;
    if (X == 1)
        return kQuarterTurn;
    return arcSineRad(X);
}

double Acs(AnyNumber X)
{
    const double x = X.value();
    checkUnitRange(x, QStringLiteral("Acs"), X.text());
    if (x == -1)
        return -kHalfTurn;
    if (x == 1)
        return 0;
    // The arc cosine is the quarter turn minus the arc sine.
    return kQuarterTurn - arcSineRad(x);
}

double AsnD(AnyNumber X)
{
    const double x = X.value();
    checkUnitRange(x, QStringLiteral("AsnD"), X.text());
    if (x == -1)
        return -90;
    if (x == 1)
        return 90;
    return kArcDegPerRad * arcSineRad(x);
}

double AcsD(AnyNumber X)
{
    double x = X.value();
    // A value just over 1 from rounding is taken as 1 before the range check. For example,
    // 1.000005 gives 0 instead of ending the program.
    if (x >= 1 && x < kAcsDAllowance)
        x = 1;
    checkUnitRange(x, QStringLiteral("AcsD"), X.text());
    if (x == -1)
        return -180;
    if (x == 1)
        return 0;
    // Worked: AcsD(0.5) = -57.2958 * (0.5235988 - 1.5707964), which is about 60.0000042.
    return -kArcDegPerRad * (arcSineRad(x) - kAcsDQuarter);
}

std::optional<float> A_Start_Bra(float H, float B, float C, float &Out)
{
    if (H <= 0 || B <= 0) {
        Show_2V(QStringLiteral("H"), H, QStringLiteral("B"), B,
                QStringLiteral("Function A_Start_Bra"));
        return std::nullopt;
    }
    const float half = B / 2;
    // l is the slant side from the base's midpoint end to the top. A C with |C| > l ends the
    // program in AsnD.
    const float l = static_cast<float>(std::sqrt(double(half) * half + double(H) * H));
    const float a = Pround(AcsD(half / l) + AsnD(C / l), 3);
    // Worked: H = 4, B = 6, C = 0 gives half = 3 and l = 5. AcsD(0.6) is about 53.13, so a comes
    // from Pround(53.13…, 3), and Out is 360 - 2a, about 253.74.
    Out = 360 - 2 * a;
    return a;
}

} // namespace kirofen
