// SPDX-License-Identifier: MIT
#include "forms/board_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

namespace kirofen {

namespace {

// The first key code of each row, left to right: 1, Q, A, Z.
constexpr std::array<quint32, 4> kRowStarts = {10, 24, 38, 52};

constexpr std::array<std::array<int, 5>, 4> kUsKeys = {{
    {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5},
    {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T},
    {Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_G},
    {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B},
}};

} // namespace

int boardTargetOfKey(int key, quint32 scanCode, bool xkbCodes)
{
    // With a nonzero scan code, the key's place decides: code 26 falls in row 1 (24..28), column
    // 2, so it gives target 1*5 + 2 + 1 = 8.
    if (xkbCodes && scanCode != 0) {
        for (std::size_t row = 0; row < kRowStarts.size(); ++row)
            if (scanCode >= kRowStarts[row] && scanCode < kRowStarts[row] + 5)
                return static_cast<int>(row * 5 + (scanCode - kRowStarts[row])) + 1;
        // A scan code outside the four rows gives 0 here, without trying the key's letter.
        return 0;
    }
    // Otherwise the key's Qt code is looked up in the US table by row and column. For example,
    // Key_D is row 2, column 2, which gives target 13.
    for (std::size_t row = 0; row < kUsKeys.size(); ++row)
        for (std::size_t column = 0; column < 5; ++column)
            if (kUsKeys[row][column] == key)
                return static_cast<int>(row * 5 + column) + 1;
    return 0;
}

int boardTargetOfKey(const QKeyEvent &event, bool xkbCodes)
{
    return boardTargetOfKey(event.key(), event.nativeScanCode(), xkbCodes);
}

bool platformHasXkbCodes()
{
    const QString name = QGuiApplication::platformName();
    // X is named "xcb", and Wayland's names begin with "wayland", so both give key codes that tell
    // places.
    return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
}

} // namespace kirofen
