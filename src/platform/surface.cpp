// SPDX-License-Identifier: MIT
#include "platform/surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace kirofen {

namespace {

// Beyond this many live operations the older ones are flattened into a
// picture, so a surface that is drawn on for hours stays small.
constexpr std::size_t kFlattenAt = 20000;

// A full turn in radians, exact to the double: the surface's own arithmetic,
// apart from the rounded constants that drawing routines compute with.
constexpr double kTurn = 6.28318530717958647692;

// 96 dpi in dots per metre, so that point sizes become the design's pixel
// sizes.
constexpr int kDesignDotsPerMetre = 3780;

void setDesignResolution(QImage &image)
{
    image.setDotsPerMeterX(kDesignDotsPerMetre);
    image.setDotsPerMeterY(kDesignDotsPerMetre);
}

// Text is measured as on a 96 dpi device, whatever the screen says.
QPaintDevice *metricsDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        setDesignResolution(img);
        return img;
    }();
    return &device;
}

// Measures of the last font asked for: text is printed a character at a
// time in one font, and making the font anew for each costs more than the
// drawing.
const QFontMetricsF &designMetrics(const QString &name, double points, bool bold, bool underline)
{
    struct Last {
        QString name;
        double points = 0;
        bool bold = false;
        bool underline = false;
        std::optional<QFontMetricsF> metrics;
    };
    static Last last;
    if (!last.metrics || last.points != points || last.bold != bold || last.underline != underline ||
        last.name != name) {
        last.name = name;
        last.points = points;
        last.bold = bold;
        last.underline = underline;
        last.metrics.emplace(Surface::fontFor(name, points, bold, underline), metricsDevice());
    }
    return *last.metrics;
}

// The grid of covered-drawing lookups: cells of this many millimetres over
// the design's page; places beyond it fall into the border cells.
constexpr double kCellMm = 5.0;
constexpr int kCellCols = static_cast<int>(kDesignWidthPx / kPxPerMm / kCellMm) + 1;
constexpr int kCellRows = static_cast<int>(kDesignHeightPx / kPxPerMm / kCellMm) + 1;
// Forgotten drawings wait in the list until this many (or as many as the
// live ones) have gathered, then go in one pass.
constexpr std::size_t kRemoveBatch = 1024;
// Room for the most drawings the list holds: those kept, up to the
// flattening bound, and half as many again forgotten, since a full list of
// which a quarter is forgotten drops those rather than grow.
constexpr std::size_t kOpsRoom = kFlattenAt * 3 / 2;
// Pictures of circles kept at most, by count and by bytes; a surface draws
// only a few kinds, most of them small.
constexpr std::size_t kMaxCachedCircles = 512;
constexpr qsizetype kMaxCachedCircleBytes = 32 * 1024 * 1024;
// The largest picture of the page, scale times device pixel ratio: 6144 x
// 4608 pixels, as much as the largest screens show.
constexpr double kMaxPictureScale = 6;
// Font sizes beyond any page, in points.
constexpr double kMaxFontPoints = 5000;

bool &circleCacheOn()
{
    static bool on = true;
    return on;
}

bool &faceCacheOn()
{
    static bool on = true;
    return on;
}

// Pictures of faces kept at most, by count and by bytes: a board shows a
// few dozen looks at a few places each.
constexpr std::size_t kMaxCachedFaces = 1024;
constexpr qsizetype kMaxCachedFaceBytes = 24 * 1024 * 1024;
// A face's box larger than this many pixels a side is painted as drawn.
constexpr int kMostFacePixels = 512;

// Hashing of the caches' keys: the bits of each number mixed in, 0 and
// -0 alike since they compare equal.
std::size_t mixIn(std::size_t h, double v)
{
    std::uint64_t bits = 0;
    if (v != 0)
        std::memcpy(&bits, &v, sizeof bits);
    return (h ^ (bits + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2))) * 0xFF51AFD7ED558CCDull;
}

int cellIndex(double mm, int count)
{
    const double c = std::floor(mm / kCellMm);
    if (!(c > 0)) // also NaN
        return 0;
    return c >= count ? count - 1 : static_cast<int>(c);
}

} // namespace

Qt::PenStyle penStyleOf(int style, int width)
{
    // Broken styles apply to thin pens only, on the screen and on paper.
    if (width > 1)
        return style == 5 ? Qt::NoPen : Qt::SolidLine;
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}


// A circle's picture is fixed by its operation (colour, radius, pen) and
// the scale, and by where its centre falls within the picture's pixels.
struct Surface::CircleKey {
    QRgb color;
    double radius;
    int width;
    int style;
    double factor;
    double x, y;
    bool operator==(const CircleKey &o) const
    {
        return std::tie(color, radius, width, style, factor, x, y) ==
               std::tie(o.color, o.radius, o.width, o.style, o.factor, o.x, o.y);
    }
    struct Hash {
        std::size_t operator()(const CircleKey &k) const
        {
            std::size_t h = k.color;
            for (double v : {k.radius, double(k.width), double(k.style), k.factor, k.x, k.y})
                h = mixIn(h, v);
            return h;
        }
    };
};

struct Surface::CircleCache {
    // Looked up for every circle drawn: hashed, not ordered.
    std::unordered_map<CircleKey, CirclePicture, CircleKey::Hash> pictures;
    qsizetype bytes = 0;
    void clear()
    {
        pictures.clear();
        bytes = 0;
    }
};

void Surface::setCircleCache(bool on) { circleCacheOn() = on; }

// What the drawings on a face's box give, by what decides their pixels.
// Looked up for every face drawn: the keys lie in one array and are
// found through a table of their hashes, open addressed, so that a look
// touches the table's slot and the key, not a chain of nodes.
struct Surface::FaceCache {
    static constexpr std::size_t kLongestKey = 96;
    struct Picture {
        std::array<double, kLongestKey> key;
        std::size_t keyLength = 0;
        QImage pixels; // of the box with the drawings on it; none for a box alone
    };
    std::vector<Picture> pictures;
    // Per slot: the high half of the key's hash and the picture's index
    // plus one; 0 is empty. Twice as many slots as pictures at most; made
    // with the first picture.
    std::vector<std::uint64_t> table;
    qsizetype bytes = 0;

    static std::size_t hashOf(const std::vector<double> &key)
    {
        std::size_t h = key.size();
        for (double v : key)
            h = mixIn(h, v);
        return h;
    }
    const Picture *find(const std::vector<double> &key, std::size_t hash) const
    {
        if (table.empty())
            return nullptr;
        const std::size_t mask = table.size() - 1;
        const std::uint64_t high = hash >> 32;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint64_t entry = table[i];
            if (entry == 0)
                return nullptr;
            if (entry >> 32 != high)
                continue;
            const Picture &picture = pictures[static_cast<std::size_t>(entry & 0xFFFFFFFFu) - 1];
            if (picture.keyLength == key.size() && std::equal(key.begin(), key.end(), picture.key.begin()))
                return &picture;
        }
    }
    // Keeps the picture unless its key is too long to keep.
    void keep(const std::vector<double> &key, std::size_t hash, QImage pixels)
    {
        if (key.size() > kLongestKey)
            return;
        const qsizetype size = pixels.sizeInBytes();
        if (pictures.size() >= kMaxCachedFaces || bytes + size > kMaxCachedFaceBytes)
            clear();
        if (table.empty())
            table.assign(2 * kMaxCachedFaces, 0);
        bytes += size;
        Picture picture;
        std::copy(key.begin(), key.end(), picture.key.begin());
        picture.keyLength = key.size();
        picture.pixels = std::move(pixels);
        pictures.push_back(std::move(picture));
        const std::size_t mask = table.size() - 1;
        std::size_t i = hash & mask;
        while (table[i] != 0)
            i = (i + 1) & mask;
        table[i] = (std::uint64_t(hash >> 32) << 32) | pictures.size();
    }
    void clear()
    {
        pictures.clear();
        std::fill(table.begin(), table.end(), 0);
        bytes = 0;
    }
};

void Surface::setFaceCache(bool on) { faceCacheOn() = on; }

Surface::Surface()
    : cells_(static_cast<std::size_t>(kCellCols * kCellRows)), listed_(cells_.size()),
      circles_(std::make_unique<CircleCache>()), faces_(std::make_unique<FaceCache>())
{
    setScale(1.0, 1.0);
}

Surface::~Surface() { finishPainting(); }

QPainter &Surface::painter() const
{
    renderIfStale();
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void Surface::finishPainting() const
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QFont Surface::fontFor(const QString &name, double points, bool bold, bool underline)
{
    QString family = name;
    if (family.startsWith(QLatin1Char('@')))
        family.remove(0, 1);
    QFont font(family);
    font.setPointSizeF(points > 0 ? std::min(points, kMaxFontPoints) : 9.75);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void Surface::setScale(double factor, double devicePixelRatio)
{
    // NaN too.
    if (!(factor > 0))
        factor = 1.0;
    if (!(devicePixelRatio > 0))
        devicePixelRatio = 1.0;
    devicePixelRatio = std::clamp(devicePixelRatio, 1 / kMaxPictureScale, kMaxPictureScale);
    factor = std::min(factor, kMaxPictureScale / devicePixelRatio);
    if (scaled_ && factor == factor_ && devicePixelRatio == dpr_)
        return;
    scaled_ = true;
    factor_ = factor;
    dpr_ = devicePixelRatio;
    circles_->clear();
    faces_->clear();
    rerender();
}

void Surface::rerender()
{
    // The picture made anew paints the waiting drawings with the rest.
    face_.collecting = false;
    face_.waiting.clear();
    finishPainting();
    stale_ = true;
    if (onChanged)
        onChanged(QRectF(0, 0, kDesignWidthPx * factor_, kDesignHeightPx * factor_));
}

void Surface::renderIfStale() const
{
    if (!stale_)
        return;
    stale_ = false;
    catchUpRecord();
    const int w = static_cast<int>(std::ceil(kDesignWidthPx * factor_ * dpr_));
    const int h = static_cast<int>(std::ceil(kDesignHeightPx * factor_ * dpr_));
    // The picture of the same size is painted over: a new one of several
    // megabytes costs more in page faults than the painting.
    if (image_.width() != w || image_.height() != h || image_.devicePixelRatio() != dpr_) {
        image_ = QImage();
        image_ = QImage(w, h, QImage::Format_RGB32);
        setDesignResolution(image_);
        image_.setDevicePixelRatio(dpr_);
    }
    image_.fill(toQColor(BackColor));
    QPainter p(&image_);
    if (!base_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, kDesignWidthPx * factor_, kDesignHeightPx * factor_), base_);
    }
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (!forgotten_[i])
            paint(p, ops_[i]);
}

void Surface::paintDrawings(QPainter &p, const QRect &bounds) const
{
    catchUpRecord();
    p.save();
    p.fillRect(bounds, toQColor(BackColor));
    if (!base_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, kDesignWidthPx * factor_, kDesignHeightPx * factor_), base_);
    }
    const QRectF mm(bounds.x() / (kPxPerMm * factor_), bounds.y() / (kPxPerMm * factor_),
                    bounds.width() / (kPxPerMm * factor_), bounds.height() / (kPxPerMm * factor_));
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (!forgotten_[i] && ops_[i].bounds.intersects(mm))
            paint(p, ops_[i]);
    p.restore();
}

QRectF Surface::boundsMm(const SurfaceOp &op) const
{
    const double pad = (op.width / 2.0 + 1.0) / kPxPerMm;
    switch (op.kind) {
    case SurfaceOp::FilledBox:
        return QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
    case SurfaceOp::Circle:
        return QRectF(op.x1 - op.radius, op.y1 - op.radius, 2 * op.radius, 2 * op.radius)
            .adjusted(-pad, -pad, pad, pad);
    case SurfaceOp::Text: {
        const QFontMetricsF &m = designMetrics(op.fontName, op.fontSize, op.bold, op.underline);
        double w = m.horizontalAdvance(op.text) / kPxPerMm, h = m.height() / kPxPerMm;
        if (op.fontName.startsWith(QLatin1Char('@'))) // vertical text
            std::swap(w, h);
        return QRectF(op.x1, op.y1, w, h).adjusted(-pad, -pad, pad, pad);
    }
    default:
        return QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2))
            .normalized()
            .adjusted(-pad, -pad, pad, pad);
    }
}

std::size_t Surface::cellOf(double xMm, double yMm) const
{
    return static_cast<std::size_t>(cellIndex(yMm, kCellRows) * kCellCols + cellIndex(xMm, kCellCols));
}

Surface::CellGroup &Surface::indexOp(int i, bool inFace) const
{
    const QRectF &b = ops_[static_cast<std::size_t>(i)].bounds;
    std::vector<CellGroup> &cell = cells_[cellOf(b.left(), b.top())];
    // A drawing made again at its place finds its pile among the cell's
    // latest groups; a face's drawings look further, since a face forgets
    // the copies it finds (forgetEarlierCopies) and a copy missed stays.
    const std::size_t kLookBack = inFace ? 64 : 16;
    for (std::size_t j = cell.size(); j-- > 0 && j + kLookBack >= cell.size();) {
        if (cell[j].bounds == b) {
            cell[j].ops.push_back(i);
            return cell[j];
        }
    }
    const std::size_t at = static_cast<std::size_t>(&cell - cells_.data());
    if (!listed_[at]) {
        listed_[at] = 1;
        occupied_.push_back(static_cast<int>(at));
    }
    cell.push_back(CellGroup{b, {i}});
    return cell.back();
}

void Surface::forgetCoveredBy(const QRectF &cover) const
{
    // A drawing inside the box has its top-left corner in one of the cells
    // the box overlaps.
    const int c0 = cellIndex(cover.left(), kCellCols), c1 = cellIndex(cover.right(), kCellCols);
    const int r0 = cellIndex(cover.top(), kCellRows), r1 = cellIndex(cover.bottom(), kCellRows);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            std::vector<CellGroup> &cell = cells_[static_cast<std::size_t>(r * kCellCols + c)];
            for (std::size_t j = 0; j < cell.size();) {
                if (cover.contains(cell[j].bounds)) {
                    for (int i : cell[j].ops)
                        forgotten_[static_cast<std::size_t>(i)] = 1;
                    forgottenCount_ += cell[j].ops.size();
                    cell[j] = std::move(cell.back());
                    cell.pop_back();
                } else {
                    ++j;
                }
            }
        }
    }
}

void Surface::catchUpRecord() const
{
    if (indexed_ == ops_.size())
        return;
    // In the order they were drawn, as if each were booked as it came: a
    // box forgets what the drawings before it left inside it.
    for (std::size_t i = indexed_; i < ops_.size(); ++i) {
        const SurfaceOp &op = ops_[i];
        const bool inFace = pendingInFace_[i - indexed_] != 0;
        if (op.kind == SurfaceOp::FilledBox) {
            // An opaque box hides whatever lies wholly inside it.
            forgetCoveredBy(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized());
        }
        CellGroup &pile = indexOp(static_cast<int>(i), inFace);
        if (inFace && pile.ops.size() > 1)
            forgetEarlierCopies(pile, static_cast<int>(i));
    }
    indexed_ = ops_.size();
    pendingInFace_.clear();
    if (forgottenCount_ >= kRemoveBatch && forgottenCount_ * 2 >= ops_.size())
        removeForgotten();
}

void Surface::clearIndex()
{
    for (const int c : occupied_) {
        cells_[static_cast<std::size_t>(c)].clear();
        listed_[static_cast<std::size_t>(c)] = 0;
    }
    occupied_.clear();
}

void Surface::removeForgotten() const
{
    catchUpRecord();
    if (forgottenCount_ == 0)
        return;
    // The drawings kept move down, and the index is renumbered where it
    // stands: its piles keep their order and their memory. Made anew, it
    // cost an allocation for each pile, at every removal.
    std::vector<int> movedTo(ops_.size(), -1);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (forgotten_[i])
            continue;
        if (kept != i)
            ops_[kept] = std::move(ops_[i]);
        movedTo[i] = static_cast<int>(kept++);
    }
    ops_.resize(kept);
    forgotten_.assign(kept, 0);
    forgottenCount_ = 0;
    indexed_ = kept;
    // Only the cells listed as holding piles, each once; those left empty
    // leave the list.
    std::size_t listed = 0;
    for (const int c : occupied_) {
        std::vector<CellGroup> &cell = cells_[static_cast<std::size_t>(c)];
        for (CellGroup &pile : cell) {
            std::size_t n = 0;
            for (const int i : pile.ops)
                if (const int to = movedTo[static_cast<std::size_t>(i)]; to >= 0)
                    pile.ops[n++] = to;
            pile.ops.resize(n);
        }
        cell.erase(std::remove_if(cell.begin(), cell.end(), [](const CellGroup &pile) { return pile.ops.empty(); }),
                   cell.end());
        if (!cell.empty())
            occupied_[listed++] = c;
        else
            listed_[static_cast<std::size_t>(c)] = 0;
    }
    occupied_.resize(listed);
}

void Surface::add(SurfaceOp op)
{
    ++drawn_;
    op.bounds = boundsMm(op);
    // A picture yet to be made will show the drawing when it is made.
    // Within a face, the box and the drawings on it wait for its end; the
    // box's change is told at once, and theirs lie within it.
    bool withinFace = false, faceBox = false;
    if (!stale_) {
        if (face_.collecting) {
            withinFace = addToFaceKey(op);
            if (withinFace)
                face_.waiting.push_back(op);
            else
                paintGroup();
        } else if (face_.first) {
            // The box waits too: a face found kept covers it whole.
            faceBox = withinFace = startFace(op);
        }
        face_.first = false;
        if (!withinFace)
            paint(painter(), op);
    } else {
        face_.first = false;
    }
    const QRectF mm = op.bounds;
    // A filled box changes exactly the whole pixels it fills, where they
    // are whole pixels of the window too; other drawings reach a little
    // beyond their bounds with their pens and smoothing.
    QRectF changed;
    if (onChanged && op.kind == SurfaceOp::FilledBox && dpr_ == 1.0) {
        const QRectF pixels = filledBoxPixels(op);
        if (std::fabs(pixels.left()) < 1e6 && std::fabs(pixels.top()) < 1e6 && std::fabs(pixels.right()) < 1e6 &&
            std::fabs(pixels.bottom()) < 1e6)
            changed = pixels;
    }
    // A full list drops its forgotten drawings if they are a quarter of it;
    // else, past its first batch, it takes at once all the room it can
    // need. Growing step by step moved every drawing each time: at tens of
    // thousands, a stall of milliseconds in the middle of a game.
    if (ops_.size() == ops_.capacity())
        catchUpRecord();
    if (ops_.size() == ops_.capacity()) {
        if (forgottenCount_ > 0 && forgottenCount_ * 4 >= ops_.size()) {
            removeForgotten();
            // Kept drawings that fill more than half the room would bring
            // the next removal within a few drawings: the room doubles.
            if (ops_.size() * 2 > ops_.capacity() && ops_.capacity() < kOpsRoom) {
                const std::size_t room = std::min(kOpsRoom, ops_.capacity() * 2);
                ops_.reserve(room);
                forgotten_.reserve(room);
            }
        } else if (ops_.size() >= kRemoveBatch && ops_.capacity() < kOpsRoom) {
            ops_.reserve(kOpsRoom);
            forgotten_.reserve(kOpsRoom);
        }
    }
    // What the drawing covers and repeats is booked later (catchUpRecord).
    ops_.push_back(std::move(op));
    forgotten_.push_back(0);
    pendingInFace_.push_back(face_.depth > 0 ? 1 : 0);
    if (ops_.size() - forgottenCount_ > kFlattenAt)
        catchUpRecord();
    if (ops_.size() - forgottenCount_ > kFlattenAt && !forgetRepeated()) {
        paintGroup();
        renderIfStale();
        finishPainting();
        base_ = image_;
        ops_.clear();
        forgotten_.clear();
        forgottenCount_ = 0;
        indexed_ = 0;
        clearIndex();
    }
    if (onChanged && (!withinFace || faceBox)) {
        const double k = kPxPerMm * factor_;
        onChanged(!changed.isNull() ? changed
                                    : QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).adjusted(-2, -2, 2, 2));
    }
}

namespace {

// Whether a drawing sets its pixels to its colour outright, the same
// pixels each time: no smoothing, nothing seen through.
bool paintsOutright(const SurfaceOp &op)
{
    if (op.color.alpha() != 255)
        return false;
    switch (op.kind) {
    case SurfaceOp::Line: return op.x1 == op.x2 || op.y1 == op.y2; // straight lines are not smoothed
    case SurfaceOp::Box: return true;
    case SurfaceOp::Point: return op.width <= 1;
    default: return false; // a filled box forgets what it covers as it comes
    }
}

struct Drawing {
    int kind, width, style;
    QRgb color;
    double x1, y1, x2, y2;
    bool operator==(const Drawing &o) const
    {
        return kind == o.kind && width == o.width && style == o.style && color == o.color && x1 == o.x1 &&
               y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

Drawing drawingOf(const SurfaceOp &op)
{
    return Drawing{op.kind, op.width, op.style, op.color.rgba(), op.x1, op.y1, op.x2, op.y2};
}

struct DrawingHash {
    std::size_t operator()(const Drawing &d) const
    {
        std::size_t h = std::hash<double>()(d.x1);
        for (double v : {d.y1, d.x2, d.y2})
            h = h * 1000003u ^ std::hash<double>()(v);
        return h * 1000003u ^ (std::size_t(d.color) << 8) ^ std::size_t(d.kind * 131 + d.width * 7 + d.style);
    }
};

} // namespace

void Surface::forgetEarlierCopies(CellGroup &pile, int i) const
{
    // A face is drawn again and again at its place (at every deal of a
    // game): its edges and dots, which reach past its box, would otherwise
    // pile up until the batch below. Only faces forget at once; other
    // drawings keep their record until then.
    const SurfaceOp &latest = ops_[static_cast<std::size_t>(i)];
    if (!paintsOutright(latest))
        return;
    const Drawing drawing = drawingOf(latest);
    auto earlier = std::remove_if(pile.ops.begin(), pile.ops.end() - 1, [&](int j) {
        if (!(drawingOf(ops_[static_cast<std::size_t>(j)]) == drawing))
            return false;
        forgotten_[static_cast<std::size_t>(j)] = 1;
        ++forgottenCount_;
        return true;
    });
    pile.ops.erase(earlier, pile.ops.end() - 1);
}

bool Surface::forgetRepeated()
{
    // A drawing made again later, one that paints outright, paints over
    // every pixel it painted before with the same colour, whatever came
    // between: the earlier one no longer shows. A table or a frame redrawn
    // at every change leaves many such; forgetting them costs far less
    // than flattening the picture.
    std::unordered_set<Drawing, DrawingHash> later;
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const SurfaceOp &op = ops_[i];
        if (forgotten_[i] || !paintsOutright(op))
            continue;
        if (!later.insert(drawingOf(op)).second) {
            forgotten_[i] = 1;
            ++forgottenCount_;
        }
    }
    removeForgotten();
    // Worth it only while most of the drawings went.
    return ops_.size() <= kFlattenAt / 2;
}

double Surface::penWidthOf(const SurfaceOp &op) const
{
    if (op.width > 1)
        return op.width * factor_;
    // A thin pen stays a whole number of device pixels: sharp, and one
    // device pixel (0, cosmetic) takes the raster engine's fast path.
    const double devicePixels = std::max(1.0, std::round(factor_ * dpr_));
    return devicePixels == 1.0 ? 0.0 : devicePixels / dpr_;
}

QRect Surface::ruleFill(const SurfaceOp &op) const
{
    const double k = kPxPerMm * factor_;
    const QPointF a(op.x1 * k, op.y1 * k), b(op.x2 * k, op.y2 * k);
    const bool straight = a.x() == b.x() || a.y() == b.y();
    auto onPage = [](QPointF q) { return std::fabs(q.x()) < 1e6 && std::fabs(q.y()) < 1e6; };
    // One device pixel wide (cosmetic) for a thin line where the scale
    // rounds to one pixel.
    const bool onePixel = op.width <= 1 && std::max(1.0, std::round(factor_ * dpr_)) == 1.0;
    if (!(straight && onePixel && penStyleOf(op.style, op.width) == Qt::SolidLine && op.color.alpha() == 255 &&
          dpr_ == 1.0 && onPage(a) && onPage(b)))
        return QRect();
    // A solid rule of one pixel covers the pixels from end to end, both
    // included. A rule of a single pixel is stroked.
    const QPoint from(static_cast<int>(std::floor(a.x())), static_cast<int>(std::floor(a.y())));
    const QPoint to(static_cast<int>(std::floor(b.x())), static_cast<int>(std::floor(b.y())));
    if (from == to)
        return QRect();
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
}

QPen Surface::penFor(const SurfaceOp &op) const
{
    const double width = penWidthOf(op);
    QPen pen(op.color, width, penStyleOf(op.style, op.width), Qt::RoundCap, Qt::RoundJoin);
    if (op.width <= 1) {
        pen.setCosmetic(width == 0.0);
        pen.setCapStyle(Qt::SquareCap);
    }
    return pen;
}

void Surface::paint(QPainter &p, const SurfaceOp &op) const
{
    switch (op.kind) {
    case SurfaceOp::Line: paintLine(p, op); break;
    case SurfaceOp::Box: paintBox(p, op, penFor(op)); break;
    case SurfaceOp::FilledBox: paintFilledBox(p, op); break;
    case SurfaceOp::Circle: paintCircle(p, op, penFor(op)); break;
    case SurfaceOp::Point:
        // A thin point is a filled pixel square: no pen to make.
        paintPoint(p, op, op.width <= 1 ? 0.0 : penFor(op).widthF());
        break;
    case SurfaceOp::Text: paintText(p, op); break;
    }
}

void Surface::paintLine(QPainter &p, const SurfaceOp &op) const
{
    // A solid rule of one pixel, filled as such, looks the same as stroked
    // and costs much less; the pen is made only for lines that are stroked.
    if (p.worldTransform().isIdentity()) {
        const QRect rule = ruleFill(op);
        if (!rule.isEmpty()) {
            p.fillRect(rule, op.color);
            return;
        }
    }
    const double k = kPxPerMm * factor_;
    const QPointF a(op.x1 * k, op.y1 * k), b(op.x2 * k, op.y2 * k);
    const bool straight = a.x() == b.x() || a.y() == b.y();
    const QPen pen = penFor(op);
    p.setRenderHint(QPainter::Antialiasing, !straight);
    p.setPen(pen);
    if (straight && op.width <= 1) {
        // Thin rules land on whole pixels so they stay sharp.
        auto snap = [](QPointF q) { return QPointF(std::floor(q.x()) + 0.5, std::floor(q.y()) + 0.5); };
        p.drawLine(snap(a), snap(b));
    } else {
        p.drawLine(a, b);
    }
}

void Surface::paintBox(QPainter &p, const SurfaceOp &op, const QPen &pen) const
{
    const double k = kPxPerMm * factor_;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k)).normalized());
}

QRectF Surface::filledBoxPixels(const SurfaceOp &op) const
{
    const double k = kPxPerMm * factor_;
    const QRectF r = QRectF(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k)).normalized();
    // Whole pixels, chosen as for thin lines, so a box and its outline
    // meet exactly.
    return QRectF(QPointF(std::floor(r.left()), std::floor(r.top())),
                  QPointF(std::floor(r.right()) + 1, std::floor(r.bottom()) + 1));
}

void Surface::paintFilledBox(QPainter &p, const SurfaceOp &op) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(filledBoxPixels(op), op.color);
}

bool Surface::circlePlace(const SurfaceOp &op, CircleKey &key, QPoint &at, int &size) const
{
    if (op.kind != SurfaceOp::Circle || op.arc || !circleCacheOn() || dpr_ != 1.0)
        return false;
    const double k = kPxPerMm * factor_;
    const QPointF centre(op.x1 * k, op.y1 * k);
    const double radius = op.radius * k;
    const double width = penWidthOf(op);
    // A thick solid circle is filled as a ring out to half its pen beyond
    // the radius; a thin one reaches a pen beyond it.
    const double reach = op.width > 1 && penStyleOf(op.style, op.width) == Qt::SolidLine
                           ? radius + width / 2
                           : radius + std::max(1.0, width);
    if (!(reach < 4096) || !(std::fabs(centre.x()) < 1e6) || !(std::fabs(centre.y()) < 1e6))
        return false;
    // A margin of two pixels for the smoothing; the picture's corner on a
    // whole pixel, so the circle falls on the same fractions of pixels.
    const double left = std::floor(centre.x() - reach) - 2;
    const double top = std::floor(centre.y() - reach) - 2;
    size = static_cast<int>(std::ceil(2 * reach)) + 6;
    // A circle larger than the page is drawn each time: its picture would
    // cost more than the page's. The page, not its picture: a window that
    // paints the drawings before the picture is made must draw its circles
    // as the picture will.
    if (size > std::ceil(kDesignWidthPx * factor_ * dpr_) || size > std::ceil(kDesignHeightPx * factor_ * dpr_))
        return false;
    key = CircleKey{op.color.rgba(), op.radius, op.width, op.style, factor_, centre.x() - left, centre.y() - top};
    at = QPoint(static_cast<int>(left), static_cast<int>(top));
    return true;
}

const Surface::CirclePicture &Surface::circlePicture(const SurfaceOp &op, const CircleKey &key, int size) const
{
    auto &pictures = circles_->pictures;
    auto it = pictures.find(key);
    if (it != pictures.end())
        return it->second;
    const qsizetype bytes = qsizetype(size) * size * 4;
    if (pictures.size() >= kMaxCachedCircles || circles_->bytes + bytes > kMaxCachedCircleBytes)
        circles_->clear();
    circles_->bytes += bytes;
    CirclePicture made;
    made.image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    made.image.fill(Qt::transparent);
    {
        QPainter q(&made.image);
        q.setRenderHint(QPainter::Antialiasing, true);
        drawCircleShape(q, op, penFor(op), QPointF(key.x, key.y));
    }
    // The pixels it paints: the picture has room around them.
    for (int y = 0; y < size; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(made.image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            if (qAlpha(line[x]) != 0)
                made.ink |= QRect(x, y, 1, 1);
    }
    return pictures.emplace(key, std::move(made)).first->second;
}

void Surface::drawCircleShape(QPainter &q, const SurfaceOp &op, const QPen &pen, const QPointF &c) const
{
    const double radius = op.radius * kPxPerMm * factor_;
    if (op.width > 1 && pen.style() == Qt::SolidLine) {
        // A thick full circle is a ring (or a disc) of the pen's width;
        // filling that shape is much cheaper than stroking the circle.
        const double outer = radius + pen.widthF() / 2;
        const double inner = radius - pen.widthF() / 2;
        q.setPen(Qt::NoPen);
        q.setBrush(op.color);
        if (inner > 0) {
            QPainterPath ring;
            ring.addEllipse(c, outer, outer);
            ring.addEllipse(c, inner, inner);
            ring.setFillRule(Qt::OddEvenFill);
            q.drawPath(ring);
        } else {
            q.drawEllipse(c, outer, outer);
        }
        q.setBrush(Qt::NoBrush);
        return;
    }
    q.setPen(pen);
    q.setBrush(Qt::NoBrush);
    q.drawEllipse(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
}

void Surface::paintCircle(QPainter &p, const SurfaceOp &op, QPen pen) const
{
    const double k = kPxPerMm * factor_;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF centre(op.x1 * k, op.y1 * k);
    const double radius = op.radius * k;
    if (!op.arc) {
        // Cached pictures are whole device pixels: only for a painter that
        // maps the design straight onto them.
        CircleKey key;
        QPoint at;
        int size = 0;
        if (p.transform().isIdentity() && !p.hasClipping() && circlePlace(op, key, at, size))
            p.drawImage(at, circlePicture(op, key, size).image);
        else
            drawCircleShape(p, op, pen, centre);
        return;
    }
    const QRectF r(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Angles in radians, counter-clockwise; Qt counts sixteenths of a degree.
    double start = std::fabs(op.start), end = std::fabs(op.end);
    if (!std::isfinite(start) || !std::isfinite(end))
        return;
    // Angles of more than a turn are the same angles within one.
    if (start > kTurn)
        start = std::fmod(start, kTurn);
    if (end > kTurn)
        end = std::fmod(end, kTurn);
    double span = end - start;
    if (span < 0)
        span += kTurn;
    const double toSixteenths = 360.0 * 16.0 / kTurn;
    p.drawArc(r, static_cast<int>(std::lround(start * toSixteenths)),
              static_cast<int>(std::lround(span * toSixteenths)));
}


QRectF Surface::pointPixels(const SurfaceOp &op) const
{
    // A square of the scale's size, from the pixel the point lies in, of
    // whole pixels: its faces can be kept (a face's pixels are known
    // exactly) and it looks the same wherever it lies.
    const double k = kPxPerMm * factor_;
    const double side = std::max(1.0, std::floor(factor_ + 0.5));
    return QRectF(std::floor(op.x1 * k), std::floor(op.y1 * k), side, side);
}

void Surface::paintPoint(QPainter &p, const SurfaceOp &op, double penWidth) const
{
    const double k = kPxPerMm * factor_;
    p.setRenderHint(QPainter::Antialiasing, op.width > 1);
    if (op.width <= 1) {
        p.fillRect(pointPixels(op), op.color);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(op.color);
    p.drawEllipse(QPointF(op.x1 * k, op.y1 * k), penWidth / 2, penWidth / 2);
}

void Surface::paintText(QPainter &p, const SurfaceOp &op) const
{
    const double k = kPxPerMm * factor_;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont f = fontFor(op.fontName, op.fontSize * factor_, op.bold, op.underline);
    // Fully hinted, the gothic face loses its underscores at several sizes;
    // drawn hinted only vertically it keeps them.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    if (!op.text.isEmpty()) {
        // Glyphs so drawn, or of a scaled font, run a few per cent short or
        // long of the design's measure; spacing the letters makes the text
        // as long as the design measures it, so texts meet the lines drawn
        // to them.
        const double wanted =
            designMetrics(op.fontName, op.fontSize, op.bold, op.underline).horizontalAdvance(op.text) * factor_;
        const double drawn = QFontMetricsF(f, p.device()).horizontalAdvance(op.text);
        f.setLetterSpacing(QFont::AbsoluteSpacing, (wanted - drawn) / op.text.size());
    }
    p.setFont(f);
    p.setPen(op.color);
    QFontMetricsF m(f, p.device());
    if (!op.fontName.startsWith(QLatin1Char('@'))) {
        p.drawText(QPointF(op.x1 * k, op.y1 * k + m.ascent()), op.text);
        return;
    }
    // Vertical text: turned a quarter turn counter-clockwise, so that it
    // reads upwards; its cell lies right of and below the print position.
    p.save();
    p.translate(op.x1 * k, op.y1 * k + m.horizontalAdvance(op.text));
    p.rotate(-90);
    p.drawText(QPointF(0, m.ascent()), op.text);
    p.restore();
}

void Surface::beginGroup()
{
    if (face_.depth++ > 0)
        return;
    paintGroup();
    face_.first = true;
}

bool Surface::startFace(const SurfaceOp &op)
{
    if (!faceCacheOn() || op.kind != SurfaceOp::FilledBox || op.color.alpha() != 255 || dpr_ != 1.0)
        return false;
    const QRectF box = filledBoxPixels(op);
    if (!(std::fabs(box.left()) < 1e6 && std::fabs(box.top()) < 1e6 && box.width() <= kMostFacePixels &&
          box.height() <= kMostFacePixels && !box.isEmpty()))
        return false;
    face_.box = box.toAlignedRect();
    face_.reach = QRect();
    face_.key.assign({factor_, double(op.color.rgba()), double(face_.box.width()), double(face_.box.height())});
    face_.waiting.push_back(op);
    face_.collecting = true;
    return true;
}

void Surface::endGroup()
{
    if (face_.depth == 0 || --face_.depth > 0)
        return;
    face_.first = false;
    if (!face_.collecting || face_.waiting.empty() || stale_) {
        face_.collecting = false;
        face_.waiting.clear();
        return;
    }
    QPainter &p = painter();
    const std::size_t hash = FaceCache::hashOf(face_.key);
    if (const FaceCache::Picture *kept = faces_->find(face_.key, hash)) {
        // The box copied whole: one copy costs less than filling the box
        // around the drawings and copying those.
        const QRect box = face_.box;
        const QColor ground = face_.waiting.front().color;
        face_.collecting = false;
        face_.waiting.clear();
        p.setRenderHint(QPainter::Antialiasing, false);
        if (kept->pixels.isNull())
            p.fillRect(box, ground);
        else
            p.drawImage(box.topLeft(), kept->pixels);
        ++facesCopied_;
        return;
    }
    // Painted one by one, then kept as they came out; not where the box
    // reaches beyond the picture, whose pixels there were never painted.
    paintGroup();
    if (face_.reach.isEmpty()) {
        faces_->keep(face_.key, hash, QImage());
        return;
    }
    if (!image_.rect().contains(face_.box))
        return;
    faces_->keep(face_.key, hash, image_.copy(face_.box));
}

bool Surface::addToFaceKey(const SurfaceOp &op)
{
    // Places are counted from the box's top-left pixel; the pixels under
    // the drawings are the box's until the drawings before them.
    const QPoint origin = face_.box.topLeft();
    QRect pixels;
    std::vector<double> &key = face_.key;
    key.push_back(op.kind);
    key.push_back(op.color.rgba());
    switch (op.kind) {
    case SurfaceOp::FilledBox: {
        const QRectF box = filledBoxPixels(op);
        if (!(std::fabs(box.left()) < 1e6 && std::fabs(box.top()) < 1e6 && std::fabs(box.right()) < 1e6 &&
              std::fabs(box.bottom()) < 1e6))
            return false;
        pixels = box.toAlignedRect();
        break;
    }
    case SurfaceOp::Line:
        pixels = ruleFill(op);
        if (pixels.isEmpty())
            return false;
        break;
    case SurfaceOp::Point: {
        if (op.width > 1)
            return false;
        const QRectF filled = pointPixels(op);
        if (!(std::fabs(filled.x()) < 1e6 && std::fabs(filled.y()) < 1e6))
            return false;
        // Filled as paintPoint fills it.
        pixels = filled.toRect();
        key.push_back(op.width);
        break;
    }
    case SurfaceOp::Circle: {
        CircleKey circle;
        QPoint at;
        int size = 0;
        if (!circlePlace(op, circle, at, size))
            return false;
        // Its picture, if that lies within the box; else only the pixels it
        // paints (its picture's room around them keeps the pixels below),
        // which the picture must be made or found for.
        pixels = QRect(at, QSize(size, size));
        if (!face_.box.contains(pixels))
            pixels = circlePicture(op, circle, size).ink.translated(at);
        key.insert(key.end(), {circle.radius, double(circle.width), double(circle.style), circle.x, circle.y});
        break;
    }
    default:
        return false;
    }
    if (pixels.isEmpty() || !face_.box.contains(pixels) || key.size() + 4 > FaceCache::kLongestKey)
        return false;
    key.insert(key.end(), {double(pixels.left() - origin.x()), double(pixels.top() - origin.y()),
                           double(pixels.width()), double(pixels.height())});
    face_.reach |= pixels;
    return true;
}

void Surface::paintGroup() const
{
    if (!face_.collecting)
        return;
    face_.collecting = false;
    if (stale_) {
        face_.waiting.clear();
        return;
    }
    QPainter &p = painter();
    for (const SurfaceOp &op : face_.waiting)
        paint(p, op);
    face_.waiting.clear();
}

SurfaceOp Surface::penOp(SurfaceOp::Kind kind, double x, double y, ColorValue color) const
{
    SurfaceOp op;
    op.kind = kind;
    op.x1 = op.x2 = x;
    op.y1 = op.y2 = y;
    op.color = toQColor(color);
    op.width = DrawWidth;
    op.style = DrawStyle;
    return op;
}

void Surface::Line(double x1, double y1, double x2, double y2, ColorValue color, Shape shape)
{
    const SurfaceOp::Kind kind = shape == Shape::Plain ? SurfaceOp::Line
                               : shape == Shape::Box   ? SurfaceOp::Box
                                                       : SurfaceOp::FilledBox;
    SurfaceOp op = penOp(kind, x1, y1, color);
    op.x2 = x2;
    op.y2 = y2;
    CurrentX = x2;
    CurrentY = y2;
    add(std::move(op));
}

void Surface::Circle(double x, double y, double radius, ColorValue color)
{
    SurfaceOp op = penOp(SurfaceOp::Circle, x, y, color);
    op.radius = std::fabs(radius);
    CurrentX = x;
    CurrentY = y;
    add(std::move(op));
}

void Surface::Circle(double x, double y, double radius, ColorValue color, double start, double end)
{
    SurfaceOp op = penOp(SurfaceOp::Circle, x, y, color);
    op.radius = std::fabs(radius);
    op.arc = true;
    op.start = start;
    op.end = end;
    CurrentX = x;
    CurrentY = y;
    add(std::move(op));
}

void Surface::PSet(double x, double y, ColorValue color)
{
    CurrentX = x;
    CurrentY = y;
    add(penOp(SurfaceOp::Point, x, y, color));
}

void Surface::Print(const QString &text)
{
    if (!text.isEmpty()) {
        SurfaceOp op;
        op.kind = SurfaceOp::Text;
        op.x1 = op.x2 = CurrentX;
        op.y1 = op.y2 = CurrentY;
        op.text = text;
        op.color = toQColor(ForeColor);
        op.fontName = FontName;
        op.fontSize = FontSize;
        op.bold = FontBold;
        op.underline = FontUnderline;
        add(std::move(op));
    }
    CurrentX = 0;
    CurrentY += TextHeight(text);
}

void Surface::Cls()
{
    ops_.clear();
    forgotten_.clear();
    forgottenCount_ = 0;
    indexed_ = 0;
    pendingInFace_.clear();
    clearIndex();
    base_ = QImage();
    drawn_ = 0;
    CurrentX = 0;
    CurrentY = 0;
    rerender();
}

double Surface::TextWidth(const QString &text) const
{
    const QFontMetricsF &m = designMetrics(FontName, FontSize, FontBold, FontUnderline);
    return m.horizontalAdvance(text) / kPxPerMm;
}

double Surface::TextHeight(const QString &) const
{
    const QFontMetricsF &m = designMetrics(FontName, FontSize, FontBold, FontUnderline);
    return m.height() / kPxPerMm;
}

QColor Surface::pixelAtMm(double x, double y) const
{
    paintGroup();
    renderIfStale();
    finishPainting();
    const double k = kPxPerMm * factor_ * dpr_;
    const double fx = std::floor(x * k), fy = std::floor(y * k);
    // Outside the picture (NaN too).
    if (!(fx >= 0 && fx < image_.width() && fy >= 0 && fy < image_.height()))
        return QColor();
    const int px = static_cast<int>(fx);
    const int py = static_cast<int>(fy);
    return image_.pixelColor(px, py);
}

} // namespace kirofen
