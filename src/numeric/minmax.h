// SPDX-License-Identifier: MIT
#pragma once
// Largest and smallest of two to eight numbers. Every integer and real type
// the program uses converts to double exactly, so the arguments are taken
// as doubles and compared as such; among equal values the first one stays.

namespace kirofen {

double Max2(double X1, double X2);
double Max3(double X1, double X2, double X3);
double Max4(double X1, double X2, double X3, double X4);
double Max5(double X1, double X2, double X3, double X4, double X5);
double Max6(double X1, double X2, double X3, double X4, double X5, double X6);
double Max7(double X1, double X2, double X3, double X4, double X5, double X6, double X7);
double Max8(double X1, double X2, double X3, double X4, double X5, double X6, double X7,
            double X8);

double Min2(double X1, double X2);
double Min3(double X1, double X2, double X3);
double Min4(double X1, double X2, double X3, double X4);
double Min5(double X1, double X2, double X3, double X4, double X5);
double Min6(double X1, double X2, double X3, double X4, double X5, double X6);
double Min7(double X1, double X2, double X3, double X4, double X5, double X6, double X7);
double Min8(double X1, double X2, double X3, double X4, double X5, double X6, double X7,
            double X8);

} // namespace kirofen
