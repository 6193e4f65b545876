// SPDX-License-Identifier: MIT
#include "forms/colour_picker.h"

#include "draw/lines.h"
#include "forms/game_state.h"
#include "framework/an_mode.h"
#include "framework/result_labels.h"
#include "numeric/number_text.h"
#include "numeric/work_values.h"
#include "forms/form1_design.h"
#include "platform/current_form.h"
#include "platform/form.h"

namespace kirofen {

namespace {

const QString *const kPickerFrames[] = {&ctl::fraCoR, &ctl::fraCoG, &ctl::fraCoB};

// The sample's centre: right of and below the picker text.
constexpr float kSampleDx = 10, kSampleDy = 15;

} // namespace

void ColourPicker::Check_Color()
{
    if (!AN_Mode)
        return;
    CurrentFormScope onForm(&form_);
    for (const QString *frame : kPickerFrames)
        form_.item(*frame).setVisible(true);

    // The selected option's index is the level; none selected keeps the last.
    auto level = [this](const QString &group, float &lvl) {
        for (int i = 0; i <= 9; ++i) {
            if (form_.item(group, i).value())
                lvl = static_cast<float>(i);
        }
    };
    level(ctl::optR, Lvl_R);
    level(ctl::optG, Lvl_G);
    level(ctl::optB, Lvl_B);

    Control &red = form_.item(ctl::fraCoR);
    Cur_X = static_cast<float>(red.left()) + 32;
    Cur_Y = static_cast<float>(red.top());
    Set_Res(0, Cur_X, Cur_Y, -0.1f, 11,
            QStringLiteral("Lin = 0.") + NumText(Lvl_R) + NumText(Lvl_G) + NumText(Lvl_B));
    Sample_Color = Lvl_R / 10 + Lvl_G / 100 + Lvl_B / 1000;
    Draw_Box(43 + Sample_Color, Cur_X + kSampleDx, Cur_Y + kSampleDy, 0, 11, 11);
}

void ColourPicker::hide()
{
    for (const QString *frame : kPickerFrames)
        form_.item(*frame).setVisible(false);
    form_.item(ctl::lblRes, 0).setVisible(false);
    // White over the sample; its place is fixed, wherever the frames stand.
    Draw_Box(13.999f, 248.4f, 155, 0, 14, 14);
}

} // namespace kirofen
