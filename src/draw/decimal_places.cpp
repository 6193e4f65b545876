// SPDX-License-Identifier: MIT
#include "draw/decimal_places.h"

#include "core/services.h"
#include "numeric/minmax.h"
#include "numeric/number_text.h"
#include "numeric/random.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <initializer_list>
#include <utility>

namespace kirofen {

namespace {

constexpr int kLastRecord = 5000;
constexpr int kLastField = 30;

// The characters after the first point of a number text; `point` gets the
// point's place counted from 1, 0 when there is none.
int decimalsIn(const QString &text, int &point)
{
    point = static_cast<int>(text.indexOf(QLatin1Char('.'))) + 1;
    return point == 0 ? 0 : static_cast<int>(text.size()) - point;
}

// Prints one line of check output on PubObj, each text starting at its
// print column. Column n starts (n - 1) widths of a half-width "0" of the
// form's present font from the left edge (x = 0): in the fixed-width
// default font of 9.75 points a column is about 1.72 mm, so column 50
// starts near 84 mm. The line starts at the present CurrentY and ends as a
// printed line does (CurrentX 0, CurrentY one text height lower).
void printInColumns(std::initializer_list<std::pair<int, QString>> items)
{
    if (!PubObj)
        return;
    Surface &s = PubObj->surface();
    const double column = s.TextWidth(QStringLiteral("0"));
    const double y = s.CurrentY;
    for (const auto &[col, text] : items) {
        s.CurrentX = (col - 1) * column;
        s.CurrentY = y;
        s.Print(text);
    }
}

} // namespace

float nKETA(float X)
{
    int point = 0;
    const auto r = static_cast<float>(decimalsIn(NumText(X), point));
    if (Chk_Mode != 0)
        printInColumns({{50, QStringLiteral("桁 =") + Str(r)}});
    return r;
}

float nKETA_s_E(std::int16_t Is, std::int16_t Ie, std::int16_t Col)
{
    if (Is <= Ie && (Is < 0 || Ie > kLastRecord || Col < 0 || Col > kLastField))
        Refuse(QStringLiteral("Is, Ie は 0 - 5000、Col は 0 - 30 です。    今は Is = ")
                   + NumText(Is) + QStringLiteral("   Ie = ") + NumText(Ie)
                   + QStringLiteral("   Col = ") + NumText(Col),
               QStringLiteral("Function nKETA_s_E"));
    float r = 0;
    for (int i = Is; i <= Ie; ++i) {
        const float value = Dat_Tab[static_cast<std::size_t>(Col)][static_cast<std::size_t>(i)];
        const QString text = NumText(value);
        int point = 0;
        const int decimals = decimalsIn(text, point);
        if (point > 0)
            r = static_cast<float>(Max2(r, decimals));
        if (Chk_Mode != 0) {
            const int shown = point > 0 ? decimals : static_cast<int>(text.size());
            printInColumns({{50, QStringLiteral("小数点以下桁max")},
                            {65, Str(value)},
                            {75, QStringLiteral("Ic =") + Str(point)},
                            {83, QStringLiteral("桁 =") + Str(shown)},
                            {93, QStringLiteral("nKETA_s_E =") + Str(r)}});
        }
    }
    return r;
}

} // namespace kirofen
