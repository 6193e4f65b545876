// SPDX-License-Identifier: MIT
#pragma once
// Free result and remark labels placed anywhere on a form, and the
// reference box that lists up to ten lines.

#include <QString>
#include <array>
#include <cstdint>

namespace kirofen {

// Lines 1-10 of the reference box.
inline std::array<QString, 11> Ref_Line{};

// i: label 0-10; x, y: left and top (mm); code: palette colour, negative
// for bold; size: points, negative for underline, below 8 in size gives 10.
void Set_Res(std::int16_t i, float x, float y, float code, float size, const QString &text);
void Set_Rem(std::int16_t i, float x, float y, float code, float size, const QString &text);
void Show_Ref();

} // namespace kirofen
