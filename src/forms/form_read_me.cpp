// SPDX-License-Identifier: MIT
#include "forms/form_read_me.h"

#include "framework/text_grid.h"
#include "framework/control_names.h"
#include "platform/services.h"

#include "draw/line_color.h"
#include "draw/text.h"
#include "framework/guide_labels.h"
#include "platform/current_form.h"
#include "framework/an_mode.h"
#include "framework/program_info.h"
#include "framework/printing.h"
#include "framework/std_layout.h"

#include <QCloseEvent>
#include <cmath>

namespace kirofen {

namespace {

// The author's contact lines; placeholders that reach no one.
const char *const kContactPostal = "〒000-0000  東京都 例示区 見本町 0-0-0  Kirofen Lab";
const char *const kContactPhoneMail = "TEL 000-0000-0000    E-mail  kirofen@example.jp";

// Index order matches mnu_Form_Read_Me_Click: 0 toggles AN_Mode, 1 goes back, 2 prints and 3 ends.
// tr() translates them later in this same context.
const char *const kMenuCaptions[] = {
    QT_TRANSLATE_NOOP("kirofen::Form_Read_Me", "(ﾒﾆｭ-ﾊﾞｰ)"), QT_TRANSLATE_NOOP("kirofen::Form_Read_Me", "        <--- 戻る"),
    QT_TRANSLATE_NOOP("kirofen::Form_Read_Me", "     印刷"), QT_TRANSLATE_NOOP("kirofen::Form_Read_Me", "     終了")};

// The window's place and size on the screen, in millimetres.
constexpr double kLeftMm = 1.1, kTopMm = 11.1, kWidthMm = 268.8, kHeightMm = 188.9;


} // namespace

// Joins the date, Signature and Prog_Name with runs of two, five and five spaces, then the fixed
// Read_Me tail.
QString ReadMeCaption(const QString &fileDate)
{
    return fileDate + QStringLiteral("  ") + Signature + QStringLiteral("     ") + Prog_Name +
           QStringLiteral("     Read_Me");
}

Form_Read_Me::Form_Read_Me(Form *home) : SideWindow(QStringLiteral("Form_Read_Me"), home)
{
    setDesignGeometry(kLeftMm, kTopMm, kWidthMm, kHeightMm);
    // The controls must exist before the loop below, because item() looks up the menu entries
    // created there.
    createControls();
    // The bound 4 matches the four menu items made from kMenuCaptions; each forwards its own index
    // to the click handler.
    for (int i = 0; i < 4; ++i)
        connect(&item(ctl::mnu_Form_Read_Me, i), &Control::clicked, this,
                [this](int index) { mnu_Form_Read_Me_Click(index); });
}

Form_Read_Me::~Form_Read_Me() = default;

void Form_Read_Me::createControls()
{
    surface().FontName = gothicFace();
    surface().FontSize = 9.75;

    // The standard controls come first, since the lblSousa labels captioned next are looked up
    // among them.
    addStandardControls(*this, 150);
    // The ten labels with indices 0 to 9 all get the same caption.
    for (int i = 0; i <= 9; ++i)
        item(ctl::lblSousa, i).setCaption(tr("操作"));

    Control &size = add(ControlKind::Label, ctl::lblGamenSize);
    size.move(125.9, 1.1);
    size.setAutoSize(true);
    size.setBackStyle(0);
    size.setForeColor(colors::Green);
    size.setFontSize(8.25);
    size.setCaption(tr("画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。"));
    Control &focus = add(ControlKind::Label, ctl::lblSetFocus);
    focus.setCaption(QStringLiteral("txtEsc-->"));
    focus.setVisible(false);

    for (int i = 0; i < 4; ++i)
        add(ControlKind::Menu, ctl::mnu_Form_Read_Me, i)
            .setCaption(tr(kMenuCaptions[i]));
}

void Form_Read_Me::Form_Load()
{
    // A new loading starts from the window as designed.
    item(ctl::lblGamenSize).setVisible(true);
    // AN_Mode is shared state; every load turns it off and hides this form's lblAN to match.
    AN_Mode = false;
    item(ctl::lblAN).setVisible(false);
    beginLoad();
    show();
    // The surface is cleared before Std_Layout, so the layout starts on an empty window.
    surface().Cls();
    Std_Layout();
    Hide_Sousa_7_9();
    setCaption(ReadMeCaption(File_Date));
    // Grid_Left is shared and only defaulted while still 0, so a value set earlier outlives an
    // unload and reload.
    if (Grid_Left == 0)
        Grid_Left = 206;

    // Five columns 10 mm apart from Grid_Left; the anchor heads the first.
    std::vector<double> lefts;
    // With Grid_Left 206 the columns start at 206, 216, 226, 236 and 246.
    for (int column = 0; column < 5; ++column)
        lefts.push_back(Grid_Left + 10 * column);
    TextGrid(*this, 150).layout(44.45, lefts, 2);
}

void Form_Read_Me::mnu_Form_Read_Me_Click(int index)
{
    switch (index) {
    case 0:
        // The mode is shared, but only this form's dot follows it here.
        AN_Mode = !AN_Mode;
        item(ctl::lblAN).setVisible(AN_Mode);
        break;
    case 1:
        unload();
        break;
    case 2:
        // Stays hidden until the window is loaded again.
        item(ctl::lblGamenSize).setVisible(false);
        Printer_Print();
        break;
    case 3:
        // beforeEnd may be empty, and calling an empty std::function throws, so it is tested
        // first.
        if (beforeEnd)
            beforeEnd();
        End();
    default:
        break;
    }
}

void Form_Read_Me::writeText()
{
    // Moji_X and Moji_Y are the shared text position that Moji_Next writes from.
    Moji_X = 10;
    Moji_Y = 15;
    Moji_Next(1, 0, -11, tr("脳 の 活性化 の プログラムです。"));
    Moji_Next(0, 2, 0, tr("前頭前野を鍛えるソフトです。"));
    Moji_Next(0, 2, 0, tr("。"));
    Moji_Y = 160;
    Moji_Next(1, 1, 9, QString());
    Moji_Next(3, 1, 9, tr("改良点やトラブルが出た時は下記にご連絡下さい。"));
    // Moves to X 95.5 and 3.5 up from wherever the lines above left Moji_Y.
    Moji_X = 95.5f;
    Moji_Y = Moji_Y - 3.5f;
    Moji_Next(3, 0, 0, QString());
    Moji_X = 10;
    Moji_Next(-1, 1, 0, tr("連絡先"));
    // The contact lines start at X 30, right of the label written at X 10.
    Moji_X = 30;
    Moji_Next(0, -3, 0, QString::fromUtf8(kContactPostal));
    Moji_Next(0, 0.5f, 0, QString::fromUtf8(kContactPhoneMail));
}

} // namespace kirofen
