// SPDX-License-Identifier: MIT
#include "platform/color.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <algorithm>

namespace kirofen {

// Each part is clamped to 0–255 before packing, so RGB(300, 128, -5) takes 255, 128 and 0 and
// gives 0x0080FF.
ColorValue RGB(int r, int g, int b)
{
    auto clamp = [](int v) { return static_cast<ColorValue>(std::clamp(v, 0, 255)); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

namespace {

// The application's window colours, read once and again after the
// application's palette changes: every label painted asks for them.
class SystemColors final : public QObject {
public:
    QColor get(QPalette::ColorRole role)
    {
        QCoreApplication *app = QCoreApplication::instance();
        // A first call, or a different application object, installs the filter on it and forces a
        // fresh read of the palette.
        if (app != watched_) {
            if (app)
                app->installEventFilter(this);
            watched_ = app;
            known_ = false;
        }
        if (!known_) {
            const QPalette palette = QApplication::palette();
            base_ = palette.color(QPalette::Base);
            text_ = palette.color(QPalette::WindowText);
            // With no application the colours are not marked as known, so the next call reads the
            // palette again instead of keeping these.
            known_ = app != nullptr;
        }
        return role == QPalette::Base ? base_ : text_;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a palette change of the watched application clears the colours; returning false
        // lets every event go on to its target.
        if (watched == watched_ && event->type() == QEvent::ApplicationPaletteChange)
            known_ = false;
        return false;
    }

private:
    QPointer<QCoreApplication> watched_;
    bool known_ = false;
    QColor base_, text_;
};

SystemColors &systemColors()
{
    // A single instance for the whole program, built on first use.
    static SystemColors colors;
    return colors;
}

} // namespace

QColor toQColor(ColorValue value)
{
    // The two system values are tested before the bytes are read, since their low bytes would
    // otherwise be taken as a colour.
    if (value == SystemWindowBackground)
        return systemColors().get(QPalette::Base);
    if (value == SystemWindowText)
        return systemColors().get(QPalette::WindowText);
    // Red comes from the low byte: 0x00C000 gives (0, 192, 0).
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

} // namespace kirofen
