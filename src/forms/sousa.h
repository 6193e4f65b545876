// SPDX-License-Identifier: MIT
#pragma once
// The input guide of the game form: a keyword for the situation puts the
// marker and one line telling the user what to click next.

#include <QString>

namespace kirofen {

// Keyword (any letter case): "End_Inp", "optUse" or "End".
void Sousa(const QString &keyword);

} // namespace kirofen
