// SPDX-License-Identifier: MIT
#pragma once
// The current form (PubObj): drawing routines draw on it and look its
// controls up by name. A scope makes a form current for a while and puts
// the previous one back afterwards, so that a form can draw on itself while
// another window is current. A form made current meanwhile (inside a wait)
// stays, and so does this one when the previous form was closed or hidden
// meanwhile: a form that is gone from the screen is never made current.

#include "platform/form.h"

#include <QPointer>

namespace kirofen {

inline Form *PubObj = nullptr;

class CurrentFormScope {
public:
    explicit CurrentFormScope(Form *form)
        : form_(form), saved_(PubObj), hadSaved_(PubObj != nullptr),
          savedWasShown_(PubObj && PubObj->isVisible())
    {
        PubObj = form;
    }
    ~CurrentFormScope()
    {
        const bool savedGone = hadSaved_ && (!saved_ || (savedWasShown_ && !saved_->isVisible()));
        if (PubObj == form_ && !savedGone)
            PubObj = saved_;
    }
    CurrentFormScope(const CurrentFormScope &) = delete;
    CurrentFormScope &operator=(const CurrentFormScope &) = delete;

private:
    Form *form_;
    QPointer<Form> saved_;
    bool hadSaved_;
    bool savedWasShown_;
};

} // namespace kirofen
