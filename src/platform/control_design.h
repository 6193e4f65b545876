// SPDX-License-Identifier: MIT
#pragma once
// A form's controls described as data: one ControlDesign per control, made
// with a small builder, and one call that puts them on a form.
//
//   designed(ControlKind::Button, ctl::cmdGo).at(129.1, 15.9).size(27.8, 8.7)
//       .font(11.25, true).back(colors::PaleCyan).caption("開始").hidden()

#include "platform/control.h"

#include <optional>
#include <vector>

namespace kirofen {

class Form;

struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    const QString *name = nullptr;
    int index = -1;
    const QString *frame = nullptr; // the frame it stands in
    std::optional<double> left, top, width, height;
    std::optional<double> points;
    bool bold = false;
    std::optional<ColorValue> foreColor, backColor;
    std::optional<QString> captionText;
    bool visible = true;
    bool autoSize = false;
    std::optional<std::pair<int, int>> range; // scroll bars: top, bottom
    std::optional<std::pair<int, int>> steps; // small, large
    std::optional<int> value;
    std::optional<int> interval;

    ControlDesign &in(const QString &frameName) { frame = &frameName; return *this; }
    ControlDesign &at(double l, double t) { left = l; top = t; return *this; }
    ControlDesign &size(double w, double h) { width = w; height = h; return *this; }
    ControlDesign &font(double pts, bool isBold = false) { points = pts; bold = isBold; return *this; }
    ControlDesign &fore(ColorValue c) { foreColor = c; return *this; }
    ControlDesign &back(ColorValue c) { backColor = c; return *this; }
    ControlDesign &caption(const QString &text) { captionText = text; return *this; }
    ControlDesign &caption(const char *utf8) { return caption(QString::fromUtf8(utf8)); }
    ControlDesign &hidden() { visible = false; return *this; }
    ControlDesign &autoSized() { autoSize = true; return *this; }
    ControlDesign &scroll(int top, int bottom, int small, int large)
    {
        range = {top, bottom};
        steps = {small, large};
        return *this;
    }
    ControlDesign &initially(int v) { value = v; return *this; }
    ControlDesign &every(int ms) { interval = ms; return *this; }
};

inline ControlDesign designed(ControlKind kind, const QString &name, int index = -1)
{
    ControlDesign d;
    d.kind = kind;
    d.name = &name;
    d.index = index;
    return d;
}

// Adds the controls to the form in the order given (later ones stand above
// earlier ones) and applies each description.
void addDesigned(Form &form, const std::vector<ControlDesign> &designs);

} // namespace kirofen
