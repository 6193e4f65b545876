// SPDX-License-Identifier: MIT
#pragma once
// Which target of the board a key stands for. The twenty targets lie in
// four rows of five, and so do the keys under the left hand: the digits
// 1-5, Q-T, A-G and Z-B on a US keyboard. A key is known by its place, not
// by its letter, so that a French or German keyboard plays alike.

#include <QtGlobal>

class QKeyEvent;

namespace kirofen {

// The target (1..20) for a key, or 0 for a key off the board. With
// xkbCodes, scanCode is the window system's key code (the Linux input code
// plus 8, as X and Wayland give it) and decides; otherwise, or when it is
// 0, the key's US letter does.
int boardTargetOfKey(int key, quint32 scanCode, bool xkbCodes);
int boardTargetOfKey(const QKeyEvent &event, bool xkbCodes);

// Whether the window system's key codes tell the keys' places.
bool platformHasXkbCodes();

} // namespace kirofen
