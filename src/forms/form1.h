// SPDX-License-Identifier: MIT
#pragma once
// The game's main window.

#include "forms/dealer.h"
#include "framework/text_grid.h"
#include "platform/form.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kirofen {

class Form_Read_Me;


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
    void cmdPause_Click();
    void Timer1_Timer();
    void optUse_Click(int index);

    // The game.
    void cmdStart_Click();
    void Set_Board();
    void New_Turn();
    void Deal_Colors();
    void cmdChange_Click();
    void lblA_Click(int index);
    Dealer &dealer() { return dealer_; }

    // The colour picker, the AN mode and the menus.
    void Check_Color();
    void optR_Click(int index);
    void optG_Click(int index);
    void optB_Click(int index);
    void mnu_Form1_Click(int index);
    void Show_Read_Me();
    // The Read Me window while it is loaded, else nullptr.
    Form_Read_Me *readMe() const;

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

protected:
    // Closing the game's window ends the program, all windows with it.
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void connectHandlers();
    void drawTarget(float c, float x, float y);
    void writeDealTable();
    void drawSwatch(int label, float x, float c);
    void dealingRested();
    void switchAnMode();

    // The text grid lblOOF(0..150), looked up once: every deal empties it.
    Control &grid(int i) { return (*grid_)[i]; }
    std::unique_ptr<TextGrid> grid_;
    // The guide labels the guide timer hides ten times a second, looked up once.
    std::array<Control *, 3> guideTail_{};

    Dealer dealer_;
    // Game starts whose closing step waits for the dealing to rest.
    int startsAwaitingRest_ = 0;
    std::unique_ptr<Form_Read_Me> readMe_;
};

// The game's form while it exists; the game's routines always draw on it.
inline Form1 *TheForm1 = nullptr;

// The window caption made from the program file's date.
QString Form1Caption(const QString &fileDate);

} // namespace kirofen
