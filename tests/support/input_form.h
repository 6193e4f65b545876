// SPDX-License-Identifier: MIT
#pragma once
// A form with numeric input fields, as a calculation screen carries them:
// main fields txtInp(1..3) named by lblInp(1..3), a second set
// txtInp_E(1..2) named by lblInp_E(1..2), the standard controls and the
// reference box fraRef. Its boxes' focus notifications call the
// input-field routines, as such a form's handlers do.

#include "framework/control_names.h"
#include "platform/form.h"

#include <QString>
#include <array>

namespace kirofen::testing {

class InputForm : public Form {
public:
    // The fields' design texts: their defaults once the form is loaded.
    static constexpr std::array<const char *, 4> kDesignTexts = {"", "2.5", "12", "-.75"};
    static constexpr std::array<float, 3> kSecondDefaults = {0, 100, .25f};

    InputForm();
    // Makes the form current, lays it out (taking the defaults and emptying
    // the fields) and tells the input-field routines its names and boxes.
    void Form_Load();

    Control &box(int i) { return item(ctl::txtInp, i); }
    Control &secondBox(int i) { return item(ctl::txtInp_E, i); }
    Control &guide(int i) { return item(ctl::lblSousa, i); }
};

} // namespace kirofen::testing
