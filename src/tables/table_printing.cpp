// SPDX-License-Identifier: MIT
#include "tables/table_printing.h"

#include "draw/line_color.h"
#include "draw/lines.h"
#include "numeric/blanks.h"
#include "numeric/named_values.h"
#include "numeric/number_text.h"
#include "numeric/random.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"
#include "tables/table_data.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace kirofen::tables {

namespace {

Surface &surface() { return PubObj->surface(); }

// Character widths by whole font size; other sizes go by size / 5.65.
struct WidthBand {
    int upTo;
    float w;
};
constexpr std::array<WidthBand, 7> kWidths = {{
    {8, 1.48f}, {9, 1.63f}, {10, 1.77f}, {11, 1.98f}, {13, 2.13f}, {14, 2.51f}, {16, 2.83f},
}};

// Palette numbers of the colour codes 1 to 4 (red, green, blue, magenta);
// code 0, and any other, is black.
constexpr std::array<std::int16_t, 5> kCodePalette = {9, 1, 2, 3, 8};

// The step of a column by its largest number, compared in single precision;
// from 10 000 000 on the largest number is its own step.
struct StepBand {
    float below;
    float step;
};
constexpr std::array<StepBand, 10> kSteps = {{
    {0.009999f, 0.001f},
    {0.09999f, 0.01f},
    {0.9999f, 0.1f},
    {9.9999f, 1},
    {99.9999f, 10},
    {999.9999f, 100},
    {10000, 1000},
    {100000, 10000},
    {1000000, 100000},
    {10000000, 1000000},
}};

float columnStep(float mx)
{
    for (const StepBand &band : kSteps)
        if (mx < band.below)
            return band.step;
    return mx;
}

// Digits before the point of v less one, at least 0: how far left of the
// units place the first digit of its text stands. Counted in the text as
// printed, since 0.4343 ln v already reaches 3 for 999.95.
int magnitude(float v, const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QStringView whole = QStringView(text).left(point < 0 ? text.size() : point);
    const auto digits = std::count_if(whole.begin(), whole.end(), [](QChar ch) { return ch.isDigit(); });
    if (!text.contains(QLatin1Char('E')) && (digits > 0 || point >= 0))
        return static_cast<int>(std::max<qsizetype>(digits - 1, 0));
    // The exponent form (and a text that is no number) has no units place.
    const double e = std::floor(0.4343 * std::log(std::fabs(static_cast<double>(v))));
    // (A single has at most 39 digits before the point; infinity no more.)
    return e > 0 ? static_cast<int>(std::min(e, 39.0)) : 0;
}

// The steps may be called with any rows and columns: what lies outside
// the tables is read as 0 and left unwritten.
bool isRow(int row) { return row >= 0 && row <= kTableLastRow; }
bool isColumn(int column) { return column >= 0 && column <= kTableLastColumn; }
template <class Table>
auto rowValue(const Table &table, int row) -> std::decay_t<decltype(table[0])>
{
    return isRow(row) ? table[static_cast<std::size_t>(row)] : 0;
}
// A range of rows or columns cut to 0..last.
int firstWithin(int first) { return std::max(first, 0); }
int lastWithin(int last, int limit) { return std::min(last, limit); }

float rowNumberOffset(int row)
{
    return row <= 9 ? 3.5f : row <= 99 ? 4.5f : 5.5f;
}

void setTextColor(std::int16_t code) { surface().ForeColor = codeColor(code); }

// A rule in black or in the grey of code .333.
void rule(bool black, float x1, float y1, float x2, float y2)
{
    constexpr float kGrey = .333f;
    if (black)
        surface().Line(x1, y1, x2, y2, colors::Black);
    else if (y1 == y2)
        LineX(kGrey, x1, y1, x2);
    else
        LineY(kGrey, x1, y1, y2);
}

} // namespace

float charWidth(float fontSize)
{
    // Sizes past the bands (NaN too) go by size / 5.65 without being
    // rounded to a whole size.
    if (!(fontSize < kWidths.back().upTo + 0.5f))
        return fontSize / 5.65f;
    if (fontSize < kWidths.front().upTo)
        return kWidths.front().w;
    const int s = static_cast<int>(std::floor(fontSize + 0.5f));
    for (const WidthBand &band : kWidths)
        if (s <= band.upTo)
            return band.w;
    return fontSize / 5.65f;
}

QString cellNumberText(float v) { return Str(v) + QLatin1Char(' '); }

ColorValue codeColor(std::int16_t code)
{
    const std::int16_t number = code >= 1 && code <= 4 ? kCodePalette[static_cast<std::size_t>(code)] : 9;
    return static_cast<ColorValue>(Color_N(number));
}

float digitCount(double m)
{
    // No number has fewer digits than 1 has, nor more than the largest double.
    if (!(m > 0))
        return 1;
    m = std::min(m, std::numeric_limits<double>::max());
    return static_cast<float>(std::floor(0.4343 * std::log(m)) + 1);
}

float columnDigits(int column, int firstRow, int lastRow)
{
    float m = 1;
    if (!isColumn(column))
        return digitCount(m);
    for (int j = firstWithin(firstRow); j <= lastWithin(lastRow, kTableLastRow); ++j)
        m = std::max(m, std::fabs(Rnd_Tab[column][j]));
    return digitCount(m);
}

Table beginTable(float Y0, float Fs, float Pitch, float Nh, int firstRow, int lastRow, bool rowNumbers)
{
    Table t;
    t.Y0 = Y0;
    t.Nh = Nh;
    t.headLines = headerLines(Nh);
    t.firstRow = firstRow;
    t.lastRow = lastRow;
    t.rowNumbers = rowNumbers;
    Surface &s = surface();
    t.savedFontSize = s.FontSize;
    t.Fs = Fs;
    const float size = std::max(8.0f, std::fabs(Fs)); // NaN as 8
    s.FontSize = size;
    s.DrawWidth = 1;
    t.w = charWidth(size);
    t.Pitch = Pitch < 2 * t.w ? 2.2f * t.w : Pitch;
    t.Yr = t.Y0 - t.Pitch;
    return t;
}

int headerLines(float Nh)
{
    if (!(Nh > 0))
        return 0;
    // One more than Head_Txt holds is as good as any larger count.
    return static_cast<int>(std::min(std::nearbyint(Nh), float(kTableLastHeadLine))) + 1;
}

void refusePastTables(float Nh, std::int32_t Iend, std::int32_t Jmax, const QString &title)
{
    const QString max = QStringLiteral("Max");
    if (headerLines(Nh) > kTableLastHeadLine)
        RefuseValues({{QStringLiteral("Nh"), Nh}, {max, kTableLastHeadLine - 1}}, title);
    if (Iend > kTableLastRow)
        RefuseValues({{QStringLiteral("Iend"), Iend}, {max, kTableLastRow}}, title);
    if (Jmax > kTableLastColumn || Jmax < -kTableLastColumn)
        RefuseValues({{QStringLiteral("Jmax"), Jmax}, {max, kTableLastColumn}}, title);
}

void drawBackgrounds(const Table &t, int lastColumn, float bottom)
{
    // Backgrounds end with Col_BG: later columns have none.
    const int last = std::min(lastColumn, kTableLastBackground);
    for (int k = 0; k <= last; ++k) {
        float &code = Col_BG[static_cast<std::size_t>(k)];
        if (code == 0)
            continue;
        // The pen takes its colour from the first three decimals; a filled
        // box has no use for its width and style.
        Set_LineColor(code);
        surface().Line(Col_X[k] - 0.9f * t.w, t.Y0, Col_X[k + 1] - 1.1f * t.w, bottom, PenColor(),
                       Surface::Shape::FilledBox);
        Reset_Pen();
        code = 0;
    }
    std::fill(Col_BG.begin() + 1, Col_BG.begin() + std::max(1, last + 1), 0.0f);
}

void printHeader(Table &t, int firstColumn, int lastColumn, const HeaderStyle &style)
{
    if (t.headLines == 0)
        return;
    for (int k = 1; k <= std::min(t.headLines, kTableLastHeadLine); ++k) {
        setTextColor(Head_Color[k]);
        t.Yr += k == 1 ? 1.2f * t.Pitch : t.Pitch;
        for (int i = firstWithin(firstColumn); i <= lastWithin(lastColumn, kTableLastColumn); ++i) {
            const QString &text = Head_Txt[i][k];
            if (!style.trimmed)
                printAt(t, Col_X[i] + style.xOffset, text);
            else if (const QString kept = withoutTrailingBlanks(text); !kept.isEmpty())
                printAt(t, Col_X[i] + style.xOffset, kept);
        }
        Head_Color[k] = 0;
    }
    t.Yr = t.Yr - t.Pitch + style.rowsBelow * t.w;
}

void beginRow(Table &t, int row)
{
    Surface &s = surface();
    if (rowValue(Row_Ul, row) != 0)
        s.FontUnderline = true;
    if (rowValue(Row_Bold, row) != 0)
        s.FontBold = true;
    setTextColor(rowValue(Row_Color, row));
    t.Yr += t.Pitch;
    if (const float gap = rowValue(Row_Gap, row); gap < 0)
        t.Yr += std::fabs(gap) * t.Pitch;
    if (t.rowNumbers)
        printAt(t, Col_X[0] - rowNumberOffset(row) * t.w, Str(row) + QLatin1Char(' '));
}

void printAt(const Table &t, float x, const QString &text)
{
    Surface &s = surface();
    s.CurrentX = x;
    s.CurrentY = t.Yr;
    s.Print(text);
}

void endRow(const Table &t, int row)
{
    if (isRow(row))
        Row_Y[row] = t.Yr;
    Surface &s = surface();
    s.ForeColor = colors::Black;
    s.FontUnderline = false;
    s.FontBold = false;
}

float minusShift(int column, int firstRow, int lastRow, float w)
{
    firstRow = firstWithin(firstRow);
    lastRow = lastWithin(lastRow, kTableLastRow);
    if (firstRow > lastRow || !isColumn(column))
        return 0;
    float mn = Rnd_Tab[column][firstRow];
    float mx = mn;
    for (int j = firstRow + 1; j <= lastRow; ++j) {
        mn = std::min(mn, Rnd_Tab[column][j]);
        mx = std::max(mx, Rnd_Tab[column][j]);
    }
    return mn < 0 && std::fabs(mn) > columnStep(mx) ? 1.5f * w : 0.0f;
}

void printNumber(const Table &t, const NumberColumn &c, float v, int row)
{
    if (v != 0) {
        const QString text = cellNumberText(v);
        const float x = c.x + (c.digits - 2 - static_cast<float>(magnitude(v, text))) * t.w + c.shift;
        printAt(t, x, text);
    } else if (t.Fs > 0 && (row != t.lastRow || Tbl_NoZeroLast == 0)) {
        printAt(t, c.x + (c.digits - 1) * t.w + c.shift, QStringLiteral("0"));
    }
}

void drawRules(const Table &t, const RuleStyle &style, float xl, float xr, int firstColumn,
               int lastColumn)
{
    if (t.Nh > 0)
        LineX(.333f, xl, t.Y0, xr + 0.2f);
    // Without rows the bottom rule lies where the first row's rule would.
    float y = t.Yr + t.Pitch - style.rowRuleAbove;
    for (int j = firstWithin(t.firstRow); j <= lastWithin(t.lastRow, kTableLastRow); ++j) {
        y = Row_Y[j] - style.rowRuleAbove;
        if (j == t.firstRow || Row_Gap[j] > 0)
            LineX(.333f, xl, y, xr);
    }
    const float yb = y + t.Pitch + style.bottomBelow;
    rule(style.blackFrame, xl, yb, xr, yb);
    const float yt = t.Nh == 0 ? t.Y0 - style.topWithoutHeader : t.Y0;
    for (int i = firstWithin(firstColumn); i <= lastWithin(lastColumn, kTableLastRow); ++i)
        rule(style.blackFrame, Col_X[i] - 2, yb, Col_X[i] - 2, yt - style.columnRuleLift);
    rule(style.blackFrame, xr, yb, xr, yt - style.borderLift);
}

void finish(const Table &t, int lastColumn, float xr)
{
    if (lastColumn >= -1 && lastColumn < kTableLastRow)
        Col_X[lastColumn + 1] = xr + 2;
    for (int i = 0; i <= lastWithin(lastColumn, kTableLastRow - 1) + 1; ++i)
        Col_X[i] -= 2;
    surface().FontSize = t.savedFontSize;
    for (int j = 0; j <= 100; ++j) {
        Row_Ul[j] = 0;
        Row_Color[j] = 0;
        Row_Bold[j] = 0;
        Row_Gap[j] = 0;
    }
}

} // namespace kirofen::tables
