// SPDX-License-Identifier: MIT
#include "platform/control_names.h"

#include <QSet>

namespace kirofen::ctl {

namespace {

// Filled while the program starts, before anything reads it.
QSet<QString> &declared()
{
    static QSet<QString> names;
    return names;
}

} // namespace

bool declare(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        declared().insert(QString::fromLatin1(name));
    return true;
}

bool isKnown(const QString &name) { return declared().contains(name); }

} // namespace kirofen::ctl
