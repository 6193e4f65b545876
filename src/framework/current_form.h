#pragma once
// Makes a form the current one (PubObj) for a scope and puts the previous
// one back afterwards, so that a form can draw on itself while another
// window is current. A form made current meanwhile (inside a wait) stays.

#include "framework/module_state.h"

namespace kirofen {

class CurrentFormScope {
public:
    explicit CurrentFormScope(Form *form) : form_(form), saved_(PubObj) { PubObj = form; }
    ~CurrentFormScope()
    {
        if (PubObj == form_)
            PubObj = saved_;
    }
    CurrentFormScope(const CurrentFormScope &) = delete;
    CurrentFormScope &operator=(const CurrentFormScope &) = delete;

private:
    Form *form_;
    Form *saved_;
};

} // namespace kirofen
