#include "platform/color.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace kirofen {

ColorValue RGB(int r, int g, int b)
{
    auto clamp = [](int v) { return static_cast<ColorValue>(std::clamp(v, 0, 255)); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

QColor toQColor(ColorValue value)
{
    if (value == SystemWindowBackground)
        return QApplication::palette().color(QPalette::Base);
    if (value == SystemWindowText)
        return QApplication::palette().color(QPalette::WindowText);
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

} // namespace kirofen
