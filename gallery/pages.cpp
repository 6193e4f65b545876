// SPDX-License-Identifier: MIT
#include "pages.h"

#include "figure_pages.h"
#include "table_pages.h"

namespace kirofen::gallery {

namespace {

void append(std::vector<Page> &pages, const std::vector<Page> &topic)
{
    pages.insert(pages.end(), topic.begin(), topic.end());
}

} // namespace

std::vector<Page> allPages()
{
    std::vector<Page> pages;
    // One line a topic.
    append(pages, tablePages());
    append(pages, figurePages());
    return pages;
}

} // namespace kirofen::gallery
