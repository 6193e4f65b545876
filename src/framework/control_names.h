// SPDX-License-Identifier: MIT
#pragma once
// The standard controls that the screen routines look up on the current
// form: whichever of them a form carries takes part, the others are
// skipped.

#include "platform/control_names.h"

#define KIROFEN_FRAMEWORK_CONTROL_NAMES(X)                                                         \
    /* on every form */                                                                           \
    X(txtEsc) X(Line0) X(Line1) X(lblAN) X(lblSousa) X(cmdPause) X(lblOOF) X(lblRes) X(lblRem)    \
    X(fraRef) X(lblRef) X(lblPause) X(cmdCalc) X(cmdAdd) X(lblUse) X(lblCut) X(optUse) X(optCut)  \
    /* numeric input fields and their names, on forms that have them */                           \
    X(txtInp) X(txtInp_E) X(lblInp) X(lblInp_E)

KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_FRAMEWORK_CONTROL_NAMES, framework)
