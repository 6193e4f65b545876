// SPDX-License-Identifier: MIT
#pragma once
// A form's drawing surface: drawings in millimetres (Y downwards) that stay
// until Cls, rendered at whatever scale the window has.

#include "platform/color.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace kirofen {

// The gothic face by the name the design gives it; with "@" before it,
// its vertical form.
inline QString gothicFace() { return QStringLiteral("ＭＳ ゴシック"); }

// The Qt pen style of a DrawStyle (0 solid … 5 none) for a pen of the
// given width in design pixels: broken styles apply to thin pens only.
Qt::PenStyle penStyleOf(int style, int width);

// The design assumes a 1024 x 768 screen at 96 dpi.
inline constexpr double kPxPerMm = 96.0 / 25.4;
inline constexpr int kDesignWidthPx = 1024;
inline constexpr int kDesignHeightPx = 768;

// One drawing operation as it reached the surface.
struct SurfaceOp {
    enum Kind { Line, Box, FilledBox, Circle, Point, Text };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // ends, corners or the centre (x1, y1)
    double radius = 0;
    bool arc = false;
    double start = 0, end = 0; // radians, counter-clockwise, for an arc
    QColor color;
    int width = 1; // pen width in design pixels
    int style = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside solid
    QString text;
    QString fontName;
    double fontSize = 0; // points
    bool bold = false;
    bool underline = false;
    QRectF bounds; // in millimetres, pen included; filled in by the surface
};

class Surface {
public:
    Surface();
    ~Surface();

    // Scale of the design to the window, and the screen's device pixel ratio.
    void setScale(double factor, double devicePixelRatio);
    double scale() const { return factor_; }

    // State as the drawing statements see it.
    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth = 1;
    int DrawStyle = 0;
    ColorValue ForeColor = 0;
    ColorValue BackColor = 0xFFFFFF;
    QString FontName = gothicFace();
    double FontSize = 9.75;
    bool FontBold = false;
    bool FontUnderline = false;

    enum class Shape { Plain, Box, FilledBox };
    void Line(double x1, double y1, double x2, double y2, ColorValue color,
              Shape shape = Shape::Plain);
    void Line(double x1, double y1, double x2, double y2, Shape shape = Shape::Plain)
    {
        Line(x1, y1, x2, y2, ForeColor, shape);
    }
    void Circle(double x, double y, double radius, ColorValue color);
    // An arc from start to end, radians counter-clockwise from the positive X axis.
    void Circle(double x, double y, double radius, ColorValue color, double start, double end);
    void PSet(double x, double y, ColorValue color);
    // Prints at (CurrentX, CurrentY), the top of the text cell, then moves to
    // the start of the next line.
    void Print(const QString &text);
    void Cls();

    // Size of a text in the current font, in millimetres.
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text = QStringLiteral("A")) const;

    // What the surface holds: the operations since the last Cls that still
    // show, oldest first, and the rendered picture at the present scale.
    const std::vector<SurfaceOp> &ops() const
    {
        removeForgotten();
        return ops_;
    }
    const QImage &image() const
    {
        paintGroup();
        renderIfStale();
        finishPainting();
        return image_;
    }
    // The picture for a window to copy from. The surface's painter stays
    // open (it draws straight into the picture's pixels), so the next
    // drawing need not start a painter again.
    const QImage &pictureToShow() const
    {
        paintGroup();
        renderIfStale();
        return image_;
    }
    QColor pixelAtMm(double x, double y) const;
    // The older drawings flattened into a picture (of the design at the
    // scale of its time), null while there are none.
    const QImage &flattenedPicture() const { return base_; }
    // Whether no picture has been made yet. A window may then paint the
    // drawings itself with paintDrawings rather than have the picture made,
    // so that the first frame at start-up needs no picture of several
    // megabytes; the picture is made when it is next needed.
    bool pictureMissing() const { return image_.isNull(); }
    // The background and the drawings at the present scale, painted by p
    // (clipped as p is) within bounds; p's state is kept.
    void paintDrawings(QPainter &p, const QRect &bounds) const;
    // Count of operations drawn since the last Cls, including covered ones.
    long long drawnCount() const { return drawn_; }
    // A drawing is painted at once but booked in the record later: which
    // earlier drawings it covers or repeats, so that those are forgotten.
    // The booking is brought up to date whenever the record is read or
    // fills, and a window calls this once a frame is out, so that the
    // frame need not wait for it. What the surface shows never depends on
    // it.
    void catchUpRecord() const;

    // Font for a size in points at scale 1, as the surface and controls use it.
    static QFont fontFor(const QString &name, double points, bool bold, bool underline);

    // Smooth circles are drawn once per look and then copied; off, each is
    // drawn afresh (tests compare the two).
    static void setCircleCache(bool on);

    // The drawings made while a Group lives make one face: a filled box
    // first, then what lies on it. They are recorded one by one as ever;
    // where the box holds the others' pixels and those are whole pixels or
    // cached circles, the pixels they give over the box are kept by the
    // face's look; when a face of the same look comes again, they are
    // copied and the rest of the box filled around them. A
    // face forgets the drawings of the face before it at its place that it
    // repeats exactly.
    class Group {
    public:
        explicit Group(Surface &surface) : surface_(surface) { surface_.beginGroup(); }
        ~Group() { surface_.endGroup(); }
        Group(const Group &) = delete;
        Group &operator=(const Group &) = delete;

    private:
        Surface &surface_;
    };
    // Off, a group's drawings are painted one by one (tests compare the two).
    static void setFaceCache(bool on);
    // Faces painted by copying a kept picture since the surface was made.
    long long facesCopied() const { return facesCopied_; }

    // Called after every change with the changed area in logical pixels.
    std::function<void(const QRectF &)> onChanged;

private:
    struct CircleKey;
    struct CircleCache;
    void add(SurfaceOp op);
    // An operation at (x, y) with the present pen.
    SurfaceOp penOp(SurfaceOp::Kind kind, double x, double y, ColorValue color) const;
    // Drawing goes through one painter kept open between operations, since
    // opening a painter costs more than drawing a box; reading the picture
    // closes it.
    QPainter &painter() const;
    void finishPainting() const;
    void paint(QPainter &p, const SurfaceOp &op) const;
    // One painting routine per kind of operation; pen is the operation's
    // pen at the present scale.
    void paintLine(QPainter &p, const SurfaceOp &op) const;
    void paintBox(QPainter &p, const SurfaceOp &op, const QPen &pen) const;
    void paintFilledBox(QPainter &p, const SurfaceOp &op) const;
    // The whole pixels a filled box fills at the present scale.
    QRectF filledBoxPixels(const SurfaceOp &op) const;
    void paintCircle(QPainter &p, const SurfaceOp &op, QPen pen) const;
    void paintPoint(QPainter &p, const SurfaceOp &op, double penWidth) const;
    // The whole pixels a thin point fills at the present scale (in floating
    // point: points far off the page do not fit an int).
    QRectF pointPixels(const SurfaceOp &op) const;
    void paintText(QPainter &p, const SurfaceOp &op) const;
    QPen penFor(const SurfaceOp &op) const;
    // A full circle's shape, drawn by q with pen, centred at c.
    void drawCircleShape(QPainter &q, const SurfaceOp &op, const QPen &pen, const QPointF &c) const;
    // A smooth full circle or ring of the present scale, drawn once into
    // a picture of its key and size and kept; ink holds the pixels it
    // paints.
    struct CirclePicture {
        QImage image;
        QRect ink;
    };
    const CirclePicture &circlePicture(const SurfaceOp &op, const CircleKey &key, int size) const;
    // The picture is made anew when it is next needed, so that changes of
    // scale at start-up cost one rendering, not one each.
    void rerender();
    void renderIfStale() const;
    QRectF boundsMm(const SurfaceOp &op) const;
    // The pen width penFor gives, without making the pen.
    double penWidthOf(const SurfaceOp &op) const;
    // The pixels a one-pixel straight line fills, where it is filled rather
    // than stroked; empty if it is stroked.
    QRect ruleFill(const SurfaceOp &op) const;
    // Where a full circle's cached picture goes: its key, its top-left
    // pixel and its size; false for a circle drawn afresh.
    bool circlePlace(const SurfaceOp &op, CircleKey &key, QPoint &at, int &size) const;

    // A face being drawn (see Group). While collecting, the box and the
    // drawings after it wait, to be painted together at the group's end,
    // and key grows with what decides their pixels.
    struct Face {
        int depth = 0;
        bool first = false;
        bool collecting = false;
        QRect box;   // the box's pixels
        QRect reach; // the pixels the drawings on the box change
        std::vector<SurfaceOp> waiting;
        std::vector<double> key;
    };
    void beginGroup();
    void endGroup();
    // Starts collecting a face with its box, which waits with the
    // drawings on it; false for a first drawing that is no such box.
    bool startFace(const SurfaceOp &op);
    // Adds what decides the drawing's pixels to the face's key; false for
    // a drawing whose pixels it cannot tell or that leaves the box.
    bool addToFaceKey(const SurfaceOp &op);
    // Paints the waiting drawings one by one and stops collecting.
    void paintGroup() const;

    // Covered drawings: found through a grid of cells over the page that
    // lists the drawings by the cell of their top-left corner, so that a
    // box looks only at the drawings that can lie inside it; marked, and
    // removed from ops_ in batches. A cell keeps drawings of the same
    // bounds together: one look decides for a whole pile of drawings made
    // again and again at one place.
    struct CellGroup {
        QRectF bounds;
        std::vector<int> ops;
    };
    void forgetCoveredBy(const QRectF &cover) const;
    // Forgets the drawings that a later one just like them paints over,
    // when there are too many drawings; true if that left few enough.
    bool forgetRepeated();
    // Lists drawing i in its cell; returns the pile it joined.
    // inFace: drawn within a face (a Group).
    CellGroup &indexOp(int i, bool inFace) const;
    // Within a face, forgets the drawings of the pile that drawing i, the
    // latest, repeats.
    void forgetEarlierCopies(CellGroup &pile, int i) const;
    std::size_t cellOf(double xMm, double yMm) const;
    void removeForgotten() const;
    // Empties the index.
    void clearIndex();

    // The drawings and their index change when ops() is read (forgotten
    // drawings go then), which leaves what the surface shows as it was.
    mutable std::vector<SurfaceOp> ops_;
    mutable std::vector<char> forgotten_; // per entry of ops_
    mutable std::size_t forgottenCount_ = 0;
    // ops_ from indexed_ on wait to be booked; pendingInFace_ tells, for
    // each of them, whether it was drawn within a face.
    mutable std::size_t indexed_ = 0;
    mutable std::vector<char> pendingInFace_;
    mutable std::vector<std::vector<CellGroup>> cells_;
    // The cells that may hold piles, each listed once (listed_ marks
    // them): a removal renumbers only those, not the whole grid.
    mutable std::vector<int> occupied_;
    mutable std::vector<char> listed_;
    mutable QImage image_;
    mutable bool stale_ = true;
    mutable std::unique_ptr<QPainter> painter_;
    QImage base_; // a flattened picture of older operations, if any
    double factor_ = 1.0;
    double dpr_ = 1.0;
    bool scaled_ = false;
    long long drawn_ = 0;
    std::unique_ptr<CircleCache> circles_;
    mutable Face face_;
    long long facesCopied_ = 0;
    struct FaceCache;
    std::unique_ptr<FaceCache> faces_;
};

} // namespace kirofen
