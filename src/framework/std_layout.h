// SPDX-License-Identifier: MIT
#pragma once
// The standard controls every form carries and their layout.

#include <array>
#include <cstdint>

namespace kirofen {

// Number of numeric input fields on the current form; 0 on the game form.
inline std::int16_t N_Inp = 0;
// Per input field 0-50: the value its design showed, and -1 while not
// filled in (the form's own key handling marks it filled).
inline std::array<float, 51> Inp_Default{};
inline std::array<float, 51> Inp_State{};

class Form;

// Puts the standard controls every form carries on a form, as designed:
// txtEsc, Line0, Line1, lblAN, lblSousa(0..9), lblMOJIwidth and the text
// grid lblOOF(0..lastGridLabel).
void addStandardControls(Form &form, int lastGridLabel);

// Lays out the standard controls of the current form.
void Std_Layout();

} // namespace kirofen
