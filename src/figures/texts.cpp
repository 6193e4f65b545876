// SPDX-License-Identifier: MIT
#include "figures/texts.h"

#include "figures/frame.h"
#include "numeric/number_text.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <cmath>

namespace kirofen {

namespace {

// Width estimates count this many mm per character at size 10.
constexpr float kCharMm = 1.85f;
constexpr float kBackingMm = 3;
constexpr float kBoldWidening = 1.1f;

const QString kFontName = gothicFace();
// The vertical form of the font turns each full-width glyph.
const QString kVerticalFontName = QLatin1Char('@') + gothicFace();
constexpr double kVerticalSize = 9;
constexpr float kVerticalGap = 3; // mm left of the base point
constexpr float kTextStepMm = 2;
constexpr float kValueStepMm = 2.3f;
constexpr float kValueGapMm = 1;

// The full-width form of a character of the text, or the character itself
// when it has none.
QString fullWidthOfText(char32_t c)
{
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return QString(QChar(static_cast<char16_t>(c - 0x20 + 0xFF00)));
    if (c == ' ')
        return QStringLiteral("　");
    return QString::fromUcs4(&c, 1);
}

// The full-width characters of a value: its digits and "・" for the point,
// "０" before a point that leads, "－" before a negative one.
QStringList valueCharacters(float value)
{
    QString digits = PlainDecimal(std::fabs(value));
    if (digits.startsWith(QLatin1Char('.')))
        digits.prepend(QLatin1Char('0'));
    QStringList out;
    if (value < 0)
        out << QStringLiteral("－");
    for (const QChar c : digits)
        out << (c == QLatin1Char('.') ? QStringLiteral("・") : fullWidthOfText(c.unicode()));
    return out;
}

void endText(Surface &s)
{
    s.ForeColor = 0;
    s.DrawWidth = 1;
    s.FontBold = false;
    s.FontUnderline = false;
}

} // namespace

void Gg_Text(float Code, float X, float Y, const QString &Text)
{
    ensureFigureScale();
    Gg_Text_Pen(Code);
    Surface &s = PubObj->surface();
    float w = kCharMm * static_cast<float>(Text.size());
    if (s.FontBold)
        w *= kBoldWidening;
    const FormPoint b = figureTextPos(X, Y);
    s.CurrentX = b.x;
    s.CurrentY = b.y;
    // The backing leaves the print position at its top.
    s.Line(b.x, b.y + 0.001f, b.x + w, b.y - kBackingMm, colors::White, Surface::Shape::FilledBox);
    s.CurrentX = b.x;
    s.Print(Text);
    endText(s);
}

void Gg_Text_Size(float Code, float X, float Y, float Size, const QString &Text)
{
    ensureFigureScale();
    if (Size == 0)
        Size = 10;
    Gg_Text_Pen(Code);
    const float e = std::fabs(Size) < 8 ? 8 : Size;
    const float size = std::fabs(e);
    Surface &s = PubObj->surface();
    const double keptSize = s.FontSize;
    s.FontSize = size;
    s.FontUnderline = e < 0;
    s.FontBold = Code < 0;
    const float w = kCharMm * static_cast<float>(Text.size()) * size / 10;
    const float h = 0.28f * size;
    const FormPoint b = figureTextPos(X, Y);
    s.CurrentX = b.x;
    s.CurrentY = b.y;
    s.Line(b.x, b.y + 0.2f, b.x + w + 1.5f, b.y - h, colors::White, Surface::Shape::FilledBox);
    s.CurrentX = b.x;
    s.Print(Text);
    s.FontSize = keptSize;
    s.ForeColor = 0;
    s.FontUnderline = false;
    s.FontBold = false;
}

void Tate_Moji(float X, float Y, const QString &Text, float Value)
{
    ensureFigureScale();
    Surface &s = PubObj->surface();
    const double keptSize = s.FontSize;
    s.FontName = kVerticalFontName;
    s.FontSize = kVerticalSize;
    const FormPoint b = figureTextPos(X, Y);
    const float x = b.x - kVerticalGap;
    float y = b.y;
    auto put = [&](const QString &character, float step) {
        y -= step;
        s.CurrentX = x;
        s.CurrentY = y;
        s.Print(character);
    };
    for (const char32_t c : Text.toUcs4())
        put(fullWidthOfText(c), kTextStepMm);
    if (Value != 0) {
        y -= kValueGapMm;
        for (const QString &c : valueCharacters(Value))
            put(c, kValueStepMm);
        endText(s);
    }
    s.FontSize = keptSize;
    s.FontName = kFontName;
}

} // namespace kirofen
