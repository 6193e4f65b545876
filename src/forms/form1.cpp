// SPDX-License-Identifier: MIT
#include "forms/form1.h"

#include "forms/form1_design.h"
#include "framework/text_grid.h"
#include "framework/control_names.h"

#include "draw/line_color.h"
#include "platform/current_form.h"
#include "platform/services.h"
#include "draw/text.h"
#include "forms/game_state.h"
#include "framework/program_info.h"
#include "framework/result_labels.h"
#include "framework/std_layout.h"
#include "framework/guide_labels.h"
#include "framework/wait.h"
#include "forms/form_read_me.h"
#include "forms/sousa.h"
#include "numeric/number_text.h"

#include <cmath>

namespace kirofen {

QString Form1Caption(const QString &fileDate)
{
    return fileDate + QStringLiteral("    ") + Signature + QStringLiteral("    ") + Prog_Name +
           QStringLiteral(" の ") + QStringLiteral("Form1    ");
}

Form1::Form1() : Form(QStringLiteral("Form1"))
{
    TheForm1 = this;
    // A fixed border without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    expectToFill();
    createControls();
    connectHandlers();
}

Form1::~Form1()
{
    if (TheForm1 == this)
        TheForm1 = nullptr;
    if (PubObj == this)
        PubObj = nullptr;
}

void Form1::createControls()
{
    surface().FontName = QStringLiteral("ＭＳ ゴシック");
    surface().FontSize = 9.75;
    const Form1Design &design = form1Design();
    addDesigned(*this, design.beforeStandard);
    addStandardControls(*this, 150);
    item(ctl::lblSousa, 0).setCaption(QStringLiteral("操")); // the guide's marker
    grid_ = std::make_unique<TextGrid>(*this, 150);
    for (int i = 7; i <= 9; ++i)
        guideTail_[static_cast<std::size_t>(i - 7)] = &item(ctl::lblSousa, i);
    addDesigned(*this, design.afterStandard);
}

void Form1::connectHandlers()
{
    for (int i = 0; i < 6; ++i)
        connect(&item(ctl::optN, i), &Control::clicked, this,
                [this](int index) { optN_Click(index); });
    connect(&item(ctl::vscT_Wait), &Control::changed, this,
            [this] { vscT_Wait_Change(); });
    connect(&item(ctl::cmdEnd), &Control::clicked, this, [this] { cmdEnd_Click(); });
    connect(&item(ctl::cmdPause), &Control::clicked, this, [this] { cmdPause_Click(); });
    connect(&item(ctl::cmdStart), &Control::clicked, this, [this] { cmdStart_Click(); });
    connect(&item(ctl::cmdChange), &Control::clicked, this, [this] { cmdChange_Click(); });
    connect(&item(ctl::Timer1), &Control::timerFired, this, [this] { Timer1_Timer(); });
    for (int i = 0; i <= 20; ++i)
        connect(&item(ctl::lblA, i), &Control::clicked, this,
                [this](int index) { lblA_Click(index); });
    for (int i = 1; i <= 50; ++i)
        connect(&item(ctl::optUse, i), &Control::clicked, this,
                [this](int index) { optUse_Click(index); });
    for (int level = 0; level <= 9; ++level) {
        connect(&item(ctl::optR, level), &Control::clicked, this,
                [this](int index) { optR_Click(index); });
        connect(&item(ctl::optG, level), &Control::clicked, this,
                [this](int index) { optG_Click(index); });
        connect(&item(ctl::optB, level), &Control::clicked, this,
                [this](int index) { optB_Click(index); });
    }
    for (int i = 0; i < 4; ++i)
        connect(&item(ctl::mnu_Form1, i), &Control::clicked, this,
                [this](int index) { mnu_Form1_Click(index); });
    dealer_.dealOnce = [this] { Deal_Colors(); };
    dealer_.onRest = [this] { dealingRested(); };
}

void Form1::Form_Load()
{
    PubObj = this;
    showFilled();
    // Short enough to stand left of the file-name line on a printout.
    Signature = QStringLiteral("K-Lab");
    Prog_Name = QStringLiteral("Kirofen");
    // yyyy/mm/dd hh:mm:ss -> yy/mm/dd; empty when the file cannot be read.
    File_Date = FileDateTime(ProgramFilePath()).mid(2, 8);
    setCaption(Form1Caption(File_Date));
    N_Inp = 0;
    Std_Layout();
    Init_Game();
}

void Form1::Init_Game()
{
    Clear_Game();
    nCALC = 0;
    OK_Count = 0;
    NG_Count = 0;
    for (const QString *name : {&ctl::lblOK, &ctl::lblNG, &ctl::lblTime})
        item(*name).setCaption(QString());
    for (int i = 0; i <= 20; ++i)
        item(ctl::lblA, i).setBackStyle(0);
    Control &red = item(ctl::fraCoR);
    red.setTop(140);
    item(ctl::fraCoG).setTop(red.top());
    item(ctl::fraCoB).setTop(red.top());
    item(ctl::cmdStart).setVisible(false);
    Set_Rem(1, 30, 20, -3, 12, QStringLiteral("個数 の ○ どれか を ｸﾘｯｸ して下さい。"));

    grid_->layout(10, {206, 216, 236, 246, 256}, 2);
    item(ctl::txtEsc).SetFocus();
}

void Form1::Clear_Game()
{
    surface().Cls();
    Pause_Flag = 0;
    Wake_Waits();
    Control &pause = item(ctl::cmdPause);
    pause.setCaption(QStringLiteral("中止"));
    pause.setBackColor(colors::PauseOff);
    for (int i = 0; i <= 9; ++i)
        item(ctl::lblSousa, i).setVisible(false);
}

void Form1::optN_Click(int)
{
    for (int i = 0; i < 6; ++i) {
        Control &opt = item(ctl::optN, i);
        if (opt.value())
            N_Game = static_cast<std::int16_t>(std::lround(Val(opt.caption())));
    }
    item(ctl::lblRem, 1).setCaption(QString());
    item(ctl::cmdStart).setVisible(true);
}

void Form1::vscT_Wait_Change()
{
    T_Wait = static_cast<float>(item(ctl::vscT_Wait).value()) / 10.0f;
    item(ctl::lblT_Wait, 0).setCaption(Str(T_Wait));
}

void Form1::cmdEnd_Click() { End(); }

void Form1::closeEvent(QCloseEvent *)
{
    // As "終了": at once, whatever waits are running.
    End();
}

void Form1::cmdPause_Click()
{
    Check_Color();
    Pause_Toggle();
    // A wait whose time has passed ends as soon as the pause goes off.
    dealer_.poll();
}

// Acts on whichever form is current.
void Form1::Timer1_Timer()
{
    if (PubObj != this) {
        kirofen::Timer1_Timer();
        return;
    }
    for (Control *label : guideTail_)
        label->setVisible(false);
}

void Form1::optUse_Click(int index) { kirofen::optUse_Click(index); }

} // namespace kirofen
