// SPDX-License-Identifier: MIT
#include "side_window.h"

#include "platform/current_form.h"

#include <QCloseEvent>

namespace kirofen {

SideWindow::SideWindow(const QString &name, Form *home) : Form(name), home_(home) {}

// The current form goes back to the home only while this window still holds it. A home that has
// been destroyed reads as null through the QPointer.
SideWindow::~SideWindow()
{
    if (PubObj == this)
        PubObj = home_;
}

void SideWindow::beginLoad()
{
    loaded_ = true;
    PubObj = this;
}

void SideWindow::unload()
{
    loaded_ = false;
    hide();
    PubObj = home_;
    if (home_)
        home_->show();
}

void SideWindow::closeEvent(QCloseEvent *event)
{
    // A window that is already unloaded only accepts the close, so its home is not shown a second
    // time.
    if (loaded_)
        unload();
    event->accept();
}

} // namespace kirofen
