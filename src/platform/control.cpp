// SPDX-License-Identifier: MIT
#include "platform/control.h"

#include "platform/surface.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace kirofen {

Control &Control::absent()
{
    // Holds nothing that changes: every change is refused (change()), so
    // it reads the same for the whole run and no reset concerns it.
    static Control none;
    return none;
}

Control::Control() = default;

Control::Control(ControlHost *host, ControlKind kind, const QString &name, int index, Control *container)
    : host_(host), kind_(kind), name_(name), index_(index), container_(container)
{
}

// The widget belongs to the form's widget tree and goes with it.
Control::~Control() = default;

void Control::applyAll()
{
    applyFont();
    applyColors();
    applyCaption();
}

double Control::scale() const { return host_ ? host_->scale() : 1.0; }

QWidget *Control::parentForWidget() const
{
    // A container without a widget falls back to the host's canvas; host_ is dereferenced, so this
    // needs a control with a host.
    return container_ && container_->widget() ? container_->widget() : host_->canvas();
}

QFont Control::designFont(const QWidget *device) const
{
    // Point sizes are design pixels at 96 dpi, whatever the screen reports.
    const double dpi = device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    // The size is scaled and then corrected for the device: 9.75 points at scale 1.5 on a 120 dpi
    // widget gives 9.75 × 1.5 × 96 / 120 = 11.7.
    const double points = fontSize_ * scale() * 96.0 / dpi;
    return Surface::fontFor(host_->fontName(), points, fontBold_, fontUnderline_);
}

QRect Control::pixelGeometry() const
{
    const double k = kPxPerMm * scale();
    auto px = [k](double mm) { return static_cast<int>(std::lround(mm * k)); };
    const QSize size = openSize(QSize(px(width_), px(height_)));
    return QRect(px(left_), px(top_), std::max(size.width(), 1), std::max(size.height(), 1));
}

QSize Control::openSize(QSize designed) const
{
    if (!sizedByCaption())
        return designed;
    const std::optional<QSize> measured = captionSize();
    if (!measured)
        return designed;
    // With autoSize both sides take the measured size; otherwise only a side of zero or less does,
    // so a set width with an open height keeps its width.
    if (autoSize_ || width_ <= 0)
        designed.setWidth(measured->width());
    if (autoSize_ || height_ <= 0)
        designed.setHeight(measured->height());
    return designed;
}

void Control::setVisible(bool on)
{
    bool changed = false;
    change([&] {
        // Nothing is done when both the stored flag and what the control stands as already match;
        // a widget hidden behind the control's back is shown again here without changing visible_
        // or emitting.
        if (on == visible_ && standsVisible() == on)
            return;
        changed = on != visible_;
        visible_ = on;
        applyVisible();
    });
    // The signal goes out after change() has counted the change, and only when visible_ itself
    // flipped.
    if (changed)
        emit visibilityChanged(on);
}

bool Control::shown() const
{
    if (!host_ || !visible_)
        return false;
    return container_ ? container_->shown() : true;
}

void Control::setCaption(const QString &text)
{
    change([&] {
        // QString compares null and empty as equal, so the null test lets the first empty caption
        // through and stores it as a non-null empty string; a repeat of the same text is skipped
        // and not counted.
        if (text == caption_ && !caption_.isNull())
            return;
        caption_ = text.isNull() ? QStringLiteral("") : text;
        // This counter is static and shared by all controls.
        ++captionChanges_;
        applyCaption();
    });
}

double Control::width() const
{
    // The measured pixels are turned back into millimetres by the same factor pixelGeometry uses.
    if (autoSize_ || width_ <= 0)
        if (const std::optional<QSize> measured = captionSize())
            return measured->width() / (kPxPerMm * scale());
    return width_;
}

double Control::height() const
{
    if (autoSize_ || height_ <= 0)
        if (const std::optional<QSize> measured = captionSize())
            return measured->height() / (kPxPerMm * scale());
    return height_;
}

void Control::setLeft(double mm) { move(mm, top_); }
void Control::setTop(double mm) { move(left_, mm); }
// The stored width_ and height_ are passed, not width() or height(), so a size the design leaves
// open stays open.
void Control::setWidth(double mm) { setGeometry(left_, top_, mm, height_); }
void Control::setHeight(double mm) { setGeometry(left_, top_, width_, mm); }

void Control::move(double left, double top) { setGeometry(left, top, width_, height_); }

void Control::setGeometry(double left, double top, double width, double height)
{
    // Applied and counted even when all four values are unchanged.
    change([&] {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        applyGeometry();
    });
}

void Control::setBackColor(ColorValue c) { assign(backColor_, c, &Control::applyColors); }
void Control::setForeColor(ColorValue c) { assign(foreColor_, c, &Control::applyColors); }
void Control::setBackStyle(int style) { assign(backStyle_, style, &Control::applyColors); }

void Control::setBorderStyle(int style)
{
    change([&] {
        borderStyle_ = style;
        applyBorder();
        // Geometry follows the border because the host measures a label's caption with or without
        // its one-pixel frame.
        applyGeometry();
    });
}

void Control::setAutoSize(bool on) { assign(autoSize_, on, &Control::applyGeometry); }
void Control::setFontSize(double points) { assign(fontSize_, points, &Control::applyFont); }
void Control::setFontBold(bool on) { assign(fontBold_, on, &Control::applyFont); }
void Control::setFontUnderline(bool on) { assign(fontUnderline_, on, &Control::applyFont); }

// No stored value is compared here; each kind's applyValue decides what to keep.
void Control::setValue(int v) { change([&] { applyValue(v); }); }

void Control::setEnabled(bool on) { assign(enabled_, on, &Control::applyEnabled); }

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    return widget_ && (widget_->hasFocus() || QApplication::focusWidget() == widget_);
}

void Control::relayout()
{
    // The font goes first, since the geometry may be measured from the caption in the new font.
    change([&] {
        applyFont();
        applyGeometry();
    });
}

} // namespace kirofen
