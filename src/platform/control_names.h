// SPDX-License-Identifier: MIT
#pragma once
// Control names. Whoever looks controls up by name (a layer's routines, a
// form beside its design) declares its names with
// KIROFEN_DECLARE_CONTROL_NAMES: each becomes a constant ctl::name, so a
// misspelt name does not compile, and joins the set of declared names, so
// a name built at run time can be checked against it where a debug hook
// asks for that (Form::setNameCheck). The platform knows only the set.
//
//   #define KIROFEN_MY_FORM_NAMES(X) X(cmdGo) X(lblSum)
//   KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_MY_FORM_NAMES, myForm)
//
// Names are declared once in the whole program; the tag only has to be
// unique too.

#include <QString>
#include <initializer_list>

namespace kirofen::ctl {

// Adds names to the declared set. Returns true, so that a header can do it
// in the initialiser of an inline variable: every file that includes the
// header declares them before main runs.
bool declare(std::initializer_list<const char *> names);
// True for a declared name.
bool isKnown(const QString &name);

} // namespace kirofen::ctl

#define KIROFEN_CONTROL_NAME_CONSTANT(name) inline const QString name = QStringLiteral(#name);
#define KIROFEN_CONTROL_NAME_TEXT(name) #name,
#define KIROFEN_DECLARE_CONTROL_NAMES(LIST, TAG)                                                   \
    namespace kirofen::ctl {                                                                      \
    LIST(KIROFEN_CONTROL_NAME_CONSTANT)                                                           \
    inline const bool TAG##NamesDeclared = declare({LIST(KIROFEN_CONTROL_NAME_TEXT)});            \
    }
