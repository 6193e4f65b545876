// SPDX-License-Identifier: MIT
#pragma once
// The gallery's pages of the figure library: one per topic (segments,
// arcs, arcs through three points, texts, dimensions, rectangles,
// profiles, broad arrows, leaders, outlines) and one of a scaled, turned
// and shifted frame. Each page sets the frame it needs and leaves the
// plain frame behind. The leaders measure their labels with the form's
// lblMOJIwidth, which the standard controls bring.

#include "gallery_page.h"

#include <vector>

namespace kirofen::gallery {

std::vector<Page> figurePages();

} // namespace kirofen::gallery
