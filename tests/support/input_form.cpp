// SPDX-License-Identifier: MIT
#include "input_form.h"

#include "framework/input_fields.h"
#include "framework/std_layout.h"
#include "framework/control_names.h"
#include "platform/current_form.h"

namespace kirofen::testing {

namespace {

// Index 0 is empty, so each name sits at its control's 1-based index. kSecondNames follows the
// same rule.
const std::array<QString, 4> kNames = {QString(), QStringLiteral("長さ L"), QStringLiteral("幅 B"),
                                       QStringLiteral("厚さ t")};
const std::array<QString, 3> kSecondNames = {QString(), QStringLiteral("荷重 P"),
                                             QStringLiteral("係数 k")};

// The label goes at x 10, 1 mm below the box's top. The box goes at x 35, is 25 by 6, white,
// bordered and in 10 pt type.
void addField(Form &form, const QString &labelArray, const QString &boxArray, int i, double top,
              const QString &name, const QString &text)
{
    Control &label = form.add(ControlKind::Label, labelArray, i);
    label.move(10, top + 1);
    label.setAutoSize(true);
    label.setCaption(name);
    Control &box = form.add(ControlKind::TextBox, boxArray, i);
    box.setGeometry(35, top, 25, 6);
    box.setBorderStyle(1);
    box.setFontSize(10);
    box.setBackColor(0xFFFFFF);
    box.setText(text);
}

} // namespace

InputForm::InputForm() : Form(QStringLiteral("InputForm"))
{
    addStandardControls(*this, 0);
    // Rows are 8 mm apart: the main fields sit at tops 20, 28 and 36, each with its design text,
    // so field 2 shows "12" at top 28. The second set sits at 50 and 58 and starts empty.
    for (int i = 1; i <= 3; ++i)
        addField(*this, ctl::lblInp, ctl::txtInp, i, 20 + 8.0 * (i - 1), kNames[i],
                 QString::fromLatin1(kDesignTexts[static_cast<std::size_t>(i)]));
    for (int i = 1; i <= 2; ++i)
        addField(*this, ctl::lblInp_E, ctl::txtInp_E, i, 50 + 8.0 * (i - 1), kSecondNames[i],
                 QString());
    // The reference frame is hidden at design. Its label is made with index -1 and the frame as
    // parent, so it sits 2,4 inside the frame.
    Control &ref = add(ControlKind::Frame, ctl::fraRef);
    ref.setGeometry(100, 20, 40, 9);
    ref.setForeColor(0x0000FF);
    ref.setCaption(QStringLiteral("参考"));
    ref.setVisible(false);
    Control &refLabel = add(ControlKind::Label, ctl::lblRef, -1, &ref);
    refLabel.move(2, 4);
    refLabel.setAutoSize(true);

    for (int i = 1; i <= 3; ++i) {
        // The index each focus signal carries goes straight to the input-field routine.
        connect(&box(i), &Control::gotFocus, this, [](int index) { Inp_Enter(index); });
        connect(&box(i), &Control::lostFocus, this, [](int index) { Inp_Leave(index); });
    }
    for (int i = 1; i <= 2; ++i) {
        connect(&secondBox(i), &Control::gotFocus, this, [](int index) { Inp_E_Enter(index); });
        connect(&secondBox(i), &Control::lostFocus, this, [](int index) { Inp_E_Leave(index); });
    }
}

void InputForm::Form_Load()
{
    PubObj = this;
    // N_Inp is set to 3, matching the three main fields, before Std_Layout runs.
    N_Inp = 3;
    Std_Layout();
    // The second defaults are copied at 1-based slots, giving 100 and .25; slot 0 is not touched.
    for (int i = 1; i <= 2; ++i)
        Inp_E_Default[static_cast<std::size_t>(i)] = kSecondDefaults[static_cast<std::size_t>(i)];
    // The input-field routines are pointed at this form's label and box arrays.
    Inp_Names = {this, ctl::lblInp};
    Inp_Boxes = {this, ctl::txtInp};
}

} // namespace kirofen::testing
