// SPDX-License-Identifier: MIT
#pragma once
// The text grid of a form: the labels lblOOF(0..last), looked up once.
// Label 0 is the anchor at the head of the first column; label k + 30·c
// is row k (1..30) of column c.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kirofen {

class Control;
class Form;

class TextGrid {
public:
    TextGrid(Form &form, int last);

    // A label of the grid; a missing one is the inert absent control.
    Control &operator[](int i) const;
    int last() const { return static_cast<int>(cells_.size()) - 1; }

    // Lays out as many columns as lefts are given: the anchor at anchorTop
    // in blue, every label of those columns emptied, transparent and shown
    // at its column's left, and row k at anchorTop + 4.233·k + rowOffset.
    void layout(double anchorTop, const std::vector<double> &lefts, double rowOffset);
    // Empties every caption, or every one but those keep(i) names: a label
    // about to be written again is left as it is, so that one that would
    // read the same does not blink out and repaint.
    void clear(const std::function<bool(int)> &keep = {});

private:
    std::vector<Control *> cells_;
    // The count of caption changes when the grid was last emptied whole.
    std::optional<std::uint64_t> emptiedAt_;
};

} // namespace kirofen
