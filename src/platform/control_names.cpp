// SPDX-License-Identifier: MIT
#include "platform/control_names.h"

#include <QSet>

namespace kirofen::ctl {

bool isKnown(const QString &name)
{
#define KIROFEN_LIST_CONTROL_NAME(n) n,
    static const QSet<QString> known = {KIROFEN_CONTROL_NAMES(KIROFEN_LIST_CONTROL_NAME)};
#undef KIROFEN_LIST_CONTROL_NAME
    return known.contains(name);
}

} // namespace kirofen::ctl
