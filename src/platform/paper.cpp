// SPDX-License-Identifier: MIT
#include "platform/paper.h"

#include "platform/form.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace kirofen {

namespace {

// A full turn in radians, as the surface counts arcs.
constexpr double kTurn = 6.28318530717958647692;

// The design's texts are measured as on a 96 dpi device.
const QPaintDevice *designMetrics()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return &device;
}

// Replays the surface's drawings with p in design pixels (the design at
// scale 1): every length as the design gives it, no rounding to pixels.
class PaperReplay {
public:
    explicit PaperReplay(QPainter &p) : p_(p) {}

    void paint(const SurfaceOp &op)
    {
        switch (op.kind) {
        case SurfaceOp::Line: line(op); break;
        case SurfaceOp::Box: box(op); break;
        case SurfaceOp::FilledBox: filledBox(op); break;
        case SurfaceOp::Circle: circle(op); break;
        case SurfaceOp::Point: point(op); break;
        case SurfaceOp::Text: text(op); break;
        }
    }

private:
    static QPointF at(double xMm, double yMm) { return QPointF(xMm * kPxPerMm, yMm * kPxPerMm); }

    QPen pen(const SurfaceOp &op) const
    {
        QPen pen(op.color, std::max(1, op.width), penStyleOf(op.style, op.width), Qt::RoundCap, Qt::RoundJoin);
        if (op.width <= 1)
            pen.setCapStyle(Qt::SquareCap);
        return pen;
    }

    void line(const SurfaceOp &op)
    {
        p_.setPen(pen(op));
        p_.drawLine(at(op.x1, op.y1), at(op.x2, op.y2));
    }

    void box(const SurfaceOp &op)
    {
        p_.setPen(pen(op));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(QRectF(at(op.x1, op.y1), at(op.x2, op.y2)).normalized());
    }

    void filledBox(const SurfaceOp &op)
    {
        // On the screen a filled box takes the pixels of both its edges:
        // half a pixel more all round meets the outlines drawn on them.
        const QRectF r = QRectF(at(op.x1, op.y1), at(op.x2, op.y2)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
        p_.fillRect(r, op.color);
    }

    void circle(const SurfaceOp &op)
    {
        p_.setPen(pen(op));
        p_.setBrush(Qt::NoBrush);
        const QPointF c = at(op.x1, op.y1);
        const double r = op.radius * kPxPerMm;
        const QRectF square(c.x() - r, c.y() - r, 2 * r, 2 * r);
        if (!op.arc) {
            p_.drawEllipse(square);
            return;
        }
        const double start = std::fabs(op.start), end = std::fabs(op.end);
        double span = end - start;
        if (span < 0)
            span += kTurn;
        const double toSixteenths = 360.0 * 16.0 / kTurn;
        p_.drawArc(square, static_cast<int>(std::lround(start * toSixteenths)),
                   static_cast<int>(std::lround(span * toSixteenths)));
    }

    void point(const SurfaceOp &op)
    {
        const QPointF c = at(op.x1, op.y1);
        if (op.width <= 1) {
            p_.fillRect(QRectF(c.x() - 0.5, c.y() - 0.5, 1, 1), op.color);
            return;
        }
        p_.setPen(Qt::NoPen);
        p_.setBrush(op.color);
        p_.drawEllipse(c, op.width / 2.0, op.width / 2.0);
        p_.setBrush(Qt::NoBrush);
    }

    void text(const SurfaceOp &op)
    {
        if (op.text.isEmpty())
            return;
        const QFont design = Surface::fontFor(op.fontName, op.fontSize, op.bold, op.underline);
        QFont f = fontForPaper(design, designMetrics(), p_.device());
        // As long as the design measures it, so that texts meet the lines
        // drawn to them, as on the screen.
        fitWidth(f, op.text, QFontMetricsF(design, designMetrics()).horizontalAdvance(op.text), p_.device());
        p_.setFont(f);
        p_.setPen(op.color);
        const QFontMetricsF m(f, p_.device());
        const QPointF cell = at(op.x1, op.y1);
        if (!op.fontName.startsWith(QLatin1Char('@'))) {
            p_.drawText(QPointF(cell.x(), cell.y() + m.ascent()), op.text);
            return;
        }
        // Vertical text reads upwards, its cell right of and below the
        // print position.
        p_.save();
        p_.translate(cell.x(), cell.y() + m.horizontalAdvance(op.text));
        p_.rotate(-90);
        p_.drawText(QPointF(0, m.ascent()), op.text);
        p_.restore();
    }

    QPainter &p_;
};

// A control with a window of its own, as a picture of at least the
// paper's picture resolution, drawn over its place; pixelsPerInch is what
// one of the canvas's pixels measures on paper, inverted.
void paintWidget(QPainter &p, QWidget *widget, const QRect &place, double canvasPixelsPerInch)
{
    const double ratio = std::max(1.0, std::ceil(kPaperPictureDpi / canvasPixelsPerInch * 4) / 4);
    QImage picture(QSize(int(std::ceil(place.width() * ratio)), int(std::ceil(place.height() * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // Only what the widget paints: where it leaves its background to the
    // canvas on the screen, the paper shows through.
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    p.drawImage(QRectF(place), picture);
}

} // namespace

QFont fontForPaper(const QFont &screenFont, const QPaintDevice *screen, const QPaintDevice *paper)
{
    QFont f = screenFont;
    if (screenFont.pointSizeF() > 0) {
        const double screenDpi = screen->logicalDpiY() > 0 ? screen->logicalDpiY() : 96.0;
        const double paperDpi = paper->logicalDpiY() > 0 ? paper->logicalDpiY() : 96.0;
        f.setPointSizeF(screenFont.pointSizeF() * screenDpi / paperDpi);
    }
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void fitWidth(QFont &font, const QString &text, double width, const QPaintDevice *device)
{
    if (text.isEmpty())
        return;
    // A device of its own resolution counts the spacing in pixels of its
    // own: what one unit of spacing adds is measured, not assumed.
    const double plain = QFontMetricsF(font, device).horizontalAdvance(text);
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    const double perUnit = QFontMetricsF(spaced, device).horizontalAdvance(text) - plain;
    if (perUnit > 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, (width - plain) / perUnit);
}

void paintFormOnPaper(const Form &form, QPainter &p, const QRectF &area)
{
    // Design pixels to the device's: the designed screen as far as the
    // window shows it, as large as the area takes it, at its top left.
    const double k = form.scale() > 0 ? form.scale() : 1.0;
    const QSizeF window = QSizeF(form.canvas()->size()) / k;
    const QRectF design = QRectF(0, 0, kDesignWidthPx, kDesignHeightPx) & QRectF(QPointF(0, 0), window);
    const double u = std::min(area.width() / design.width(), area.height() / design.height());
    if (design.isEmpty() || !(u > 0))
        return;
    const Surface &surface = form.surface();
    p.save();
    p.translate(area.topLeft());
    p.scale(u, u);
    p.setClipRect(design);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.fillRect(design, toQColor(surface.BackColor));
    if (!surface.flattenedPicture().isNull())
        p.drawImage(QRectF(0, 0, kDesignWidthPx, kDesignHeightPx), surface.flattenedPicture());
    PaperReplay replay(p);
    for (const SurfaceOp &op : surface.ops())
        replay.paint(op);

    // The canvas's pixels, in which the controls are placed, on the design.
    p.scale(1 / k, 1 / k);
    for (const Control *c : form.controls())
        if (c->visible() && !c->canvasReach().isEmpty())
            c->paintOnPaper(p);

    // The controls with windows, above: in the order they stand on the
    // canvas, each with what stands in it.
    QWidget *canvas = form.canvas();
    std::unordered_set<const QObject *> ofControls;
    for (const Control *c : form.controls())
        if (!c->drawnByHost() && c->widget())
            ofControls.insert(c->widget());
    const double devicePixelsPerInch = p.device()->logicalDpiX() > 0 ? p.device()->logicalDpiX() : 96.0;
    const double canvasPixelsPerInch = devicePixelsPerInch / (u / k);
    for (QObject *child : canvas->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || !ofControls.count(widget) || !widget->isVisibleTo(canvas))
            continue;
        paintWidget(p, widget, widget->geometry(), canvasPixelsPerInch);
    }
    p.restore();
}

} // namespace kirofen
