#include "forms/form1.h"

#include "draw/line_color.h"
#include "platform/current_form.h"
#include "platform/services.h"
#include "numeric/work_values.h"
#include "forms/game_state.h"
#include "framework/program_info.h"
#include "framework/result_labels.h"
#include "framework/std_layout.h"
#include "framework/guide_labels.h"
#include "framework/wait.h"
#include "forms/form_read_me.h"
#include "forms/sousa.h"
#include "numeric/number_text.h"

#include <QCoreApplication>
#include <cmath>

namespace kirofen {

namespace {

constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kPauseOff = 0xC0FFC0;

struct ButtonSpec {
    const char *name;
    const char *caption;
    double left, top, width, height, points;
    std::uint32_t back;
};
constexpr ButtonSpec kButtons[] = {
    {"cmdChange", "変更", 129.1, 6.4, 20.4, 7.7, 12, 0xFFFFC0},
    {"cmdStart", "ゲーム 開始", 129.1, 15.9, 27.8, 8.7, 11.25, 0xFFFF80},
    {"cmdPause", "中止", 129.1, 26.5, 21.4, 7.7, 12, kPauseOff},
    {"cmdEnd", "終了", 129.1, 36.0, 21.4, 7.7, 12, 0xC0FFFF},
};

struct ColourFrameSpec {
    const char *frame;
    const char *options;
    const char *caption;
    double left, width;
    std::uint32_t captionColor;
    int selected;
};
constexpr ColourFrameSpec kColourFrames[] = {
    {"fraCoR", "optR", "R", 206.4, 9.8, kRed, 0},
    {"fraCoG", "optG", "G", 217.0, 8.7, 0x00C000, 9},
    {"fraCoB", "optB", "B", 226.5, 8.7, kBlue, 9},
};

const char *const kCountCaptions[] = {" 10", " 20", " 50", "100", "150", "200"};
constexpr double kCountTops[] = {6.4, 11.6, 16.9, 22.2, 27.5, 32.8};

const char *const kMenuCaptions[] = {"(ﾒﾆｭ- ﾊﾞｰ)", "　     Read Me", "       印刷", "       終了"};

QString q(const char *text) { return QString::fromUtf8(text); }

} // namespace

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

    // The count frame and its options.
    Control &frame1 = add(ControlKind::Frame, QStringLiteral("Frame1"));
    frame1.setGeometry(9.5, 8.5, 15.1, 38.4);
    frame1.setFontSize(11.25);
    frame1.setFontBold(true);
    frame1.setForeColor(kBlue);
    frame1.setCaption(QStringLiteral("個数"));
    for (int i = 0; i < 6; ++i) {
        Control &opt = add(ControlKind::Option, QStringLiteral("optN"), i, &frame1);
        opt.setGeometry(1.1, kCountTops[i], 13.0, 3.4);
        opt.setFontSize(11.25);
        opt.setFontBold(true);
        opt.setCaption(q(kCountCaptions[i]));
    }

    for (const ButtonSpec &b : kButtons) {
        Control &button = add(ControlKind::Button, q(b.name));
        button.setGeometry(b.left, b.top, b.width, b.height);
        button.setFontSize(b.points);
        button.setFontBold(true);
        button.setBackColor(b.back);
        button.setCaption(q(b.caption));
        button.setVisible(false);
    }

    Control &bar = add(ControlKind::VScroll, QStringLiteral("vscT_Wait"));
    bar.setGeometry(207.4, 5.3, 6.6, 33.1);
    bar.setRange(100, 0);
    bar.setSteps(1, 5);
    bar.setValue(20);

    auto label = [this](const QString &name, int index, double left, double top,
                        const QString &caption) -> Control & {
        Control &l = add(ControlKind::Label, name, index);
        l.move(left, top);
        l.setCaption(caption);
        return l;
    };
    Control &wait0 = label(QStringLiteral("lblT_Wait"), 0, 214.8, 23.3, QStringLiteral("数値"));
    wait0.setFontSize(9.75);
    wait0.setFontBold(true);
    wait0.setForeColor(kBlue);
    for (int i : {1, 2}) {
        Control &l = label(QStringLiteral("lblT_Wait"), i, 209.6, i == 1 ? 39.2 : 1.1,
                           i == 1 ? QStringLiteral("0") : QStringLiteral("10"));
        l.setFontSize(11.25);
        l.setFontBold(true);
        l.setForeColor(kBlue);
    }
    label(QStringLiteral("lblT_Wait"), 3, 214.8, 16.9, QStringLiteral("(秒)"));
    label(QStringLiteral("lblT_Wait"), 4, 214.8, 12.7, QStringLiteral("時間"));
    label(QStringLiteral("lblT_Wait"), 5, 214.8, 8.5, QStringLiteral("変化"));

    for (int i = 0; i <= 20; ++i) {
        Control &area = add(ControlKind::Label, QStringLiteral("lblA"), i);
        area.setGeometry(0, 0, 10.314, 10.314);
        area.setVisible(false);
    }

    struct ScoreSpec {
        const char *name;
        double left, top;
        std::uint32_t color;
    };
    for (const ScoreSpec &s : {ScoreSpec{"lblOK", 29.6, 9.5, kBlue}, ScoreSpec{"lblNG", 28.6, 19.1, kRed},
                               ScoreSpec{"lblTime", 29.6, 27.5, kBlack}}) {
        Control &l = label(q(s.name), -1, s.left, s.top,
                           q(s.name) == QLatin1String("lblTime") ? QStringLiteral("経過時間") : q(s.name));
        l.setFontSize(14.25);
        l.setFontBold(true);
        l.setForeColor(s.color);
        l.setAutoSize(true);
        l.setVisible(false);
    }

    for (const ColourFrameSpec &c : kColourFrames) {
        Control &frame = add(ControlKind::Frame, q(c.frame));
        frame.setGeometry(c.left, 140, c.width, 46.8);
        frame.setFontSize(11.25);
        frame.setFontBold(true);
        frame.setForeColor(c.captionColor);
        frame.setCaption(q(c.caption));
        frame.setVisible(false);
        for (int level = 0; level <= 9; ++level) {
            Control &opt = add(ControlKind::Option, q(c.options), level, &frame);
            // "9" at the top, "0" at the bottom, evenly spaced.
            opt.setGeometry(1.1, 4.2 + (42.3 - 4.2) / 9 * (9 - level), 6.6, 3.4);
            opt.setCaption(QString::number(level));
        }
        item(q(c.options), c.selected).setValue(1);
    }

    // The standard controls.
    addStandardControls(*this, 150);
    for (int i = 0; i <= 150; ++i)
        grid_[static_cast<std::size_t>(i)] = &item(QStringLiteral("lblOOF"), i);
    for (const char *array : {"lblRes", "lblRem"}) {
        for (int i = 0; i <= 10; ++i) {
            Control &l = add(ControlKind::Label, q(array), i);
            l.setAutoSize(true);
            l.setVisible(false);
        }
    }
    Control &ref = add(ControlKind::Frame, QStringLiteral("fraRef"));
    ref.setGeometry(150, 60, 40, 9);
    ref.setForeColor(kRed);
    ref.setCaption(QStringLiteral("参考"));
    ref.setVisible(false);
    Control &refLabel = add(ControlKind::Label, QStringLiteral("lblRef"), -1, &ref);
    refLabel.move(2, 4);
    refLabel.setAutoSize(true);
    Control &timer = add(ControlKind::Timer, QStringLiteral("Timer1"));
    timer.setInterval(100);

    // Controls that stand on the form unused, hidden.
    for (int i = 0; i <= 80; ++i)
        add(ControlKind::Label, QStringLiteral("lblM"), i).setVisible(false);
    for (int i = 0; i <= 3; ++i)
        add(ControlKind::Label, QStringLiteral("lblVsc1"), i).setVisible(false);
    add(ControlKind::VScroll, QStringLiteral("vsc1")).setVisible(false);
    label(QStringLiteral("lblUse"), -1, 149, 110, QStringLiteral("採用")).setVisible(false);
    label(QStringLiteral("lblCut"), -1, 165, 110, QStringLiteral("削除")).setVisible(false);
    for (int i = 1; i <= 50; ++i) {
        const int column = (i - 1) / 10, row = (i - 1) % 10;
        for (const char *array : {"optUse", "optCut"}) {
            const double left = (array[3] == 'U' ? 149.0 : 165.0) + 3.0 * column;
            Control &opt = add(ControlKind::Option, q(array), i);
            opt.setGeometry(left, 114 + 3.1 * row, 2.8, 2.8);
            opt.setVisible(false);
        }
    }

    for (int i = 0; i < 4; ++i)
        add(ControlKind::Menu, QStringLiteral("mnu_Form1"), i).setCaption(q(kMenuCaptions[i]));
}

void Form1::connectHandlers()
{
    for (int i = 0; i < 6; ++i)
        connect(&item(QStringLiteral("optN"), i), &Control::clicked, this,
                [this](int index) { optN_Click(index); });
    connect(&item(QStringLiteral("vscT_Wait")), &Control::changed, this,
            [this] { vscT_Wait_Change(); });
    connect(&item(QStringLiteral("cmdEnd")), &Control::clicked, this, [this] { cmdEnd_Click(); });
    connect(&item(QStringLiteral("cmdPause")), &Control::clicked, this, [this] { cmdPause_Click(); });
    connect(&item(QStringLiteral("cmdStart")), &Control::clicked, this, [this] { cmdStart_Click(); });
    connect(&item(QStringLiteral("cmdChange")), &Control::clicked, this, [this] { cmdChange_Click(); });
    connect(&item(QStringLiteral("Timer1")), &Control::timerFired, this, [this] { Timer1_Timer(); });
    for (int i = 0; i <= 20; ++i)
        connect(&item(QStringLiteral("lblA"), i), &Control::clicked, this,
                [this](int index) { lblA_Click(index); });
    for (int i = 1; i <= 50; ++i)
        connect(&item(QStringLiteral("optUse"), i), &Control::clicked, this,
                [this](int index) { optUse_Click(index); });
    for (int level = 0; level <= 9; ++level) {
        connect(&item(QStringLiteral("optR"), level), &Control::clicked, this,
                [this](int index) { optR_Click(index); });
        connect(&item(QStringLiteral("optG"), level), &Control::clicked, this,
                [this](int index) { optG_Click(index); });
        connect(&item(QStringLiteral("optB"), level), &Control::clicked, this,
                [this](int index) { optB_Click(index); });
    }
    for (int i = 0; i < 4; ++i)
        connect(&item(QStringLiteral("mnu_Form1"), i), &Control::clicked, this,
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
    for (const char *name : {"lblOK", "lblNG", "lblTime"})
        item(QString::fromUtf8(name)).setCaption(QString());
    for (int i = 0; i <= 20; ++i)
        item(QStringLiteral("lblA"), i).setBackStyle(0);
    Control &red = item(QStringLiteral("fraCoR"));
    red.setTop(140);
    item(QStringLiteral("fraCoG")).setTop(red.top());
    item(QStringLiteral("fraCoB")).setTop(red.top());
    item(QStringLiteral("cmdStart")).setVisible(false);
    Set_Rem(1, 30, 20, -3, 12, QStringLiteral("個数 の ○ どれか を ｸﾘｯｸ して下さい。"));

    Control &anchor = item(QStringLiteral("lblOOF"), 0);
    anchor.setTop(10);
    anchor.setForeColor(static_cast<std::uint32_t>(Color_N(3)));
    for (int i = 0; i <= 150; ++i) {
        Control &cell = item(QStringLiteral("lblOOF"), i);
        cell.setBackStyle(0);
        cell.setCaption(QString());
        cell.setVisible(true);
        cell.setLeft(i <= 30 ? 206 : i <= 60 ? 216 : i <= 90 ? 236 : i <= 120 ? 246 : 256);
    }
    for (int k = 1; k <= 30; ++k) {
        const double top = anchor.top() + 4.233 * k + 2;
        for (int column = 0; column < 5; ++column)
            item(QStringLiteral("lblOOF"), k + 30 * column).setTop(top);
    }
    item(QStringLiteral("txtEsc")).SetFocus();
}

void Form1::Clear_Game()
{
    surface().Cls();
    Pause_Flag = 0;
    Wake_Waits();
    Control &pause = item(QStringLiteral("cmdPause"));
    pause.setCaption(QStringLiteral("中止"));
    pause.setBackColor(kPauseOff);
    for (int i = 0; i <= 9; ++i)
        item(QStringLiteral("lblSousa"), i).setVisible(false);
}

void Form1::optN_Click(int)
{
    for (int i = 0; i < 6; ++i) {
        Control &opt = item(QStringLiteral("optN"), i);
        if (opt.value())
            N_Game = static_cast<std::int16_t>(std::lround(Val(opt.caption())));
    }
    item(QStringLiteral("lblRem"), 1).setCaption(QString());
    item(QStringLiteral("cmdStart")).setVisible(true);
}

void Form1::vscT_Wait_Change()
{
    T_Wait = static_cast<float>(item(QStringLiteral("vscT_Wait")).value()) / 10.0f;
    item(QStringLiteral("lblT_Wait"), 0).setCaption(Str(T_Wait));
}

void Form1::cmdEnd_Click() { End(); }

void Form1::closeEvent(QCloseEvent *event)
{
    Form::closeEvent(event);
    QCoreApplication::quit();
}

void Form1::cmdPause_Click()
{
    Check_Color();
    Pause_Toggle();
    // A wait whose time has passed ends as soon as the pause goes off.
    dealer_.poll();
}

// Acts on whichever form is current.
void Form1::Timer1_Timer() { kirofen::Timer1_Timer(); }

void Form1::optUse_Click(int index) { kirofen::optUse_Click(index); }

} // namespace kirofen
