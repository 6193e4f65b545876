#include "framework/std_layout.h"

#include "draw/line_color.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "numeric/number_text.h"

namespace kirofen {

namespace {

constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kDarkGreen = 0x008000;
constexpr std::uint32_t kRed = 0x0000FF;

constexpr std::array<std::uint32_t, 10> kSousaColor = {
    kBlue, kBlue, kBlue, kDarkGreen, kBlue, kRed, kRed, kDarkGreen, kDarkGreen, kDarkGreen,
};

} // namespace

void addStandardControls(Form &form, int lastGridLabel)
{
    Control &esc = form.add(ControlKind::TextBox, QStringLiteral("txtEsc"));
    esc.setGeometry(204.259, 1, 3, 3);
    esc.setBorderStyle(0);
    esc.setForeColor(0xFFFFFF);
    esc.setBackColor(0xFFFFFF);
    esc.setLocked(true); // only a place for the focus
    form.add(ControlKind::Line, QStringLiteral("Line0"));
    form.add(ControlKind::Line, QStringLiteral("Line1"));
    Control &an = form.add(ControlKind::Label, QStringLiteral("lblAN"));
    an.move(1, 1.5);
    an.setCaption(QStringLiteral("●"));
    an.setForeColor(0x00FF00);
    an.setVisible(false);
    for (int i = 0; i <= 9; ++i)
        form.add(ControlKind::Label, QStringLiteral("lblSousa"), i).setVisible(false);
    Control &width = form.add(ControlKind::Label, QStringLiteral("lblMOJIwidth"));
    width.setAutoSize(true);
    width.setVisible(false);
    for (int i = 0; i <= lastGridLabel; ++i)
        form.add(ControlKind::Label, QStringLiteral("lblOOF"), i).setAutoSize(true);
}

void Std_Layout()
{
    Form &f = *PubObj;
    for (int i = 1; i <= N_Inp && i < static_cast<int>(Inp_Default.size()); ++i) {
        Control &field = f.item(QStringLiteral("txtInp"), i);
        if (!field.exists())
            continue;
        Inp_Default[i] = static_cast<float>(Val(field.text()));
        field.setText(QString());
        Inp_State[i] = -1;
    }
    f.surface().FontName = QStringLiteral("ＭＳ ゴシック");
    f.item(QStringLiteral("cmdPause")).setWidth(21.4);

    auto sousa = [&f](int i) -> Control & { return f.item(QStringLiteral("lblSousa"), i); };
    sousa(0).setFontBold(true);
    sousa(0).setFontUnderline(true);
    for (int i = 0; i <= 9; ++i)
        sousa(i).setFontSize(i <= 1 ? 10 : 8);
    f.item(QStringLiteral("lblAN")).move(1, 1.5);
    for (int i = 0; i <= 9; ++i) {
        sousa(i).move(15, 1);
        sousa(i).setForeColor(kSousaColor[static_cast<std::size_t>(i)]);
    }
    Control &line0 = f.item(QStringLiteral("Line0"));
    line0.setBorderColor(0xFF0000);
    line0.setEnds(0, 0, 204.259, 0);
    Control &line1 = f.item(QStringLiteral("Line1"));
    line1.setBorderColor(0xFFFF80);
    line1.setEnds(204.259, 0, 204.259, 190);
    f.item(QStringLiteral("txtEsc")).move(204.259, 1);

    sousa(0).setLeft(5);
    sousa(2).setTop(6);
    sousa(3).move(88, 1);
    for (int i = 4; i <= 6; ++i)
        sousa(i).move(126, 6);
    sousa(7).setTop(167);
    sousa(8).setTop(171);
    sousa(9).setTop(176);

    sousa(7).setCaption(QStringLiteral(
        "始めてこのﾌﾟﾛｸﾞﾗﾑを御使用の時は、ﾒﾆｭ-ﾊﾞ-のRead_Me をｸﾘｯｸして下さい"));
    sousa(8).setCaption(QStringLiteral(
        "ﾒﾆｭ-ﾊﾞ- の Sample を ｸﾘｯｸすると Sample用の数値が 入力されます"));
    sousa(9).setCaption(QStringLiteral("計算ﾐｽ,使い勝手の悪い点 がありましたら ") +
                        QStringLiteral("ﾒﾆｭ-ﾊﾞ-のRead_Meをｸﾘｯｸして 最下段記述の宛名に連絡下さい"));
    for (int i = 0; i <= 9; ++i)
        sousa(i).setVisible(false);

    Control &anchor = f.item(QStringLiteral("lblOOF"), 0);
    anchor.setTop(44.45);
    anchor.setForeColor(static_cast<std::uint32_t>(Color_N(3)));
    for (int i = 0; i <= 120; ++i) {
        Control &cell = f.item(QStringLiteral("lblOOF"), i);
        cell.setBackStyle(0);
        cell.setCaption(QString());
        cell.setVisible(true);
        cell.setLeft(i <= 30 ? 206 : i <= 60 ? 221 : i <= 90 ? 226 : 236);
    }
    for (int k = 1; k <= 30; ++k) {
        const double top = anchor.top() + 4.233 * k;
        for (int column = 0; column < 4; ++column)
            f.item(QStringLiteral("lblOOF"), k + 30 * column).setTop(top);
    }
}

} // namespace kirofen
