// SPDX-License-Identifier: MIT
#pragma once
// A window opened from another form (the Read Me, the records): while it
// is open it is the current form; its back item and its close box hide it
// and return to the form that opened it, which a later opening loads again.

#include "platform/form.h"

#include <QPointer>

namespace kirofen {

class SideWindow : public Form {
    Q_OBJECT
public:
    // Loaded: opened and not yet sent back.
    bool loaded() const { return loaded_; }

protected:
    // home: the form that the back item and closing return to.
    SideWindow(const QString &name, Form *home);
    ~SideWindow() override;

    // Marks the window open and makes it the current form.
    void beginLoad();
    // Hides the window and returns to its home. The window object stays
    // (this may run inside its own handler); the next opening loads it again.
    void unload();
    // Closing the window goes back, as the back item does.
    void closeEvent(QCloseEvent *event) override;

    Form *home() const { return home_; }

private:
    bool loaded_ = false;
    QPointer<Form> home_;
};

} // namespace kirofen
