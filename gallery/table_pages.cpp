// SPDX-License-Identifier: MIT
#include "table_pages.h"

#include "draw/text.h"
#include "numeric/random.h"
#include "tables/printil.h"
#include "tables/printjl.h"
#include "tables/state.h"
#include "tables/table_data.h"

#include <cstdint>
#include <initializer_list>

namespace kirofen::gallery {

namespace {

// Pale backgrounds as LineColor codes: yellow, lavender, green.
constexpr float kPaleYellow = .997f;
constexpr float kPaleLavender = .889f;
constexpr float kPaleGreen = .898f;

// Colour codes of rows and header lines.
enum Code : std::int16_t { Red = 1, Green = 2, Blue = 3, Magenta = 4 };

void title(float x, float y, const QString &text) { Moji(3, x, y, 10, text); }
void note(float x, float y, const QString &text) { Moji(0, x, y, 9, text); }

// Notes one under the other from (x, y).
void notes(float x, float y, std::initializer_list<const char *> lines)
{
    for (const char *line : lines) {
        note(x, y, QString::fromUtf8(line));
        y += 4.5f;
    }
}

// One row of a table: the values of columns first, first + 1, ...
void values(int row, int first, std::initializer_list<float> cells)
{
    int column = first;
    for (float v : cells)
        Rnd_Tab[column++][row] = v;
}

void header(int line, std::int16_t color, int first, std::initializer_list<const char *> texts)
{
    Head_Color[line] = color;
    int column = first;
    for (const char *text : texts)
        Head_Txt[column++][line] = QString::fromUtf8(text);
}

// Measurements by material: a label column and four number columns, each
// row rounded to its own decimals, every row style, zeros shown except in
// the last row, and two column backgrounds.
void measurementTable()
{
    title(12, 24, QStringLiteral("PrintiL: 行ごとの小数桁、行番号、見出し 3 行"));
    header(1, Blue, 0, {"測定値"});
    header(2, Red, 0, {"材料", "  長さ", "  質量", "  温度", "  差"});
    header(3, Magenta, 1, {"   mm", "   kg", "   ℃", "   件"});

    struct Row {
        const char *label;
        std::int16_t decimals;
        float length, mass, temperature, difference;
    };
    const Row rows[] = {
        {"鋼 A", 0, 120.4f, 7.85f, 20, 0},
        {"鋼 B", 1, 1234.56f, 7.8f, 85, 0.5f},
        {"アルミ", 2, 55.5f, 2.7f, -40.5f, 0},
        {"銅", 3, 0.5f, 0.125f, 12.25f, -2},
        {"真鍮", 1, 80, 0.05f, -12.5f, 0},
        {"樹脂", 2, 30.333f, 0.012f, 60, 1.25f},
        {"木材", 0, 900, 0.6f, 25, 0},
        {"ガラス", 1, 4.2f, 2.5f, -5, 3},
        {"ゴム", 2, 15, 0.9f, -30, 0},
        {"合計", 1, 2440.5f, 22.6f, 114.5f, 2.75f},
        {"平均", 2, 244.05f, 2.26f, 11.45f, 0.275f},
        {"予備", 1, 10, 0, 5, 0},
    };
    int j = 1;
    for (const Row &r : rows) {
        Cell_Txt[0][j] = QString::fromUtf8(r.label);
        Col_Dec[j] = r.decimals;
        values(j, 1, {r.length, r.mass, r.temperature, r.difference});
        ++j;
    }
    Row_Color[2] = Red;
    Row_Ul[3] = 1;
    Row_Color[4] = Green;
    Row_Color[5] = Blue;
    Row_Bold[6] = 1;
    Row_Color[7] = Magenta;
    Row_Gap[8] = 1;
    Row_Bold[10] = 1;
    Row_Gap[10] = 1;
    Row_Color[11] = Blue;
    Row_Ul[11] = 1;
    Col_BG[2] = kPaleYellow;
    Col_BG[4] = kPaleLavender;
    Tbl_NoZeroLast = 1;
    PrintiL(12, 30, 10, 0, 3, 1, 12, 4, 8, 10);
}

// Zeros left blank (negative font size), no row numbers (negative Ista),
// no header, a data width of 0 taken as 10 (Jmax not above 0), and one and
// a half empty lines before a row.
void plainTable()
{
    title(122, 24, QStringLiteral("PrintiL: Fs < 0, Ista < 0, Nh = 0"));
    const char *labels[] = {"入口", "中間", "出口", "戻り", "損失"};
    const float a[] = {1.5f, 0, 2.25f, 0, 10};
    const float b[] = {0, 3, 0, -1.5f, 0};
    for (int j = 21; j <= 25; ++j) {
        Cell_Txt[0][j] = QString::fromUtf8(labels[j - 21]);
        Col_Dec[j] = 2;
        values(j, 1, {a[j - 21], b[j - 21]});
    }
    Row_Gap[24] = -1.5f;
    PrintiL(122, 31, -9, 0, 0, -21, 25, -2, 6, 0);
}

void drawPrintiLPage()
{
    resetTablesState();
    Row_Clear();
    measurementTable();
    plainTable();
    notes(122, 64,
          {"見出し行の色   Head_Color 1 赤 2 緑 3 青 4 紫",
           "行の色・下線・太字   Row_Color, Row_Ul, Row_Bold",
           "Row_Gap < 0   その行の前に空き行",
           "Row_Gap > 0   その行の上に罫線",
           "Col_Dec(行)   行ごとの小数桁",
           "負の数のある列   符号の分だけ右へ",
           "Fs > 0   0 を表示、Fs < 0   0 は空白",
           "Tbl_NoZeroLast   最終行の 0 は空白",
           "Col_BG   列の背景"});
}

// Parts list: a code column (column 0, printed because Jmax < 0), a text
// column with indented names, and number columns each with its own width
// and decimals.
void partsTable()
{
    title(12, 24, QStringLiteral("PrintJL: 列ごとの幅と小数桁、文字の列"));
    header(1, Blue, 0, {"記号", "品名       ", "  径", "  増減", "  比率"});
    header(2, Red, 0, {"", "     ", "  mm", "  個", "   "});
    const int widths[] = {7, 14, 10, 10, 11};
    const std::int16_t decimals[] = {-1, -1, 2, 0, 3};
    for (int l = 0; l <= 4; ++l) {
        Col_W[l] = static_cast<std::int16_t>(widths[l]);
        Col_Dec[l] = decimals[l];
    }
    struct Row {
        const char *code, *name;
        float diameter, change, ratio;
    };
    const Row rows[] = {
        {"B-01", "ボルト", 12, 150, 0.25f},
        {"B-02", "  六角ボルト", 16, -20, 0.125f},
        {"B-03", "  丸ボルト", 8.5f, 0, 0.5f},
        {"N-01", "ナット", 12, 40, 0},
        {"N-02", "  袋ナット", 10.25f, -120, 1.5f},
        {"W-01", "座金", 13, 0, 0.075f},
        {"W-02", "  ばね座金", 12.2f, 35, 2},
        {"P-01", "ピン", 3.175f, -5, 0.333f},
        {"P-02", "  割りピン  ", 2, 60, 0.04f},
        {"", "小計", 0, 140, 0},
    };
    int k = 1;
    for (const Row &r : rows) {
        Cell_Txt[0][k] = QString::fromUtf8(r.code);
        Cell_Txt[1][k] = QString::fromUtf8(r.name);
        values(k, 2, {r.diameter, r.change, r.ratio});
        ++k;
    }
    Row_Color[1] = Blue;
    Row_Ul[3] = 1;
    Row_Gap[4] = 1;
    Row_Color[5] = Red;
    Row_Bold[6] = 1;
    Row_Color[8] = Green;
    Row_Color[9] = Magenta;
    Row_Gap[10] = 1;
    Row_Bold[10] = 1;
    Col_BG[2] = kPaleGreen;
    Col_BG[4] = kPaleYellow;
    Tbl_NoZeroLast = 1;
    PrintJL(12, 30, 10, 0, 2, 1, 10, -4);
}

// Default widths (Col_W(1) = 0), zeros left blank, no header, no row
// numbers, half an empty line before a row.
void defaultWidthTable()
{
    title(122, 24, QStringLiteral("PrintJL: Col_W の既定値 10、Fs < 0"));
    Col_W[1] = 0;
    Col_Dec[1] = 1;
    Col_Dec[2] = 0;
    Col_Dec[3] = 2;
    const float rows[][3] = {{1.5f, 0, 0.25f}, {0, 12, 0}, {22.5f, -3, 1.75f}, {0, 0, 0.5f}};
    for (int k = 1; k <= 4; ++k)
        values(k, 1, {rows[k - 1][0], rows[k - 1][1], rows[k - 1][2]});
    Row_Gap[3] = -0.5f;
    PrintJL(122, 31, -9, 0, 0, -1, 4, 3);
}

// Header lines 1 and 2 copied to lines 3 and 4 before printing; line 3,
// the last one printed, gets a line of its own above the first row.
void shiftedHeaderTable()
{
    title(122, 58, QStringLiteral("PrintJL_Shift: Ista = -3, Nh = 2"));
    header(1, Blue, 1, {"  本数", "  質量"});
    header(2, Red, 1, {"  (本)", "  (kg)"});
    Col_Dec[1] = 0;
    Col_Dec[2] = 1;
    for (int k = 3; k <= 6; ++k)
        values(k, 1, {float(10 * k), 2.5f * float(k)});
    Row_Gap[3] = -1;
    PrintJL_Shift(122, 63, 9, 0, 2, -3, 6, 2);
}

void drawPrintJLPage()
{
    resetTablesState();
    Row_Clear();
    partsTable();
    defaultWidthTable();
    shiftedHeaderTable();
    notes(122, 104,
          {"Jmax < 0   0 列目も表の列",
           "Col_Dec(列) < 0   文字の列 (前の空白は残る)",
           "Col_Dec(列) >= 0   列ごとの小数桁",
           "見出し   空白だけの欄は印字しない",
           "Row_Gap -0.5   半行空ける"});
}

} // namespace

std::vector<Page> tablePages()
{
    return {
        {QStringLiteral("PrintiL"), &drawPrintiLPage},
        {QStringLiteral("PrintJL, PrintJL_Shift"), &drawPrintJLPage},
    };
}

} // namespace kirofen::gallery
