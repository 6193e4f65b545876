// SPDX-License-Identifier: MIT
#pragma once
// The kinds of control, each a small class on Control: what a kind does
// with the properties they share, and what it has of its own. Forms see
// them only as Control; Control::make picks the class.

#include "platform/control.h"

#include <QAction>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStaticText>
#include <QTimer>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QLabel;

namespace kirofen {

class OptionStyle;

// The sizes a label takes for its captions. Measuring lays a text out; a
// label shows the same few captions again and again (a table's entries, a
// count), so the sizes of the latest ones are kept until the font or the
// frame changes.
class CaptionSizes {
public:
    template <typename Measure>
    QSize of(const QString &text, Measure &&measure)
    {
        // The hashes lie together: a look compares the captions only where
        // they match, not reading each kept caption's characters.
        constexpr std::size_t kKept = 32;
        const std::size_t hash = qHash(text);
        for (const Known &k : kept_)
            if (k.hash == hash && k.text == text)
                return k.size;
        if (kept_.size() >= kKept)
            kept_.erase(kept_.begin());
        kept_.push_back(Known{hash, text, measure()});
        return kept_.back().size;
    }
    void clear() { kept_.clear(); }

private:
    struct Known {
        std::size_t hash;
        QString text;
        QSize size;
    };
    std::vector<Known> kept_; // the latest first measured
};

// A label widget that reports a click (press and release on it), as click
// areas need, for the control given; in plain text, at the top left.
QLabel *makeClickLabel(QWidget *parent, Control *control);
// A label's border: a plain box of one pixel, or none.
void setLabelFrame(QLabel &label, bool framed);

// A control with a widget of its own, made with it and standing in its
// frame or on the canvas: its font, colours, place, visibility and state
// go to the widget.
class WidgetControl : public Control {
protected:
    using Control::Control;
    // Takes the widget made for the control.
    void adopt(QWidget *widget);
    // The control's background in the widget's palette (its colour role),
    // and whether the widget fills it.
    virtual void applyBack(QPalette &) {}

    bool standsVisible() const override;
    void applyVisible() override;
    void applyCaption() override;
    // The caption as the widget shows it.
    virtual void showCaption(const QString &) {}
    void applyColors() override;
    void applyFont() override;
    void applyGeometry() override;
    void applyEnabled() override;
};

class ButtonControl final : public WidgetControl {
public:
    ButtonControl(ControlHost *host, const QString &name, int index, Control *container);

private:
    void showCaption(const QString &text) override;
    void applyBack(QPalette &pal) override;
};

class OptionControl final : public WidgetControl {
public:
    OptionControl(ControlHost *host, const QString &name, int index, Control *container);
    int value() const override;

    // Forgets the styles made for the scales so far.
    static void forgetStyles();

private:
    void showCaption(const QString &text) override;
    void applyFont() override;
    QSize openSize(QSize designed) const override;
    void applyValue(int v) override;

    bool selectedAtPress_ = false;
    OptionStyle *style_ = nullptr;
};

class FrameControl final : public WidgetControl {
public:
    FrameControl(ControlHost *host, const QString &name, int index, Control *container);

private:
    void showCaption(const QString &text) override;
};

class TextBoxControl final : public WidgetControl {
public:
    TextBoxControl(ControlHost *host, const QString &name, int index, Control *container);
    ~TextBoxControl() override;
    QString text() const override;
    void setText(const QString &text) override;
    void setLocked(bool on) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyBack(QPalette &pal) override;
    void applyBorder() override;
};

class ScrollBarControl final : public WidgetControl {
public:
    ScrollBarControl(ControlHost *host, const QString &name, int index, Control *container);
    void setRange(int top, int bottom) override;
    void setSteps(int small, int large) override;

private:
    void applyValue(int v) override;
    // The bar's own position as the control's value, and back.
    int fromBar(int v) const { return mirror_ ? mirror_ - v : v; }

    int mirror_ = 0; // top + bottom of a bar whose top holds the larger value
    bool updating_ = false;
};

// A label in a frame: a label widget of its own.
class WidgetLabel final : public WidgetControl {
public:
    WidgetLabel(ControlHost *host, const QString &name, int index, Control *container);

private:
    void showCaption(const QString &text) override;
    void applyBack(QPalette &pal) override;
    void applyBorder() override;
    void applyFont() override;
    std::optional<QSize> captionSize() const override;

    mutable CaptionSizes sizes_;
};

// A caption laid out once for its font: the layout, and where its ink
// reaches, from the layout's top left corner (a pixel more on each side
// for the smoothing).
struct CaptionLayout {
    QStaticText text;
    QRectF ink;
    // The caption's pixels painted on a label over one colour, by what
    // decides them: the latest few.
    struct Kept {
        QSize size; // the label's
        QRgb below = 0;
        QRgb pen = 0;
        QImage::Format format = QImage::Format_Invalid;
        int dpiX = 0, dpiY = 0;
        QImage pixels;
    };
    mutable std::vector<Kept> kept;
};
// The captions laid out in one font, by caption.
using FontLayouts = std::unordered_map<QString, CaptionLayout>;

// A label on the form's own canvas has no window of its own: the form
// draws its background, border and caption with its drawings, above them
// and below the other controls. A change of the label repaints its part of
// the canvas, and a change of the drawings beneath it costs the label
// nothing but being drawn again there. The host measures its caption; a
// widget that never paints is made only for a label whose clicks are
// listened to (or whose widget is asked for), and follows the label from
// then on.
class CanvasLabel final : public Control {
public:
    CanvasLabel(ControlHost *host, const QString &name, int index, Control *container);
    QWidget *widget() const override;
    bool drawnByHost() const override { return true; }
    QRect canvasReach() const override;
    void paintOnCanvas(QPainter &p, const QRect &clip) const override;
    void paintOnPaper(QPainter &p) const override;

    // Forgets the captions laid out for all labels.
    static void forgetLayouts();
    // Whether labels keep their captions' pixels over a plain canvas (on
    // unless switched off).
    static void setKeptCaptions(bool on);
    // Whether frames painted on the canvas are written into the painter's
    // image where it allows (on unless switched off).
    static void setWrittenFrames(bool on);
    bool paintsOverPlain() const override;
    bool paintOverPlain(QPainter &p, const QRect &clip, QRgb below) const override;

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void applyVisible() override;
    void applyCaption() override;
    void applyColors() override;
    void applyBorder() override;
    void applyFont() override;
    void applyGeometry() override;
    void applyEnabled() override;
    std::optional<QSize> captionSize() const override;

    void makeWidget();
    // Hands the label's state to its widget, if it has one.
    void syncWidget();
    void updateOnHost(const QRect &area) const;
    // The caption laid out once for its font, or null where the painter
    // must lay it out (more than a line).
    const CaptionLayout *captionLayout() const;
    void paintCaption(QPainter &p, const QRect &clip, int frame) const;
    // The caption's text as laid out, in the label g, its text's rectangle
    // inside, with p clipped to clip.
    void drawLaidOut(QPainter &p, const CaptionLayout &layout, const QRect &g, const QRect &inside,
                     const QRect &clip) const;
    // The background and the border, the painter clipped to clip (if
    // known) or within it; the border's width.
    int paintBackAndBorder(QPainter &p, const QRect *clip = nullptr) const;

    QRect geometry_; // on the canvas, in pixels
    QFont font_;
    QString shown_;
    bool geometryPending_ = false; // hidden, and not yet placed as its caption asks
    mutable CaptionSizes sizes_;
    bool multiLine_ = false; // shown_ has more than a line
    mutable const CaptionLayout *layout_ = nullptr; // in the shared store of layouts, for shown_
    mutable FontLayouts *fontLayouts_ = nullptr;    // the store's layouts in font_
    mutable unsigned layoutGeneration_ = 0;         // the store's, when fontLayouts_ was found
};

// A straight line the form draws above its drawings.
class LineControl final : public Control {
public:
    LineControl(ControlHost *host, const QString &name, int index, Control *container);
    double x1() const override { return x1_; }
    double y1() const override { return y1_; }
    double x2() const override { return x2_; }
    double y2() const override { return y2_; }
    void setEnds(double x1, double y1, double x2, double y2) override;
    ColorValue borderColor() const override { return borderColor_; }
    void setBorderColor(ColorValue c) override;
    QRect canvasReach() const override;
    void paintOnCanvas(QPainter &p, const QRect &clip) const override;
    // Cut to a rectangle, the painter would cut the line first and move
    // its edge pixels where the rectangles meet.
    bool paintedWhole() const override { return true; }

private:
    void applyVisible() override;
    // The ends on the middles of their pixels.
    QLineF pixelEnds() const;

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    ColorValue borderColor_ = 0;
};

class TimerControl final : public Control {
public:
    TimerControl(ControlHost *host, const QString &name, int index, Control *container);
    int interval() const override { return interval_; }
    void setInterval(int ms) override;

private:
    void applyEnabled() override;

    QTimer timer_;
    int interval_ = 0;
};

class MenuControl final : public Control {
public:
    MenuControl(ControlHost *host, const QString &name, int index, Control *container);
    QAction *action() const override { return action_.get(); }

private:
    void applyVisible() override;
    void applyCaption() override;
    void applyEnabled() override;

    const std::unique_ptr<QAction> action_ = std::make_unique<QAction>();
};

} // namespace kirofen
