#pragma once
// The game's main window.

#include "framework/form.h"

#include <array>
#include <cstdint>

namespace kirofen {

class Form1 : public Form {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    // Start-up: caption, standard layout, idle screen. Shows the window.
    void Form_Load();
    void Init_Game();
    void Clear_Game();
    void optN_Click(int index);
    void vscT_Wait_Change();
    void cmdEnd_Click();

    // Game state of the form.
    std::int16_t N_Game = 0;
    std::int16_t OK_Count = 0;
    std::int16_t NG_Count = 0;
    float Ring_Ro = 0;
    float Ring_Ri = 0;
    float Half_Size = 0;
    float Lvl_R = 0, Lvl_G = 0, Lvl_B = 0;
    float Elapsed = 0;
    std::array<std::int16_t, 21> Target_Idx{};
    std::array<float, 21> Color_Tbl{};

private:
    void createControls();
    void connectHandlers();
};

// The game's form while it exists; the game's routines always draw on it.
inline Form1 *TheForm1 = nullptr;

// The window caption made from the program file's date.
QString Form1Caption(const QString &fileDate);

} // namespace kirofen
