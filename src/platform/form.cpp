// SPDX-License-Identifier: MIT
#include "platform/form.h"

#include "platform/control_kinds.h"
#include "platform/control_names.h"
#include "platform/regions.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QStaticText>
#include <QStyle>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <cstdio>
#include <cstdlib>

namespace kirofen {

// The part of the design the window must show: the full width and the
// drawing area down to just below its lowest rule.
static constexpr double kFitWidthPx = kDesignWidthPx;
static constexpr double kFitHeightPx = 720;
// Windows may always grow to twice the design's size, whatever the screens.
static constexpr QSize kLargestWindowBelowScreens(2 * kDesignWidthPx, 2 * kDesignHeightPx);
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

Form::Settling &settling()
{
    static Form::Settling settling = Form::Settling::Automatic;
    return settling;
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
// The design factor of the filled window: the windows placed in millimetres
// of the design follow it. Put back by Form::resetShared().
double sharedScale = 1.0;
// Called with every looked-up name that no form knows; off at start-up.
std::function<void(const QString &)> nameCheck;
} // namespace

void Form::resetShared()
{
    sharedScale = 1.0;
    nameCheck = nullptr;
}

Form::Form(const QString &formName, QWidget *parent) : QMainWindow(parent), formName_(formName)
{
    canvas_ = new FormCanvas(this);
    setCentralWidget(canvas_);
    setAttribute(Qt::WA_DeleteOnClose, false);
    surface_.onChanged = [this](const QRectF &area) { updateCanvas(area.toAlignedRect()); };
    // A window larger than all the screens shows nothing more, yet its
    // backing store would grow with it (a gigabyte at 16000 x 16000).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setMaximumSize(screen->virtualSize().expandedTo(kLargestWindowBelowScreens));
}

Form::~Form()
{
    surface_.onChanged = nullptr;
    // Controls go before the widgets they refer to.
    canvasPainters_.clear();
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
    if (!handOverQueued_ && batchDepth_ == 0) {
        handOverQueued_ = true;
        QMetaObject::invokeMethod(this, &Form::handOverUpdates, Qt::QueuedConnection);
    }
}

Form::UpdateBatch::~UpdateBatch()
{
    if (--form_.batchDepth_ == 0 && !form_.pendingUpdates_.empty())
        form_.handOverUpdates();
}

void Form::handOverUpdates()
{
    handOverQueued_ = false;
    // One region: the window merges it with what it has to repaint once,
    // not once for each rectangle.
    canvas_->update(regionOfAreas(pendingUpdates_));
    pendingUpdates_.clear();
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
        measurer_->hide();
    }
    measurer_->setFont(font);
    setLabelFrame(*measurer_, framed);
    measurer_->setText(text);
    const QSize size = measurer_->sizeHint();
    measured_.insert(key, size);
    return size;
}

Control &Form::add(ControlKind kind, const QString &name, int index, Control *container)
{
    auto key = std::make_pair(name, index);
    std::unique_ptr<Control> control = Control::make(this, kind, name, index, container);
    Control *raw = control.get();
    if (QAction *action = raw->action())
        menuBar()->addAction(action);
    controls_[key] = std::move(control);
    order_.push_back(raw);
    if (raw->drawnByHost() || kind == ControlKind::Line)
        canvasPainters_.push_back(raw);
    raw->relayout();
    return *raw;
}

namespace {
void checkName(const QString &name)
{
    if (nameCheck && !ctl::isKnown(name))
        nameCheck(name);
}
} // namespace

void Form::setNameCheck(std::function<void(const QString &)> check) { nameCheck = std::move(check); }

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
    designGeometry_ = QRectF(leftMm, topMm, widthMm, heightMm);
    applyDesignGeometry();
}

void Form::applyDesignGeometry()
{
    const double k = kPxPerMm * (fixedScale_ > 0 ? fixedScale_ : sharedScale);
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
        factor = sharedScale;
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
    if (fills_ && sharedScale != factor) {
        sharedScale = factor;
        // The windows placed in millimetres follow.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<Form *>(window); f && !f->designGeometry_.isNull() && f->fixedScale_ <= 0)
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
    canvasPainted_ = true;
    // A rectangle of the area at a time, each the painter's only clip:
    // painting clipped to one rectangle takes the painter's quick ways, and
    // clipped to a region of many does not. The region's rectangles do not
    // overlap, so each pixel is painted once. A control painted whole (a
    // line), and the controls above it, are painted once over the whole
    // area.
    const ShowingList shown = controlsShownIn(area);
    const auto firstWhole =
        std::find_if(shown.begin(), shown.end(), [](const Showing &s) { return s.control->paintedWhole(); });
    const ShowingList cut(shown.begin(), firstWhole);
    const ShowingList whole(firstWhole, shown.end());
    if (surface_.pictureMissing())
        paintFromDrawings(p, area, cut);
    else
        paintFromPicture(p, area, cut);
    p.setClipping(false);
    if (!whole.empty())
        paintControlsOnCanvas(p, area.boundingRect(), whole);
}

void Form::setSettling(Settling how) { settling() = how; }

bool Form::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    // The window repaints and flushes what changed while it handles its
    // update request; the frames that show the canvas (a deal, a click)
    // are waited for. Not before the first: the wait would come before it.
    // The surface's record is booked then too, out of the frame's way.
    static const bool sharedStore = QGuiApplication::platformName() == QLatin1String("xcb");
    if (event->type() == QEvent::UpdateRequest && std::exchange(canvasPainted_, false) && !settleQueued_) {
        settleQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                settleQueued_ = false;
                surface_.catchUpRecord();
                if (settling() != Settling::Never && (settling() == Settling::Always || sharedStore))
                    settleFlushedFrames();
            },
            Qt::QueuedConnection);
    }
    return handled;
}

void Form::settleFlushedFrames()
{
    // Beginning to paint the whole window waits for what was flushed
    // before, as the next repaint would; nothing is painted. A backing
    // store clears the area it begins to paint where the window is
    // translucent: only an opaque window is left untouched. A store
    // waiting for its resize is left to the repaint that resizes it.
    const QWindow *window = windowHandle();
    QBackingStore *store = isVisible() ? backingStore() : nullptr;
    if (!window || !store || window->format().hasAlpha() || testAttribute(Qt::WA_TranslucentBackground) ||
        store->size() != size())
        return;
    const QRegion all(rect());
    store->beginPaint(all);
    store->endPaint();
    ++framesSettled_;
}

void Form::paintFromDrawings(QPainter &p, const QRegion &area, const ShowingList &cut)
{
    // No picture yet: the drawings themselves, and the picture made once
    // this frame is out, for the repaints that follow.
    surface_.paintDrawings(p, area.boundingRect());
    for (const QRect &r : area) {
        p.setClipRect(r);
        paintControlsOnCanvas(p, r, cut);
    }
    if (pictureAsked_)
        return;
    pictureAsked_ = true;
    // Queued twice, so that what the first frame queued (its report that it
    // is out) comes first.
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

void Form::paintFromPicture(QPainter &p, const QRegion &area, const ShowingList &cut)
{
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
        paintControlsOnCanvas(p, r, cut, dpr == 1.0 && onPicture == r ? &picture : nullptr);
    }
}

Form::ShowingList Form::controlsShownIn(const QRegion &area) const
{
    // The controls that show anything, with their reaches, are listed
    // again only after a control changed: most repaints (a deal, a click)
    // change none, and looking at every control costs more than the rest
    // of the choice.
    if (showingAt_ != Control::changes()) {
        showing_.clear();
        for (Control *c : canvasPainters_) {
            if (!c->visible())
                continue;
            const QRect reach = c->canvasReach();
            if (!reach.isEmpty())
                showing_.push_back({c, reach});
        }
        showingAt_ = Control::changes();
    }
    // The bounding rectangle turns most controls away before the region's
    // rectangles are looked at one by one.
    const QRect bounds = area.boundingRect();
    ShowingList shown;
    for (const Showing &s : showing_)
        if (bounds.intersects(s.reach) && area.intersects(s.reach))
            shown.push_back(s);
    return shown;
}

namespace {

// The one colour of the image's pixels in r (within it), if they are all
// of one.
std::optional<QRgb> plainColourIn(const QImage &image, const QRect &r)
{
    if (image.depth() != 32)
        return std::nullopt;
    const QRgb first = reinterpret_cast<const QRgb *>(image.constScanLine(r.top()))[r.left()];
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (line[x] != first)
                return std::nullopt;
    }
    return first;
}

} // namespace

void Form::paintControlsOnCanvas(QPainter &p, const QRect &clip, const ShowingList &shown,
                                 const QImage *picture)
{
    // Labels and line controls have no window of their own: they stand
    // above the drawings and below the other controls, the later made
    // above the earlier. The painter is clipped to clip, or within it.
    // Over the picture, a control that can paints from pixels it kept
    // where the picture below it is one colour and nothing painted before
    // it here reaches it: what lies below it then is that colour.
    // (The rectangles painted are left unset until painted: this runs for
    // each rectangle of each repaint.)
    constexpr std::size_t kMostLooked = 64;
    struct Painted {
        int left, top, right, bottom;
    };
    std::array<Painted, kMostLooked> painted;
    std::size_t paintedCount = 0;
    for (const Showing &s : shown) {
        const Control *c = s.control;
        const QRect reach = s.reach & clip;
        if (reach.isEmpty())
            continue;
        bool done = false;
        if (picture && c->paintsOverPlain() && paintedCount < kMostLooked &&
            std::none_of(painted.begin(), painted.begin() + static_cast<std::ptrdiff_t>(paintedCount),
                         [&](const Painted &earlier) {
                             return earlier.left <= reach.right() && reach.left() <= earlier.right &&
                                    earlier.top <= reach.bottom() && reach.top() <= earlier.bottom;
                         })) {
            if (const std::optional<QRgb> below = plainColourIn(*picture, reach))
                done = c->paintOverPlain(p, clip, *below);
        }
        if (!done)
            c->paintOnCanvas(p, clip);
        if (paintedCount < kMostLooked)
            painted[paintedCount] = {reach.left(), reach.top(), reach.right(), reach.bottom()};
        ++paintedCount;
    }
}

} // namespace kirofen
