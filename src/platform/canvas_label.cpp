// SPDX-License-Identifier: MIT
#include "platform/control_kinds.h"

#include "core/display_text.h"
#include "platform/paper.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMetaMethod>
#include <QPainter>
#include <unordered_map>

namespace kirofen {

namespace {

// Laying a text out costs more than drawing it, and labels show the same
// few captions again and again (a table's entries, counts): the layouts
// are kept for all labels together, by font and text. A full store starts
// again, and the labels' own references with it (by the generation).
struct LaidOutCaptions {
    std::unordered_map<QString, CaptionLayout> kept;
    unsigned generation = 0;
};
LaidOutCaptions laidOut; // forgotten by CanvasLabel::forgetLayouts()

} // namespace

void CanvasLabel::forgetLayouts()
{
    laidOut.kept.clear();
    ++laidOut.generation;
}

CanvasLabel::CanvasLabel(ControlHost *host, const QString &name, int index, Control *container)
    : Control(host, ControlKind::Label, name, index, container)
{
    startTransparent();
}

QWidget *CanvasLabel::widget() const
{
    if (!widget_)
        const_cast<CanvasLabel *>(this)->makeWidget();
    return widget_;
}

void CanvasLabel::connectNotify(const QMetaMethod &signal)
{
    // Clicks come to a label through its widget.
    if (signal == QMetaMethod::fromSignal(&Control::clicked))
        (void)widget();
}

void CanvasLabel::makeWidget()
{
    QLabel *label = makeClickLabel(host()->canvas(), this);
    // The host paints the label; the widget takes its clicks.
    label->setUpdatesEnabled(false);
    label->setAutoFillBackground(false);
    widget_ = label;
    syncWidget();
    label->setVisible(visible());
}

void CanvasLabel::syncWidget()
{
    auto *label = static_cast<QLabel *>(widget_.data());
    if (!label)
        return;
    label->setFont(font_);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, toQColor(foreColor()));
    pal.setColor(QPalette::Window, toQColor(backColor()));
    label->setPalette(pal);
    setLabelFrame(*label, borderStyle() != 0);
    label->setText(shown_);
    label->setEnabled(enabled());
    label->setGeometry(geometry_);
}

void CanvasLabel::updateOnHost(const QRect &area) const
{
    if (visible())
        host()->updateCanvas(area);
}

void CanvasLabel::applyVisible()
{
    if (visible() && geometryPending_) {
        geometryPending_ = false;
        applyGeometry();
    }
    if (widget_)
        widget_->setVisible(visible());
    // Hidden, the label's place is repainted all the same.
    host()->updateCanvas(geometry_);
}

void CanvasLabel::applyCaption()
{
    shown_ = displayText(caption());
    if (widget_)
        static_cast<QLabel *>(widget_.data())->setText(shown_);
    updateOnHost(geometry_);
    applyGeometry();
}

void CanvasLabel::applyColors()
{
    syncWidget();
    updateOnHost(geometry_);
}

void CanvasLabel::applyBorder()
{
    sizes_.clear();
    syncWidget();
    updateOnHost(geometry_);
}

void CanvasLabel::applyFont()
{
    font_ = designFont(widget_ ? widget_.data() : host()->canvas());
    sizes_.clear();
    if (widget_)
        widget_->setFont(font_);
    updateOnHost(geometry_);
    applyGeometry();
}

void CanvasLabel::applyGeometry()
{
    // A hidden label takes no room: its caption is measured once it is
    // shown. Measuring lays the text out in its font, and forms hide many
    // labels until they are needed.
    if (!visible() && sizedByCaption()) {
        geometryPending_ = true;
        return;
    }
    const QRect before = geometry_;
    geometry_ = pixelGeometry();
    if (widget_)
        widget_->setGeometry(geometry_);
    if (geometry_ != before) {
        updateOnHost(before);
        updateOnHost(geometry_);
    }
}

void CanvasLabel::applyEnabled()
{
    if (widget_)
        widget_->setEnabled(enabled());
    updateOnHost(geometry_);
}

std::optional<QSize> CanvasLabel::captionSize() const
{
    return sizes_.of(shown_, [this] { return host()->measureLabel(shown_, font_, borderStyle() != 0); });
}

QRect CanvasLabel::canvasReach() const
{
    // Most labels stand empty, transparent and unframed (a grid of cells,
    // click areas): they show nothing.
    if (backStyle() == 0 && borderStyle() == 0 && shown_.isEmpty())
        return {};
    return geometry_;
}

void CanvasLabel::paintOnCanvas(QPainter &p, const QRect &clip) const
{
    // As its widget would: background, border, caption.
    const int frame = paintBackAndBorder(p);
    if (!shown_.isEmpty())
        paintCaption(p, clip, frame);
}

int CanvasLabel::paintBackAndBorder(QPainter &p) const
{
    const QRect &g = geometry_;
    if (backStyle() != 0)
        p.fillRect(g, toQColor(backColor()));
    if (borderStyle() == 0)
        return 0;
    // The border a plain box frame of one pixel draws.
    const QColor color = toQColor(foreColor());
    p.fillRect(QRect(g.left(), g.top(), g.width(), 1), color);
    p.fillRect(QRect(g.left(), g.bottom(), g.width(), 1), color);
    p.fillRect(QRect(g.left(), g.top(), 1, g.height()), color);
    p.fillRect(QRect(g.right(), g.top(), 1, g.height()), color);
    return 1;
}

void CanvasLabel::paintOnPaper(QPainter &p) const
{
    // Background and border as on the screen; the caption stays text, in a
    // font for the paper, as long as on the screen so that it keeps within
    // the label as there.
    const int frame = paintBackAndBorder(p);
    if (shown_.isEmpty())
        return;
    const QString &caption = shown_;
    const QRect &g = geometry_;
    QRect inside = g.adjusted(frame, frame, -frame, -frame);
    const QWidget *canvas = host()->canvas();
    if (frame) {
        const int indent = QFontMetrics(font_, canvas).horizontalAdvance(QLatin1Char('x')) / 2;
        inside.adjust(indent, indent, 0, 0);
    }
    QFont f = fontForPaper(font_, canvas, p.device());
    if (!caption.contains(QLatin1Char('\n')))
        fitWidth(f, caption, QFontMetricsF(font_, canvas).horizontalAdvance(caption), p.device());
    p.save();
    p.setClipRect(g, Qt::IntersectClip);
    p.setFont(f);
    p.setPen(toQColor(foreColor()));
    p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight, caption);
    p.restore();
}

void CanvasLabel::paintCaption(QPainter &p, const QRect &clip, int frame) const
{
    const QRect &g = geometry_;
    // A framed label keeps half an "x" clear of its frame on the sides its
    // text is aligned to.
    QRect inside = g.adjusted(frame, frame, -frame, -frame);
    if (frame) {
        const int indent = QFontMetrics(font_, host()->canvas()).horizontalAdvance(QLatin1Char('x')) / 2;
        inside.adjust(indent, indent, 0, 0);
    }
    p.setFont(font_);
    p.setPen(toQColor(foreColor()));
    if (const CaptionLayout *layout = captionLayout()) {
        // The same ink as a text drawn into the rectangle: the caption's
        // layout is kept, and what runs past the rectangle is cut off;
        // glyphs reaching beyond their line are cut to the label. Most
        // captions need no cutting.
        const QSizeF size = layout->text.size();
        const bool fits = size.width() <= inside.width() && size.height() <= inside.height();
        const bool cut = !fits || !QRectF(g).contains(layout->ink.translated(inside.topLeft()));
        if (cut)
            p.setClipRect((fits ? g : inside) & clip);
        p.drawStaticText(inside.topLeft(), layout->text);
        if (cut)
            p.setClipRect(clip);
    } else {
        p.setClipRect(g & clip);
        p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight, shown_);
        p.setClipRect(clip);
    }
}

const CaptionLayout *CanvasLabel::captionLayout() const
{
    // Captions of more than a line are left to the painter's own layout.
    if (shown_.contains(QLatin1Char('\n')))
        return nullptr;
    constexpr std::size_t kMostKept = 2048;
    if (fontKey_.isEmpty() || layoutFont_ != font_) {
        layoutFont_ = font_;
        fontKey_ = layoutFont_.key();
        layout_ = nullptr;
    }
    if (layout_ && layoutGeneration_ == laidOut.generation && layout_->text.text() == shown_)
        return layout_;
    const QString key = fontKey_ + QChar(0) + shown_;
    auto it = laidOut.kept.find(key);
    if (it == laidOut.kept.end()) {
        if (laidOut.kept.size() >= kMostKept)
            forgetLayouts();
        CaptionLayout made{QStaticText(shown_), QRectF()};
        made.text.setTextFormat(Qt::PlainText);
        made.text.prepare(QTransform(), layoutFont_);
        const QFontMetricsF metrics(layoutFont_, host()->canvas());
        made.ink = metrics.boundingRect(shown_).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
        it = laidOut.kept.emplace(key, std::move(made)).first;
    }
    layout_ = &it->second;
    layoutGeneration_ = laidOut.generation;
    return layout_;
}

} // namespace kirofen
