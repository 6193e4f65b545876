// SPDX-License-Identifier: MIT
#include "platform/control_kinds.h"

#include "core/display_text.h"
#include "platform/paper.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMetaMethod>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kirofen {

namespace {

// Laying a text out costs more than drawing it, and labels show the same
// few captions again and again (a table's entries, counts): the layouts
// are kept for all labels together, by font and text. A full store starts
// again, and the labels' own references with it (by the generation).
struct LaidOutCaptions {
    // By the font's key, then by the caption: a label finds its font's
    // layouts once, and a caption among them by itself.
    std::unordered_map<QString, FontLayouts> kept;
    std::size_t count = 0; // of the layouts
    unsigned generation = 0;
    qsizetype pixelBytes = 0; // of the captions' kept pixels
    bool keepPixels = true;
    bool writeFrames = true;
};
LaidOutCaptions laidOut; // forgotten by CanvasLabel::forgetLayouts()

// The captions' kept pixels, for all of them together, and for one
// caption's label.
constexpr qsizetype kMostPixelBytes = 8 * 1024 * 1024;
constexpr qsizetype kLargestKeptLabel = 64 * 256; // pixels
constexpr std::size_t kMostKeptOfACaption = 4;

// The image the painter paints into, where it paints into it pixel for
// pixel, moved by whole pixels (by move), opaque over what is there;
// otherwise null.
const QImage *ownPixels(const QPainter &p, QPoint &move)
{
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()) ||
        p.opacity() != 1.0 || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const QPaintEngine *engine = p.paintEngine();
    const QPaintDevice *target = engine ? engine->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image)
        return nullptr;
    move = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return static_cast<const QImage *>(target);
}

// Formats whose opaque pixels are the colours' own values.
bool holdsOpaqueRgb(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The frame of one pixel around g, in an opaque colour, within clip,
// written into the painter's image as its fillRect would paint it. A
// column one pixel wide costs the painter a span a row, and click areas
// framed so are repainted with every deal. False where the painter must
// paint it: another target or kind of pixel, or a part that the painter
// may not paint now (clipped, or a window above).
bool writeFrame(QPainter &p, const QRect &g, const QRect &clip, QRgb colour)
{
    QPoint move;
    const QImage *image = ownPixels(p, move);
    if (qAlpha(colour) != 255 || !image || !holdsOpaqueRgb(image->format()) || !image->isDetached())
        return false;
    const QRect area = g & clip;
    if (area.isEmpty())
        return true;
    const QRect onImage = area.translated(move);
    if (!image->rect().contains(onImage))
        return false;
    // Within one rectangle of each clip (a repaint's rectangle lies within
    // one of its region's).
    auto within = [](const QRegion &region, const QRect &r) {
        return std::any_of(region.begin(), region.end(), [&](const QRect &part) { return part.contains(r); });
    };
    const QRegion system = p.paintEngine()->systemClip();
    if ((!system.isEmpty() && !within(system, onImage)) || (p.hasClipping() && !within(p.clipRegion(), area)))
        return false;
    const QRect frame = g.translated(move);
    // The pixels are written in place: the painter paints into this image
    // alone (it is not shared), and writes nothing of its own meanwhile.
    uchar *bits = const_cast<uchar *>(image->constBits());
    const qsizetype perLine = image->bytesPerLine();
    auto pixel = [&](int x, int y) { return reinterpret_cast<QRgb *>(bits + y * perLine) + x; };
    const int left = onImage.left(), right = onImage.right();
    for (const int y : {frame.top(), frame.bottom()}) {
        if (y >= onImage.top() && y <= onImage.bottom())
            std::fill(pixel(left, y), pixel(right, y) + 1, colour);
    }
    for (const int x : {frame.left(), frame.right()}) {
        if (x < left || x > right)
            continue;
        for (int y = onImage.top(); y <= onImage.bottom(); ++y)
            *pixel(x, y) = colour;
    }
    return true;
}

} // namespace

void CanvasLabel::forgetLayouts()
{
    laidOut.kept.clear();
    laidOut.count = 0;
    laidOut.pixelBytes = 0;
    ++laidOut.generation;
}

void CanvasLabel::setKeptCaptions(bool on)
{
    laidOut.keepPixels = on;
}

void CanvasLabel::setWrittenFrames(bool on)
{
    laidOut.writeFrames = on;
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
    layout_ = nullptr;
    multiLine_ = shown_.contains(QLatin1Char('\n'));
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
    fontLayouts_ = nullptr;
    layout_ = nullptr;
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
    const int frame = paintBackAndBorder(p, &clip);
    if (!shown_.isEmpty())
        paintCaption(p, clip, frame);
}

int CanvasLabel::paintBackAndBorder(QPainter &p, const QRect *clip) const
{
    const QRect &g = geometry_;
    if (backStyle() != 0)
        p.fillRect(g, toQColor(backColor()));
    if (borderStyle() == 0)
        return 0;
    // The border a plain box frame of one pixel draws.
    const QColor color = toQColor(foreColor());
    if (clip && laidOut.writeFrames && writeFrame(p, g, *clip, color.rgba()))
        return 1;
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
        drawLaidOut(p, *layout, g, inside, clip);
    } else {
        p.setClipRect(g & clip);
        p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight, shown_);
        p.setClipRect(clip);
    }
}

void CanvasLabel::drawLaidOut(QPainter &p, const CaptionLayout &layout, const QRect &g, const QRect &inside,
                              const QRect &clip) const
{
    // The same ink as a text drawn into the rectangle: the caption's
    // layout is kept, and what runs past the rectangle is cut off; glyphs
    // reaching beyond their line are cut to the label. Most captions need
    // no cutting.
    const QSizeF size = layout.text.size();
    const bool fits = size.width() <= inside.width() && size.height() <= inside.height();
    const bool cut = !fits || !QRectF(g).contains(layout.ink.translated(inside.topLeft()));
    if (cut)
        p.setClipRect((fits ? g : inside) & clip);
    p.drawStaticText(inside.topLeft(), layout.text);
    if (cut)
        p.setClipRect(clip);
}

bool CanvasLabel::paintsOverPlain() const
{
    // A caption alone, on nothing of the label's own.
    return laidOut.keepPixels && backStyle() == 0 && borderStyle() == 0 && !shown_.isEmpty();
}

bool CanvasLabel::paintOverPlain(QPainter &p, const QRect &, QRgb below) const
{
    // Painting a caption costs many times copying its pixels, and a table
    // shows the same few captions again and again on the same ground.
    const QRect &g = geometry_;
    const CaptionLayout *layout = captionLayout();
    if (!layout || qsizetype(g.width()) * g.height() > kLargestKeptLabel)
        return false;
    // The pixels kept are the painter's own only where it paints onto an
    // image of the same kind, pixel for pixel, moved by whole pixels, and
    // its text in a font of the same resolution.
    QPoint move;
    const QImage *target = ownPixels(p, move);
    if (!target || !holdsOpaqueRgb(target->format()))
        return false;
    const QImage::Format format = target->format();
    const int dpiX = p.device()->logicalDpiX(), dpiY = p.device()->logicalDpiY();
    const QRgb pen = toQColor(foreColor()).rgba();
    auto &kept = layout->kept;
    auto found = std::find_if(kept.begin(), kept.end(), [&](const CaptionLayout::Kept &k) {
        return k.size == g.size() && k.below == below && k.pen == pen && k.format == format && k.dpiX == dpiX &&
               k.dpiY == dpiY;
    });
    if (found == kept.end()) {
        // A caption seen for the first time is painted as it comes: many
        // are seen once (a count, a time), and keeping costs more than
        // painting. Seen again, it is kept.
        if (kept.size() >= kMostKeptOfACaption) {
            laidOut.pixelBytes -= kept.front().pixels.sizeInBytes();
            kept.erase(kept.begin());
        }
        kept.push_back(CaptionLayout::Kept{g.size(), below, pen, format, dpiX, dpiY, QImage()});
        return false;
    }
    if (found->pixels.isNull()) {
        CaptionLayout::Kept &made = *found;
        made.pixels = QImage(g.size(), format);
        QImage &pixels = made.pixels;
        constexpr double kInchesPerMetre = 1 / 0.0254;
        pixels.setDotsPerMeterX(qRound(dpiX * kInchesPerMetre));
        pixels.setDotsPerMeterY(qRound(dpiY * kInchesPerMetre));
        if (pixels.isNull() || pixels.logicalDpiX() != dpiX || pixels.logicalDpiY() != dpiY) {
            pixels = QImage();
            return false;
        }
        pixels.fill(below);
        // The painter's font as it resolves for the canvas.
        p.setFont(font_);
        {
            QPainter q(&pixels);
            q.setFont(p.font());
            q.setPen(QColor::fromRgba(pen));
            const QRect here(QPoint(0, 0), g.size());
            drawLaidOut(q, *layout, here, here, here);
        }
        const qsizetype bytes = pixels.sizeInBytes();
        if (laidOut.pixelBytes + bytes > kMostPixelBytes) {
            // All the others' pixels go, this one's stays.
            QImage mine = std::move(pixels);
            for (auto &font : laidOut.kept)
                for (auto &entry : font.second)
                    for (CaptionLayout::Kept &k : entry.second.kept)
                        k.pixels = QImage();
            laidOut.pixelBytes = 0;
            pixels = std::move(mine);
        }
        laidOut.pixelBytes += bytes;
    }
    p.drawImage(g.topLeft(), found->pixels);
    return true;
}

const CaptionLayout *CanvasLabel::captionLayout() const
{
    // Captions of more than a line are left to the painter's own layout.
    if (multiLine_)
        return nullptr;
    constexpr std::size_t kMostKept = 2048;
    if (fontLayouts_ && layoutGeneration_ != laidOut.generation) {
        fontLayouts_ = nullptr;
        layout_ = nullptr;
    }
    // The layout found last stands until the caption changes.
    if (layout_)
        return layout_;
    if (laidOut.count >= kMostKept) {
        forgetLayouts();
        fontLayouts_ = nullptr;
    }
    if (!fontLayouts_) {
        fontLayouts_ = &laidOut.kept[font_.key()];
        layoutGeneration_ = laidOut.generation;
    }
    auto it = fontLayouts_->find(shown_);
    if (it == fontLayouts_->end()) {
        CaptionLayout made{QStaticText(shown_), QRectF(), {}};
        made.text.setTextFormat(Qt::PlainText);
        made.text.prepare(QTransform(), font_);
        const QFontMetricsF metrics(font_, host()->canvas());
        made.ink = metrics.boundingRect(shown_).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
        it = fontLayouts_->emplace(shown_, std::move(made)).first;
        ++laidOut.count;
    }
    layout_ = &it->second;
    return layout_;
}

} // namespace kirofen
