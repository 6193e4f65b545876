// SPDX-License-Identifier: MIT
#include "framework/text_grid.h"

#include "draw/line_color.h"
#include "framework/control_names.h"
#include "platform/form.h"

namespace kirofen {

namespace {
// Thirty rows per column: with two lefts, labels 1 to 30 form column 0 and labels 31 to 60 form
// column 1.
constexpr int kRows = 30;
constexpr double kRowPitch = 4.233;
} // namespace

TextGrid::TextGrid(Form &form, int last)
{
    // One pointer per label 0..last, looked up once here so that later indexing does no lookup by
    // name.
    cells_.reserve(static_cast<std::size_t>(last + 1));
    for (int i = 0; i <= last; ++i)
        cells_.push_back(&form.item(ctl::lblOOF, i));
}

Control &TextGrid::operator[](int i) const
{
    // An index outside 0..last gives the inert absent control, so laying out more columns than
    // there are labels writes into nothing instead of past the vector.
    if (i < 0 || i > last())
        return Control::absent();
    return *cells_[static_cast<std::size_t>(i)];
}

void TextGrid::layout(double anchorTop, const std::vector<double> &lefts, double rowOffset)
{
    const int columns = static_cast<int>(lefts.size());
    Control &anchor = (*this)[0];
    anchor.setTop(anchorTop);
    anchor.setForeColor(static_cast<ColorValue>(Color_N(3)));
    // The bound is inclusive, so label 0 (the anchor) and every label of the given columns are
    // reset. For example, i = 30 gives column 29 / 30 = 0, and i = 31 gives column 30 / 30 = 1.
    for (int i = 0; i <= kRows * columns; ++i) {
        Control &cell = (*this)[i];
        cell.setBackStyle(0);
        cell.setCaption(QString());
        cell.setVisible(true);
        const int column = i == 0 ? 0 : (i - 1) / kRows;
        cell.setLeft(lefts[static_cast<std::size_t>(column)]);
    }
    for (int k = 1; k <= kRows; ++k) {
        // Each row's top is measured from the anchor's top as read back after it was set, plus
        // 4.233 per row and the caller's offset.
        const double top = anchor.top() + kRowPitch * k + rowOffset;
        for (int column = 0; column < columns; ++column)
            (*this)[k + kRows * column].setTop(top);
    }
}

// emptiedAt_ starts with no value and so never equals a count, which makes the first whole clear
// always look at every label.
void TextGrid::clear(const std::function<bool(int)> &keep)
{
    // Emptied whole, and no caption anywhere changed since: still empty.
    // The game empties the grid at every deal; this spares it a look at
    // each of the grid's labels.
    if (!keep && emptiedAt_ == Control::captionChanges())
        return;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (!keep || !keep(static_cast<int>(i)))
            cells_[i]->setCaption(QString());
    // Only a whole emptying records the count; a partial clear leaves the recorded count as it
    // was.
    if (!keep)
        emptiedAt_ = Control::captionChanges();
}

} // namespace kirofen
