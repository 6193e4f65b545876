// SPDX-License-Identifier: MIT
#pragma once
// Numeric input fields: the main fields txtInp(1..N_Inp) and a second set
// txtInp_E(i) light up while they have the focus, and the guide label
// lblSousa(3) tells which value an empty Enter would put in (always in the
// AN mode, else for main fields not yet filled in). A form calls the Enter
// and Leave routines from its boxes' focus notifications, and rejects or
// confirms a typed value with Inp_NG and Inp_Confirm. Every statement
// addressed to a missing control or array entry is skipped.
//
// N_Inp, Inp_Default and Inp_State live with the standard layout, which
// takes the defaults from the fields' design texts.

#include "framework/std_layout.h"
#include "platform/form.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

namespace kirofen {

// A control array of a form, by the array's name. Unset, or once its form
// is gone, every element is missing.
struct ControlArray {
    QPointer<Form> form;
    QString name;
    // The element, or Control::absent().
    Control &operator()(int index) const;
};

// Default of second-set field i, set by the form.
inline std::array<float, 100> Inp_E_Default{};
// Per field index, the control whose text names the field, and the box.
inline ControlArray Inp_Names;
inline ControlArray Inp_Boxes;
// The first part of the last rejection or confirmation message.
inline QString Inp_Prompt;
// The button last pressed in the confirmation: 1 OK, 2 Cancel.
inline std::int16_t Inp_Answer = 0;

// Main field i got / lost the focus.
void Inp_Enter(std::int16_t i);
void Inp_Leave(std::int16_t i);
// Second-set field i got / lost the focus.
void Inp_E_Enter(std::int16_t i);
void Inp_E_Leave(std::int16_t i);
// Rejects the value in field i: names the field and its text (or "= 0"),
// asks for a proper value, and puts the focus back in the box, lit.
void Inp_NG(std::int16_t i, float value);
// Asks whether value may stand in field i; the answer goes to Inp_Answer,
// and Cancel puts the focus back in the box.
void Inp_Confirm(std::int16_t i, float value);

} // namespace kirofen
