// SPDX-License-Identifier: MIT
#pragma once
// Colour values and the program's named colours. A colour value holds red
// in the low byte and blue in the high one; two values above 24 bits stand
// for the system's window colours.

#include <QColor>
#include <array>
#include <cstdint>

namespace kirofen {

using ColorValue = std::uint32_t;

ColorValue RGB(int r, int g, int b);
QColor toQColor(ColorValue value);

// The system's colours for window text and window backgrounds.
inline constexpr ColorValue SystemWindowBackground = 0x80000005u;
inline constexpr ColorValue SystemWindowText = 0x80000008u;

namespace colors {
inline constexpr ColorValue White = 0xFFFFFF;
inline constexpr ColorValue Black = 0x000000;
inline constexpr ColorValue Red = 0x0000FF;
inline constexpr ColorValue Green = 0x00C000;
inline constexpr ColorValue DarkGreen = 0x008000;
inline constexpr ColorValue LightGreen = 0x00FF00;
inline constexpr ColorValue Blue = 0xFF0000;
inline constexpr ColorValue LightCyan = 0xFFFFC0;
inline constexpr ColorValue PaleCyan = 0xFFFF80;
inline constexpr ColorValue PaleGreen = 0xC0FFC0;
inline constexpr ColorValue PaleYellow = 0xC0FFFF;
// The pause button: off (dealing) and on (held).
inline constexpr ColorValue PauseOff = PaleGreen;
inline constexpr ColorValue PauseOn = LightCyan;
} // namespace colors

// Palette colours 0-11, as the palette numbers of drawing routines pick them.
inline constexpr std::array<ColorValue, 12> Palette = {
    0xFFFFFF, // 0 white
    0x0000FF, // 1 red
    0x00C000, // 2 green
    0xFF0000, // 3 blue
    0xFFFFC0, // 4 light cyan
    0x80FF80, // 5 light green
    0xC0FFFF, // 6 light yellow
    0xFFC0FF, // 7 light pink
    0xFF00FF, // 8 magenta
    0x000000, // 9 black
    0x00FFFF, // 10 yellow
    0xC0C0C0, // 11 grey
};

} // namespace kirofen
