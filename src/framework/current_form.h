#pragma once
// Makes a form the current one (PubObj) for a scope and puts the previous
// one back afterwards, so that a form can draw on itself while another
// window is current.

#include "framework/module_state.h"

namespace kirofen {

class CurrentFormScope {
public:
    explicit CurrentFormScope(Form *form) : saved_(PubObj) { PubObj = form; }
    ~CurrentFormScope() { PubObj = saved_; }
    CurrentFormScope(const CurrentFormScope &) = delete;
    CurrentFormScope &operator=(const CurrentFormScope &) = delete;

private:
    Form *saved_;
};

} // namespace kirofen
