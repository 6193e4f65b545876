// SPDX-License-Identifier: MIT
#include "platform/control_design.h"

#include "platform/form.h"

namespace kirofen {

void addDesigned(Form &form, const std::vector<ControlDesign> &designs)
{
    for (const ControlDesign &d : designs) {
        Control *frame = d.frame ? &form.item(*d.frame) : nullptr;
        Control &c = form.add(d.kind, *d.name, d.index, frame && frame->exists() ? frame : nullptr);
        // A label drawn by the host is hidden while it is set up, so that
        // it is measured once, in its final font and caption, and only if
        // it is to be seen.
        const bool settingUp = c.drawnByHost();
        if (settingUp || !d.visible)
            c.setVisible(false);
        if (d.width || d.height)
            c.setGeometry(d.left.value_or(0), d.top.value_or(0), d.width.value_or(0), d.height.value_or(0));
        else if (d.left || d.top)
            c.move(d.left.value_or(0), d.top.value_or(0));
        if (d.points)
            c.setFontSize(*d.points);
        if (d.bold)
            c.setFontBold(true);
        if (d.foreColor)
            c.setForeColor(*d.foreColor);
        if (d.backColor)
            c.setBackColor(*d.backColor);
        if (d.autoSize)
            c.setAutoSize(true);
        if (d.captionText)
            c.setCaption(*d.captionText);
        if (d.range)
            c.setRange(d.range->first, d.range->second);
        if (d.steps)
            c.setSteps(d.steps->first, d.steps->second);
        if (d.value)
            c.setValue(*d.value);
        if (d.interval)
            c.setInterval(*d.interval);
        if (settingUp && d.visible)
            c.setVisible(true);
    }
}

} // namespace kirofen
