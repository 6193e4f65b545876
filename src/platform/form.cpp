// SPDX-License-Identifier: MIT
#include "platform/form.h"

#include "platform/control_names.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QStaticText>
#include <QStyle>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdio>
#include <cstdlib>

namespace kirofen {

// The part of the design the window must show: the full width and the
// drawing area down to just below its lowest rule.
static constexpr double kFitWidthPx = kDesignWidthPx;
static constexpr double kFitHeightPx = 720;
// Two areas to repaint go together while the pixels between them would
// cost no more than a square of this side (or a quarter of the two).
static constexpr double kSlackPx = 12;

namespace {

// With KIROFEN_FIRST_FRAME_MARKER set, the program prints "first-frame" on
// its standard output once its first picture has gone to the window, so
// that a program that started it can time the start-up from outside.
void reportFirstFrame()
{
    static bool reported = !std::getenv("KIROFEN_FIRST_FRAME_MARKER");
    if (reported)
        return;
    reported = true;
    // The paint is part of a repaint whose flush to the window follows at
    // once; a queued call runs after it.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        },
        Qt::QueuedConnection);
}

} // namespace

class FormCanvas : public QWidget {
public:
    explicit FormCanvas(Form *form) : QWidget(form), form_(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        form_->paintCanvas(p, event->region());
        reportFirstFrame();
        if (form_->afterFirstFrame) {
            QMetaObject::invokeMethod(form_, std::exchange(form_->afterFirstFrame, nullptr), Qt::QueuedConnection);
        }
    }
    void resizeEvent(QResizeEvent *) override { form_->updateScale(); }

private:
    Form *form_;
};

namespace {
// The design factor of the filled window, and the windows that follow it.
double &sharedScale()
{
    static double factor = 1.0;
    return factor;
}
std::vector<Form *> &followers()
{
    static std::vector<Form *> forms;
    return forms;
}
} // namespace

Form::Form(const QString &formName, QWidget *parent) : QMainWindow(parent), formName_(formName)
{
    canvas_ = new FormCanvas(this);
    setCentralWidget(canvas_);
    setAttribute(Qt::WA_DeleteOnClose, false);
    surface_.onChanged = [this](const QRectF &area) { updateCanvas(area.toAlignedRect()); };
}

Form::~Form()
{
    auto &forms = followers();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    surface_.onChanged = nullptr;
    // Controls go before the widgets they refer to.
    order_.clear();
    controls_.clear();
}

QWidget *Form::canvas() const { return canvas_; }

void Form::updateCanvas(const QRect &area)
{
    if (area.isEmpty())
        return;
    // The drawings of one place come one after another: a look at the last
    // few areas finds most overlaps. Areas that touch or nearly do go
    // together when little besides them would be repainted: a repaint of
    // many small parts costs more for each part than for its pixels.
    constexpr std::size_t kLookBack = 8;
    constexpr std::size_t kMostAreas = 256;
    // In floating point: the areas of drawings far off the page do not fit
    // an int.
    auto size = [](const QRect &r) {
        if (r.isEmpty())
            return 0.0;
        return (double(r.right()) - r.left() + 1) * (double(r.bottom()) - r.top() + 1);
    };
    bool joined = false;
    for (std::size_t i = pendingUpdates_.size(); i-- > 0 && i + kLookBack >= pendingUpdates_.size();) {
        QRect &pending = pendingUpdates_[i];
        const QRect both = pending | area;
        const double covered = size(pending) + size(area) - size(pending & area);
        if (pending.intersects(area) || size(both) <= covered * 1.25 + kSlackPx * kSlackPx) {
            pending = both;
            joined = true;
            break;
        }
    }
    if (!joined)
        pendingUpdates_.push_back(area);
    if (pendingUpdates_.size() > kMostAreas) {
        QRect all;
        for (const QRect &r : pendingUpdates_)
            all |= r;
        pendingUpdates_.assign(1, all);
    }
    if (!handOverQueued_) {
        handOverQueued_ = true;
        QMetaObject::invokeMethod(this, &Form::handOverUpdates, Qt::QueuedConnection);
    }
}

void Form::handOverUpdates()
{
    handOverQueued_ = false;
    std::vector<QRect> areas;
    areas.swap(pendingUpdates_);
    for (const QRect &r : areas)
        canvas_->update(r);
}

QSize Form::measureLabel(const QString &text, const QFont &font, bool framed)
{
    // Many labels share a font and a caption (a grid of empty cells, a
    // column of numbers): each size is measured once.
    if (font != measuredFont_) {
        measuredFont_ = font;
        measuredFontKey_ = font.key();
    }
    const QString key = measuredFontKey_ + (framed ? QLatin1Char('1') : QLatin1Char('0')) + text;
    if (const auto known = measured_.constFind(key); known != measured_.cend())
        return *known;
    constexpr qsizetype kMostMeasured = 4096;
    if (measured_.size() >= kMostMeasured)
        measured_.clear();
    if (!measurer_) {
        measurer_ = new QLabel(canvas_);
        measurer_->setTextFormat(Qt::PlainText);
        measurer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        measurer_->setLineWidth(1);
        measurer_->hide();
    }
    measurer_->setFont(font);
    measurer_->setFrameStyle(framed ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    measurer_->setText(text);
    const QSize size = measurer_->sizeHint();
    measured_.insert(key, size);
    return size;
}

Control &Form::add(ControlKind kind, const QString &name, int index, Control *container)
{
    auto key = std::make_pair(name, index);
    auto control = std::make_unique<Control>(this, kind, name, index, container);
    Control *raw = control.get();
    if (kind == ControlKind::Menu)
        menuBar()->addAction(raw->action());
    controls_[key] = std::move(control);
    order_.push_back(raw);
    raw->relayout();
    return *raw;
}

namespace {
std::function<void(const QString &)> &nameCheck()
{
    static std::function<void(const QString &)> check;
    return check;
}
void checkName(const QString &name)
{
    if (nameCheck() && !ctl::isKnown(name))
        nameCheck()(name);
}
} // namespace

void Form::setNameCheck(std::function<void(const QString &)> check) { nameCheck() = std::move(check); }

Control &Form::item(const QString &name, int index) const
{
    checkName(name);
    auto it = controls_.find(std::make_pair(name, index));
    return it == controls_.end() ? Control::absent() : *it->second;
}

bool Form::has(const QString &name, int index) const
{
    checkName(name);
    return controls_.count(std::make_pair(name, index)) != 0;
}


void Form::setDesignGeometry(double leftMm, double topMm, double widthMm, double heightMm)
{
    if (designGeometry_.isNull())
        followers().push_back(this);
    designGeometry_ = QRectF(leftMm, topMm, widthMm, heightMm);
    applyDesignGeometry();
}

void Form::applyDesignGeometry()
{
    const double k = kPxPerMm * (fixedScale_ > 0 ? fixedScale_ : sharedScale());
    auto px = [k](double mm) { return static_cast<int>(std::lround(mm * k)); };
    setGeometry(px(designGeometry_.left()), px(designGeometry_.top()), px(designGeometry_.width()),
                px(designGeometry_.height()));
}

void Form::showFilled()
{
    fills_ = true;
    // Where no window manager maximises, the window takes the screen's
    // available area itself.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void Form::expectToFill()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || fixedScale_ > 0 || !order_.empty())
        return;
    // The canvas takes the screen's available area below the menu bar, as
    // high as an item of its menus makes it.
    QMenuBar *bar = menuBar();
    scaleMenuBar();
    QAction probe(QStringLiteral("メニュー"));
    bar->addAction(&probe);
    const int barHeight = bar->sizeHint().height();
    bar->removeAction(&probe);
    const QSize area = screen->availableGeometry().size() - QSize(0, barHeight);
    const double factor = std::min(area.width() / kFitWidthPx, area.height() / kFitHeightPx);
    if (factor > 0) {
        scale_ = factor;
        surface_.setScale(factor, screen->devicePixelRatio());
    }
}

void Form::setFixedScale(double factor)
{
    fixedScale_ = factor;
    updateScale();
}

void Form::updateScale()
{
    double factor = fixedScale_;
    if (factor <= 0 && !fills_ && !designGeometry_.isNull()) {
        factor = sharedScale();
    } else if (factor <= 0) {
        const QSize area = canvas_->size();
        factor = std::min(area.width() / kFitWidthPx, area.height() / kFitHeightPx);
        if (factor <= 0)
            factor = 1.0;
    }
    const double dpr = canvas_->devicePixelRatioF();
    const bool changed = factor != scale_;
    scale_ = factor;
    surface_.setScale(factor, dpr);
    scaleMenuBar();
    if (changed) {
        for (Control *c : order_)
            c->relayout();
    }
    canvas_->update();
    if (fills_ && sharedScale() != factor) {
        sharedScale() = factor;
        for (Form *f : followers())
            if (f->fixedScale_ <= 0)
                f->applyDesignGeometry();
    }
}

void Form::scaleMenuBar()
{
    // The menu bar follows the screen, not the window: its height takes
    // from the drawing area, and tying the two would make them chase.
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    QScreen *screen = this->screen();
    if (!bar || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const double factor = std::max(1.0, std::min(area.width() / double(kDesignWidthPx),
                                                 area.height() / double(kDesignHeightPx)));
    const double dpi = bar->logicalDpiY() > 0 ? bar->logicalDpiY() : 96.0;
    QFont font = bar->font();
    font.setPointSizeF(9.0 * factor * 96.0 / dpi);
    if (font != bar->font())
        bar->setFont(font);
}

void Form::paintCanvas(QPainter &p, const QRegion &area)
{
    // A rectangle of the area at a time, each the painter's only clip:
    // painting clipped to one rectangle takes the painter's quick ways, and
    // clipped to a region of many does not. The region's rectangles do not
    // overlap, so each pixel is painted once. A line control, and the
    // controls above it, are painted once over the whole area: cut to a
    // rectangle, the painter would cut the line first and move its edge
    // pixels where the rectangles meet.
    const std::vector<Control *> shown = controlsShownIn(area);
    const auto firstLine = std::find_if(shown.begin(), shown.end(),
                                        [](const Control *c) { return c->kind() == ControlKind::Line; });
    const std::vector<Control *> belowLines(shown.begin(), firstLine);
    const std::vector<Control *> fromLines(firstLine, shown.end());
    auto paintFromLines = [&] {
        p.setClipping(false);
        if (!fromLines.empty())
            paintControlsOnCanvas(p, area.boundingRect(), fromLines);
    };
    if (surface_.pictureMissing()) {
        // No picture yet: the drawings themselves, and the picture made
        // once this frame is out, for the repaints that follow.
        surface_.paintDrawings(p, area.boundingRect());
        for (const QRect &r : area) {
            p.setClipRect(r);
            paintControlsOnCanvas(p, r, belowLines);
        }
        paintFromLines();
        if (!pictureAsked_) {
            pictureAsked_ = true;
            // Queued twice, so that what the first frame queued (its report
            // that it is out) comes first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            pictureAsked_ = false;
                            (void)surface_.image();
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return;
    }
    // Only the rectangles that changed: the picture is large, and a deal
    // changes a few small squares of it.
    const QImage &picture = surface_.pictureToShow();
    const double dpr = picture.devicePixelRatio();
    const QRect inside(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    for (const QRect &r : area) {
        p.setClipRect(r);
        const QRect onPicture = r & inside;
        if (onPicture != r) {
            for (const QRect &beyond : QRegion(r).subtracted(inside))
                p.fillRect(beyond, toQColor(surface_.BackColor));
        }
        if (!onPicture.isEmpty()) {
            if (dpr == 1.0)
                p.drawImage(onPicture.topLeft(), picture, onPicture);
            else
                p.drawImage(QRectF(onPicture), picture,
                            QRectF(onPicture.x() * dpr, onPicture.y() * dpr, onPicture.width() * dpr,
                                   onPicture.height() * dpr));
        }
        paintControlsOnCanvas(p, r, belowLines);
    }
    paintFromLines();
}

QLineF Form::linePixels(const Control &line) const
{
    // The ends on the middles of their pixels.
    const double k = kPxPerMm * scale_;
    auto snap = [k](double v) { return std::floor(v * k) + 0.5; };
    return QLineF(snap(line.x1()), snap(line.y1()), snap(line.x2()), snap(line.y2()));
}

QRect Form::lineReach(const Control &line) const
{
    const QLineF ends = linePixels(line);
    const double width = std::max(1.0, scale_);
    return QRectF(ends.p1(), ends.p2()).normalized().adjusted(-width, -width, width, width).toAlignedRect();
}

std::vector<Control *> Form::controlsShownIn(const QRegion &area) const
{
    std::vector<Control *> shown;
    for (Control *c : order_) {
        if (!c->visible())
            continue;
        if (c->drawnByHost()) {
            // Most labels stand empty, transparent and unframed (a grid of
            // cells, click areas): they show nothing.
            if (c->backStyle() == 0 && c->borderStyle() == 0 && c->shownText().isEmpty())
                continue;
            if (area.intersects(c->hostGeometry()))
                shown.push_back(c);
        } else if (c->kind() == ControlKind::Line && area.intersects(lineReach(*c))) {
            shown.push_back(c);
        }
    }
    return shown;
}

void Form::paintControlsOnCanvas(QPainter &p, const QRect &clip, const std::vector<Control *> &shown)
{
    // Labels and line controls have no window of their own: they stand
    // above the drawings and below the other controls, the later made
    // above the earlier. A label draws as its widget would: background,
    // border, caption. The painter is clipped to clip, or within it.
    for (Control *c : shown) {
        if (c->drawnByHost()) {
            const QRect &g = c->hostGeometry();
            if (!clip.intersects(g))
                continue;
            if (c->backStyle() != 0)
                p.fillRect(g, toQColor(c->backColor()));
            int frame = 0;
            if (c->borderStyle() != 0) {
                // The border a plain box frame of one pixel draws.
                frame = 1;
                const QColor color = toQColor(c->foreColor());
                p.fillRect(QRect(g.left(), g.top(), g.width(), 1), color);
                p.fillRect(QRect(g.left(), g.bottom(), g.width(), 1), color);
                p.fillRect(QRect(g.left(), g.top(), 1, g.height()), color);
                p.fillRect(QRect(g.right(), g.top(), 1, g.height()), color);
            }
            const QString &text = c->shownText();
            if (text.isEmpty())
                continue;
            // A framed label keeps half an "x" clear of its frame on the
            // sides its text is aligned to.
            QRect inside = g.adjusted(frame, frame, -frame, -frame);
            if (frame) {
                const int indent = QFontMetrics(c->hostFont(), canvas_).horizontalAdvance(QLatin1Char('x')) / 2;
                inside.adjust(indent, indent, 0, 0);
            }
            p.setFont(c->hostFont());
            p.setPen(toQColor(c->foreColor()));
            if (const CaptionLayout *laidOut = c->captionLayout()) {
                // The same ink as a text drawn into the rectangle: the
                // caption's layout is kept, and what runs past the
                // rectangle is cut off; glyphs reaching beyond their line
                // are cut to the label. Most captions need no cutting.
                const QSizeF size = laidOut->text.size();
                const bool fits = size.width() <= inside.width() && size.height() <= inside.height();
                const bool cut = !fits || !QRectF(g).contains(laidOut->ink.translated(inside.topLeft()));
                if (cut)
                    p.setClipRect((fits ? g : inside) & clip);
                p.drawStaticText(inside.topLeft(), laidOut->text);
                if (cut)
                    p.setClipRect(clip);
            } else {
                p.setClipRect(g & clip);
                p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight, text);
                p.setClipRect(clip);
            }
            continue;
        }
        // A line control.
        if (!clip.intersects(lineReach(*c)))
            continue;
        QPen pen(toQColor(c->borderColor()), std::max(1.0, scale_));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(linePixels(*c));
    }
}

} // namespace kirofen
