// SPDX-License-Identifier: MIT
#pragma once
// Waiting and the pause. Wait_Sec is the program's only yielding point:
// while it waits, the window handles its events, each handler running to
// its end inside the wait.

#include <cstdint>

namespace kirofen {

// 1 while paused.
inline std::int16_t Pause_Flag = 0;

// Returns once Sec seconds have passed since the call and the pause is off.
// With Sec <= 0 and the pause off it returns at once, handling no events.
void Wait_Sec(float Sec);
// The same, but the pause does not hold it: returns once Sec seconds have
// passed, paused or not (a wait that must end for the pause to be lifted).
void Wait_Sec_Through_Pause(float Sec);
// Makes every running Wait_Sec test its conditions again; whoever changes
// Pause_Flag calls it so that a held wait ends without delay.
void Wake_Waits();
// Switches the pause and the look of cmdPause and lblPause.
void Pause_Toggle();
// Clears the current form's drawings and puts its controls at rest.
void Reset_Screen();
// The "busy" notice in guide label 1, all other guide labels hidden.
void Show_Calc_Pause();
// A long stop with a printed marker; 0 stands for the default place.
void Wait_1000(float x, float y);

} // namespace kirofen
