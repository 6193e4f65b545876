// SPDX-License-Identifier: MIT
#include "platform/file_dialog.h"

#include <QFileDialog>

namespace kirofen {

QString AskSaveFileName(QWidget *parent, const QString &title, const QString &suggested,
                        const QString &filter)
{
    // Qt's modal dialog returns an empty string on cancel and asks before overwriting an existing
    // file.
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

} // namespace kirofen
