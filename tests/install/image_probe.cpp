// SPDX-License-Identifier: MIT
// Checks colours in an image of a form's surface drawn at scale 1 (96 dpi).
// usage: kirofen_image_probe IMAGE CHECK...
//   X,Y=#rrggbb        the pixel at (X, Y) mm has that colour
//   X,Y,W,H~#rrggbb    the rectangle holds at least one pixel of that colour
//   X,Y,W,H!#rrggbb    the rectangle holds none
// Prints each check with what was found; exits 1 when any fails.

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <cmath>

namespace {

constexpr double kPxPerMm = 96.0 / 25.4;

int px(double mm) { return static_cast<int>(std::floor(mm * kPxPerMm)); }

int countOf(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream out(stdout);
    if (argc < 3) {
        out << "usage: kirofen_image_probe IMAGE CHECK...\n";
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        out << "cannot read " << argv[1] << "\n";
        return 1;
    }
    static const QRegularExpression pointCheck(
        QStringLiteral(R"(^([\d.]+),([\d.]+)=(#[0-9a-f]{6})$)"));
    static const QRegularExpression areaCheck(
        QStringLiteral(R"(^([\d.]+),([\d.]+),([\d.]+),([\d.]+)([~!])(#[0-9a-f]{6})$)"));
    bool allPassed = true;
    for (int i = 2; i < argc; ++i) {
        const QString check = QString::fromLocal8Bit(argv[i]);
        bool passed = false;
        QString found;
        if (const auto m = pointCheck.match(check); m.hasMatch()) {
            const QColor colour = image.pixelColor(px(m.captured(1).toDouble()), px(m.captured(2).toDouble()));
            found = colour.name();
            passed = colour.name() == m.captured(3);
        } else if (const auto m = areaCheck.match(check); m.hasMatch()) {
            const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
            const QRect area(QPoint(px(x), px(y)),
                             QPoint(px(x + m.captured(3).toDouble()) - 1, px(y + m.captured(4).toDouble()) - 1));
            const int n = countOf(image, area, QColor(m.captured(6)).rgb());
            found = QStringLiteral("%1 pixels").arg(n);
            passed = m.captured(5) == QLatin1String("~") ? n > 0 : n == 0;
        } else {
            found = QStringLiteral("not a check");
        }
        out << (passed ? "ok    " : "FAIL  ") << check << ": " << found << "\n";
        allPassed = allPassed && passed;
    }
    return allPassed ? 0 : 1;
}
