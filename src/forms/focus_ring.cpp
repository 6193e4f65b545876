// SPDX-License-Identifier: MIT
#include "forms/focus_ring.h"

#include <QApplication>
#include <QPainter>

namespace kirofen {

namespace {

constexpr int kMargin = 2; // pixels outside the control
const QColor kRingColor(0, 102, 204);

} // namespace

FocusRing::FocusRing(QWidget *window, QWidget *skip) : QWidget(window), window_(window), skip_(skip)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { refresh(); });
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == window_ && watched != this) {
            const bool keyboard = event->type() == QEvent::KeyPress;
            keyboard_ = keyboard;
            refresh();
            // Once the key has moved the focus, where an inactive window
            // tells no one.
            if (keyboard)
                QMetaObject::invokeMethod(this, &FocusRing::refresh, Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
        if (watched == target_.data())
            refresh();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::refresh()
{
    // The window's own focus: a window that is not active (as with no
    // window manager) still takes keys and moves its focus.
    QWidget *focus = window_->focusWidget();
    const bool ringed = keyboard_ && focus && focus != skip_.data() && focus->window() == window_ &&
                        focus->isVisible() && focus->focusPolicy() & Qt::TabFocus;
    if (!ringed) {
        target_ = nullptr;
        hide();
        return;
    }
    target_ = focus;
    QWidget *parent = focus->parentWidget();
    if (parentWidget() != parent) {
        setParent(parent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setGeometry(focus->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(kRingColor, kMargin);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(rect()).adjusted(kMargin / 2.0, kMargin / 2.0, -kMargin / 2.0, -kMargin / 2.0));
}

} // namespace kirofen
