// SPDX-License-Identifier: MIT
#include "platform/control.h"

#include "core/display_text.h"
#include "platform/surface.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStaticText>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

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
        static std::map<double, QPointer<OptionStyle>> styles;
        QPointer<OptionStyle> &style = styles[scale];
        if (!style) {
            style = new OptionStyle;
            style->scale = scale;
            style->setParent(qApp);
        }
        return style;
    }

    double scale = 1.0;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return std::max(6, static_cast<int>(std::lround(kIndicatorPx * scale)));
        case PM_RadioButtonLabelSpacing:
            return std::max(1, static_cast<int>(std::lround(kSpacingPx * scale)));
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    static constexpr double kIndicatorPx = 12;
    static constexpr double kSpacingPx = 2;
};

namespace {

// A label that reports a click (press and release on it), as click areas need.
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

    // One for the application, going with it.
    static QPointer<FocusTracker> &tracker()
    {
        static QPointer<FocusTracker> one;
        return one;
    }

    std::map<QWidget *, Control *> boxes_;
    std::map<QWidget *, QPointer<QWidget>> focusOf_; // per window, the focus last told
};

} // namespace

Control &Control::absent()
{
    static Control none;
    return none;
}

Control::Control() = default;

Control::Control(ControlHost *host, ControlKind kind, const QString &name, int index, Control *container)
    : host_(host), kind_(kind), name_(name), index_(index), container_(container)
{
    if (kind == ControlKind::Label)
        backStyle_ = 0;
    // Labels on the form's own canvas have no window of their own: the
    // form draws them.
    drawnByHost_ = kind == ControlKind::Label && !(container_ && container_->widget());
    createWidget();
}

Control::~Control()
{
    if (kind_ == ControlKind::TextBox && widget_)
        FocusTracker::forget(widget_);
    delete action_;
    delete timer_;
    // The widget belongs to the form's widget tree and goes with it.
}

void Control::createWidget()
{
    QWidget *parent = container_ && container_->widget() ? container_->widget() : host_->canvas();
    switch (kind_) {
    case ControlKind::Label: {
        if (drawnByHost_)
            break; // a widget only when one is asked for
        auto *label = new ClickLabel;
        label->setParent(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->onClick = [this] { emit clicked(index_); };
        widget_ = label;
        break;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(parent);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this, [this] { emit clicked(index_); });
        widget_ = button;
        break;
    }
    case ControlKind::Option: {
        auto *option = new QRadioButton(parent);
        // Becoming selected is a click, and so is a click on the option
        // already selected, which changes nothing.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            value_ = on ? 1 : 0;
            if (on && !updating_)
                emit clicked(index_);
        });
        connect(option, &QRadioButton::pressed, this, [this, option] { selectedAtPress_ = option->isChecked(); });
        connect(option, &QRadioButton::clicked, this, [this](bool on) {
            if (on && selectedAtPress_)
                emit clicked(index_);
        });
        widget_ = option;
        break;
    }
    case ControlKind::Frame: {
        auto *frame = new QGroupBox(parent);
        frame->setFlat(false);
        widget_ = frame;
        break;
    }
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(parent);
        edit->installEventFilter(this);
        FocusTracker::watch(edit, this);
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!updating_)
                emit changed(index_);
        });
        widget_ = edit;
        break;
    }
    case ControlKind::VScroll: {
        auto *bar = new QScrollBar(Qt::Vertical, parent);
        connect(bar, &QScrollBar::valueChanged, this, [this](int v) {
            value_ = fromBar(v);
            if (!updating_)
                emit changed(index_);
        });
        widget_ = bar;
        break;
    }
    case ControlKind::Line:
        break;
    case ControlKind::Timer:
        timer_ = new QTimer;
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, [this] { emit timerFired(); });
        break;
    case ControlKind::Menu:
        action_ = new QAction;
        connect(action_, &QAction::triggered, this, [this] { emit clicked(index_); });
        break;
    }
    if (widget_)
        widget_->setAutoFillBackground(false);
    if (widget_ || drawnByHost_) {
        applyFont();
        applyColors();
        applyCaption();
    }
}

QWidget *Control::widget() const
{
    if (!widget_ && drawnByHost_ && host_)
        const_cast<Control *>(this)->makeLabelWidget();
    return widget_;
}

void Control::connectNotify(const QMetaMethod &signal)
{
    // Clicks come to a label through its widget.
    if (signal == QMetaMethod::fromSignal(&Control::clicked))
        (void)widget();
}

void Control::makeLabelWidget()
{
    auto *label = new ClickLabel;
    label->setParent(host_->canvas());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->onClick = [this] { emit clicked(index_); };
    // The host paints the label; the widget takes its clicks.
    label->setUpdatesEnabled(false);
    label->setAutoFillBackground(false);
    widget_ = label;
    syncLabelWidget();
    label->setVisible(visible_);
}

void Control::syncLabelWidget()
{
    auto *label = static_cast<QLabel *>(widget_.data());
    label->setFont(font_);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, toQColor(foreColor_));
    pal.setColor(QPalette::Window, toQColor(backColor_));
    label->setPalette(pal);
    label->setFrameStyle(borderStyle_ ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label->setLineWidth(1);
    label->setText(shown_);
    label->setEnabled(enabled_);
    label->setGeometry(geometry_);
}

double Control::scale() const { return host_ ? host_->scale() : 1.0; }

void Control::setVisible(bool on)
{
    if (!host_)
        return;
    if (drawnByHost_) {
        if (on == visible_)
            return;
        visible_ = on;
        if (on && geometryPending_) {
            geometryPending_ = false;
            applyGeometry();
        }
        if (widget_)
            widget_->setVisible(on);
        host_->updateCanvas(geometry_);
        return;
    }
    if (on == visible_ && (!widget_ || widget_->isVisibleTo(widget_->parentWidget()) == on))
        return;
    visible_ = on;
    if (widget_)
        widget_->setVisible(on);
    if (action_)
        action_->setVisible(on);
    if (kind_ == ControlKind::Line)
        host_->canvas()->update();
}

bool Control::shown() const
{
    if (!host_ || !visible_)
        return false;
    return container_ ? container_->shown() : true;
}

void Control::setCaption(const QString &text)
{
    if (!host_ || (text == caption_ && !caption_.isNull()))
        return;
    caption_ = text.isNull() ? QStringLiteral("") : text;
    applyCaption();
}

QString Control::text() const
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget_.data()))
        return edit->text();
    return caption_;
}

void Control::setText(const QString &text)
{
    if (!host_)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(widget_.data()))
        edit->setText(text);
    else
        setCaption(text);
}

void Control::applyCaption()
{
    if (action_)
        action_->setText(caption_);
    if (drawnByHost_) {
        shown_ = displayText(caption_);
        if (widget_)
            static_cast<QLabel *>(widget_.data())->setText(shown_);
        updateOnHost(geometry_);
        applyGeometry();
        return;
    }
    if (!widget_)
        return;
    const QString shownText = displayText(caption_);
    if (auto *label = qobject_cast<QLabel *>(widget_.data())) {
        label->setText(shownText);
    } else if (auto *button = qobject_cast<QPushButton *>(widget_.data()))
        button->setText(shownText);
    else if (auto *option = qobject_cast<QRadioButton *>(widget_.data()))
        option->setText(shownText);
    else if (auto *frame = qobject_cast<QGroupBox *>(widget_.data()))
        frame->setTitle(shownText);
    applyGeometry();
}

double Control::width() const
{
    if (!host_)
        return 0;
    if (kind_ == ControlKind::Label && (autoSize_ || width_ <= 0) && (widget_ || drawnByHost_))
        return labelHint().width() / (kPxPerMm * scale());
    return width_;
}

double Control::height() const
{
    if (!host_)
        return 0;
    if (kind_ == ControlKind::Label && (autoSize_ || height_ <= 0) && (widget_ || drawnByHost_))
        return labelHint().height() / (kPxPerMm * scale());
    return height_;
}

void Control::setLeft(double mm) { if (host_) { left_ = mm; applyGeometry(); } }
void Control::setTop(double mm) { if (host_) { top_ = mm; applyGeometry(); } }
void Control::setWidth(double mm) { if (host_) { width_ = mm; applyGeometry(); } }
void Control::setHeight(double mm) { if (host_) { height_ = mm; applyGeometry(); } }

void Control::move(double left, double top)
{
    if (!host_)
        return;
    left_ = left;
    top_ = top;
    applyGeometry();
}

void Control::setGeometry(double left, double top, double width, double height)
{
    if (!host_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::applyGeometry()
{
    if (!widget_ && !drawnByHost_)
        return;
    const double k = kPxPerMm * scale();
    const int x = static_cast<int>(std::lround(left_ * k));
    const int y = static_cast<int>(std::lround(top_ * k));
    int w = static_cast<int>(std::lround(width_ * k));
    int h = static_cast<int>(std::lround(height_ * k));
    if (kind_ == ControlKind::Label && (autoSize_ || width_ <= 0 || height_ <= 0)) {
        // A hidden label drawn by the host takes no room: its caption is
        // measured once it is shown. Measuring lays the text out in its
        // font, and forms hide many labels until they are needed.
        if (drawnByHost_ && !visible_) {
            geometryPending_ = true;
            return;
        }
        const QSize hint = labelHint();
        if (autoSize_ || width_ <= 0)
            w = hint.width();
        if (autoSize_ || height_ <= 0)
            h = hint.height();
    }
    if (kind_ == ControlKind::Option && (width_ <= 0 || height_ <= 0))
        w = widget_->sizeHint().width(), h = widget_->sizeHint().height();
    if (drawnByHost_) {
        const QRect before = geometry_;
        geometry_ = QRect(x, y, std::max(w, 1), std::max(h, 1));
        if (widget_)
            widget_->setGeometry(geometry_);
        if (geometry_ != before) {
            updateOnHost(before);
            updateOnHost(geometry_);
        }
        return;
    }
    widget_->setGeometry(x, y, std::max(w, 1), std::max(h, 1));
}

QSize Control::labelHint() const
{
    // Measuring a caption lays its text out; a label shows the same few
    // captions again and again (a table's entries, a count), so the sizes
    // of the latest ones are kept until the font or the frame changes.
    constexpr std::size_t kKept = 32;
    const QString &text = drawnByHost_ ? shown_ : static_cast<const QLabel *>(widget_.data())->text();
    for (const auto &[known, size] : hints_)
        if (known == text)
            return size;
    if (hints_.size() >= kKept)
        hints_.erase(hints_.begin());
    hints_.emplace_back(text, drawnByHost_ ? host_->measureLabel(text, font_, borderStyle_ != 0) : widget_->sizeHint());
    return hints_.back().second;
}

const CaptionLayout *Control::captionLayout() const
{
    const QString &text = shown_;
    // Captions of more than a line are left to the painter's own layout.
    if (text.contains(QLatin1Char('\n')))
        return nullptr;
    // Laying a text out costs more than drawing it, and labels show the
    // same few captions again and again (a table's entries, counts): the
    // layouts are kept for all labels together, by font and text. A full
    // store starts again, and the labels' own references with it.
    static std::unordered_map<QString, CaptionLayout> kept;
    static unsigned generation = 0;
    constexpr std::size_t kMostKept = 2048;
    if (fontKey_.isEmpty() || layoutFont_ != font_) {
        layoutFont_ = font_;
        fontKey_ = layoutFont_.key();
        layout_ = nullptr;
    }
    if (layout_ && layoutGeneration_ == generation && layout_->text.text() == text)
        return layout_;
    const QString key = fontKey_ + QChar(0) + text;
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= kMostKept) {
            kept.clear();
            ++generation;
        }
        CaptionLayout laidOut{QStaticText(text), QRectF()};
        laidOut.text.setTextFormat(Qt::PlainText);
        laidOut.text.prepare(QTransform(), layoutFont_);
        const QFontMetricsF metrics(layoutFont_, host_->canvas());
        laidOut.ink = metrics.boundingRect(text).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
        it = kept.emplace(key, std::move(laidOut)).first;
    }
    layout_ = &it->second;
    layoutGeneration_ = generation;
    return layout_;
}

void Control::updateOnHost(const QRect &area) const
{
    if (host_ && visible_)
        host_->updateCanvas(area);
}

void Control::setBackColor(ColorValue c)
{
    if (!host_)
        return;
    backColor_ = c;
    applyColors();
}

void Control::setForeColor(ColorValue c)
{
    if (!host_)
        return;
    foreColor_ = c;
    applyColors();
}

void Control::setBackStyle(int style)
{
    if (!host_)
        return;
    backStyle_ = style;
    applyColors();
}

void Control::applyColors()
{
    if (drawnByHost_) {
        if (widget_)
            syncLabelWidget();
        updateOnHost(geometry_);
        return;
    }
    if (!widget_)
        return;
    QPalette pal = widget_->palette();
    const QColor fore = toQColor(foreColor_);
    const QColor back = toQColor(backColor_);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::Text, fore);
    if (kind_ == ControlKind::Button) {
        pal.setColor(QPalette::Button, back);
    } else if (kind_ == ControlKind::Label) {
        pal.setColor(QPalette::Window, back);
        widget_->setAutoFillBackground(backStyle_ != 0);
    } else if (kind_ == ControlKind::TextBox) {
        pal.setColor(QPalette::Base, back);
    }
    // Colours the widget has already (most controls keep the window's
    // own) cost nothing to set.
    if (pal != widget_->palette())
        widget_->setPalette(pal);
}

void Control::setBorderStyle(int style)
{
    if (!host_)
        return;
    borderStyle_ = style;
    if (drawnByHost_) {
        hints_.clear();
        if (widget_)
            syncLabelWidget();
        updateOnHost(geometry_);
    } else if (auto *label = qobject_cast<QLabel *>(widget_.data())) {
        label->setFrameStyle(style ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        label->setLineWidth(1);
        hints_.clear();
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget_.data())) {
        edit->setFrame(style != 0);
    }
    applyGeometry();
}

void Control::setAutoSize(bool on)
{
    if (!host_)
        return;
    autoSize_ = on;
    applyGeometry();
}

void Control::setFontSize(double points) { if (host_) { fontSize_ = points; applyFont(); } }
void Control::setFontBold(bool on) { if (host_) { fontBold_ = on; applyFont(); } }
void Control::setFontUnderline(bool on) { if (host_) { fontUnderline_ = on; applyFont(); } }

void Control::applyFont()
{
    if (!widget_ && !drawnByHost_)
        return;
    if (kind_ == ControlKind::Option) {
        OptionStyle *style = OptionStyle::forScale(scale());
        if (style != optionStyle_) {
            optionStyle_ = style;
            widget_->setStyle(style);
        }
    }
    // Point sizes are design pixels at 96 dpi, whatever the screen reports.
    const QWidget *device = widget_ ? widget_.data() : host_->canvas();
    const double dpi = device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    const double points = fontSize_ * scale() * 96.0 / dpi;
    QFont font = Surface::fontFor(host_->fontName(), points, fontBold_, fontUnderline_);
    hints_.clear();
    if (drawnByHost_) {
        font_ = font;
        if (widget_)
            widget_->setFont(font_);
        updateOnHost(geometry_);
    } else {
        widget_->setFont(font);
    }
    applyGeometry();
}

int Control::value() const
{
    if (auto *option = qobject_cast<QRadioButton *>(widget_.data()))
        return option->isChecked() ? 1 : 0;
    return value_;
}

void Control::setValue(int v)
{
    if (!host_)
        return;
    if (auto *option = qobject_cast<QRadioButton *>(widget_.data())) {
        if (v) {
            option->setChecked(true);
        } else {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        value_ = option->isChecked() ? 1 : 0;
    } else if (auto *bar = qobject_cast<QScrollBar *>(widget_.data())) {
        bar->setValue(fromBar(v));
        value_ = fromBar(bar->value());
    } else {
        value_ = v;
    }
}

void Control::setRange(int top, int bottom)
{
    if (!host_)
        return;
    if (auto *bar = qobject_cast<QScrollBar *>(widget_.data())) {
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
}

int Control::fromBar(int v) const { return mirror_ ? mirror_ - v : v; }

void Control::setSteps(int small, int large)
{
    if (auto *bar = qobject_cast<QScrollBar *>(widget_.data())) {
        bar->setSingleStep(small);
        bar->setPageStep(large);
    }
}

void Control::setEnds(double x1, double y1, double x2, double y2)
{
    if (!host_)
        return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    host_->canvas()->update();
}

void Control::setBorderColor(ColorValue c)
{
    if (!host_)
        return;
    borderColor_ = c;
    host_->canvas()->update();
}

void Control::setInterval(int ms)
{
    if (!host_)
        return;
    interval_ = ms;
    if (timer_) {
        timer_->setInterval(ms);
        if (enabled_ && ms > 0)
            timer_->start();
        else
            timer_->stop();
    }
}

void Control::setEnabled(bool on)
{
    if (!host_)
        return;
    enabled_ = on;
    if (timer_)
        setInterval(interval_);
    if (widget_)
        widget_->setEnabled(on);
    if (drawnByHost_)
        updateOnHost(geometry_);
    if (action_)
        action_->setEnabled(on);
}

void Control::setLocked(bool on)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget_.data()))
        edit->setReadOnly(on);
}

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    return widget_ && (widget_->hasFocus() || QApplication::focusWidget() == widget_);
}

bool Control::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget_.data() && event->type() == QEvent::KeyPress)
        emit keyPressed(index_, static_cast<QKeyEvent *>(event)->key());
    return false;
}

void Control::relayout()
{
    if (!host_)
        return;
    applyFont();
    applyGeometry();
}

} // namespace kirofen
