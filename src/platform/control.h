// SPDX-License-Identifier: MIT
#pragma once
// A control of a form: label, button, option button, frame, text box,
// vertical scroll bar, line, timer or menu item. Places and sizes are in
// millimetres (relative to the frame that holds the control, if any), font
// sizes in points, colours as colour values with red in the low byte.

#include "platform/color.h"

#include <QObject>
#include <QRectF>
#include <QStaticText>
#include <QPointer>
#include <QString>
#include <QFont>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class QAction;

class QTimer;


namespace kirofen {

class OptionStyle;

// A caption laid out once for its font: the layout, and where its ink
// reaches, from the layout's top left corner (a pixel more on each side
// for the smoothing).
struct CaptionLayout {
    QStaticText text;
    QRectF ink;
};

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

    Control(ControlHost *host, ControlKind kind, const QString &name, int index, Control *container);
    ~Control() override;

    bool exists() const { return host_ != nullptr; }
    ControlKind kind() const { return kind_; }
    const QString &name() const { return name_; }
    int index() const { return index_; }
    Control *container() const { return container_; }
    // The control's widget. A label the host draws has none until it is
    // asked for (or its clicks are listened to); it is made then, and
    // follows the control from then on.
    QWidget *widget() const;
    QAction *action() const { return action_; }

    bool visible() const { return visible_; }
    void setVisible(bool on);
    // Shown on the screen: visible itself and inside a visible frame.
    bool shown() const;

    QString caption() const { return caption_; }
    void setCaption(const QString &text);
    QString text() const;
    void setText(const QString &text);

    double left() const { return left_; }
    double top() const { return top_; }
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
    int value() const;
    void setValue(int v);
    // Scroll bars: the values at the top and the bottom end; the top may
    // hold the larger one.
    void setRange(int top, int bottom);
    void setSteps(int small, int large);

    // Line controls.
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setEnds(double x1, double y1, double x2, double y2);
    ColorValue borderColor() const { return borderColor_; }
    void setBorderColor(ColorValue c);

    // Timers.
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Text boxes: locked against typing (the caret is not shown either).
    void setLocked(bool on);

    void SetFocus();
    bool hasFocus() const;

    // Places the widget for the form's present scale.
    void relayout();

    // A label on the form's own canvas has no window of its own: the form
    // draws its background, border and caption with its drawings, above
    // them and below the other controls. A change of the label repaints
    // its part of the canvas, and a change of the drawings beneath it
    // costs the label nothing but being drawn again there. The host
    // measures its caption; a widget that never paints is made only for a
    // label whose clicks are listened to (or whose widget is asked for).
    bool drawnByHost() const { return drawnByHost_; }
    // What the host draws of such a label: its place on the canvas in
    // pixels, its font and the text it shows.
    const QRect &hostGeometry() const { return geometry_; }
    const QFont &hostFont() const { return font_; }
    const QString &shownText() const { return shown_; }
    // A caption drawn by the host: its text laid out once for its font, or
    // null where the painter must lay it out (more than a line).
    const CaptionLayout *captionLayout() const;

signals:
    void clicked(int index);
    void changed(int index);
    void timerFired();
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    Control();
    void createWidget();
    void applyFont();
    void applyColors();
    void applyGeometry();
    void applyCaption();
    double scale() const;
    // A scroll bar's own position as the control's value, and back.
    int fromBar(int v) const;
    // A widget for a label the host draws, made when first needed, and
    // the label's state handed to it.
    void makeLabelWidget();
    void syncLabelWidget();
    void updateOnHost(const QRect &area) const;
    // A label's size for its caption, as its widget measures it.
    QSize labelHint() const;

    ControlHost *host_ = nullptr;
    ControlKind kind_ = ControlKind::Label;
    QString name_;
    int index_ = -1;
    Control *container_ = nullptr;
    QPointer<QWidget> widget_;
    QAction *action_ = nullptr;
    QTimer *timer_ = nullptr;

    bool visible_ = true;
    QString caption_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    ColorValue backColor_ = SystemWindowBackground;
    ColorValue foreColor_ = SystemWindowText;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    double fontSize_ = 9.75;
    bool fontBold_ = false;
    bool fontUnderline_ = false;
    int value_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    ColorValue borderColor_ = 0;
    int interval_ = 0;
    bool enabled_ = true;
    bool updating_ = false;
    int mirror_ = 0; // top + bottom of a bar whose top holds the larger value
    bool selectedAtPress_ = false;
    bool drawnByHost_ = false;
    bool geometryPending_ = false; // hidden, and not yet placed as its caption asks
    OptionStyle *optionStyle_ = nullptr;
    QRect geometry_; // a label drawn by the host: its place in pixels
    QFont font_;
    QString shown_;
    mutable const CaptionLayout *layout_ = nullptr; // in the shared store of layouts
    mutable unsigned layoutGeneration_ = 0;
    mutable QFont layoutFont_;
    mutable QString fontKey_; // layoutFont_'s key
    mutable std::vector<std::pair<QString, QSize>> hints_; // caption, size: the latest first measured
};

} // namespace kirofen
