// SPDX-License-Identifier: MIT
#pragma once
// Every page of the gallery, topic by topic.

#include "gallery_page.h"

#include <vector>

namespace kirofen::gallery {

std::vector<Page> allPages();

} // namespace kirofen::gallery
