// SPDX-License-Identifier: MIT
// Form1's colour picker, the AN mode switch, the menus and the Read Me text.
#include "forms/form1.h"

#include "framework/text_grid.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"
#include "platform/services.h"

#include "draw/lines.h"
#include "draw/text.h"
#include "forms/form_read_me.h"
#include "platform/current_form.h"
#include "framework/guide_labels.h"
#include "framework/an_mode.h"
#include "numeric/work_values.h"
#include "forms/game_state.h"
#include "framework/printing.h"
#include "framework/result_labels.h"
#include "numeric/number_text.h"

namespace kirofen {

namespace {

const QString *const kPickerFrames[] = {&ctl::fraCoR, &ctl::fraCoG, &ctl::fraCoB};

// The sample's centre: right of and below the picker text.
constexpr float kSampleDx = 10, kSampleDy = 15;

// The author's contact lines of the Read Me; placeholders that reach no one.
const char *const kContactPostal = "〒000-0000  東京都 例示区 見本町 0-0-0  Kirofen Lab";
const char *const kContactPhoneMail = "TEL 000-0000-0000    E-mail  kirofen@example.jp";

} // namespace

void Form1::Check_Color()
{
    if (!AN_Mode)
        return;
    CurrentFormScope onForm(this);
    for (const QString *frame : kPickerFrames)
        item(*frame).setVisible(true);

    // The selected option's index is the level; none selected keeps the last.
    auto level = [this](const QString &group, float &lvl) {
        for (int i = 0; i <= 9; ++i) {
            if (item(group, i).value())
                lvl = static_cast<float>(i);
        }
    };
    level(ctl::optR, Lvl_R);
    level(ctl::optG, Lvl_G);
    level(ctl::optB, Lvl_B);

    Control &red = item(ctl::fraCoR);
    Cur_X = static_cast<float>(red.left()) + 32;
    Cur_Y = static_cast<float>(red.top());
    Set_Res(0, Cur_X, Cur_Y, -0.1f, 11,
            QStringLiteral("Lin = 0.") + NumText(Lvl_R) + NumText(Lvl_G) + NumText(Lvl_B));
    Sample_Color = Lvl_R / 10 + Lvl_G / 100 + Lvl_B / 1000;
    Draw_Box(43 + Sample_Color, Cur_X + kSampleDx, Cur_Y + kSampleDy, 0, 11, 11);
}

void Form1::optR_Click(int) { Check_Color(); }
void Form1::optG_Click(int) { Check_Color(); }
void Form1::optB_Click(int) { Check_Color(); }

void Form1::switchAnMode()
{
    if (!AN_Mode) {
        AN_Mode = true;
        item(ctl::lblAN).setVisible(true);
        // The picker waits for a press of the pause button.
        item(ctl::cmdChange).setVisible(true);
        return;
    }

    CurrentFormScope onForm(this);
    AN_Mode = false;
    item(ctl::lblAN).setVisible(false);
    auto cell = [this](int i) -> Control & { return grid(i); };
    grid_->clear();
    // White over the table's swatches, a little larger than they are.
    Draw_Box(11.999f, static_cast<float>(cell(0).left()) + 50, static_cast<float>(cell(0).top()) - 0.5f,
             0, 3, 3);
    for (int k = 0; k <= 20; ++k)
        Draw_Box(11.999f, static_cast<float>(cell(120 + k).left()),
                 static_cast<float>(cell(120 + k).top()) - 0.5f, 0, 4, 4);
    for (const QString *name : {&ctl::fraCoR, &ctl::fraCoG, &ctl::fraCoB, &ctl::cmdChange})
        item(*name).setVisible(false);
    item(ctl::lblRes, 0).setVisible(false);
    // White over the sample; its place is fixed, wherever the frames stand.
    Draw_Box(13.999f, 248.4f, 155, 0, 14, 14);
}

void Form1::mnu_Form1_Click(int index)
{
    Hide_Sousa_5_9();
    switch (index) {
    case 0:
        switchAnMode();
        break;
    case 1:
        Show_Read_Me();
        break;
    case 2: {
        // The game's window is printed even while the Read Me is current.
        CurrentFormScope onForm(this);
        Control &pause = item(ctl::cmdPause);
        Control &end = item(ctl::cmdEnd);
        pause.setVisible(false);
        end.setVisible(false);
        Printer_Print();
        pause.setVisible(true);
        end.setVisible(true);
        break;
    }
    case 3:
        End();
    default:
        break;
    }
}

Form_Read_Me *Form1::readMe() const
{
    return readMe_ && readMe_->loaded() ? readMe_.get() : nullptr;
}

void Form1::Show_Read_Me()
{
    if (!readMe_)
        readMe_ = std::make_unique<Form_Read_Me>();
    Form_Read_Me &form = *readMe_;
    PubObj = &form;
    if (form.loaded())
        form.show();
    else
        form.Form_Load();
    form.raise();
    form.surface().Cls();

    Moji_X = 10;
    Moji_Y = 15;
    Moji_Next(1, 0, -11, QStringLiteral("脳 の 活性化 の プログラムです。"));
    Moji_Next(0, 2, 0, QStringLiteral("前頭前野を鍛えるソフトです。"));
    Moji_Next(0, 2, 0, QStringLiteral("。"));
    Moji_Y = 160;
    Moji_Next(1, 1, 9, QString());
    Moji_Next(3, 1, 9, QStringLiteral("改良点やトラブルが出た時は下記にご連絡下さい。"));
    Moji_X = 95.5f;
    Moji_Y = Moji_Y - 3.5f;
    Moji_Next(3, 0, 0, QString());
    Moji_X = 10;
    Moji_Next(-1, 1, 0, QStringLiteral("連絡先"));
    Moji_X = 30;
    Moji_Next(0, -3, 0, QString::fromUtf8(kContactPostal));
    Moji_Next(0, 0.5f, 0, QString::fromUtf8(kContactPhoneMail));
}

} // namespace kirofen
