// SPDX-License-Identifier: MIT
// The game on Form1: the board, the colour deals, judging clicks and the
// end of a game.
#include "forms/form1.h"

#include "framework/text_grid.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"
#include "platform/services.h"

#include "draw/circles.h"
#include "draw/line_color.h"
#include "numeric/rounding.h"
#include "draw/lines.h"
#include "draw/text.h"
#include "forms/sousa.h"
#include "platform/current_form.h"
#include "framework/an_mode.h"
#include "numeric/work_values.h"
#include "forms/game_state.h"
#include "numeric/number_text.h"
#include "numeric/random.h"

#include <array>
#include <cmath>

namespace kirofen {

namespace {

// Ten colours, each plain and with a white disc; entry 0 is never dealt.
// The fourth decimal is the mark: 0 plain, 1 disc, 2 small square.
constexpr std::array<float, 21> kColorTable = {
    0.999f,                  // white
    0.0f,    0.0001f,        // black
    0.9f,    0.9001f,        // red
    0.07f,   0.0701f,        // green
    0.009f,  0.0091f,        // blue
    0.99f,   0.9901f,        // yellow
    0.909f,  0.9091f,        // magenta
    0.099f,  0.0991f,        // cyan
    0.555f,  0.5551f,        // grey
    0.74f,   0.7401f,        // brown
    0.66f,   0.6601f,        // olive
};

// Targets are 1 to 20 and index 0 is the reference, so Pos_X, Pos_Y, Target_Idx, lblA and the copy
// from kColorTable all run over 0..kTargets. kColorTable has exactly 21 entries to match.
constexpr int kTargets = 20;

} // namespace

// Resets the counts and the elapsed time and shows all 21 click areas before Set_Board lays out
// the board and deals the first turn.
void Form1::cmdStart_Click()
{
    item(ctl::cmdStart).setVisible(false);
    item(ctl::cmdPause).setVisible(true);
    item(ctl::cmdEnd).setVisible(true);
    // nCALC counts clicks in this game; lblA_Click uses it to show the time and to end the game.
    nCALC = 0;
    Elapsed = 0;
    for (int i = 0; i <= kTargets; ++i)
        item(ctl::lblA, i).setVisible(true);
    OK_Count = 0;
    NG_Count = 0;
    for (const QString *name : {&ctl::lblOK, &ctl::lblNG, &ctl::lblTime})
        item(*name).setCaption(QString());
    Set_Board();
}

void Form1::Set_Board()
{
    CurrentFormScope onForm(this);
    item(ctl::txtEsc).SetFocus();
    Clear_Game();
    item(ctl::cmdPause).setVisible(true);
    vscT_Wait_Change();

    // With the outer radius 10 and inner 8, Half_Size = 8 / √2 − 0.5 ≈ 5.157. The square of side ≈
    // 10.314 then fits inside the inner ring, which is the size the designer gives lblA.
    Ring_Ro = 10;
    Ring_Ri = 0.8f * Ring_Ro;
    Half_Size = Ring_Ri / std::sqrt(2.0f) - 0.5f;
    // The pitch is 28, so the columns are 50, 78, 106, 134 and 162. Target k reuses column (k − 1)
    // % 5 + 1; k = 13 gives column 3, at 106. The reference takes column 3 as well.
    const float pitch = 2 * Ring_Ro + 8;
    Pos_X[1] = 50;
    for (int k = 2; k <= 5; ++k)
        Pos_X[k] = Pos_X[k - 1] + pitch;
    for (int k = 6; k <= kTargets; ++k)
        Pos_X[k] = Pos_X[(k - 1) % 5 + 1];
    Pos_X[0] = Pos_X[3];
    // Rows are at 80, 108, 136 and 164. The reference sits at 80 − 20 − 30 = 30, above the frame.
    for (int k = 1; k <= kTargets; ++k)
        Pos_Y[k] = 80 + pitch * static_cast<float>((k - 1) / 5);
    Pos_Y[0] = Pos_Y[1] - 2 * Ring_Ro - 30;

    // The frame runs from 30 to 192 across and from 50 to 184 down, around the 20 targets only.
    const float left = Pos_X[1] - Ring_Ro - 10;
    const float right = Pos_X[5] + Ring_Ro + 10;
    const float top = Pos_Y[1] - Ring_Ro - 20;
    const float bottom = Pos_Y[16] + Ring_Ro + 10;
    LineX(0.009f, left, top, right);
    LineX(0.009f, left, bottom, right);
    LineY(0.009f, left, top, bottom);
    LineY(0.009f, right, top, bottom);
    Moji(3, left + 15, top + 10, 14, QStringLiteral("上と同じ□に矢印を合わせ左ボタンでクリックする"));

    // Each click area is centred on its ring, so only a press inside the inner square reaches
    // lblA_Click.
    for (int i = 0; i <= kTargets; ++i) {
        Control &area = item(ctl::lblA, i);
        area.setBorderStyle(1);
        area.setGeometry(Pos_X[i] - Half_Size, Pos_Y[i] - Half_Size, 2 * Half_Size, 2 * Half_Size);
    }
    for (int i = 0; i <= kTargets; ++i)
        Draw_Ring(0.989f, Pos_X[i], Pos_Y[i], Ring_Ro, Ring_Ri);

    // The last step of a start runs when the dealing next rests.
    ++startsAwaitingRest_;
    New_Turn();
}

// Runs the final step of a start once for each start still waiting, so that two starts before one
// rest each get their step.
void Form1::dealingRested()
{
    CurrentFormScope onForm(this);
    for (; startsAwaitingRest_ > 0; --startsAwaitingRest_) {
        Sousa(QStringLiteral("End"));
        item(ctl::cmdPause).setVisible(false);
    }
}

// Color_Tbl is refilled from kColorTable each turn. The reference takes table entry Rnd_Sel[1] and
// is drawn before the dealer starts the turn.
void Form1::New_Turn()
{
    CurrentFormScope onForm(this);
    for (int i = 0; i <= kTargets; ++i)
        Color_Tbl[static_cast<std::size_t>(i)] = kColorTable[static_cast<std::size_t>(i)];
    Rnd_Draw(kTargets, 1, kTargets);
    Target_Idx[0] = static_cast<std::int16_t>(Rnd_Sel[1]);
    Cur_Color = Color_Tbl[static_cast<std::size_t>(Target_Idx[0])];
    drawTarget(Cur_Color, Pos_X[0], Pos_Y[0]);
    dealer_.startTurn();
}

// Each deal adds the wait T_Wait to Elapsed and shows it rounded to whole seconds.
void Form1::Deal_Colors()
{
    CurrentFormScope onForm(this);
    Elapsed += T_Wait;
    item(ctl::lblTime).setCaption(Str(Pround(Elapsed, 0)) + QStringLiteral(" (秒)"));
    Rnd_Draw(kTargets, 1, kTargets);
    for (int k = 1; k <= kTargets; ++k)
        Target_Idx[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(Rnd_Sel[static_cast<std::size_t>(k)]);
    if (AN_Mode) {
        // The deal's table is written over itself; only the rest is emptied.
        grid_->clear([](int i) { return i == 0 || (i > 60 && i <= 60 + kTargets) || (i > 90 && i <= 90 + kTargets); });
        writeDealTable();
    } else {
        grid_->clear();
    }
    for (int k = 1; k <= kTargets; ++k) {
        Cur_Color = Color_Tbl[static_cast<std::size_t>(Target_Idx[static_cast<std::size_t>(k)])];
        drawTarget(Cur_Color, Pos_X[k], Pos_Y[k]);
    }
}

// Draws a filled square of side 2h, then the mark chosen by the colour's fourth decimal. For
// example, 0.9001 gives 1, a white disc of radius 0.6h, and 0.9 gives 0, no mark.
void Form1::drawTarget(float c, float x, float y)
{
    const float h = Half_Size;
    Draw_Box(13 + c, x, y, 0, 2 * h, 2 * h);
    switch (Get_Keta(c, 4)) {
    case 1: Draw_Ring(0.999f, x, y, 0.6f * h, 0); break;
    case 2: Draw_Box(43.999f, x, y, 0, h, h); break;
    default: break;
    }
}

void Form1::writeDealTable()
{
    Control &head = grid(0);
    head.setCaption(QStringLiteral("                 0    ") + NumText(Target_Idx[0]));
    drawSwatch(0, static_cast<float>(head.left()) + 50, Color_Tbl[static_cast<std::size_t>(Target_Idx[0])]);
    for (int k = 1; k <= kTargets; ++k) {
        const auto entry = Target_Idx[static_cast<std::size_t>(k)];
        // Numbers below 10 get a leading space, so " 9" lines up with "10".
        grid(60 + k).setCaption((k < 10 ? QStringLiteral(" ") : QString()) + NumText(k));
        grid(90 + k).setCaption(NumText(entry));
        drawSwatch(120 + k, static_cast<float>(grid(120 + k).left()),
                   Color_Tbl[static_cast<std::size_t>(entry)]);
    }
}

// Draws a 3 × 3 square just above the label's top, then the mark about 1.6 right and 1.5 down.
// Cur_X and Cur_Y are shared and are left at the mark's place.
void Form1::drawSwatch(int label, float x, float c)
{
    Cur_X = x;
    Cur_Y = static_cast<float>(grid(label).top()) - 0.5f;
    Draw_Box(41 + c, Cur_X, Cur_Y, 0, 3, 3);
    Cur_X += 1.6f;
    Cur_Y += 1.5f;
    switch (Get_Keta(c, 4)) {
    case 1: Draw_Ring(0.999f, Cur_X, Cur_Y, 0.9f, 0); break;
    case 2: Draw_Box(43.999f, Cur_X, Cur_Y, 0, 1, 1); break;
    default: break;
    }
}

// Deals a new reference and targets without touching the counts or the time.
void Form1::cmdChange_Click() { New_Turn(); }

void Form1::lblA_Click(int index)
{
    CurrentFormScope onForm(this);
    // The increment happens after the test, so lblTime appears on the first click only.
    if (nCALC++ == 0)
        item(ctl::lblTime).setVisible(true);
    // With N_Game = 10, clicks 1 to 10 are judged. The 11th shows the end text, turns the start
    // button into a restart and stops the dealer, without being judged.
    if (nCALC > N_Game) {
        Moji_X = 130;
        Moji_Y = 5;
        Moji_Next(-1, 0, 14, Str(N_Game) + QStringLiteral(" 回 終わりました"));
        Control &start = item(ctl::cmdStart);
        start.setCaption(QStringLiteral("もう一度"));
        start.setVisible(true);
        item(ctl::cmdPause).setVisible(false);
        dealer_.stop();
        return;
    }
    // A click counts as OK when the target's table entry equals the reference's. Index 0, the
    // reference's own area, always compares equal to itself.
    if (Target_Idx[static_cast<std::size_t>(index)] == Target_Idx[0]) {
        ++OK_Count;
        Control &ok = item(ctl::lblOK);
        ok.setVisible(true);
        ok.setCaption(QStringLiteral("OK = ") + Str(OK_Count));
        // Only a correct click deals a new reference; after a wrong one the player keeps the same
        // reference.
        New_Turn();
    } else {
        ++NG_Count;
        Control &ng = item(ctl::lblNG);
        ng.setVisible(true);
        ng.setCaption(QStringLiteral("NG = ") + Str(NG_Count));
    }
}

} // namespace kirofen
