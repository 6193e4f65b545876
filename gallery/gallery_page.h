// SPDX-License-Identifier: MIT
#pragma once
// A page of the library gallery: the caption names the routines the page
// shows; draw puts the page on the current form (PubObj), which the gallery
// has cleared and laid out with the standard controls.

#include <QString>

namespace kirofen::gallery {

struct Page {
    QString caption;
    void (*draw)();
};

} // namespace kirofen::gallery
