// SPDX-License-Identifier: MIT
#include "platform/regions.h"

#include <algorithm>

namespace kirofen {

// The region of the areas. Areas in rows apart, each row of one top and
// height, its areas apart (a board's squares), make the region as they
// stand, sorted; others are added one by one, each addition going over
// the region so far.
QRegion regionOfAreas(std::vector<QRect> &areas)
{
    std::sort(areas.begin(), areas.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    bool apart = std::none_of(areas.begin(), areas.end(), [](const QRect &r) { return r.isEmpty(); });
    for (std::size_t i = 1; i < areas.size() && apart; ++i) {
        const QRect &before = areas[i - 1], &r = areas[i];
        if (r.top() == before.top())
            apart = r.height() == before.height() && r.left() > before.right() + 1;
        else
            apart = r.top() > before.bottom() + 1;
    }
    QRegion region;
    if (apart) {
        region.setRects(areas.data(), static_cast<int>(areas.size()));
    } else {
        for (const QRect &r : areas)
            region += r;
    }
    return region;
}

} // namespace kirofen
