// SPDX-License-Identifier: MIT
#pragma once
// The names of the controls that the program's forms carry and its
// routines look up. Every lookup goes through these constants, so a
// misspelt name does not compile; a name built at run time is checked
// against the same list where a debug hook asks for it (Form::setNameCheck).

#include <QString>

// X(name) for every control name.
#define KIROFEN_CONTROL_NAMES(X)                                                                   \
    /* standard controls of every form */                                                         \
    X(txtEsc) X(Line0) X(Line1) X(lblAN) X(lblSousa) X(cmdPause) X(lblOOF) X(lblRes) X(lblRem)    \
    X(fraRef) X(lblRef) X(lblMOJIwidth) X(lblPause) X(cmdCalc) X(cmdAdd) X(lblUse) X(lblCut)      \
    X(optUse) X(optCut) X(txtInp) X(txtInp_E) X(lblChange)                                        \
    /* names of numeric input fields, on forms that have them */                                  \
    X(lblInp) X(lblInp_E)                                                                         \
    /* the game form */                                                                           \
    X(Frame1) X(optN) X(cmdChange) X(cmdStart) X(cmdEnd) X(vscT_Wait) X(lblT_Wait) X(lblA)        \
    X(lblOK) X(lblNG) X(lblTime) X(fraCoR) X(fraCoG) X(fraCoB) X(optR) X(optG) X(optB)            \
    X(Timer1) X(lblM) X(lblVsc1) X(vsc1) X(mnu_Form1)                                             \
    /* the Read Me form */                                                                        \
    X(lblGamenSize) X(lblSetFocus) X(mnu_Form_Read_Me)                                            \
    /* the records window */                                                                     \
    X(mnu_Form_Records)                                                                           \
    /* the library gallery */                                                                     \
    X(mnu_Gallery)

namespace kirofen::ctl {

#define KIROFEN_DECLARE_CONTROL_NAME(name) inline const QString name = QStringLiteral(#name);
KIROFEN_CONTROL_NAMES(KIROFEN_DECLARE_CONTROL_NAME)
#undef KIROFEN_DECLARE_CONTROL_NAME

// True for a name of the list above.
bool isKnown(const QString &name);

} // namespace kirofen::ctl
