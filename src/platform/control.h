// SPDX-License-Identifier: MIT
#pragma once
// A control of a form: label, button, option button, frame, text box,
// vertical scroll bar, line, timer or menu item. Places and sizes are in
// millimetres (relative to the frame that holds the control, if any), font
// sizes in points, colours as colour values with red in the low byte.
//
// Each kind is a class of its own (control_kinds.h); Control is what they
// share and what the forms see. Every control answers to every property;
// a kind that has no use for one leaves it alone.

#include "platform/color.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QHashFunctions>
#include <QString>
#include <QFont>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QPainter;

namespace kirofen {

// What a control needs of the window it stands on.
class ControlHost {
public:
    // The widget the controls stand on.
    virtual QWidget *canvas() const = 0;
    // The design-to-window factor.
    virtual double scale() const = 0;
    // The face the controls' texts use.
    virtual QString fontName() const = 0;
    // Repaints an area of the canvas soon.
    virtual void updateCanvas(const QRect &area) { canvas()->update(area); }
    // The size a label of the canvas takes for its text, as a label widget
    // of that font (and with a frame of one pixel, or none) measures it.
    virtual QSize measureLabel(const QString &text, const QFont &font, bool framed) = 0;

protected:
    ~ControlHost() = default;
};

enum class ControlKind { Label, Button, Option, Frame, TextBox, VScroll, Line, Timer, Menu };

class Control : public QObject {
    Q_OBJECT
public:
    // The stand-in for a control a form lacks: every statement addressed to
    // it does nothing and every property reads as empty or zero.
    static Control &absent();
    // A control of the kind on the host, standing in the container (a
    // frame) if one is given. A label on the host's own canvas is drawn by
    // the host; a label in a frame is a widget of its own.
    static std::unique_ptr<Control> make(ControlHost *host, ControlKind kind, const QString &name, int index,
                                         Control *container);
    // Forgets what the controls of all forms share (laid-out captions,
    // option styles), as at start-up.
    static void resetShared();

    ~Control() override;

    bool exists() const { return host_ != nullptr; }
    ControlKind kind() const { return kind_; }
    const QString &name() const { return name_; }
    int index() const { return index_; }
    Control *container() const { return container_; }
    // The control's widget, if its kind has one.
    virtual QWidget *widget() const { return widget_; }
    // A menu item's action.
    virtual QAction *action() const { return nullptr; }

    bool visible() const { return visible_; }
    void setVisible(bool on);
    // Shown on the screen: visible itself and inside a visible frame.
    bool shown() const;

    QString caption() const { return caption_; }
    // Counts the captions changed, of every control, since the start: a
    // caller that saw the same count before has seen every caption as it is.
    static std::uint64_t captionChanges() { return captionChanges_; }
    // Counts the changes made to any control's properties: a caller that
    // saw the same count before has seen every control as it stands.
    static std::uint64_t changes() { return changes_; }
    void setCaption(const QString &text);
    // The caption, or what a text box holds.
    virtual QString text() const { return caption_; }
    virtual void setText(const QString &text) { setCaption(text); }

    double left() const { return left_; }
    double top() const { return top_; }
    // As designed, or as the caption measures where the control sizes
    // itself to it.
    double width() const;
    double height() const;
    void setLeft(double mm);
    void setTop(double mm);
    void setWidth(double mm);
    void setHeight(double mm);
    void move(double left, double top);
    void setGeometry(double left, double top, double width, double height);

    ColorValue backColor() const { return backColor_; }
    void setBackColor(ColorValue c);
    ColorValue foreColor() const { return foreColor_; }
    void setForeColor(ColorValue c);
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style); // 0 transparent, 1 opaque
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 single
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool on);
    bool fontUnderline() const { return fontUnderline_; }
    void setFontUnderline(bool on);

    // Option buttons: selected or not. Scroll bars: the position.
    virtual int value() const { return value_; }
    void setValue(int v);
    // Scroll bars: the values at the top and the bottom end; the top may
    // hold the larger one.
    virtual void setRange(int, int) {}
    virtual void setSteps(int, int) {}

    // Line controls.
    virtual double x1() const { return 0; }
    virtual double y1() const { return 0; }
    virtual double x2() const { return 0; }
    virtual double y2() const { return 0; }
    virtual void setEnds(double, double, double, double) {}
    virtual ColorValue borderColor() const { return 0; }
    virtual void setBorderColor(ColorValue) {}

    // Timers.
    virtual int interval() const { return 0; }
    virtual void setInterval(int) {}
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Text boxes: locked against typing (the caret is not shown either).
    virtual void setLocked(bool) {}

    void SetFocus();
    bool hasFocus() const;

    // Places the widget for the form's present scale.
    void relayout();

    // A label on the form's own canvas has no window of its own: the form
    // draws its background, border and caption with its drawings, above
    // them and below the other controls (see CanvasLabel).
    virtual bool drawnByHost() const { return false; }
    // What the host paints of a control above its drawings (labels on the
    // canvas, lines): where its pixels can reach, empty where it shows
    // nothing; and the painting, with p clipped to clip or within it.
    virtual QRect canvasReach() const { return {}; }
    virtual void paintOnCanvas(QPainter &, const QRect &) const {}
    // Painted once over the whole area to repaint, never cut into the
    // area's rectangles, and so are all the controls above it.
    virtual bool paintedWhole() const { return false; }
    // A control whose pixels over a canvas of one colour it may keep (a
    // caption on nothing but the drawings): the host asks it to paint over
    // such a part with paintOverPlain, given the colour, where everything
    // below it in the part is that colour; false from paintOverPlain has
    // the host ask paintOnCanvas instead.
    virtual bool paintsOverPlain() const { return false; }
    virtual bool paintOverPlain(QPainter &, const QRect &, QRgb) const { return false; }
    // The same on paper: p maps the canvas's pixels onto the page, whose
    // device has a resolution of its own, so texts take fonts made for it.
    virtual void paintOnPaper(QPainter &p) const { paintOnCanvas(p, canvasReach()); }

signals:
    void clicked(int index);
    void changed(int index);
    void timerFired();
    // The control was shown or hidden (its own visibility).
    void visibilityChanged(bool visible);
    // Text boxes: the focus of the window came to the box or went from it to
    // another widget of the window, whether or not the window was active.
    // The focus going to another window (a message box, a menu, another
    // program) and coming back is neither.
    void gotFocus(int index);
    void lostFocus(int index);
    // Text boxes: a key pressed while the box has the focus (Qt::Key); the
    // box still handles it.
    void keyPressed(int index, int key);

protected:
    Control(ControlHost *host, ControlKind kind, const QString &name, int index, Control *container);

    // A change of a property, made on a control the form has; the stand-in
    // for a missing one takes none, so its properties keep reading empty.
    template <typename Change>
    void change(Change &&apply)
    {
        if (host_) {
            apply();
            noteChange();
        }
    }
    // For a change made other than through change().
    static void noteChange() { ++changes_; }

    // A property's new value, and the kind's showing of it.
    template <typename T>
    void assign(T &property, T value, void (Control::*apply)())
    {
        change([&] {
            property = value;
            (this->*apply)();
        });
    }

    ControlHost *host() const { return host_; }
    double scale() const;
    // The widget a new widget of the control stands in: its frame's, or
    // the canvas.
    QWidget *parentForWidget() const;
    // The control's font for the present scale, sized for a widget of the
    // device's resolution.
    QFont designFont(const QWidget *device) const;
    // Where the control stands in pixels of the canvas or its frame, with
    // the sizes the design leaves open filled in (at least one pixel).
    QRect pixelGeometry() const;
    // A width or height of zero or less: the design leaves the size open.
    bool sizeLeftOpen() const { return width_ <= 0 || height_ <= 0; }
    // Whether the size comes from the caption, where the control can
    // measure one: asked for, or left open by the design.
    bool sizedByCaption() const { return autoSize_ || sizeLeftOpen(); }
    // Labels: the size their caption takes in pixels.
    virtual std::optional<QSize> captionSize() const { return std::nullopt; }
    // A size in pixels with the parts the design leaves open filled in;
    // by default from the caption's size.
    virtual QSize openSize(QSize designed) const;

    // Whether the control stands visible (a widget can be hidden or shown
    // behind its back, or made hidden in a window already shown); and what
    // a change of visible() shows.
    virtual bool standsVisible() const { return visible_; }
    virtual void applyVisible() {}
    // The control's own showing of its properties after they changed.
    virtual void applyCaption() {}
    virtual void applyColors() {}
    virtual void applyBorder() {}
    virtual void applyFont() {}
    virtual void applyGeometry() {}
    virtual void applyEnabled() {}
    virtual void applyValue(int v) { value_ = v; }
    // Everything at once, for a control just made.
    void applyAll();
    // Labels start transparent.
    void startTransparent() { backStyle_ = 0; }

    QPointer<QWidget> widget_;
    int value_ = 0;

private:
    Control();

    ControlHost *host_ = nullptr;
    ControlKind kind_ = ControlKind::Label;
    QString name_;
    int index_ = -1;
    Control *container_ = nullptr;

    bool visible_ = true;
    QString caption_;
    inline static std::uint64_t captionChanges_ = 0;
    inline static std::uint64_t changes_ = 0;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    ColorValue backColor_ = SystemWindowBackground;
    ColorValue foreColor_ = SystemWindowText;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    double fontSize_ = 9.75;
    bool fontBold_ = false;
    bool fontUnderline_ = false;
    bool enabled_ = true;
};

} // namespace kirofen
