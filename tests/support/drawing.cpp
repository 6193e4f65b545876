#include "drawing.h"

#include "platform/current_form.h"
#include "platform/form.h"

#include <cmath>

namespace kirofen::testing {

QString num(double v)
{
    v = std::round(v * 1e4) / 1e4;
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 8);
}

QString pt(double x, double y) { return num(x) + QLatin1Char(',') + num(y); }

QString describe(const SurfaceOp &op)
{
    const QString colour = op.color.name();
    QString width = QStringLiteral(" w") + QString::number(op.width);
    if (op.style != 0)
        width += QStringLiteral(" s") + QString::number(op.style);
    switch (op.kind) {
    case SurfaceOp::Line:
        return QStringLiteral("line %1 %2 %3").arg(pt(op.x1, op.y1), pt(op.x2, op.y2), colour) + width;
    case SurfaceOp::Box:
        return QStringLiteral("box %1 %2 %3").arg(pt(op.x1, op.y1), pt(op.x2, op.y2), colour) + width;
    case SurfaceOp::FilledBox:
        return QStringLiteral("fill %1 %2 %3").arg(pt(op.x1, op.y1), pt(op.x2, op.y2), colour);
    case SurfaceOp::Circle:
        if (op.arc)
            return QStringLiteral("arc %1 r%2 %3..%4 %5")
                       .arg(pt(op.x1, op.y1), num(op.radius), num(op.start), num(op.end), colour)
                   + width;
        return QStringLiteral("circle %1 r%2 %3").arg(pt(op.x1, op.y1), num(op.radius), colour) + width;
    case SurfaceOp::Point:
        return QStringLiteral("dot %1 %2").arg(pt(op.x1, op.y1), colour) + width;
    case SurfaceOp::Text:
        return QStringLiteral("text %1 %2").arg(pt(op.x1, op.y1), op.text);
    }
    return {};
}

QString describeWithFont(const SurfaceOp &op)
{
    QString line = describe(op);
    if (op.kind != SurfaceOp::Text)
        return line;
    line += QStringLiteral(" | ") + op.color.name() + QLatin1Char(' ') + num(op.fontSize)
            + QStringLiteral("pt");
    if (op.bold)
        line += QStringLiteral(" bold");
    if (op.underline)
        line += QStringLiteral(" underline");
    return line;
}

QStringList drawingWithFonts()
{
    QStringList out;
    for (const SurfaceOp &op : PubObj->surface().ops())
        out << describeWithFont(op);
    return out;
}

QStringList drawing(bool withDots)
{
    QStringList out;
    for (const SurfaceOp &op : PubObj->surface().ops())
        if (withDots || op.kind != SurfaceOp::Point)
            out << describe(op);
    return out;
}

} // namespace kirofen::testing
