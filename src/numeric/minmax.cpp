// SPDX-License-Identifier: MIT
#include "numeric/minmax.h"

#include <initializer_list>

namespace kirofen {

namespace {

// Only a strictly larger value replaces the running one, so the first of
// equal values (0 or -0) is the one returned.
double largest(std::initializer_list<double> values)
{
    // begin() is read without a check: every caller here passes two to eight values.
    const double *it = values.begin();
    // A NaN as the first value is never replaced, since every comparison with it is false. So
    // largest({NaN, 1}) is NaN, while largest({1, NaN}) is 1.
    double r = *it;
    // Zeros of either sign compare equal, so Max2(-0.0, 0.0) returns -0.0 and Max2(0.0, -0.0)
    // returns 0.0.
    for (++it; it != values.end(); ++it)
        if (*it > r)
            r = *it;
    return r;
}

double smallest(std::initializer_list<double> values)
{
    const double *it = values.begin();
    // Same rule as largest: a NaN that comes first is returned, and a later NaN is skipped.
    double r = *it;
    for (++it; it != values.end(); ++it)
        if (*it < r)
            r = *it;
    return r;
}

} // namespace

// Each MaxN and MinN only packs its arguments in order, so argument order decides ties and the NaN
// cases.
double Max2(double X1, double X2) { return largest({X1, X2}); }
double Max3(double X1, double X2, double X3) { return largest({X1, X2, X3}); }
double Max4(double X1, double X2, double X3, double X4) { return largest({X1, X2, X3, X4}); }
double Max5(double X1, double X2, double X3, double X4, double X5)
{
    return largest({X1, X2, X3, X4, X5});
}
double Max6(double X1, double X2, double X3, double X4, double X5, double X6)
{
    return largest({X1, X2, X3, X4, X5, X6});
}
double Max7(double X1, double X2, double X3, double X4, double X5, double X6, double X7)
{
    return largest({X1, X2, X3, X4, X5, X6, X7});
}
double Max8(double X1, double X2, double X3, double X4, double X5, double X6, double X7,
            double X8)
{
    return largest({X1, X2, X3, X4, X5, X6, X7, X8});
}

double Min2(double X1, double X2) { return smallest({X1, X2}); }
double Min3(double X1, double X2, double X3) { return smallest({X1, X2, X3}); }
double Min4(double X1, double X2, double X3, double X4) { return smallest({X1, X2, X3, X4}); }
double Min5(double X1, double X2, double X3, double X4, double X5)
{
    return smallest({X1, X2, X3, X4, X5});
}
double Min6(double X1, double X2, double X3, double X4, double X5, double X6)
{
    return smallest({X1, X2, X3, X4, X5, X6});
}
double Min7(double X1, double X2, double X3, double X4, double X5, double X6, double X7)
{
    return smallest({X1, X2, X3, X4, X5, X6, X7});
}
double Min8(double X1, double X2, double X3, double X4, double X5, double X6, double X7,
            double X8)
{
    // Min8(3, 1, 1, …) returns the first 1; for equal non-zero values which one is returned cannot
    // be seen.
    return smallest({X1, X2, X3, X4, X5, X6, X7, X8});
}

} // namespace kirofen
