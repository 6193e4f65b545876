// SPDX-License-Identifier: MIT
#pragma once
// The texts that name the program on captions and printouts.

#include <QString>

namespace kirofen {

inline QString Prog_Name;
inline QString Signature;
// Date of the program file as yy/mm/dd.
inline QString File_Date;

} // namespace kirofen
