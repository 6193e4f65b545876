// SPDX-License-Identifier: MIT
#include "platform/notice.h"

#include "platform/form.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

namespace kirofen {

QLabel *showNotice(Form &form, const QString &text)
{
    QMenuBar *bar = form.menuBar();
    int itemsEnd = -1;
    for (QAction *action : bar->actions())
        if (action->isVisible())
            itemsEnd = std::max(itemsEnd, bar->actionGeometry(action).right());
    if (itemsEnd < 0)
        return nullptr;

    auto *label = qobject_cast<QLabel *>(bar->cornerWidget(Qt::TopRightCorner));
    if (!label) {
        label = new QLabel(bar);
        label->setObjectName(QStringLiteral("printNotice"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *timer = new QTimer(label);
        timer->setObjectName(QStringLiteral("noticeTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, label, &QLabel::hide);
        bar->setCornerWidget(label, Qt::TopRightCorner);
    }
    label->setFont(bar->font());
    // No taller than the bar, so that the bar (and the drawing area below
    // it) keeps its height; no wider than the room right of the items, so
    // that none of them moves into an overflow menu.
    const int margin = QFontMetrics(bar->font()).averageCharWidth() * 2;
    const int room = std::max(0, bar->width() - itemsEnd - 1 - 2 * margin);
    label->setFixedHeight(std::max(1, bar->height() - 2));
    label->setFixedWidth(room + margin);
    label->setContentsMargins(0, 0, margin, 0);
    label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, room));
    label->setToolTip(text);
    label->show();
    label->findChild<QTimer *>(QStringLiteral("noticeTimer"))->start(kNoticeSeconds * 1000);
    return label;
}

} // namespace kirofen
