// SPDX-License-Identifier: MIT
#pragma once
// A ring around the control that has the keyboard's focus, shown while the
// player uses the keyboard and gone at the next mouse press, so that the
// window looks as always to a player with a mouse.

#include <QPointer>
#include <QWidget>

namespace kirofen {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Watches the focus within `window`; `skip` is a focus holder that is
    // not seen and gets no ring.
    FocusRing(QWidget *window, QWidget *skip);
    // The control the ring stands around, or nullptr when it is hidden.
    QWidget *around() const { return isVisibleTo(parentWidget()) ? target_.data() : nullptr; }
    // Looks again where the focus is (after a key that another handler
    // took, since an inactive window tells no one of its focus moving).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *window_;
    QPointer<QWidget> skip_;
    QPointer<QWidget> target_;
    bool keyboard_ = false;
};

} // namespace kirofen
