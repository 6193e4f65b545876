// SPDX-License-Identifier: MIT
#include "framework/result_labels.h"
#include "framework/control_names.h"

#include "draw/line_color.h"
#include "platform/services.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "numeric/number_text.h"

#include <cmath>

namespace kirofen {

namespace {

void setLabel(const QString &array, std::int16_t i, float x, float y, float code, float size,
              const QString &text)
{
    // The accepted indexes are 0 to 10, matching the labels the callers address.
    if (i < 0 || i > 10)
        Refuse(QStringLiteral("i は 0 ～ 10 です。    今は i = ") + NumText(i));
    Control &label = PubObj->item(array, i);
    // Bold and underline are only ever switched on.
    if (code < 0)
        label.setFontBold(true);
    // A small size becomes 10 points; a negative one still underlines.
    const float s = std::fabs(size) < 8 ? 10.0f : size;
    // Underline follows the sign of size alone. A size of -6 underlines and becomes 10 points, and
    // -12 underlines at 12 points through the fabs below.
    if (size < 0)
        label.setFontUnderline(true);
    label.move(x, y);
    const float magnitude = std::fabs(code);
    // Whole numbers by rounding half to even, as the colour number expects.
    const auto n = static_cast<std::int16_t>(magnitude < 1 ? 9 : std::nearbyint(magnitude));
    label.setForeColor(static_cast<ColorValue>(Color_N(n)));
    label.setFontSize(std::fabs(s));
    label.setCaption(text);
    label.setVisible(true);
}

} // namespace

void Set_Res(std::int16_t i, float x, float y, float code, float size, const QString &text)
{
    setLabel(ctl::lblRes, i, x, y, code, size, text);
}

void Set_Rem(std::int16_t i, float x, float y, float code, float size, const QString &text)
{
    setLabel(ctl::lblRem, i, x, y, code, size, text);
}

void Show_Ref()
{
    int n = 0;
    // n is the highest line with text. Empty lines below it still take their place in the caption
    // as blanks.
    for (int i = 10; i >= 1; --i) {
        if (!Ref_Line[static_cast<std::size_t>(i)].isEmpty()) {
            n = i;
            break;
        }
    }
    if (n == 0)
        return;
    Control &frame = PubObj->item(ctl::fraRef);
    Control &label = PubObj->item(ctl::lblRef);
    // Each line takes 7 units of height plus 2 in all, so three lines give 23.
    frame.setHeight(7.0 * n + 2);
    frame.setVisible(true);
    QString caption = Ref_Line[1];
    // Lines are joined with "\r\r", so a blank line stands between each two.
    for (int i = 2; i <= n; ++i)
        caption += QStringLiteral("\r\r") + Ref_Line[static_cast<std::size_t>(i)];
    label.setCaption(caption);
    // The label width in millimetres becomes twips (1440 per inch, 25.4 mm per inch), then is
    // divided by 56 with 4 added. A width of 28 gives about 1587 twips, so the frame is about
    // 32.35 wide.
    const double twips = label.width() * 1440.0 / 25.4;
    frame.setWidth(twips / 56.0 + 4.0);
}

} // namespace kirofen
