// SPDX-License-Identifier: MIT
#include "framework/input_fields.h"

#include "framework/an_mode.h"
#include "numeric/blanks.h"
#include "numeric/number_text.h"
#include "framework/control_names.h"
#include "platform/current_form.h"
#include "platform/services.h"

namespace kirofen {

namespace {

constexpr ColorValue kFocused = Palette[4]; // light cyan
constexpr ColorValue kUnfocused = Palette[0]; // white

// A signed index counts only from 0 to size-1, so -1 or 100 on a 100-entry array is rejected
// before any access.
template <class Array>
bool hasEntry(const Array &array, int i)
{
    return i >= 0 && i < static_cast<int>(array.size());
}

// Looks the element up on PubObj, so a current form must be set.
Control &field(const QString &array, int i) { return PubObj->item(array, i); }

// The hint always goes to lblSousa(3). A default of 2.5 shows as NumText(2.5) between the two
// texts, and the label is made visible.
void showHint(float value)
{
    Control &hint = PubObj->item(ctl::lblSousa, 3);
    hint.setCaption(QStringLiteral("数値を入れずに Enter を ｸﾘｯｸ すると  ") + NumText(value)
                    + QStringLiteral("  が ｲﾝﾌﾟｯﾄ されます"));
    hint.setVisible(true);
}

} // namespace

Control &ControlArray::operator()(int index) const
{
    // A form that has been destroyed reads as null through the QPointer, and an empty name also
    // gives the absent control.
    if (!form || name.isEmpty())
        return Control::absent();
    return form->item(name, index);
}

void Inp_Enter(std::int16_t i)
{
    field(ctl::txtInp, i).setBackColor(kFocused);
    // Inp_State -1 marks a main field whose design default is still unused. Std_Layout sets it, so
    // outside the AN mode only such fields get the hint.
    if (hasEntry(Inp_State, i) && (AN_Mode || Inp_State[static_cast<std::size_t>(i)] == -1))
        showHint(Inp_Default[static_cast<std::size_t>(i)]);
}

void Inp_Leave(std::int16_t i)
{
    // Only the captions of labels 3..6 are emptied, which removes the hint text. Their visibility
    // is left as it was.
    for (int k = 3; k <= 6; ++k)
        PubObj->item(ctl::lblSousa, k).setCaption(QString());
    field(ctl::txtInp, i).setBackColor(kUnfocused);
    PubObj->item(ctl::fraRef).setVisible(false);
}

void Inp_E_Enter(std::int16_t i)
{
    // The second set has no fill state, so here the hint shows only in the AN mode, and only for
    // an index inside Inp_E_Default.
    if (AN_Mode && hasEntry(Inp_E_Default, i))
        showHint(Inp_E_Default[static_cast<std::size_t>(i)]);
    field(ctl::txtInp_E, i).setBackColor(kFocused);
}

void Inp_E_Leave(std::int16_t i)
{
    field(ctl::txtInp_E, i).setBackColor(kUnfocused);
    PubObj->item(ctl::fraRef).setVisible(false);
}

void Inp_NG(std::int16_t i, float value)
{
    // A missing name or box reads as empty text; the message still shows.
    const QString name = Inp_Names(i).text();
    // Zero prints as "= 0". Any other value quotes the box's own text with its blanks trimmed, so
    // a box holding " -3 " gives "name =  -3  です".
    if (value == 0)
        Inp_Prompt = name + QStringLiteral(" = 0 です");
    else // negative, and a positive one too rather than an old prompt
        Inp_Prompt = name + QStringLiteral(" =  ") + trimBlanks(Inp_Boxes(i).text())
                     + QStringLiteral("  です");
    MsgBox(Inp_Prompt + QStringLiteral("\r\r適正値を入力して下さい"), MsgButtons::Ok,
           MsgIcon::Warning, QStringLiteral("Sub Inp_NG"));
    Control &box = Inp_Boxes(i);
    box.SetFocus();
    box.setBackColor(kFocused);
}

void Inp_Confirm(std::int16_t i, float value)
{
    Inp_Prompt = Inp_Names(i).text() + QStringLiteral(" = ") + NumText(value)
                 + QStringLiteral(" でも  OK ?");
    const MsgResult answer = MsgBox(Inp_Prompt, MsgButtons::OkCancel, MsgIcon::Warning,
                                    QStringLiteral("txtInp_KeyPress"));
    // Every answer other than OK, a closed box included, is stored as 2 and sends the focus back.
    Inp_Answer = answer == MsgResult::Ok ? 1 : 2;
    if (Inp_Answer == 2)
        Inp_Boxes(i).SetFocus();
}

} // namespace kirofen
