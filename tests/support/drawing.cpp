// SPDX-License-Identifier: MIT
#include "drawing.h"

#include "platform/current_form.h"
#include "platform/form.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kirofen::testing {

QString num(double v)
{
    // Rounding to four decimals keeps float noise out of the text: 12.50000001 prints as "12.5";
    // 'g' with 8 significant digits drops trailing zeros.
    v = std::round(v * 1e4) / 1e4;
    // -0.0 compares equal to 0, so a value such as -0.00001, rounded to -0, prints as "0".
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 8);
}

QString pt(double x, double y) { return num(x) + QLatin1Char(',') + num(y); }

QString describe(const SurfaceOp &op)
{
    const QString colour = op.color.name();
    // Width is always written; style only when it is not 0, so plain lines stay short.
    QString width = QStringLiteral(" w") + QString::number(op.width);
    if (op.style != 0)
        width += QStringLiteral(" s") + QString::number(op.style);
    switch (op.kind) {
    case SurfaceOp::Line:
        return QStringLiteral("line %1 %2 %3").arg(pt(op.x1, op.y1), pt(op.x2, op.y2), colour) + width;
    case SurfaceOp::Box:
        return QStringLiteral("box %1 %2 %3").arg(pt(op.x1, op.y1), pt(op.x2, op.y2), colour) + width;
    case SurfaceOp::FilledBox:
        // Fills carry no width.
        return QStringLiteral("fill %1 %2 %3").arg(pt(op.x1, op.y1), pt(op.x2, op.y2), colour);
    case SurfaceOp::Circle:
        // An arc shows its start and end angles; a whole circle shows only centre and radius.
        if (op.arc)
            return QStringLiteral("arc %1 r%2 %3..%4 %5")
                       .arg(pt(op.x1, op.y1), num(op.radius), num(op.start), num(op.end), colour)
                   + width;
        return QStringLiteral("circle %1 r%2 %3").arg(pt(op.x1, op.y1), num(op.radius), colour) + width;
    case SurfaceOp::Point:
        return QStringLiteral("dot %1 %2").arg(pt(op.x1, op.y1), colour) + width;
    case SurfaceOp::Text:
        // Text lines carry only place and text; describeWithFont adds colour, size, bold and
        // underline.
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
    // PubObj must point at a form; its operations are read in the order they were drawn.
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

std::vector<SurfaceOp> texts()
{
    std::vector<SurfaceOp> out;
    for (const SurfaceOp &op : PubObj->surface().ops())
        if (op.kind == SurfaceOp::Text)
            out.push_back(op);
    return out;
}

const SurfaceOp *findText(const QString &text)
{
    const auto &ops = PubObj->surface().ops();
    auto it = std::find_if(ops.begin(), ops.end(), [&](const SurfaceOp &op) {
        return op.kind == SurfaceOp::Text && op.text == text;
    });
    // The first text equal to the one sought, or nullptr when none is.
    return it == ops.end() ? nullptr : &*it;
}

namespace {

// A line cut into the numbers of its places and the words between them.
struct Parts {
    QStringList words;
    std::vector<double> numbers;
};

Parts parts(const QString &line)
{
    // A number is an optional minus, digits and an optional fraction: "text 1.5,2 A" gives words
    // "text ", ",", " A" and numbers 1.5, 2.
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    Parts out;
    qsizetype from = 0;
    for (auto it = number.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text before each number is kept, so words always has one entry more than numbers.
        out.words << line.mid(from, m.capturedStart() - from);
        out.numbers.push_back(m.captured().toDouble());
        from = m.capturedEnd();
    }
    out.words << line.mid(from);
    return out;
}

bool agree(const QString &a, const QString &b, double tolerance)
{
    if (a == b)
        return true;
    const Parts pa = parts(a), pb = parts(b);
    // Words must match exactly; only numbers may differ, each by up to tolerance plus 1e-9, so 1.2
    // against 1.3 passes a tolerance of 0.1 despite binary rounding.
    if (pa.words != pb.words || pa.numbers.size() != pb.numbers.size())
        return false;
    for (std::size_t i = 0; i < pa.numbers.size(); ++i)
        if (std::fabs(pa.numbers[i] - pb.numbers[i]) > tolerance + 1e-9)
            return false;
    return true;
}

} // namespace

QString drawingDifference(const QStringList &expected, const QStringList &actual, double tolerance)
{
    // Runs to the longer list; a line missing from either reads "(nothing)", so an extra or
    // missing operation is reported where the shorter list ends.
    const qsizetype n = std::max(expected.size(), actual.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString e = i < expected.size() ? expected[i] : QStringLiteral("(nothing)");
        const QString a = i < actual.size() ? actual[i] : QStringLiteral("(nothing)");
        // Only the first disagreeing operation is reported, counted from 1 with both list sizes;
        // an empty result means every line agreed.
        if (!agree(e, a, tolerance))
            return QStringLiteral("operation %1 of %2/%3:\n  expected %4\n  actual   %5")
                .arg(i + 1)
                .arg(expected.size())
                .arg(actual.size())
                .arg(e, a);
    }
    return {};
}

void dirtyPen(Surface &s, PenStyle style)
{
    // Every property penLeftOver checks gets a value other than plain, so a routine that resets
    // any of them wrongly shows up; DrawStyle is left alone unless the style is Dirty.
    s.ForeColor = 0x123456;
    s.DrawWidth = 7;
    if (style == PenStyle::Dirty)
        s.DrawStyle = 3;
    s.FontBold = true;
    s.FontUnderline = true;
}

QString penLeftOver(const Surface &s, ColorValue colour)
{
    QStringList left;
    // The colour is written as six hex digits, so 0x123456 reads "colour #123456".
    if (s.ForeColor != colour)
        left << QStringLiteral("colour #%1").arg(s.ForeColor, 6, 16, QLatin1Char('0'));
    if (s.DrawWidth != 1)
        left << QStringLiteral("width %1").arg(s.DrawWidth);
    if (s.DrawStyle != 0)
        left << QStringLiteral("style %1").arg(s.DrawStyle);
    if (s.FontBold)
        left << QStringLiteral("bold");
    if (s.FontUnderline)
        left << QStringLiteral("underline");
    // Empty when the pen has the given colour, width 1, style 0 and no bold or underline.
    return left.join(QStringLiteral(", "));
}

} // namespace kirofen::testing
