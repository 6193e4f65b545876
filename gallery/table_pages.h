// SPDX-License-Identifier: MIT
#pragma once
// Gallery pages of the ruled tables: PrintiL, and PrintJL with
// PrintJL_Shift.

#include "gallery_page.h"

#include <vector>

namespace kirofen::gallery {

std::vector<Page> tablePages();

} // namespace kirofen::gallery
