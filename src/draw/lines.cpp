// SPDX-License-Identifier: MIT
#include "draw/lines.h"

#include "draw/line_color.h"
#include "numeric/rounding.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "platform/services.h"
#include "numeric/trig.h"

#include <cmath>

namespace kirofen {

namespace {

Surface &surface() { return PubObj->surface(); }

void segmentWithDot(float x1, float y1, float x2, float y2)
{
    surface().Line(x1, y1, x2, y2, PenColor());
    surface().PSet(x2, y2, PenColor());
}

// The enumerators index Draw_Box's cx and cy arrays, so this order must match theirs.
enum Corner { TopLeft, BottomLeft, BottomRight, TopRight };
struct Edge {
    Corner from, to;
};

// What a box adds after its filling, by the tens digit of its type.
struct BoxKind {
    bool known;   // a type with an anchor and edges of its own
    bool ownPen;  // edges in the code's pen rather than black
    // Only the first edgeCount entries of edges are drawn.
    int edgeCount;
    std::array<Edge, 4> edges;
};

constexpr Edge kLeft{TopLeft, BottomLeft};
constexpr Edge kBottom{BottomLeft, BottomRight};
constexpr Edge kRight{BottomRight, TopRight};
// Runs right to left, so an outline made of kLeft, kBottom, kRight and kTopBack goes round in one
// direction and ends where it began.
constexpr Edge kTopBack{TopRight, TopLeft};
constexpr Edge kTop{TopLeft, TopRight};

// Indexed by the tens digit of the box type. Entries 2 and 3 are unknown types: their boxes are
// filled at the origin and get no edges.
constexpr std::array<BoxKind, 10> kBoxKinds = {{
    {true, true, 4, {kLeft, kBottom, kRight, kTopBack}},  // 0 outline
    {true, false, 0, {}},                                 // 1 filled
    {false, false, 0, {}},                                // 2
    {false, false, 0, {}},                                // 3
    {true, false, 4, {kLeft, kBottom, kRight, kTopBack}}, // 4 black outline
    {true, false, 1, {kTop}},                             // 5 top edge
    {true, false, 1, {kLeft}},                            // 6 left edge
    {true, false, 1, {kBottom}},                          // 7 bottom edge
    {true, false, 1, {kRight}},                           // 8 right edge
    {true, false, 3, {kTopBack, kLeft, kBottom}},         // 9 open on the right
}};

} // namespace

void LineX(float LineColor, float X1, float Y, float X2)
{
    // Every rule sets its own pen and resets it afterwards, so no pen carries over to the next
    // drawing call.
    Set_LineColor(LineColor);
    surface().Line(X1, Y, X2, Y, PenColor());
    Reset_Pen();
}

void LineY(float LineColor, float X, float Y1, float Y2)
{
    Set_LineColor(LineColor);
    surface().Line(X, Y1, X, Y2, PenColor());
    Reset_Pen();
}

void Line_XY(float LineColor, float X1, float Y1, float X2, float Y2)
{
    // trunc keeps the sign, so -11 and -22 neither start nor close a polyline.
    const float m = std::trunc(LineColor);
    if (m == 11) {
        Poly_X[0] = X1;
        Poly_Y[0] = Y1;
    }
    // The end is stored before the closing segment is drawn, so a later code 2 can join from it.
    if (m == 22) {
        Poly_X[1] = X2;
        Poly_Y[1] = Y2;
    }
    Set_LineColor(Frac_5(LineColor));
    // This join is drawn before the segment itself. For example, code 11 on (0,0)-(10,0), a plain
    // code on (10,0)-(10,10) and code 22 on (10,10)-(0,10) together draw a closed square. A
    // following code 2 starts from (0,10).
    if (m == 2)
        segmentWithDot(Poly_X[1], Poly_Y[1], X1, Y1);
    segmentWithDot(X1, Y1, X2, Y2);
    if (m == 22)
        segmentWithDot(X2, Y2, Poly_X[0], Poly_Y[0]);
    Reset_Pen();
}

void Line_Ang(float LineColor, float X, float Y, float A, float L)
{
    Set_LineColor(LineColor);
    // Y grows downwards, so an angle counted upwards subtracts its sine.
    surface().Line(X, Y, X + L * CosD(A), Y - L * SinD(A), PenColor());
    Reset_Pen();
}

void Line_Cross(float LineColor, float X, float Y, float A, float L)
{
    // Each ray sets and resets the pen itself, so all four use LineColor.
    for (int quarter = 0; quarter < 4; ++quarter)
        Line_Ang(LineColor, X, Y, A + 90.0f * quarter, L);
    Reset_Pen();
}

void Line_V(float X, float Y1, float Y2) { surface().Line(X, Y1, X, Y2); }

void Draw_Box(float Code, float X, float Y, float Rsv, float W, float H)
{
    const float t = std::trunc(std::fabs(Code));
    // Zero becomes 11, a filled box anchored at its top-left corner. Types of 100 and above become
    // 100, which known rejects, so such a box is filled at the origin.
    const int typ = t == 0 ? 11 : (t < 100 ? static_cast<int>(t) : 100);
    const float c = Frac_5(std::fabs(Code));
    // A non-zero Rsv still resets the pen before returning.
    if (Rsv != 0) {
        Reset_Pen();
        return;
    }
    const int units = typ % 10;
    const BoxKind &kind = kBoxKinds[static_cast<std::size_t>(typ / 10 % 10)];
    // Besides an unknown tens digit, a units digit of 0 or 4-9 also drops the anchor and the
    // edges.
    const bool known = typ < 100 && kind.known && units >= 1 && units <= 3;

    // An unknown type has no anchor and lands at the origin.
    float x1 = 0, y1 = 0;
    if (known) {
        x1 = units == 3 ? X - W / 2 : X;
        // For type 13 with X = 50, Y = 40, W = 20 and H = 10, the box spans (40, 35) to (60, 45).
        y1 = units == 1 ? Y : Y - H / 2;
    }
    const float x2 = x1 + W, y2 = y1 + H;

    Set_LineColor(c);
    // Types 1 to 10 are not filled. Among them, a known type draws only the outline.
    if (typ > 10)
        surface().Line(x1, y1, x2, y2, PenColor(), Surface::Shape::FilledBox);
    if (known) {
        const float cx[4] = {x1, x1, x2, x2}; // by Corner
        const float cy[4] = {y1, y2, y2, y1};
        // Code 0 makes Set_LineColor use a black pen. Its integer part 0 also keeps Line_XY away
        // from Poly_X and Poly_Y.
        const float edgeCode = kind.ownPen ? c : 0.0f;
        for (int i = 0; i < kind.edgeCount; ++i) {
            const Edge &e = kind.edges[static_cast<std::size_t>(i)];
            Line_XY(edgeCode, cx[e.from], cy[e.from], cx[e.to], cy[e.to]);
        }
    }
    // The centre lines use the same x1 and y1, so an unknown type gets them at the origin. They
    // reach 2 mm past each side.
    if (Code < 0) {
        const float xm = x1 + W / 2, ym = y1 + H / 2;
        Line_XY(0, x1 - 2, ym, x2 + 2, ym);
        Line_XY(0, xm, y1 - 2, xm, y2 + 2);
    }
    Reset_Pen();
}

// The arguments are ignored; the only effect is the message box.
void Line_X(float, float, float, float)
{
    MsgBox(QStringLiteral("LineX に変更して Co を LineColor にし トップに して下さい"),
           MsgButtons::Ok, MsgIcon::None, QStringLiteral("Sub Line_X"));
}

void Line_Y(float, float, float, float)
{
    MsgBox(QStringLiteral("LineY に変更して Lin を LineColor にし トップに して下さい"),
           MsgButtons::Ok, MsgIcon::None, QStringLiteral("Sub Line_Y"));
}

} // namespace kirofen
