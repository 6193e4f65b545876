#pragma once
// Module-level state shared by the screen framework, the drawing routines
// and the game. It lives as long as the program.

#include <QString>
#include <array>
#include <cstdint>

namespace kirofen {

class Form;

// The current form: drawing routines draw on it and look its controls up.
inline Form *PubObj = nullptr;

// 1 while paused.
inline std::int16_t Pause_Flag = 0;
inline bool AN_Mode = false;

// Clicks on the click areas in this game, OK and NG alike.
inline std::int16_t nCALC = 0;
// Seconds between two deals.
inline float T_Wait = 0;
inline float Cur_Color = 0;
inline std::int16_t Deal_Count = 0;
inline float Sample_Color = 0;

inline QString Prog_Name;
inline QString Signature;
// Date of the program file as yy/mm/dd.
inline QString File_Date;

// Centres of the reference (0) and the targets; scratch drawing position.
inline std::array<float, 1001> Pos_X{};
inline std::array<float, 1001> Pos_Y{};
inline float Cur_X = 0;
inline float Cur_Y = 0;

} // namespace kirofen
