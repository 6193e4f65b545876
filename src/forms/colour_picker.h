// SPDX-License-Identifier: MIT
#pragma once
// The AN mode's colour picker on Form1: three frames of ten levels each
// (red, green, blue) and a sample of the colour code they make.

namespace kirofen {

class Form;

class ColourPicker {
public:
    explicit ColourPicker(Form &form) : form_(form) {}

    // Shows the frames and writes and draws the code of the chosen levels;
    // does nothing outside the AN mode.
    void Check_Color();
    // Hides the frames and whites out the sample.
    void hide();

    float Lvl_R = 0, Lvl_G = 0, Lvl_B = 0;

private:
    Form &form_;
};

} // namespace kirofen
