// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

namespace kirofen {

// The region the areas cover together; sorts them, top to bottom, then
// left to right.
QRegion regionOfAreas(std::vector<QRect> &areas);

} // namespace kirofen
