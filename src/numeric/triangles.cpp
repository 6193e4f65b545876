// SPDX-License-Identifier: MIT
#include "numeric/triangles.h"

#include "numeric/angles.h"
#include "numeric/random.h"
#include "numeric/rounding.h"
#include "numeric/work_values.h"
#include "core/services.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kirofen {

namespace {

// Side_3 turns degrees into radians with this, not with the shared factor.
constexpr double kSide3RadPerDeg = 0.0174532925119;

constexpr int kLastRecord = 5000;

// "A = 1   B = 2   C = 3" in the number texts of the arguments' own type.
QString sidesText(const QString &a, const QString &b, const QString &c)
{
    return QStringLiteral("A = ") + a + QStringLiteral("   B = ") + b + QStringLiteral("   C = ")
           + c;
}

// The speeds from point 1 to 2 and from 2 to 3, kept as singles.
struct Speeds {
    float v1;
    float v2;
};
Speeds speeds(float X1, float Y1, float X2, float Y2, float X3, float Y3, float T)
{
    return {Dist_2P(X1, Y1, X2, Y2) / T, Dist_2P(X2, Y2, X3, Y3) / T};
}

// The mean of the two speeds; in doubles where their sum passes the
// largest single.
double meanSpeed(const Speeds &v)
{
    const float sum = v.v1 + v.v2;
    if (std::isinf(sum) && std::isfinite(v.v1) && std::isfinite(v.v2))
        return (double(v.v1) + v.v2) / 2;
    return sum / 2;
}

// Cosine of the angle between sides a and b opposite side c, the sides
// scaled to the longest first so that their squares stay within a double.
double cosineOfAngle(double a, double b, double c)
{
    const double m = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    if (!(m > 0) || std::isinf(m))
        return std::numeric_limits<double>::quiet_NaN();
    a /= m;
    b /= m;
    c /= m;
    return (a * a + b * b - c * c) / (2 * a * b);
}

} // namespace

double FNV(float A, float B, float C)
{
    // Every comparison is made on singles.
    const float diff = std::fabs(A - B);
    if (static_cast<float>(diff - 1e-6) < C && C < diff)
        C = static_cast<float>(C + 1e-6);
    if (!(A > 0) || !(B > 0) || !(C > 0)) // NaN too
        Refuse(sidesText(NumText(A), NumText(B), NumText(C)), QStringLiteral("Function FNV"));
    if (C < diff)
        return 0;
    if (C > A + B)
        return 180;
    // With C = A + B (or a hair below) the ratio can come out below -1 in
    // single precision; the straight angle is still what is meant.
    const float above = A * A + B * B - C * C;
    const float below = 2 * A * B;
    float ratio = above / below;
    // Squares past the largest single, or under the smallest: the same
    // ratio of sides scaled to the largest, in doubles.
    if (!std::isfinite(above) || !std::isfinite(below) || below == 0)
        ratio = static_cast<float>(cosineOfAngle(A, B, C));
    return AcsD(std::clamp(ratio, -1.0f, 1.0f));
}

double FNV_D(double A, double B, double C)
{
    auto refuse = [&](const QString &condition) {
        Refuse(condition + QStringLiteral("   C = ") + NumText(C) + QStringLiteral("   A = ")
                   + NumText(A) + QStringLiteral("   B = ") + NumText(B),
               QStringLiteral("Function FNV"));
    };
    if (C < 0.99999 * std::fabs(A - B))
        refuse(QStringLiteral("C < Abs(A - B)"));
    if (C > 1.00001 * (A + B))
        refuse(QStringLiteral("C > A + B"));
    // Only a side of 0 with the other two equal, or a NaN, gets this far.
    if (!(A > 0) || !(B > 0) || std::isnan(C))
        Refuse(sidesText(NumText(A), NumText(B), NumText(C)), QStringLiteral("Function FNV"));
    double ratio = (A * A + B * B - C * C) / (2 * A * B);
    // Squares past the largest double, or under the smallest.
    if (!std::isfinite(ratio))
        ratio = cosineOfAngle(A, B, C);
    return AcsD(ratio);
}

double FNR(AnyNumber A, AnyNumber B, AnyNumber C)
{
    const double a = A.value(), b = B.value(), c = C.value();
    auto refuse = [&](const QString &condition) {
        Refuse(condition + QStringLiteral("   C =") + C.text() + QStringLiteral("   A =") + A.text()
                   + QStringLiteral("   B =") + B.text(),
               QStringLiteral("Function FNR"));
    };
    if (!(c >= 0.999999 * std::fabs(a - b))) // NaN too
        refuse(QStringLiteral("C < A - B"));
    if (c > a + b)
        refuse(QStringLiteral("C > A + B"));
    // Only C = 0 with A = B gets this far.
    if (c <= 0)
        refuse(QStringLiteral("C <= 0"));
    const double p = (a * a - b * b + c * c) / 2 / c;
    const double under = a * a - p * p;
    // A triangle flat within the allowance can leave a hair below 0 here.
    return under < 0 ? 0.0 : std::sqrt(under);
}

double Side_3(double A, double B, double C)
{
    const double cosine = std::cos(C * kSide3RadPerDeg);
    const double side = std::sqrt(A * A + B * B - 2 * A * B * cosine);
    if (std::isfinite(side) || !std::isfinite(A) || !std::isfinite(B) || !std::isfinite(cosine))
        return side;
    // Squares past the largest double: scaled to the longer side; a side
    // longer than a double holds is the largest double.
    const double m = std::max(std::fabs(A), std::fabs(B));
    const double a = A / m, b = B / m;
    const double scaled = std::sqrt(std::max(0.0, a * a + b * b - 2 * a * b * cosine));
    return std::min(scaled * m, std::numeric_limits<double>::max());
}

float Speed_3P(float X1, float Y1, float X2, float Y2, float X3, float Y3, float T)
{
    if (T == 0)
        Refuse(QStringLiteral("T = ") + NumText(T), QStringLiteral("Function Speed_3P"));
    const Speeds v = speeds(X1, Y1, X2, Y2, X3, Y3, T);
    Cur_Color = Round_Sig((v.v2 - v.v1) / T, 3);
    return Round_Sig(meanSpeed(v), 3);
}

void Speed_Tab(float Is, float Ie, float T)
{
    // Record numbers given as reals are rounded, halves to even.
    const double first = std::nearbyint(Is);
    const double last = std::nearbyint(Ie);
    if (!(first <= last))
        return;
    if (!(first >= 0 && last <= kLastRecord))
        Refuse(QStringLiteral("Is, Ie は 0 - 5000 です。    今は Is = ") + NumText(Is)
                   + QStringLiteral("   Ie = ") + NumText(Ie),
               QStringLiteral("Sub Speed_Tab"));
    if (T == 0)
        Refuse(QStringLiteral("T = ") + NumText(T), QStringLiteral("Sub Speed_Tab"));
    for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i) {
        auto field = [i](int f) -> float & { return Dat_Tab[static_cast<std::size_t>(f)][i]; };
        const Speeds v = speeds(field(1), field(2), field(3), field(4), field(5), field(6), T);
        field(7) = Round_Sig(meanSpeed(v), 3);
        field(8) = Round_Sig((v.v2 - v.v1) / T, 3);
    }
}

} // namespace kirofen
