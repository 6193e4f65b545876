// SPDX-License-Identifier: MIT
// The controls that are widgets of their own: buttons, option buttons,
// frames, text boxes, scroll bars and labels in frames.
#include "platform/control_kinds.h"

#include "core/display_text.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace kirofen {

// Option buttons draw their indicator and the gap to the caption at the
// design's size, scaled with everything else; the style's own sizes are
// meant for text boxes of a window's normal font and crowd out captions.
class OptionStyle final : public QProxyStyle {
public:
    // One for each scale, shared by all option buttons of that scale; they
    // go with the application.
    static OptionStyle *forScale(double scale)
    {
        QPointer<OptionStyle> &style = made_[scale];
        if (!style) {
            style = new OptionStyle;
            style->scale_ = scale;
            style->setParent(qApp);
        }
        return style;
    }
    // Later option buttons get styles made afresh; those made before keep
    // theirs.
    static void forgetAll() { made_.clear(); }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return std::max(6, static_cast<int>(std::lround(kIndicatorPx * scale_)));
        case PM_RadioButtonLabelSpacing:
            return std::max(1, static_cast<int>(std::lround(kSpacingPx * scale_)));
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    static inline std::map<double, QPointer<OptionStyle>> made_;
    static constexpr double kIndicatorPx = 12;
    static constexpr double kSpacingPx = 2;
    double scale_ = 1.0;
};

void OptionControl::forgetStyles() { OptionStyle::forgetAll(); }

namespace {

class ClickLabel final : public QLabel {
public:
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            pressed_ = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        const bool inside = rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton && pressed_ && inside && onClick)
            onClick();
        pressed_ = false;
        e->accept();
    }

private:
    bool pressed_ = false;
};

// Follows the focus within each window, so that a text box hears of it as
// its user sees it: the window's focus moving from one widget to another,
// whether or not the window was active just then (a click into an inactive
// window moves it too). The focus going to another window (a message box,
// a menu, another program) and coming back is neither.
class FocusTracker final : public QObject {
public:
    static void watch(QWidget *box, Control *control)
    {
        if (!tracker())
            tracker() = new FocusTracker(qApp);
        tracker()->boxes_[box] = control;
    }
    static void forget(QWidget *box)
    {
        if (tracker())
            tracker()->boxes_.erase(box);
    }

private:
    explicit FocusTracker(QObject *parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { changed(now); });
    }

    void changed(QWidget *now)
    {
        if (!now)
            return; // the application lost the focus; each window keeps its own
        QWidget *window = now->window();
        auto known = focusOf_.find(window);
        if (known == focusOf_.end()) {
            known = focusOf_.emplace(window, nullptr).first;
            connect(window, &QObject::destroyed, this, [this, window] { focusOf_.erase(window); });
        }
        QWidget *before = known->second;
        if (before == now)
            return;
        known->second = now;
        if (Control *c = boxOf(before))
            emit c->lostFocus(c->index());
        if (Control *c = boxOf(now))
            emit c->gotFocus(c->index());
    }
    Control *boxOf(QWidget *w) const
    {
        auto it = boxes_.find(w);
        return it == boxes_.end() ? nullptr : it->second;
    }

    // One for the application, going with it. It knows only live boxes and
    // windows (each leaves it as it goes), so it has nothing to reset.
    static QPointer<FocusTracker> &tracker()
    {
        static QPointer<FocusTracker> one;
        return one;
    }

    std::map<QWidget *, Control *> boxes_;
    std::map<QWidget *, QPointer<QWidget>> focusOf_; // per window, the focus last told
};

} // namespace

QLabel *makeClickLabel(QWidget *parent, Control *control)
{
    auto *label = new ClickLabel;
    label->setParent(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->onClick = [control] { emit control->clicked(control->index()); };
    return label;
}

void setLabelFrame(QLabel &label, bool framed)
{
    label.setFrameStyle(framed ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label.setLineWidth(1);
}

// WidgetControl

void WidgetControl::adopt(QWidget *widget)
{
    widget_ = widget;
    widget->setAutoFillBackground(false);
}

bool WidgetControl::standsVisible() const
{
    return widget_ ? widget_->isVisibleTo(widget_->parentWidget()) : visible();
}

void WidgetControl::applyVisible()
{
    if (widget_)
        widget_->setVisible(visible());
}

void WidgetControl::applyCaption()
{
    if (!widget_)
        return;
    showCaption(displayText(caption()));
    applyGeometry();
}

void WidgetControl::applyColors()
{
    if (!widget_)
        return;
    QPalette pal = widget_->palette();
    const QColor fore = toQColor(foreColor());
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::Text, fore);
    applyBack(pal);
    // Colours the widget has already (most controls keep the window's
    // own) cost nothing to set.
    if (pal != widget_->palette())
        widget_->setPalette(pal);
}

void WidgetControl::applyFont()
{
    if (!widget_)
        return;
    widget_->setFont(designFont(widget_));
    applyGeometry();
}

void WidgetControl::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(pixelGeometry());
}

void WidgetControl::applyEnabled()
{
    if (widget_)
        widget_->setEnabled(enabled());
}

// ButtonControl

ButtonControl::ButtonControl(ControlHost *host, const QString &name, int index, Control *container)
    : WidgetControl(host, ControlKind::Button, name, index, container)
{
    auto *button = new QPushButton(parentForWidget());
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QPushButton::clicked, this, [this] { emit clicked(this->index()); });
    adopt(button);
}

void ButtonControl::showCaption(const QString &text) { static_cast<QPushButton *>(widget_.data())->setText(text); }

void ButtonControl::applyBack(QPalette &pal) { pal.setColor(QPalette::Button, toQColor(backColor())); }

// OptionControl

OptionControl::OptionControl(ControlHost *host, const QString &name, int index, Control *container)
    : WidgetControl(host, ControlKind::Option, name, index, container)
{
    auto *option = new QRadioButton(parentForWidget());
    // Becoming selected is a click, and so is a click on the option
    // already selected, which changes nothing.
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
        value_ = on ? 1 : 0;
        if (on)
            emit clicked(this->index());
    });
    connect(option, &QRadioButton::pressed, this, [this, option] { selectedAtPress_ = option->isChecked(); });
    connect(option, &QRadioButton::clicked, this, [this](bool on) {
        if (on && selectedAtPress_)
            emit clicked(this->index());
    });
    adopt(option);
}

int OptionControl::value() const
{
    if (auto *option = qobject_cast<QRadioButton *>(widget_.data()))
        return option->isChecked() ? 1 : 0;
    return value_;
}

void OptionControl::applyValue(int v)
{
    auto *option = qobject_cast<QRadioButton *>(widget_.data());
    if (!option) {
        value_ = v;
        return;
    }
    if (v) {
        option->setChecked(true);
    } else {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    value_ = option->isChecked() ? 1 : 0;
}

void OptionControl::showCaption(const QString &text) { static_cast<QRadioButton *>(widget_.data())->setText(text); }

void OptionControl::applyFont()
{
    if (!widget_)
        return;
    OptionStyle *style = OptionStyle::forScale(scale());
    if (style != style_) {
        style_ = style;
        widget_->setStyle(style);
    }
    WidgetControl::applyFont();
}

QSize OptionControl::openSize(QSize designed) const
{
    return sizeLeftOpen() ? widget_->sizeHint() : designed;
}

// FrameControl

FrameControl::FrameControl(ControlHost *host, const QString &name, int index, Control *container)
    : WidgetControl(host, ControlKind::Frame, name, index, container)
{
    auto *frame = new QGroupBox(parentForWidget());
    frame->setFlat(false);
    adopt(frame);
}

void FrameControl::showCaption(const QString &text) { static_cast<QGroupBox *>(widget_.data())->setTitle(text); }

// TextBoxControl

TextBoxControl::TextBoxControl(ControlHost *host, const QString &name, int index, Control *container)
    : WidgetControl(host, ControlKind::TextBox, name, index, container)
{
    auto *edit = new QLineEdit(parentForWidget());
    edit->installEventFilter(this);
    FocusTracker::watch(edit, this);
    connect(edit, &QLineEdit::textChanged, this, [this] { emit changed(this->index()); });
    adopt(edit);
}

TextBoxControl::~TextBoxControl()
{
    if (widget_)
        FocusTracker::forget(widget_);
}

QString TextBoxControl::text() const
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget_.data()))
        return edit->text();
    return caption();
}

void TextBoxControl::setText(const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget_.data()))
        edit->setText(text);
    else
        setCaption(text);
}

void TextBoxControl::setLocked(bool on)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget_.data()))
        edit->setReadOnly(on);
}

bool TextBoxControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget_.data() && event->type() == QEvent::KeyPress)
        emit keyPressed(index(), static_cast<QKeyEvent *>(event)->key());
    return false;
}

void TextBoxControl::applyBack(QPalette &pal) { pal.setColor(QPalette::Base, toQColor(backColor())); }

void TextBoxControl::applyBorder()
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget_.data()))
        edit->setFrame(borderStyle() != 0);
}

// ScrollBarControl

ScrollBarControl::ScrollBarControl(ControlHost *host, const QString &name, int index, Control *container)
    : WidgetControl(host, ControlKind::VScroll, name, index, container)
{
    auto *bar = new QScrollBar(Qt::Vertical, parentForWidget());
    connect(bar, &QScrollBar::valueChanged, this, [this](int v) {
        value_ = fromBar(v);
        if (!updating_)
            emit changed(this->index());
    });
    adopt(bar);
}

void ScrollBarControl::applyValue(int v)
{
    if (auto *bar = qobject_cast<QScrollBar *>(widget_.data())) {
        bar->setValue(fromBar(v));
        value_ = fromBar(bar->value());
    } else {
        value_ = v;
    }
}

void ScrollBarControl::setRange(int top, int bottom)
{
    auto *bar = qobject_cast<QScrollBar *>(widget_.data());
    if (!bar)
        return;
    const int kept = value();
    updating_ = true;
    // The bar itself always runs from its smaller value at the top, so
    // that its arrows, page areas, keys and wheel all agree; a bar whose
    // top end holds the larger value reads its position mirrored.
    mirror_ = top > bottom ? top + bottom : 0;
    bar->setRange(std::min(top, bottom), std::max(top, bottom));
    bar->setValue(fromBar(std::clamp(kept, bar->minimum(), bar->maximum())));
    updating_ = false;
    value_ = fromBar(bar->value());
}

void ScrollBarControl::setSteps(int small, int large)
{
    if (auto *bar = qobject_cast<QScrollBar *>(widget_.data())) {
        bar->setSingleStep(small);
        bar->setPageStep(large);
    }
}

// WidgetLabel

WidgetLabel::WidgetLabel(ControlHost *host, const QString &name, int index, Control *container)
    : WidgetControl(host, ControlKind::Label, name, index, container)
{
    startTransparent();
    adopt(makeClickLabel(parentForWidget(), this));
}

void WidgetLabel::showCaption(const QString &text) { static_cast<QLabel *>(widget_.data())->setText(text); }

void WidgetLabel::applyBack(QPalette &pal)
{
    pal.setColor(QPalette::Window, toQColor(backColor()));
    widget_->setAutoFillBackground(backStyle() != 0);
}

void WidgetLabel::applyBorder()
{
    if (!widget_)
        return;
    setLabelFrame(*static_cast<QLabel *>(widget_.data()), borderStyle() != 0);
    sizes_.clear();
}

void WidgetLabel::applyFont()
{
    sizes_.clear();
    WidgetControl::applyFont();
}

std::optional<QSize> WidgetLabel::captionSize() const
{
    if (!widget_)
        return std::nullopt;
    const QString text = static_cast<const QLabel *>(widget_.data())->text();
    return sizes_.of(text, [this] { return widget_->sizeHint(); });
}

} // namespace kirofen
