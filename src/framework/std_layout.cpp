// SPDX-License-Identifier: MIT
#include "framework/std_layout.h"

#include "framework/text_grid.h"
#include "numeric/number_text.h"
#include "framework/control_names.h"
#include "draw/text_width.h"
#include "platform/current_form.h"
#include "platform/form.h"

namespace kirofen {

namespace {

using colors::Blue;
using colors::DarkGreen;
using colors::Red;

// Colour per guide label 0..9: labels 3 and 7-9 are dark green, 5 and 6 are red, and the rest are
// blue.
constexpr std::array<ColorValue, 10> kSousaColor = {
    Blue, Blue, Blue, DarkGreen, Blue, Red, Red, DarkGreen, DarkGreen, DarkGreen,
};

} // namespace

// lastGridLabel is inclusive, so 150 creates lblOOF(0..150), the range that Rnd_Draw_Dec clears.
void addStandardControls(Form &form, int lastGridLabel)
{
    Control &esc = form.add(ControlKind::TextBox, ctl::txtEsc);
    // The 3 by 3 box sits at the right edge, x 204.259, where Line1 stands. White on white without
    // a border, it stays out of sight while holding the focus.
    esc.setGeometry(204.259, 1, 3, 3);
    esc.setBorderStyle(0);
    esc.setForeColor(colors::White);
    esc.setBackColor(colors::White);
    esc.setLocked(true); // only a place for the focus
    form.add(ControlKind::Line, ctl::Line0);
    form.add(ControlKind::Line, ctl::Line1);
    Control &an = form.add(ControlKind::Label, ctl::lblAN);
    an.move(1, 1.5);
    an.setCaption(QStringLiteral("●"));
    an.setForeColor(colors::LightGreen);
    an.setVisible(false);
    // All ten guide labels start hidden. The routines that fill them make them visible.
    for (int i = 0; i <= 9; ++i)
        form.add(ControlKind::Label, ctl::lblSousa, i).setVisible(false);
    Control &width = form.add(ControlKind::Label, ctl::lblMOJIwidth);
    width.setAutoSize(true);
    width.setVisible(false);
    for (int i = 0; i <= lastGridLabel; ++i)
        form.add(ControlKind::Label, ctl::lblOOF, i).setAutoSize(true);
}

void Std_Layout()
{
    Form &f = *PubObj;
    // The loop is bounded both by N_Inp and by the array size. A field the form lacks is skipped
    // and keeps its default and state.
    for (int i = 1; i <= N_Inp && i < static_cast<int>(Inp_Default.size()); ++i) {
        Control &field = f.item(ctl::txtInp, i);
        if (!field.exists())
            continue;
        // The design text becomes the default, so "12.5" in a box gives a default of 12.5. The box
        // is then emptied, and state -1 makes Inp_Enter show the hint.
        Inp_Default[i] = static_cast<float>(Val(field.text()));
        field.setText(QString());
        Inp_State[i] = -1;
    }
    f.surface().FontName = gothicFace();
    f.item(ctl::cmdPause).setWidth(21.4);

    auto sousa = [&f](int i) -> Control & { return f.item(ctl::lblSousa, i); };
    sousa(0).setFontBold(true);
    sousa(0).setFontUnderline(true);
    // Labels 0 and 1 are 10 points and the rest are 8.
    for (int i = 0; i <= 9; ++i)
        sousa(i).setFontSize(i <= 1 ? 10 : 8);
    f.item(ctl::lblAN).move(1, 1.5);
    for (int i = 0; i <= 9; ++i) {
        // Every label is first put at (15, 1). The moves below then override only some of them, so
        // label 1 keeps this place and label 2 keeps left 15.
        sousa(i).move(15, 1);
        sousa(i).setForeColor(kSousaColor[static_cast<std::size_t>(i)]);
    }
    Control &line0 = f.item(ctl::Line0);
    line0.setBorderColor(colors::Blue);
    line0.setEnds(0, 0, 204.259, 0);
    Control &line1 = f.item(ctl::Line1);
    line1.setBorderColor(colors::PaleCyan);
    line1.setEnds(204.259, 0, 204.259, 190);
    f.item(ctl::txtEsc).move(204.259, 1);

    sousa(0).setLeft(5);
    sousa(2).setTop(6);
    sousa(3).move(88, 1);
    // Labels 4 to 6 share the same spot, so a later caption there covers an earlier one.
    for (int i = 4; i <= 6; ++i)
        sousa(i).move(126, 6);
    sousa(7).setTop(167);
    sousa(8).setTop(171);
    sousa(9).setTop(176);

    // These three captions stay hidden after the loop below, and Timer1_Timer hides labels 7..9
    // again on every tick.
    sousa(7).setCaption(QStringLiteral(
        "始めてこのﾌﾟﾛｸﾞﾗﾑを御使用の時は、ﾒﾆｭ-ﾊﾞ-のRead_Me をｸﾘｯｸして下さい"));
    sousa(8).setCaption(QStringLiteral(
        "ﾒﾆｭ-ﾊﾞ- の Sample を ｸﾘｯｸすると Sample用の数値が 入力されます"));
    sousa(9).setCaption(QStringLiteral("計算ﾐｽ,使い勝手の悪い点 がありましたら ") +
                        QStringLiteral("ﾒﾆｭ-ﾊﾞ-のRead_Meをｸﾘｯｸして 最下段記述の宛名に連絡下さい"));
    for (int i = 0; i <= 9; ++i)
        sousa(i).setVisible(false);

    TextGrid(f, 120).layout(44.45, {206, 221, 226, 236}, 0);
}

} // namespace kirofen
