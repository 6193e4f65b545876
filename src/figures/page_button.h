// SPDX-License-Identifier: MIT
#pragma once
// The page-change button of a form that shows pages of figures: the form's
// label lblChange, placed by the form, takes its size here, and the
// button's face is drawn under it: a blue rounded frame 19 x 3.8 mm with
// "前のﾍﾟ-ｼﾞへ　" (black) or "次のﾍﾟ-ｼﾞへ　" (blue), or a white blank when
// there is no page to go to.

#include "platform/control_names.h"

#include <cstdint>

#define KIROFEN_PAGE_BUTTON_CONTROL_NAMES(X) X(lblChange)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_PAGE_BUTTON_CONTROL_NAMES, pageButton)

namespace kirofen {

// The face last drawn: -1 previous page, 0 none, 1 next page.
inline std::int16_t G_Page = 0;

// Sizes lblChange (19.4 x 6 mm, no border, not auto-sized) and draws the
// face for Dir -1, 1 or 0 with the middle of its left edge at the figure
// point (X, Y); any other Dir draws nothing and keeps G_Page. A form
// without lblChange gets a message telling its author to add the label,
// and nothing is drawn.
void gAw_Change_Page(std::int16_t Dir, float X, float Y);

} // namespace kirofen
