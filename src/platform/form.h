// SPDX-License-Identifier: MIT
#pragma once
// A window with a persistent millimetre drawing surface and named controls
// above it. The whole design (surface, controls, fonts, pen widths) is scaled
// by one factor so that the 1024 x 768 design fills the window.

#include "platform/control.h"
#include "platform/surface.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;

namespace kirofen {

class FormCanvas;

class Form : public QMainWindow, public ControlHost {
    Q_OBJECT
public:
    explicit Form(const QString &formName, QWidget *parent = nullptr);
    ~Form() override;

    const QString &formName() const { return formName_; }

    // Controls. A name without an index is a single control; with an index,
    // an element of a control array. A missing control is Control::absent().
    Control &add(ControlKind kind, const QString &name, int index = -1,
                 Control *container = nullptr);
    Control &item(const QString &name, int index = -1) const;
    bool has(const QString &name, int index = -1) const;
    // Called with every looked-up name that is not a known control name
    // (tests turn this on to catch names built wrongly at run time).
    static void setNameCheck(std::function<void(const QString &)> check);
    // Puts back what the windows share: the design factor that windows
    // placed in millimetres follow (1), and the name check (off).
    static void resetShared();

    Surface &surface() { return surface_; }
    const Surface &surface() const { return surface_; }
    // The controls in the order they were made.
    const std::vector<Control *> &controls() const { return order_; }

    // Run once, after the window's first picture has gone to the screen:
    // for what a start-up can leave until then.
    std::function<void()> afterFirstFrame;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &text) { setWindowTitle(text); }

    // Opens the window filling the screen's available area. The design
    // factor of this window is the one every window placed by
    // setDesignGeometry follows.
    void showFilled();
    // Places and sizes the window in millimetres of the design; the window
    // then scales with the filled window, so that both draw alike.
    void setDesignGeometry(double leftMm, double topMm, double widthMm, double heightMm);
    // The design-to-window factor in use.
    double scale() const override { return scale_; }
    // A window that will fill the screen (showFilled) may say so before it
    // makes its controls: they are then made at the scale it will most
    // likely have, rather than made at 1 and laid out again when it shows.
    // A window that turns out otherwise is laid out again as before.
    void expectToFill();
    // Fixes the factor whatever the window's size (tests and benchmarks).
    void setFixedScale(double factor);
    QWidget *canvas() const override;
    QString fontName() const override { return surface_.FontName; }
    // Changed areas are gathered, those that overlap joined, and handed to
    // the canvas once the present event is handled: a deal changes the
    // drawings a hundred times, and each handing-over costs a union of
    // regions.
    void updateCanvas(const QRect &area) override;
    // While one is open, the changed areas are handed to the canvas when
    // the last one closes rather than by a queued call: what a handler
    // draws then reaches the screen in the event loop's next pass, not the
    // one after.
    class UpdateBatch {
    public:
        explicit UpdateBatch(Form &form) : form_(form) { ++form_.batchDepth_; }
        ~UpdateBatch();
        UpdateBatch(const UpdateBatch &) = delete;
        UpdateBatch &operator=(const UpdateBatch &) = delete;

    private:
        Form &form_;
    };
    QSize measureLabel(const QString &text, const QFont &font, bool framed) override;

    // Once a frame has gone out, the window system may still be reading
    // its pixels from memory the window's backing store shares with it;
    // painting over them first waits until it has read them, a round trip.
    // A form settles that wait right after each frame, while nothing is
    // due, so that its next frame starts at once. Automatic: where the
    // backing store is shared so (X11) and its picture opaque.
    enum class Settling { Automatic, Always, Never };
    static void setSettling(Settling settling);
    // How many times the form has waited so.
    long long framesSettled() const { return framesSettled_; }

protected:
    friend class FormCanvas;
    bool event(QEvent *event) override;
    void updateScale();
    void scaleMenuBar();
    void applyDesignGeometry();
    void paintCanvas(QPainter &p, const QRegion &area);
    // A control the form paints on its canvas that shows something, and
    // the rectangle it reaches.
    struct Showing {
        Control *control;
        QRect reach;
    };
    using ShowingList = std::vector<Showing>;
    // The area painted from the drawings (before the first picture) or
    // from the picture, with the controls cut to its rectangles above.
    void paintFromDrawings(QPainter &p, const QRegion &area, const ShowingList &cut);
    void paintFromPicture(QPainter &p, const QRegion &area, const ShowingList &cut);
    // What the form draws itself above the drawings: line controls and the
    // labels on the canvas. The controls that show something in an area,
    // in the order they were made; and those of them within one rectangle
    // of it, painted by p clipped to that rectangle; over the picture, one
    // pixel of it to a pixel of the canvas, where one is given.
    ShowingList controlsShownIn(const QRegion &area) const;
    void paintControlsOnCanvas(QPainter &p, const QRect &clip, const ShowingList &shown,
                               const QImage *picture = nullptr);

private:
    QString formName_;
    FormCanvas *canvas_ = nullptr;
    Surface surface_;
    std::map<std::pair<QString, int>, std::unique_ptr<Control>> controls_;
    std::vector<Control *> order_; // in the order they were added
    // Those of them that the form paints on its canvas (labels without a
    // window, lines), in the same order.
    std::vector<Control *> canvasPainters_;
    // The canvas painters that show anything, in their order, and the
    // count of control changes they were listed at.
    mutable ShowingList showing_;
    mutable std::optional<std::uint64_t> showingAt_;
    double scale_ = 1.0;
    double fixedScale_ = 0.0;
    bool fills_ = false;
    QRectF designGeometry_; // millimetres; null for a window sized otherwise
    void handOverUpdates();
    // Waits until the window system has read the frames flushed so far.
    void settleFlushedFrames();
    bool settleQueued_ = false;
    bool canvasPainted_ = false; // since the last update request
    long long framesSettled_ = 0;
    std::vector<QRect> pendingUpdates_;
    bool handOverQueued_ = false;
    int batchDepth_ = 0;
    // Whether making the first picture is already queued.
    bool pictureAsked_ = false;
    QLabel *measurer_ = nullptr; // hidden; measures the labels the form draws
    QHash<QString, QSize> measured_; // by font, frame and text
    QFont measuredFont_;
    QString measuredFontKey_;
};

} // namespace kirofen
