// SPDX-License-Identifier: MIT
#include "figure_checks.h"

#include "drawing.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <cmath>

namespace kirofen::testing {

namespace {

// Two coordinates within 1e-3 of each other count as the same.
bool near(double a, double b) { return std::fabs(a - b) < 1e-3; }

} // namespace

int headSide(double tipX, double tipY, bool alongY)
{
    int side = 0;
    // Each slanting line from the tip casts a vote. The first vote sets the side, and a later
    // opposite vote returns 2 at once. Example: lines from (10,5) to (12,7) and to (12,3), along
    // X, both end at x 12 > 10, so the result is +1.
    for (const SurfaceOp &op : PubObj->surface().ops()) {
        // Lines that are vertical or horizontal are skipped.
        if (op.kind != SurfaceOp::Line || !near(op.x1, tipX) || !near(op.y1, tipY) || near(op.x1, op.x2)
            || near(op.y1, op.y2))
            continue;
        const int s = (alongY ? op.y2 > tipY : op.x2 > tipX) ? 1 : -1;
        if (side != 0 && side != s)
            return 2;
        side = s;
    }
    return side;
}

QStringList linesFrom(double x, double y)
{
    QStringList out;
    for (const SurfaceOp &op : PubObj->surface().ops())
        if (op.kind == SurfaceOp::Line && near(op.x1, x) && near(op.y1, y))
            out << describe(op);
    return out;
}

int countOps(const QString &prefix)
{
    int n = 0;
    // drawing() runs with its default withDots true, so the end dots of segments count as well.
    for (const QString &line : drawing())
        if (line.startsWith(prefix))
            ++n;
    return n;
}

} // namespace kirofen::testing
