#pragma once
// The current form (PubObj): drawing routines draw on it and look its
// controls up by name. A scope makes a form current for a while and puts
// the previous one back afterwards, so that a form can draw on itself while
// another window is current. A form made current meanwhile (inside a wait)
// stays.

namespace kirofen {

class Form;

inline Form *PubObj = nullptr;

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
