// SPDX-License-Identifier: MIT
#include "forms/board.h"

#include "draw/circles.h"
#include "draw/lines.h"
#include "draw/text.h"
#include "framework/text_grid.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/work_values.h"
#include "forms/form1_design.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QCoreApplication>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kirofen {

namespace {

// Targets are numbered 1 to kTargets; element 0 of Pos_X, Pos_Y and the lblA controls is the
// reference square above them.
constexpr int kTargets = Game::kTargets;

// Draws the mark that the colour code's fourth decimal names, centred at
// x, y: a white disc of radius discR or a white square of side square.
void drawMark(float c, float x, float y, float discR, float square)
{
    // Any digit other than 1 or 2, including 0, draws no mark over the face.
    switch (Get_Keta(c, 4)) {
    case 1: Draw_Ring(0.999f, x, y, discR, 0); break;
    case 2: Draw_Box(43.999f, x, y, 0, square, square); break;
    default: break;
    }
}

// The colour marks as strokes in a square of -1..1 (y down); a stroke of
// two points is a line, of more a closed outline, of one a circle of that
// radius.
struct Stroke {
    // Coordinates are scaled by the reach passed to strokeGlyph and offset to the mark's centre.
    std::vector<QPointF> points;
};
using Glyph = std::vector<Stroke>;

const std::array<Glyph, 10> &colourGlyphs()
{
    // A glyph's index is the place colourOf gives a colour, so the order here decides which mark
    // each distinct colour gets.
    static const std::array<Glyph, 10> glyphs = {{
        {{{{-1, 0}, {1, 0}}}},                                          // bar
        {{{{0, -1}, {0, 1}}}},                                          // upright
        {{{{-1, 0}, {1, 0}}}, {{{0, -1}, {0, 1}}}},                     // plus
        {{{{-0.8, -0.8}, {0.8, 0.8}}}, {{{-0.8, 0.8}, {0.8, -0.8}}}},   // cross
        {{{{0, -1}, {0.95, 0.7}, {-0.95, 0.7}}}},                       // triangle
        {{{{0, 1}, {0.95, -0.7}, {-0.95, -0.7}}}},                      // triangle, down
        {{{{-0.75, -0.75}, {0.75, -0.75}, {0.75, 0.75}, {-0.75, 0.75}}}}, // square
        {{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}}},                         // diamond
        {{{{0.85, 0}}}},                                                // circle
        {{{{-1, -0.45}, {1, -0.45}}}, {{{-1, 0.45}, {1, 0.45}}}},       // equals
    }};
    return glyphs;
}

void strokeGlyph(const Glyph &glyph, float x, float y, float reach, float pen)
{
    for (const Stroke &stroke : glyph) {
        const auto &p = stroke.points;
        // A lone point's x is a radius, not a position: the circle glyph at reach 2 becomes an arc
        // of radius 1.7 about the centre.
        if (p.size() == 1) {
            Draw_Arc(pen, x, y, reach * static_cast<float>(p[0].x()), 0, 0);
            continue;
        }
        // Two points give one line; with more, the modulo wraps the last segment back to the first
        // point, so a triangle draws 0-1, 1-2 and 2-0.
        const std::size_t segments = p.size() == 2 ? 1 : p.size();
        for (std::size_t i = 0; i < segments; ++i) {
            const QPointF &a = p[i], &b = p[(i + 1) % p.size()];
            Line_XY(pen, x + reach * static_cast<float>(a.x()), y + reach * static_cast<float>(a.y()),
                    x + reach * static_cast<float>(b.x()), y + reach * static_cast<float>(b.y()));
        }
    }
}

} // namespace

int Board::colourOf(float c)
{
    // Packs the first three decimals into one number, for example digits 5, 0 and 9 giving 509, so
    // colours compare by these digits alone.
    auto levels = [](float code) { return Get_Keta(code, 1) * 100 + Get_Keta(code, 2) * 10 + Get_Keta(code, 3); };
    const int wanted = levels(c);
    std::vector<int> seen;
    // Distinct levels are collected in the order the entries first show them; entries whose levels
    // are 509, 509 and 120 give 120 the index 1.
    for (int entry = 1; entry <= kTargets; ++entry) {
        const int l = levels(Game::colorOf(entry));
        if (std::find(seen.begin(), seen.end(), l) == seen.end())
            seen.push_back(l);
        if (l == wanted)
            return static_cast<int>(std::find(seen.begin(), seen.end(), l) - seen.begin());
    }
    // No entry has the wanted colour, which drawColourMark takes as no mark.
    return -1;
}

void Board::drawColourMark(float c, float x, float y, float reach, bool small)
{
    const int colour = colourOf(c);
    if (colour < 0)
        return;
    const Glyph &glyph = colourGlyphs()[static_cast<std::size_t>(colour)];
    // White pen 5 (2) wide under a black one 2 (1) wide.
    strokeGlyph(glyph, x, y, reach, small ? 0.9992f : 0.9995f);
    strokeGlyph(glyph, x, y, reach, small ? 0.0001f : 0.0002f);
}

void Board::layOut()
{
    Ring_Ro = 10;
    Ring_Ri = 0.8f * Ring_Ro;
    // With Ro 10 and Ri 8 this gives about 5.16, half the diagonal of a square inside the inner
    // ring less 0.5.
    Half_Size = Ring_Ri / std::sqrt(2.0f) - 0.5f;
    const float pitch = 2 * Ring_Ro + 8;
    Pos_X[1] = 50;
    for (int k = 2; k <= 5; ++k)
        Pos_X[k] = Pos_X[k - 1] + pitch;
    // Targets after the fifth reuse the five columns, 50 to 162 in steps of 28, so the board is
    // rows of five.
    for (int k = 6; k <= kTargets; ++k)
        Pos_X[k] = Pos_X[(k - 1) % 5 + 1];
    Pos_X[0] = Pos_X[3];
    for (int k = 1; k <= kTargets; ++k)
        Pos_Y[k] = 80 + pitch * static_cast<float>((k - 1) / 5);
    // The reference sits over the middle column, 20 + 30 above the first row, at y 30.
    Pos_Y[0] = Pos_Y[1] - 2 * Ring_Ro - 30;
}

void Board::drawFrame()
{
    const float left = Pos_X[1] - Ring_Ro - 10;
    const float right = Pos_X[5] + Ring_Ro + 10;
    const float top = Pos_Y[1] - Ring_Ro - 20;
    // The frame's bottom follows target 16, the first of the fourth row, at y 164.
    const float bottom = Pos_Y[16] + Ring_Ro + 10;
    LineX(0.009f, left, top, right);
    LineX(0.009f, left, bottom, right);
    LineY(0.009f, left, top, bottom);
    LineY(0.009f, right, top, bottom);
    Moji(3, left + 15, top + 10, 14, QCoreApplication::translate("kirofen::Board", "上と同じ□に矢印を合わせ左ボタンでクリックする"));

    for (int i = 0; i <= kTargets; ++i) {
        // Each target gets a bordered label the size of its square, laid exactly over where
        // drawTarget paints it.
        Control &area = form_.item(ctl::lblA, i);
        area.setBorderStyle(1);
        area.setGeometry(Pos_X[i] - Half_Size, Pos_Y[i] - Half_Size, 2 * Half_Size, 2 * Half_Size);
    }
    for (int i = 0; i <= kTargets; ++i)
        Draw_Ring(0.989f, Pos_X[i], Pos_Y[i], Ring_Ro, Ring_Ri);
}

void Board::drawTarget(float c, float x, float y)
{
    const float h = Half_Size;
    // The same faces come again and again at the same places.
    Surface::Group face(PubObj->surface());
    // The face square's side 2h matches the label placed by drawFrame.
    Draw_Box(13 + c, x, y, 0, 2 * h, 2 * h);
    drawMark(c, x, y, 0.6f * h, h);
    if (colourMarks)
        drawColourMark(c, x, y, 0.42f * h);
}

void Board::drawReference(int entry)
{
    // Cur_Color is left at the reference colour for later use.
    Cur_Color = Game::colorOf(entry);
    drawTarget(Cur_Color, Pos_X[0], Pos_Y[0]);
}

void Board::drawTargets(const Game::Board &targets)
{
    for (std::size_t k = 1; k <= kTargets; ++k) {
        // The board holds entry numbers; their colours come from Game::colorOf.
        Cur_Color = Game::colorOf(targets[k]);
        drawTarget(Cur_Color, Pos_X[k], Pos_Y[k]);
    }
}

void Board::writeDealTable(const Game::Board &targets)
{
    Control &head = (*grid_)[0];
    head.setCaption(QStringLiteral("                 0    ") + NumText(targets[0]));
    drawSwatch(0, static_cast<float>(head.left()) + 50, Game::colorOf(targets[0]));
    for (int k = 1; k <= kTargets; ++k) {
        const auto entry = targets[static_cast<std::size_t>(k)];
        (*grid_)[60 + k].setCaption((k < 10 ? QStringLiteral(" ") : QString()) + NumText(k));
        (*grid_)[90 + k].setCaption(NumText(entry));
        drawSwatch(120 + k, static_cast<float>((*grid_)[120 + k].left()), Game::colorOf(entry));
    }
}

void Board::drawSwatch(int label, float x, float c)
{
    Cur_X = x;
    Cur_Y = static_cast<float>((*grid_)[label].top()) - 0.5f;
    Surface::Group swatch(PubObj->surface());
    // The swatch's top edge sits 0.5 above its label's top, and the mark is centred 1.6 across and
    // 1.5 down.
    Draw_Box(41 + c, Cur_X, Cur_Y, 0, 3, 3);
    Cur_X += 1.6f;
    Cur_Y += 1.5f;
    drawMark(c, Cur_X, Cur_Y, 0.9f, 1);
    if (colourMarks)
        drawColourMark(c, Cur_X, Cur_Y, 1.1f, true);
}

void Board::coverDealTable()
{
    // Boxes of 4 are a unit wider than the 3 wide swatches so no edge shows.
    Draw_Box(11.999f, static_cast<float>((*grid_)[0].left()) + 50, static_cast<float>((*grid_)[0].top()) - 0.5f,
             0, 3, 3);
    for (int k = 0; k <= kTargets; ++k)
        Draw_Box(11.999f, static_cast<float>((*grid_)[120 + k].left()),
                 static_cast<float>((*grid_)[120 + k].top()) - 0.5f, 0, 4, 4);
}

} // namespace kirofen
