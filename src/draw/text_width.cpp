// SPDX-License-Identifier: MIT
#include "draw/text_width.h"

#include "draw/circles.h"
#include "draw/line_color.h"
#include "draw/text.h"
#include "numeric/rounding.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"

#include <array>

namespace kirofen {

namespace {

// The label's text in its font as the 96-dpi design draws it. The label's
// own width follows the window's scale, and its font is rounded to whole
// pixels there, which would make a layout depend on the window's size.
double designWidth(const Control &label)
{
    Surface &s = PubObj->surface();
    const double keptSize = s.FontSize;
    const bool keptBold = s.FontBold, keptUnderline = s.FontUnderline;
    s.FontSize = label.fontSize();
    s.FontBold = label.fontBold();
    s.FontUnderline = label.fontUnderline();
    const double width = s.TextWidth(label.caption());
    s.FontSize = keptSize;
    s.FontBold = keptBold;
    s.FontUnderline = keptUnderline;
    return width;
}

[[noreturn]] void refuseMissingLabel()
{
    Draw_Arc(0.9, 190, 12, 10, 0, 360);
    Moji(1, 180.5f, 12, 8, QStringLiteral("lblMOJIwidth"));
    Moji(1, 184.5f, 16, 8, QStringLiteral("  なし"));
    Reset_Pen();
    Refuse(QStringLiteral("Form に lblMOJIwidth が 添付されていない "),
           QStringLiteral("Function L_Moji"));
}

struct CharWidth {
    float size;
    float width;
};
// 11 points is wider than 12: so the table was measured.
constexpr std::array<CharWidth, 8> kCharWidths = {{
    {8, 1.59f}, {10, 1.856f}, {11, 2.124f}, {12, 2.118f},
    {14, 2.652f}, {16, 2.916f}, {18, 3.186f}, {20, 3.712f},
}};

} // namespace

float L_Moji(float Cz, const QString &M)
{
    if (Cz < 8)
        Cz = 10;
    Control &label = PubObj->item(ctl::lblMOJIwidth);
    if (!label.exists())
        refuseMissingLabel();
    label.setFontSize(Cz);
    label.setCaption(M);
    return Pround(designWidth(label), 1);
}

float L_Moji_1(float Cz)
{
    MsgBox(QStringLiteral("LM = L_Moji(Cz, M$)  を使用の事"), MsgButtons::Ok, MsgIcon::None,
           QStringLiteral("Function L_Moji_1"));
    float width = 0.1733f * Cz + 0.1631f;
    for (const CharWidth &entry : kCharWidths)
        if (entry.size == Cz)
            width = entry.width;
    Surface &s = PubObj->surface();
    s.ForeColor = SystemWindowText;
    s.FontUnderline = false;
    s.FontBold = false;
    return width;
}

} // namespace kirofen
