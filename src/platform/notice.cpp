// SPDX-License-Identifier: MIT
#include "platform/notice.h"

#include "platform/form.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

namespace kirofen {

namespace {

// The line lies over the bar, outside the bar's own layout: the bar's
// size, its items and the window below stay just as they were. It keeps
// to the room right of the items, again whenever the bar changes size.
class NoticeLabel final : public QLabel {
public:
    // Parented to the bar so that it lies over it; the filter on the bar lets it follow the bar's
    // resizes and font changes.
    explicit NoticeLabel(QMenuBar *bar) : QLabel(bar), bar_(bar)
    {
        setObjectName(QStringLiteral("printNotice"));
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        timer_.setObjectName(QStringLiteral("noticeTimer"));
        timer_.setParent(this);
        timer_.setSingleShot(true);
        // Single-shot, so the label hides once per notice; start in say restarts a countdown still
        // running, so a replacing notice gets the full time.
        connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
        bar->installEventFilter(this);
    }

    void say(const QString &text)
    {
        text_ = text;
        setToolTip(text);
        place();
        show();
        raise();
        timer_.start(kNoticeSeconds * 1000);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a shown label is placed here; say places it again before showing.
        if (watched == bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) &&
            isVisible())
            place();
        // False lets the bar handle its own resize and font change as usual.
        return false;
    }

private:
    void place()
    {
        // Ends one pixel past the right edge of the last visible item: an item ending at 119 gives
        // 120; with an average character width of 7, left is 134 and an 800-pixel bar leaves 652.
        int itemsEnd = 0;
        for (QAction *action : bar_->actions())
            if (action->isVisible())
                itemsEnd = std::max(itemsEnd, bar_->actionGeometry(action).right() + 1);
        setFont(bar_->font());
        const QFontMetrics metrics(font());
        const int gap = metrics.averageCharWidth() * 2;
        const int left = itemsEnd + gap;
        const int width = std::max(0, bar_->width() - left - gap);
        setText(metrics.elidedText(text_, Qt::ElideMiddle, width));
        setGeometry(left, 0, width, bar_->height());
    }

    QMenuBar *bar_;
    QTimer timer_;
    QString text_;
};

} // namespace

QLabel *showNotice(Form &form, const QString &text)
{
    QMenuBar *bar = form.menuBar();
    const auto items = bar->actions();
    if (std::none_of(items.begin(), items.end(), [](const QAction *a) { return a->isVisible(); }))
        return nullptr;
    // Finds the label a previous call made, so a new notice replaces its text rather than stacking
    // another label.
    auto *label = bar->findChild<NoticeLabel *>(QStringLiteral("printNotice"), Qt::FindDirectChildrenOnly);
    if (!label)
        label = new NoticeLabel(bar);
    label->say(text);
    return label;
}

} // namespace kirofen
