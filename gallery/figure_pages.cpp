// SPDX-License-Identifier: MIT
#include "figure_pages.h"

#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/frame.h"
#include "figures/leaders.h"
#include "figures/outlines.h"
#include "figures/segments.h"
#include "figures/shapes.h"
#include "figures/texts.h"
#include "numeric/number_text.h"
#include "numeric/random.h"
#include "numeric/straight_lines.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QStringList>
#include <cmath>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace kirofen::gallery {

namespace {

// Figure Y 0 lies at form Y 184; the pages use figure X 0-200 and Y -6 to
// 175, which keeps them left of the text grid and within what a wide window
// shows of the form (down to form Y 190.5), below the page-change button.
// The headings at the top start right of where a print stamps the date
// (digits at form X 1 to 4, Y 7 to 15).
constexpr float kTopHeadingLeft = 8;

// Resets the shared frame to no shift, no turn and scale 1. Every page calls it before drawing.
// framePage calls it again after its turned figure, so its heading and notes use plain figure
// coordinates.
void plainFrame()
{
    G_X0 = G_Y0 = G_Ang = 0;
    G_Scale = 1;
}

// A black 8-point label with its lower left corner at (x, y).
void label(float x, float y, const QString &text) { Gg_Text_Size(0, x, y, 8, text); }

// A blue heading of a group.
void heading(float x, float y, const QString &text) { Gg_Text_Size(.009f, x, y, 10, text); }

// A small red cross that marks a point the drawing refers to.
void mark(float x, float y) { Gg_Cross(1.9f, x, y, 45, 1.2f * G_Scale); }

// Light grey lines behind texts, so that their white backings show.
void hatch(float x1, float y1, float x2, float y2)
{
    // Horizontal lines every 2.5 mm from y1 while y stays within y2. For hatch(5, 96, 95, 165)
    // that is y = 96, 98.5, … 163.5, 28 lines; the next step, 166, passes y2.
    for (float y = y1; y <= y2; y += 2.5f)
        Gi(1.555f, x1, y, x2, y);
    // Slanted lines start every 10 mm from x1, and each leans 8 mm right over the full height.
    // With x1 5 and x2 95 the last one starts at 95 and ends at 103, which is x2 + 8.
    for (float x = x1; x <= x2; x += 10)
        Gi(1.555f, x, y1, x + 8, y2);
}

// --- segments ---------------------------------------------------------------

void segmentsPage()
{
    plainFrame();
    heading(kTopHeadingLeft, 170, "Gi: Typ 1-8 (units digit)");
    const struct {
        float code;
        const char *text;
    } units[] = {
        {1.9f, "Gi(1.9) plain, red"},          {2.009f, "Gi(2.009) joins the last end"},
        {3.009f, "Gi(3.009) head at the start"}, {4.009f, "Gi(4.009) head at the end"},
        {5.9f, "Gi(5.9) heads outwards"},       {6.9f, "Gi(6.9) heads inwards"},
        {7, "Gi(7) 2 mm stub at the end"},     {8, "Gi(8) stubs at both ends"},
    };
    // Eight rows 11 mm apart, from y 160 down to 83. The loop leaves y at 72, the height the pens
    // heading below uses.
    float y = 160;
    for (const auto &u : units) {
        label(5, y - 1, u.text);
        // The exact float comparison holds because both sides come from the same literal 2.009f.
        if (u.code == 2.009f)
            Gg_Dot(58, y - 6); // the last end point the join starts from
        Gi(u.code, 62, y, 95, y);
        y -= 11;
    }

    heading(5, 72, "Pens: width, style, levels");
    label(5, 65, "Gi(1.00032) width 3");
    Gi(1.00032f, 62, 66, 95, 66);
    label(5, 58, "Gi(1.00011) dashed");
    Gi(1.00011f, 62, 59, 95, 59);
    label(5, 51, "Gi(1.00012) dotted");
    Gi(1.00012f, 62, 52, 95, 52);
    label(5, 44, "Gi(1.00013) dash-dot");
    Gi(1.00013f, 62, 45, 95, 45);
    label(5, 34, "Gg_Pen levels 1-9:   red");
    label(5, 26, "green (digit 2)");
    label(5, 18, "blue (digit 3)");
    // Pen digit d goes into the first, second or third decimal of the code. For d = 3 the rows use
    // 1.3004, 1.0304 and 1.0034. The 2.5 mm stubs stand 4 mm apart, from x 62 to 94.
    for (int d = 1; d <= 9; ++d) {
        const float x = 58 + 4 * d;
        Gi(1.0004f + d / 10.f, x, 35, x + 2.5f, 35);
        Gi(1.0004f + d / 100.f, x, 27, x + 2.5f, 27);
        Gi(1.0004f + d / 1000.f, x, 19, x + 2.5f, 19);
    }

    heading(108, 170, "Gg_Arrow (tip, direction, stem)");
    label(108, 159, "Gg_Arrow(0, 0, 0) 2.8 mm");
    Gg_Arrow(0, 195, 160, 0, 0);
    label(108, 149, "Gg_Arrow(5.009, 0, 20) 5 mm");
    Gg_Arrow(5.009f, 195, 150, 0, 20);
    label(108, 139, "Gg_Arrow(-3.9, 0, -1) turned");
    Gg_Arrow(-3.9f, 180, 140, 0, -1);
    label(108, 129, "Gg_Arrow(0.07, 90, 8) up");
    Gg_Arrow(.07f, 190, 134, 90, 8);

    heading(108, 116, "Gg_Dot, Gg_LineTo, Gi_Ang, Gg_Cross");
    label(108, 106, "Gg_Dot, Gg_LineTo(0.9)");
    Gg_Dot(160, 103);
    // Gg_Dot comes first, and the three points then go to Gg_LineTo in order, alternating between
    // y 111 and 103 in 10 mm steps of x.
    for (const auto &[x, yy] : {std::pair{170.f, 111.f}, {180.f, 103.f}, {190.f, 111.f}})
        Gg_LineTo(.9f, x, yy);
    label(108, 92, "Gi_Ang(1.009) 0,30,60,90");
    // Four rays, each 13 long, from the same point (170, 88), one per angle.
    for (float a : {0.f, 30.f, 60.f, 90.f})
        Gi_Ang(1.009f, 170, 88, a, 13);
    label(108, 78, "Gg_Cross(1.09, 30, 6)");
    Gg_Cross(1.09f, 188, 79, 30, 6);

    heading(108, 62, "Outlines (tens digit)");
    label(108, 52, "Gi(11), Gi(2), Gi(22)");
    Gi(11.009f, 158, 42, 180, 42);
    Gi(2.009f, 192, 50, 192, 60);
    Gi(22.009f, 178, 64, 160, 60);
    label(108, 25, "Gi(11), Gc(2), Gi(22)");
    Gi(11.9f, 158, 15, 180, 15);
    // The half circle about (180, 25) with radius 10 starts at 270 degrees, at (180, 15), and
    // after 180 degrees ends at (180, 35). Those are the inner ends of the two Gi lines around it.
    Gc(2.9f, 180, 25, 10, 270, 180);
    Gi(22.9f, 180, 35, 158, 35);
}

// --- circles and arcs ---------------------------------------------------------

void arcsPage()
{
    plainFrame();
    constexpr float R = 12;
    // Five columns 40 mm apart. With R 12, neighbouring circles keep 16 mm between them.
    const float xs[] = {22, 62, 102, 142, 182};
    struct Cell {
        float code, a0, sweep;
        const char *text;
    };
    const Cell rows[3][5] = {
        {{1.9f, 0, 360, "Gc(1.9) circle"},
         {1.009f, 30, 120, "Gc(1.009) 30, +120"},
         {1, 300, 120, "300, +120: across 0"},
         {1.09f, 60, -150, "60, -150: across 0"},
         {-1.9f, 30, 360, "Gc(-1.9) cross at 30"}},
        {{101.9f, 0, 360, "Gc(101.9) disc"},
         {101.009f, 30, 120, "Gc(101.009) sector"},
         {201.9f, 0, 90, "Gc(201.9) outlined"},
         {201.07f, 300, 90, "Gc(201.07) across 0"},
         {-201.009f, 45, 270, "Gc(-201.009) + cross"}},
        {{3.9f, 30, 120, "Gc(3.9) head at start"},
         {4.9f, 30, 120, "Gc(4.9) head at end"},
         {5.009f, 30, 120, "Gc(5.009) both ways"},
         {6.009f, 30, 120, "Gc(6.009) inwards"},
         {5.9f, 150, -120, "Gc(5.9) sweep -120"}},
    };
    // Rows 50 mm apart. Each label starts 19 mm left of its centre and 20 mm below it, clear of
    // the circle of radius 12.
    const float ys[] = {148, 98, 48};
    heading(kTopHeadingLeft, 170, "Gc: plain arcs (row 1), fills (hundreds digit, row 2), arrow heads (row 3)");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            const Cell &cell = rows[r][c];
            Gc(cell.code, xs[c], ys[r], R, cell.a0, cell.sweep);
            label(xs[c] - 19, ys[r] - 20, cell.text);
        }

    heading(2, 12, "Gc(11), Gc(2), Gi(22): a slot");
    // Both half arcs have radius 6 and centres 40 mm apart. The first runs from (95, 14) to (95,
    // 2) and the second from (135, 2) to (135, 14). The closing Gi has zero length and stands at
    // that last end.
    Gc(11.009f, 95, 8, 6, 90, 180);
    Gc(2.009f, 135, 8, 6, 270, 180);
    Gi(22.009f, 135, 14, 135, 14);
}

// --- arcs through three points ----------------------------------------------

void threePointsPage()
{
    plainFrame();
    struct Case {
        float code;
        float cx, cy; // where the case stands
        float p[6];   // the points about it
        const char *text;
    };
    const Case cases[] = {
        {1.009f, 35, 125, {22, 0, 0, 22, -22, 0}, "Gc_3P(1.009) counter-clockwise"},
        {1.9f, 110, 125, {-22, 0, 0, 22, 22, 0}, "Gc_3P(1.9) clockwise"},
        {5.009f, 175, 125, {-18, -8, 4, 18, 20, -10}, "Gc_3P(5.009) heads"},
        {201.07f, 35, 45, {20, 5, -5, 20, -18, -12}, "Gc_3P(201.07) filled"},
        {-1.9f, 110, 45, {18, -6, -14, 14, -10, -16}, "Gc_3P(-1.9) with cross"},
        {1.009f, 175, 45, {-20, -12, 0, 0, 20, 12}, "on one line: Gi, row 0 kept"},
    };
    heading(kTopHeadingLeft, 170, "Gc_3P: the arc from point 1 through 2 to 3; row 0 of Pnt_Tab under each");
    for (const Case &c : cases) {
        // The points are offsets from the case's place, so the six cases sit on a grid: x 35, 110
        // and 175 by y 125 and 45.
        const float x1 = c.cx + c.p[0], y1 = c.cy + c.p[1];
        const float x2 = c.cx + c.p[2], y2 = c.cy + c.p[3];
        const float x3 = c.cx + c.p[4], y3 = c.cy + c.p[5];
        // Columns 0 to 6 of row 0 are cleared first. Each case then shows only what its own Gc_3P
        // call writes there, not what the previous case left.
        for (std::size_t i = 0; i <= 6; ++i)
            Pnt_Tab[i][0] = 0;
        Gc_3P(c.code, x1, y1, x2, y2, x3, y3);
        // Shows a value to one decimal: 12.345 becomes round(123.45) / 10, which is 12.3.
        auto value = [](std::size_t i) { return PlainDecimal(std::round(Pnt_Tab[i][0] * 10) / 10); };
        int n = 1;
        for (const auto &[x, y] : {std::pair{x1, y1}, {x2, y2}, {x3, y3}}) {
            mark(x, y);
            // The number outside the arc, away from the centre.
            const float dx = x - Pnt_Tab[1][0], dy = y - Pnt_Tab[2][0];
            // d is at least 1, so a point at or beside the centre in columns 1 and 2 neither
            // divides by zero nor throws its number far. If those columns hold (35, 125) for the
            // first case, point 1 at (57, 125) gives dx 22, and its digit goes to (60, 124).
            const float d = std::max(1.0f, std::hypot(dx, dy));
            label(x + 4 * dx / d - 1, y + 4 * dy / d - 1, QString::number(n++));
        }
        label(c.cx - 30, c.cy - 33, c.text);
        label(c.cx - 30, c.cy - 38, "dir " + value(0) + "  R " + value(3) + "  centre " + value(1) + ", " + value(2));
        label(c.cx - 30, c.cy - 43, "angles " + value(4) + ", " + value(5) + ", " + value(6));
    }
}

// --- texts --------------------------------------------------------------------

void textsPage()
{
    plainFrame();
    heading(kTopHeadingLeft, 170, "Gg_Text: colour, bold, underline");
    // The hatch covers the texts below it, y 101 to 158, so each text's backing shows against the
    // lines.
    hatch(5, 96, 95, 165);
    const struct {
        float code;
        const char *text;
    } plain[] = {
        {.9f, "Gg_Text(0.9) red"},       {.07f, "Gg_Text(0.07) green"},
        {.009f, "Gg_Text(0.009) blue"},  {.909f, "Gg_Text(0.909) magenta"},
        {.99f, "Gg_Text(0.99) black"},   {-.009f, "Gg_Text(-0.009) underline"},
        {.0002f, "Gg_Text(0.0002) bold"},
    };
    // Seven texts 9.5 mm apart, from y 158 down to 101.
    float y = 158;
    for (const auto &t : plain) {
        Gg_Text(t.code, 8, y, t.text);
        y -= 9.5f;
    }

    heading(105, 170, "Gg_Text_Size: size, bold, underline");
    hatch(105, 96, 200, 165);
    const struct {
        float code, size;
        const char *text;
    } sized[] = {
        {0, 5, "Size 5: 8"},
        {0, 0, "Size 0: 10"},
        {.9f, 12, "Size 12, red"},
        {-.009f, 14, "14, code < 0: bold"},
        {.07f, -12, "Size -12: underline"},
        {0, 18, "Size 18"},
    };
    // Six texts 11 mm apart, from y 158 down to 103, inside the right hatch.
    y = 158;
    for (const auto &t : sized) {
        Gg_Text_Size(t.code, 108, y, t.size, t.text);
        y -= 11;
    }

    heading(5, 80, "Tate_Moji(X, Y, Text, Value): upwards, 3 mm left of (X, Y) (red cross)");
    const struct {
        const char *text;
        float value;
        const char *caption;
    } vertical[] = {
        {"L", 25, "\"L\", 25"},     {"", .5f, "\"\", 0.5"},       {"ab 1", 0, "\"ab 1\", 0"},
        {"H", 12.75f, "\"H\", 12.75"}, {"", -2.5f, "\"\", -2.5"}, {"アイ", 3, "\"アイ\", 3"},
    };
    // Six columns 30 mm apart, from x 20 to 170. The cross marks the (X, Y) each call receives,
    // and its caption stands 10 mm lower.
    float x = 20;
    for (const auto &v : vertical) {
        mark(x, 45);
        // fromUtf8 is needed because one text holds non-ASCII characters.
        Tate_Moji(x, 45, QString::fromUtf8(v.text), v.value);
        label(x - 12, 35, QString::fromUtf8(v.caption));
        x += 30;
    }
}

// --- dimension lines ----------------------------------------------------------

void markAll(std::initializer_list<std::pair<float, float>> points)
{
    for (const auto &[x, y] : points)
        mark(x, y);
}

void dimensionsPage()
{
    plainFrame();
    // FontSize is set to 9 for this page's dimension labels and put back at the end, so the next
    // page gets the size the form had. The Surface comes from PubObj, which showPage sets to the
    // gallery form.
    Surface &s = PubObj->surface();
    const double keptSize = s.FontSize;
    s.FontSize = 9;

    heading(kTopHeadingLeft, 170, "Gn, horizontal kinds: fitting and not");
    // Crosses mark each end point: spans of 50, 12 and 5 mm for Gn(1), and one of 5 mm for Gn(2).
    markAll({{10, 140}, {60, 140}, {75, 140}, {87, 140}, {105, 140}, {110, 140}, {160, 140}, {165, 140}});
    Gn(1, 10, 140, 60, 140, 150, 0, "A", 0);
    label(10, 132, "Gn(1) fits");
    Gn(1, 75, 140, 87, 140, 150, 0, "B", 0);
    label(70, 132, "tight: raised");
    Gn(1, 105, 140, 110, 140, 150, 0, "C", 0);
    label(100, 132, "Gn(1) to the right");
    Gn(2, 160, 140, 165, 140, 150, 0, "D", 0);
    label(145, 132, "Gn(2) to the left");

    heading(2, 122, "Side, decimals, label pens");
    markAll({{10, 100}, {60, 100}, {75, 100}, {105.456f, 100}, {120, 100}, {170, 100}});
    Gn(1.9f, 10, 100, 60, 100, 105, 1, "R", 2);
    label(10, 92, "Gn(1.9) Side 1: 5 mm up");
    // The end at 105.456 makes the span 30.456, so Keta 2 has decimals to show.
    Gn(1.09f, 75, 100, 105.456f, 100, 112, -1, "S", 2);
    label(75, 92, "Gn(1.09) Side -1, Keta 2");
    Gn(1.0002f, 120, 100, 170, 100, 110, 0, "Text only", -1);
    label(120, 92, "Gn(1.0002) Keta -1: bold");

    heading(2, 80, "Gn(4): aligned, no label");
    markAll({{10, 40}, {50, 55}, {70, 40}, {110, 55}});
    // Two dimensions along the same slanted span, 40 by 15 mm, one with Side 0 and one with Side
    // -30.
    Gn(4.009f, 10, 40, 50, 55, 12, 0, "", 0);
    label(10, 32, "Gn(4.009) Side 0");
    Gn(4.009f, 70, 40, 110, 55, 12, -30, "", 0);
    label(70, 32, "Side -30: turned");

    // Gnn gets no points as arguments; the label names X1n to Y3n as its source. These globals are
    // therefore set just before the call.
    X1n = 10, Y1n = 8, X2n = 70, Y2n = 8, Y3n = 16;
    mark(X1n, Y1n);
    mark(X2n, Y2n);
    Gnn(1.009f, 0, "Gnn", 1);
    label(10, 0, "Gnn(1.009) from X1n ... Y3n");

    heading(125, 80, "Vertical kinds");
    // Crosses at the ends of the vertical spans: 50, 5, 5 and 25 mm.
    markAll({{140, 15}, {140, 65}, {160, 15}, {160, 20}, {185, 45}, {185, 50}, {195, 10}, {195, 35}});
    Gn(6.009f, 140, 15, 140, 65, 130, 0, "H", 0);
    label(122, 3, "Gn(6.009)");
    Gn(6, 160, 15, 160, 20, 152, 0, "h", 0);
    label(145, 8, "Gn(6) above");
    Gn(7, 185, 45, 185, 50, 177, 0, "k", 0);
    label(168, 55, "Gn(7) below");
    // Here the first point lies above the second, 35 over 10, the opposite order to the other
    // three vertical calls.
    Gn(7.9f, 195, 35, 195, 10, 201, 0, "s", 0);
    label(176, 3, "Gn(7.9) swapped");

    s.FontSize = keptSize;
}

// --- rectangles ---------------------------------------------------------------

void rectanglesPage()
{
    plainFrame();
    heading(kTopHeadingLeft, 170, "Gs anchors: units digit 1 C1, 2 middle of C1-C4, 3 centre; negative: centre lines");
    Gs(1.9f, 10, 140, 0, 30, 15, 0);
    mark(10, 140);
    // The corner labels read Gs_X and Gs_Y as the Gs call just before left them, so they must
    // follow it directly. C2 and C3 stand 1 mm right of their corner and C1 and C4 6 mm left; C3
    // and C4 stand 1 mm above and C1 and C2 4 mm below.
    for (std::size_t i = 1; i <= 4; ++i)
        label(Gs_X[i] + (i == 2 || i == 3 ? 1 : -6), Gs_Y[i] + (i >= 3 ? 1 : -4), "C" + QString::number(i));
    label(8, 128, "Gs(1.9) Gs_X, Gs_Y");
    // With height 15, y 147.5 is 140 + 7.5. This keeps the side-middle and centre anchors level
    // with the first rectangle, anchored at y 140.
    Gs(2.009f, 60, 147.5f, 0, 30, 15, 0);
    mark(60, 147.5f);
    label(58, 128, "Gs(2.009)");
    Gs(3.07f, 125, 147.5f, 0, 30, 15, 0);
    mark(125, 147.5f);
    label(108, 128, "Gs(3.07)");
    Gs(-3, 175, 147.5f, 0, 30, 15, 0);
    label(158, 128, "Gs(-3)");

    heading(2, 118, "Fills (tens digit) and their black edges");
    const struct {
        float code;
        const char *text;
    } fills[] = {
        {11.9f, "11.9"},   {41.999f, "41.999"}, {51.07f, "51: C4-C1"}, {61.9f, "61: C1-C2"},
        {71.009f, "71: C2-C3"}, {81.99f, "81: C3-C4"}, {91.909f, "91: 1-2, 3-4"},
    };
    // Seven boxes of 22 by 14 mm, 28 mm apart from x 6. The last spans x 174 to 196.
    float x = 6;
    for (const auto &f : fills) {
        Gs(f.code, x, 93, 0, 22, 14, 0);
        label(x, 86, f.text);
        x += 28;
    }

    heading(2, 76, "Turned by 30: filled in lines 0.02 mm apart, outline, centre lines");
    Gs(11.9f, 15, 40, 30, 30, 15, 0);
    label(5, 33, "Gs(11.9)");
    Gs(61.009f, 65, 40, 30, 30, 15, 0);
    label(55, 33, "Gs(61.009)");
    Gs(1.9f, 115, 40, 30, 30, 15, 0);
    label(105, 33, "Gs(1.9)");
    Gs(-3.009f, 175, 52, 30, 30, 15, 0);
    label(160, 33, "Gs(-3.009)");

    heading(2, 24, "Rounded corners (Rc)");
    Gs(1.009f, 8, -5, 0, 35, 18, 4);
    label(50, 1, "Gs(1.009) Rc 4");
    // Rc 12 is more than half of H 18, which is 9: the case the label names.
    Gs(1.9f, 80, -5, 0, 35, 18, 12);
    label(120, 1, "Rc 12 > H / 2");
    Gs(1.0003f, 152, -5, 0, 35, 18, 3);
    label(152, 16, "Gs(1.0003) Rc 3");
}

// --- profiles -----------------------------------------------------------------

// A turned shaft: shoulders and a bore (z).
void shaftRows()
{
    // These eight rows of three values go into rows 1 to 8 of Pnt_Tab, columns 1 to 3. Column 0 of
    // row 0 holds 8, the number of rows written.
    const float rows[][3] = {{0, 5, 2.5f}, {12, 5, 2.5f}, {12, 8, 2.5f}, {34, 8, 4},
                             {34, 6, 4},   {50, 6, 2.5f}, {50, 4, 2.5f}, {62, 4, 2.5f}};
    Pnt_Tab[0][0] = 8;
    for (std::size_t i = 1; i <= 8; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            Pnt_Tab[c + 1][i] = rows[i - 1][c];
}

void profilesPage()
{
    plainFrame();
    heading(kTopHeadingLeft, 170, "Gg_Poly: the rows of Pnt_Tab turned by A about (X, Y); K = integer part");
    const struct {
        float code;
        const char *text;
    } kinds[] = {
        {1.9f, "Gg_Poly(1.9): the polyline"},
        {2.009f, "Gg_Poly(2.009): and its mirror"},
        {-3.07f, "Gg_Poly(-3.07): lines between, axis"},
        {-4.9f, "Gg_Poly(-4.9): lines to z (bore), axis"},
    };
    // Four profiles 36 mm apart (y 148, 112, 76 and 40). Each stands at X 15 with A 0 and uses
    // rows 1 to 8, with its label at X 90.
    float y = 148;
    for (const auto &k : kinds) {
        // The rows are refilled before every Gg_Poly call, so each profile starts from the same
        // eight rows.
        shaftRows();
        Gg_Poly(k.code, 15, y, 0, 1, 8);
        label(90, y - 1, k.text);
        y -= 36;
    }
    shaftRows();
    // The last profile is turned 60 degrees about (160, 45), which the cross marks.
    Gg_Poly(-2.00902f, 160, 45, 60, 1, 8);
    mark(160, 45);
    label(150, 30, "Gg_Poly(-2.00902)");
    label(150, 24, "turned 60 about X, Y");
}

// --- broad arrows -------------------------------------------------------------

void blockArrowsPage()
{
    plainFrame();
    heading(kTopHeadingLeft, 170, "Gg_Block_Arrow: tip at (X, Y), head G mm (integer part), L mm long");
    Gg_Block_Arrow(5.009f, 60, 150, 0, 40);
    mark(60, 150);
    label(66, 149, "Gg_Block_Arrow(5.009, 0, 40)");
    Gg_Block_Arrow(0, 60, 125, 0, 2);
    mark(60, 125);
    label(66, 124, "code 0: head 3; L below G");
    Gg_Block_Arrow(-8.9f, 60, 100, 0, 50);
    label(66, 99, "-8.9: red, centre line");
    Gg_Block_Arrow(6.0093f, 60, 70, 0, 30);
    label(66, 69, "6.0093: blue, width 3");
    Gg_Block_Arrow(4.07f, 60, 35, 90, 25);
    label(66, 30, "4.07, pointing 90");

    label(140, 20, "directions 0 to 315 (4.909)");
    // Eight directions 45 degrees apart. Together 12 + 18 put each tip 30 mm from (160, 75) along
    // its own direction; a = 90 gives (160, 105).
    for (int a = 0; a < 360; a += 45) {
        const float x = 160 + 12 * static_cast<float>(CosD(a));
        const float yy = 75 + 12 * static_cast<float>(SinD(a));
        Gg_Block_Arrow(4.909f, x + 18 * static_cast<float>(CosD(a)), yy + 18 * static_cast<float>(SinD(a)),
                       static_cast<float>(a), 16);
    }
    mark(160, 75);
}

// --- leaders ------------------------------------------------------------------

// A thin grey circle for a leader or an outline to refer to.
void guideCircle(float x, float y, float r) { Gc(-1.555f, x, y, r, 0, 360); }

void leadersPage()
{
    plainFrame();
    heading(kTopHeadingLeft, 170, "Gg_Leader: slant by code 1 60, 2 120, 3 240, 4 300, else degrees; label Text & R");

    // Codes 1 and 3 on one circle, 2 and 4 on another.
    guideCircle(40, 122, 14);
    // Both calls share the circle, radius 14 and extension 8, so slant codes 1 and 3 can be
    // compared directly.
    Gg_Leader(1, 40, 122, 14, 8, "R");
    Gg_Leader(3.9f, 40, 122, 14, 8, "r");
    label(64, 143, "code 1: 60, right, radius from the centre");
    label(45, 98, "code 3.9: 240, left, red");
    guideCircle(150, 125, 10);
    Gg_Leader(2.009f, 150, 125, 10, 8, "R");
    Gg_Leader(4, 150, 125, 10, 8, "R");
    label(102, 154, "code 2.009: 120, left, blue");
    label(140, 98, "code 4: 300, right");

    // Circles under 3 mm: the extension is at least 5, the arrow comes in
    // from the knee.
    guideCircle(30, 70, 2);
    // Both radii, 2 and 2.5, are under 3 mm. The extensions passed are 1 and 6, one below 5 and
    // one above.
    Gg_Leader(1, 30, 70, 2, 1, "R");
    guideCircle(80, 70, 2.5f);
    Gg_Leader(2, 80, 70, 2.5f, 6, "R");
    label(5, 58, "circles under 3 mm: extension at least 5,");
    label(5, 53, "arrow from the knee (codes 1 and 2)");

    // Codes of 5 and more are degrees; no radius, no arrow.
    mark(150, 68);
    // R is 0, and both texts start from the crossed point (150, 68).
    Gg_Leader(45, 150, 68, 0, 15, "45 deg");
    Gg_Leader(135, 150, 68, 0, 15, "135 deg");
    label(118, 58, "codes 45 and 135, R 0: Text alone");

    heading(2, 44, "Gg_Leader_Arrow: black 3 mm head at the point;  Gg_Leader_Dot: a dot");
    Gg_Leader_Arrow(1.9f, 15, 12, 10, "1.9");
    Gg_Leader_Arrow(3, 60, 30, 10, "3");
    Gg_Leader_Arrow(180.009f, 95, 12, 12, "180.009");
    label(5, -2, "Gg_Leader_Arrow(1.9), (3), (180.009)");
    Gg_Leader_Dot(1, 115, 12, 10, "dot 1");
    Gg_Leader_Dot(2.009f, 150, 12, 10, "2.009");
    Gg_Leader_Dot(330.09f, 170, 28, 8, "330.09");
    // The surface's bold flag is set just before the last Gg_Leader_Dot, the one its caption calls
    // bold.
    PubObj->surface().FontBold = true;
    Gg_Leader_Dot(3, 180, 10, 8, "bold");
    label(115, -2, "Gg_Leader_Dot(1), (2.009), (330.09), (3) bold");
}

// --- outlines -----------------------------------------------------------------

// Rows of Pnt_Tab from `first` on: side flag, x, y, radius.
void outlineRows(int first, std::initializer_list<std::array<float, 4>> rows)
{
    // Fills rows one by one from index first, with the four values going into columns 0 to 3.
    // outlineRows(1, {{1, 0, 0, 12}, {1, 45, 0, 6}}) fills row 1 with 1, 0, 0, 12 and row 2 with
    // 1, 45, 0, 6.
    std::size_t i = static_cast<std::size_t>(first);
    for (const auto &row : rows) {
        for (std::size_t c = 0; c < 4; ++c)
            Pnt_Tab[c][i] = row[c];
        ++i;
    }
}

// Grey circles and red crosses where the rows placed at (x, y) put them.
void showRows(float x, float y, int first, int last)
{
    // Covers rows first to last inclusive. Flag 0 gets a cross at its point and any other flag a
    // grey circle of the row's radius, both offset by (x, y).
    for (std::size_t i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i) {
        if (Pnt_Tab[0][i] == 0)
            mark(x + Pnt_Tab[1][i], y + Pnt_Tab[2][i]);
        else
            guideCircle(x + Pnt_Tab[1][i], y + Pnt_Tab[2][i], Pnt_Tab[3][i]);
    }
}

void outlinesPage()
{
    plainFrame();
    heading(kTopHeadingLeft, 170, "Draw_R: a belt around circles (flag 1 / -1) and rounded corners (flag 0)");

    // showRows and Draw_R get the same origin and row range, so the guides lie where the outline's
    // rows are placed.
    outlineRows(1, {{{1, 0, 0, 12}}, {{1, 45, 0, 6}}});
    showRows(22, 140, 1, 2);
    Draw_R(1.009f, 22, 140, 0, 1, 2);
    label(5, 121, "two rows: a belt on their outer tangents");

    outlineRows(1, {{{1, 0, 0, 8}}, {{-1, 28, 12, 5}}, {{1, 56, 0, 8}}});
    showRows(115, 138, 1, 3);
    Draw_R(1.9f, 115, 138, 0, 1, 3);
    label(105, 121, "flags 1, -1, 1: crossing to the middle one");

    heading(2, 112, "Draw_R with corners (R 2, R 0);  Draw_C: closed (+), open (-), turned");
    // Five rows that mix circles (flags 1 and -1) with corners (flag 0, radii 2 and 0).
    outlineRows(1, {{{1, 0, 0, 6}}, {{0, 30, -5, 2}}, {{-1, 40, 18, 4}}, {{0, 18, 30, 0}}, {{1, 0, 24, 3}}});
    showRows(12, 70, 1, 5);
    Draw_R(1.009f, 12, 70, 0, 1, 5);
    label(5, 57, "circles and corners");

    const std::initializer_list<std::array<float, 4>> square{
        {{0, 0, 0, 4}}, {{0, 25, 0, 4}}, {{0, 25, 25, 4}}, {{0, 0, 25, 4}}};
    outlineRows(1, square);
    Draw_C(1, 70, 70, 0, 1, 4);
    label(66, 57, "Draw_C(1)");
    // The square is written again before the second Draw_C, so that call starts from the same four
    // rows.
    outlineRows(1, square);
    Draw_C(-1.9f, 110, 70, 0, 1, 4);
    mark(110, 70);
    label(106, 57, "Draw_C(-1.9)");
    outlineRows(1, {{{0, 0, 0, 3}}, {{0, 24, 0, 2}}, {{0, 24, 28, 3}}, {{0, 12, 14, 2}}, {{0, 0, 28, 2}}});
    // Five corner rows, turned by A 15 about (158, 68).
    Draw_C(1.009f, 158, 68, 15, 1, 5);
    label(150, 57, "Draw_C(1.009), A 15");

    heading(2, 48, "Draw_3C: two circles inside circle 0, joined by its arc or a blend circle");
    // Circles 1 and 2 (grey) reach out of circle 0; the outline runs from
    // circle 1's outermost point to circle 2's.
    const float r0 = 16, d = 13.333f, r = 5.333f;
    guideCircle(30, 15, r0);
    guideCircle(30 + d, 15, r);
    guideCircle(30, 15 + d, r);
    Draw_3C(1.009f, 30, 15, r0, 30 + d, 15, r, 30, 15 + d, r);
    label(8, -4, "90 apart: the arc of circle 0");
    // The third centre stays at distance d but 60 degrees round: d / 2 = 6.667 and d · sin 60 =
    // 11.547, and sqrt(6.667² + 11.547²) = 13.333.
    const float cx = d / 2, cy = 11.547f; // 60 degrees from circle 1
    guideCircle(92, 15, r0);
    guideCircle(92 + d, 15, r);
    guideCircle(92 + cx, 15 + cy, r);
    Draw_3C(1.9f, 92, 15, r0, 92 + d, 15, r, 92 + cx, 15 + cy, r);
    label(72, -4, "60 apart: a blend circle");
    // Chk_Mode is 1 for this one call only and goes back to 0 straight after.
    Chk_Mode = 1;
    Draw_3C(1.0002f, 155, 15, r0, 155 + d, 15, r, 155 + cx, 15 + cy, r);
    Chk_Mode = 0;
    label(136, -4, "Chk_Mode 1: the construction");
}

// --- the frame ----------------------------------------------------------------

// A label at a point of the turned figure. Texts are never turned, so it
// goes where the point lies before the turn.
void turnedLabel(float code, float x, float y, const QString &text)
{
    // Turns the point by G_Ang about the figure origin; only the turn is applied here. With G_Ang
    // 30, (60, -25) becomes (60·0.866 + 25·0.5, 60·0.5 − 25·0.866), about (64.5, 8.35).
    const double c = CosD(G_Ang), s = SinD(G_Ang);
    Gg_Text(code, static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c), text);
}

void framePage()
{
    // The frame is set before the plate's calls. plainFrame undoes it only after the last
    // turnedLabel, so the whole figure shares it.
    G_X0 = 150;
    G_Y0 = 100;
    G_Ang = 30;
    G_Scale = 2;
    // A plate with rounded corners, two holes, a slot, and its dimensions.
    Gs(1.0002f, 0, 0, 0, 140, 80, 10);
    Gc(-1.009f, 30, 40, 12, 0, 360);
    Gc(-101.9f, 110, 40, 8, 0, 360);
    // The same slot as on the arcs page. The half arcs about (60, 60) and (85, 60) have ends (60,
    // 66) to (60, 54) and (85, 54) to (85, 66), and the zero-length Gi stands at (85, 66).
    Gc(11.07f, 60, 60, 6, 90, 180);
    Gc(2.07f, 85, 60, 6, 270, 180);
    Gi(22.07f, 85, 66, 85, 66);
    Gs(41.999f, 50, 12, 0, 40, 10, 0);
    // With Keta -1 these dimension lines carry no labels; the 140 and 80 come from turnedLabel
    // below.
    Gn(1, 0, 0, 140, 0, -15, 0, "", -1);
    Gn(6, 140, 0, 140, 80, 155, 0, "", -1);
    Gn(4.009f, 30, 40, 110, 40, 30, 0, "", 0);
    // A line from the hole centre (30, 40) at 45 degrees out to radius 12, ending near (38.49,
    // 48.49). It is the radius the R12 label names.
    Gi(5.9f, 30, 40, 30 + 12 * static_cast<float>(CosD(45)), 40 + 12 * static_cast<float>(SinD(45)));
    Gg_Block_Arrow(5.9f, -10, 40, 0, 25);
    Gg_Cross(1.9f, 0, 0, 0, 12);
    // The 140 goes under the lower dimension line, placed at -15, and the 80 right of the vertical
    // one, placed at 155, both in plate coordinates before the turn.
    turnedLabel(0, 60, -25, "140");
    turnedLabel(0, 162, 35, "80");
    turnedLabel(.07f, 62, 44, "slot");
    turnedLabel(.9f, -70, 15, "Gg_Block_Arrow");
    turnedLabel(0, 10, 25, "R12");

    // Back to the plain frame, so the heading and notes are neither turned nor scaled.
    plainFrame();
    heading(kTopHeadingLeft, 170, "G_X0 150, G_Y0 100, G_Ang 30, G_Scale 2: shapes turn, texts keep upright");
    label(2, 162, "Gg_Scale(1, 380, 0, 100, 0) = " + NumText(Gg_Scale(1, 380, 0, 100, 0)) +
                      "   Gg_Scale(0, 500, 0, 100, 0) = " + NumText(Gg_Scale(0, 500, 0, 100, 0)));
    label(2, 5, "red cross: the figure's origin; dimension lines without labels (Keta -1), "
                "labels by Gg_Text at turned points");
}

} // namespace

// The list order is the paging order. Each entry pairs the caption that galleryCaption puts in the
// window title with the function that draws the page.
std::vector<Page> figurePages()
{
    return {
        {QStringLiteral("Gi, Gg_Arrow, Gg_Dot, Gg_LineTo, Gi_Ang, Gg_Cross, Gg_Pen: segments, arrow heads, stubs, outlines"),
         segmentsPage},
        {QStringLiteral("Gc: circles, arcs across 0°, fills, arrow heads, centre crosses, outlines"), arcsPage},
        {QStringLiteral("Gc_3P: arcs through three points"), threePointsPage},
        {QStringLiteral("Gg_Text, Gg_Text_Size, Tate_Moji: figure texts"), textsPage},
        {QStringLiteral("Gn, Gnn: dimension lines"), dimensionsPage},
        {QStringLiteral("Gs: rectangles: anchors, fills, edges, turned, rounded corners"), rectanglesPage},
        {QStringLiteral("Gg_Poly: profiles K 1-4"), profilesPage},
        {QStringLiteral("Gg_Block_Arrow: broad arrows"), blockArrowsPage},
        {QStringLiteral("Gg_Leader, Gg_Leader_Arrow, Gg_Leader_Dot: leaders"), leadersPage},
        {QStringLiteral("Draw_R, Draw_C, Draw_3C: outlines around circles and rounded corners"), outlinesPage},
        {QStringLiteral("G_X0, G_Y0, G_Ang, G_Scale, Gg_Scale: a figure scaled, turned and moved"), framePage},
    };
}

} // namespace kirofen::gallery
