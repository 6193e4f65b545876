// SPDX-License-Identifier: MIT
// The making of controls by kind, and the kinds the form draws or that
// have no widget: lines, timers and menu items.
#include "platform/control_kinds.h"

#include "platform/surface.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace kirofen {

namespace {

std::unique_ptr<Control> makeOfKind(ControlHost *host, ControlKind kind, const QString &name, int index,
                                    Control *container)
{
    switch (kind) {
    case ControlKind::Label:
        // Labels on the form's own canvas have no window of their own: the
        // form draws them.
        if (container && container->widget())
            return std::make_unique<WidgetLabel>(host, name, index, container);
        return std::make_unique<CanvasLabel>(host, name, index, container);
    case ControlKind::Button:
        return std::make_unique<ButtonControl>(host, name, index, container);
    case ControlKind::Option:
        return std::make_unique<OptionControl>(host, name, index, container);
    case ControlKind::Frame:
        return std::make_unique<FrameControl>(host, name, index, container);
    case ControlKind::TextBox:
        return std::make_unique<TextBoxControl>(host, name, index, container);
    case ControlKind::VScroll:
        return std::make_unique<ScrollBarControl>(host, name, index, container);
    case ControlKind::Line:
        return std::make_unique<LineControl>(host, name, index, container);
    case ControlKind::Timer:
        return std::make_unique<TimerControl>(host, name, index, container);
    case ControlKind::Menu:
        return std::make_unique<MenuControl>(host, name, index, container);
    }
    // Reached only for a value outside the enumerators; the return keeps compilers from warning.
    Q_UNREACHABLE();
    return nullptr;
}

} // namespace

std::unique_ptr<Control> Control::make(ControlHost *host, ControlKind kind, const QString &name, int index,
                                       Control *container)
{
    std::unique_ptr<Control> made = makeOfKind(host, kind, name, index, container);
    // The apply calls run here, after construction, because virtual calls made inside the base
    // constructor would not reach the kind's overrides.
    made->applyAll();
    return made;
}

void Control::resetShared()
{
    // Both stores are static and shared by the controls of all forms.
    OptionControl::forgetStyles();
    CanvasLabel::forgetLayouts();
}

// LineControl

LineControl::LineControl(ControlHost *host, const QString &name, int index, Control *container)
    : Control(host, ControlKind::Line, name, index, container)
{
}

void LineControl::setEnds(double x1, double y1, double x2, double y2)
{
    // Set directly rather than through change(), so host() is dereferenced and noteChange() counts
    // the change by hand; the whole canvas is repainted, covering both the old and the new reach.
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    noteChange();
    host()->canvas()->update();
}

void LineControl::setBorderColor(ColorValue c)
{
    borderColor_ = c;
    noteChange();
    host()->canvas()->update();
}

void LineControl::applyVisible() { host()->canvas()->update(); }

QLineF LineControl::pixelEnds() const
{
    const double k = kPxPerMm * scale();
    // floor plus 0.5 puts each end on a pixel's centre: 10.3 pixels becomes 10.5, so a one-pixel
    // pen covers one whole pixel column.
    auto snap = [k](double v) { return std::floor(v * k) + 0.5; };
    return QLineF(snap(x1_), snap(y1_), snap(x2_), snap(y2_));
}

QRect LineControl::canvasReach() const
{
    const QLineF ends = pixelEnds();
    // The pen is at least one pixel wide and grows with the scale; the reach is widened by that
    // width on every side.
    const double width = std::max(1.0, scale());
    return QRectF(ends.p1(), ends.p2()).normalized().adjusted(-width, -width, width, width).toAlignedRect();
}

void LineControl::paintOnCanvas(QPainter &p, const QRect &) const
{
    QPen pen(toQColor(borderColor_), std::max(1.0, scale()));
    // Flat caps keep the line from reaching past its ends.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(pixelEnds());
}

// TimerControl

TimerControl::TimerControl(ControlHost *host, const QString &name, int index, Control *container)
    : Control(host, ControlKind::Timer, name, index, container)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { emit timerFired(); });
}

void TimerControl::setInterval(int ms)
{
    interval_ = ms;
    timer_.setInterval(ms);
    // A disabled timer, or an interval of zero or less, stops it; otherwise start() begins the
    // count anew.
    if (enabled() && ms > 0)
        timer_.start();
    else
        timer_.stop();
}

// Enabling or disabling runs setInterval again, which starts or stops the timer.
void TimerControl::applyEnabled() { setInterval(interval_); }

// MenuControl

MenuControl::MenuControl(ControlHost *host, const QString &name, int index, Control *container)
    : Control(host, ControlKind::Menu, name, index, container)
{
    // Each trigger of the action is reported as a click, carrying the control's index.
    connect(action_.get(), &QAction::triggered, this, [this] { emit clicked(this->index()); });
}

void MenuControl::applyVisible() { action_->setVisible(visible()); }
void MenuControl::applyCaption() { action_->setText(caption()); }
void MenuControl::applyEnabled() { action_->setEnabled(enabled()); }

} // namespace kirofen
