// SPDX-License-Identifier: MIT
#pragma once
// Texts in figures, placed by the frame's origin and scale but never
// turned: for a figure point (x, y) the base point on the form is
// ((G_X0 + x) / G_Scale, 184 - (G_Y0 + y) / G_Scale).

#include <QString>

namespace kirofen {

// Text on a white backing whose lower left corner is the base point:
// 1.85 mm per character (a tenth more when the font is bold) by 3 mm, the
// text's top 3 mm above the base point. Colour, bold and underline from
// Gg_Text_Pen; leaves them reset.
void Gg_Text(float Code, float X, float Y, const QString &Text);
// The same in font size |Size| (0 means 10; sizes below 8, either sign,
// become plain 8): backing 1.85 mm x Size / 10 per character plus 1.5 mm
// by 0.28 x Size, a negative Size underlined, a negative Code bold. The
// font size stays as it was.
void Gg_Text_Size(float Code, float X, float Y, float Size, const QString &Text);
// Vertical text reading upwards from the base point, 3 mm left of it:
// each character of Text 2 mm further up in its full-width form, then,
// after 1 mm more, Value (unless 0) 2.3 mm per character, written as a
// plain decimal with "・" for the point ("０・５" for 0.5, "－" first when
// negative). Characters without a full-width form print as they are.
// Prints in the vertical font; leaves the font name "ＭＳ ゴシック".
void Tate_Moji(float X, float Y, const QString &Text, float Value);

} // namespace kirofen
