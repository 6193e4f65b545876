// SPDX-License-Identifier: MIT
#pragma once
// The game's main window: shows the game model and turns the player's
// clicks into calls on it.

#include "forms/board.h"
#include "forms/colour_picker.h"
#include "forms/game.h"
#include "forms/game_recorder.h"
#include "framework/text_grid.h"
#include "platform/form.h"

#include <QSettings>

class QAction;
class QKeyEvent;
class QMenu;
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace kirofen {

class AboutWindow;
class FocusRing;
class Form_Read_Me;
class Form_Records;
class HowToPlayWindow;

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
    void cmdStart_Click();
    void cmdChange_Click();
    void lblA_Click(int index);
    void optR_Click(int index);
    void optG_Click(int index);
    void optB_Click(int index);
    void mnu_Form1_Click(int index);
    void Show_Read_Me();
    // The Read Me window while it is loaded, else nullptr.
    Form_Read_Me *readMe() const;

    // The history that the records window shows, whether or not it opened
    // (the window then says why); it must outlive the form.
    void setRecordStore(const RecordStore &store);
    // Keeps a record of every game in the store (which must outlive the form).
    void attachRecords(RecordStore &store);
    void Show_Records();
    // The records window while it is open, else nullptr.
    Form_Records *recordsWindow() const;
    GameRecorder *recorder() { return recorder_.get(); }
    // Remembers the chosen count and wait there and brings them back at
    // the next loading.
    void rememberSettings(QSettings &settings);

    // The help menu, after the form's own items: how to play (F1), the
    // colour marks, about the program.
    QMenu *helpMenu() const { return helpMenu_; }
    QAction *colourMarksAction() const { return marksAction_; }
    // Marks of the colours on the board, remembered in the settings; the
    // board on show is drawn again with or without them.
    void setColourMarks(bool on);
    bool colourMarks() const { return board_.colourMarks; }
    void Show_How_To_Play();
    void Show_About();
    // The windows while they are open, else nullptr.
    HowToPlayWindow *howToPlayWindow() const;
    // The ring around the control with the keyboard's focus.
    FocusRing *focusRing() const { return focusRing_; }
    AboutWindow *aboutWindow() const;

    Game &game() { return game_; }
    const Game &game() const { return game_; }
    Board &board() { return board_; }
    ColourPicker &picker() { return picker_; }
    // Whether keys are known by the window system's key codes (as on X and
    // Wayland) or by their US letters; set from the platform at first.
    void setXkbKeyCodes(bool on) { xkbKeyCodes_ = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Notes when a painted deal has gone to the window.
    bool event(QEvent *event) override;
    // Closing the game's window ends the program, all windows with it.
    void closeEvent(QCloseEvent *event) override;

private:
    // Lets Timer1 run again (it rests while it has nothing to hide).
    void wakeGuideTimer();
    void createControls();
    void connectHandlers();
    void connectGame();
    void showStart();
    void showTurn(int reference);
    void showDeal();
    void showClick(const Game::Click &click);
    void showEnd();
    void showRest();
    void switchAnMode();
    void showRecordLine(const GameRecord &game, bool best);
    void restoreSettings();
    // Play by keyboard: a key of the board, Enter or Space, Escape. True
    // when the key was taken.
    bool playKey(QObject *watched, QKeyEvent *event);
    void setUpKeyboard();
    void createHelpMenu();
    void redrawBoard();
    // Ends the program, after writing a game cut off by it.
    [[noreturn]] void endProgram();

    Game game_;
    // The text grid lblOOF(0..150), looked up once: every deal empties it.
    std::unique_ptr<TextGrid> grid_;
    Board board_;
    ColourPicker picker_;
    // The guide labels the guide timer hides ten times a second, looked up once.
    std::array<Control *, 3> guideTail_{};
    std::unique_ptr<Form_Read_Me> readMe_;
    std::unique_ptr<GameRecorder> recorder_;
    // Stands in for the history until one is set: a store never opened.
    RecordStore noRecords_;
    const RecordStore *records_ = &noRecords_;
    std::unique_ptr<Form_Records> recordsWindow_;
    QSettings *settings_ = nullptr;
    // Writes a setting only when it differs from the one kept, so that
    // putting back what was remembered leaves the settings file alone.
    void remember(const QString &key, int value);
    void remember(const QString &key, bool value);
    QMenu *helpMenu_ = nullptr;
    FocusRing *focusRing_ = nullptr;
    QAction *marksAction_ = nullptr;
    std::unique_ptr<HowToPlayWindow> howToPlay_;
    std::unique_ptr<AboutWindow> about_;
    bool xkbKeyCodes_ = false;
    // The last mouse press or key of the board, in seconds of the monotonic clock; NaN if none.
    double lastPressAt_;
    // The deal waiting for its frame to reach the screen, and the deal
    // painted into the frame being made; 0 if none.
    int dealAwaitingFrame_ = 0;
    int dealInFrame_ = 0;
    double timeShown_ = std::numeric_limits<double>::quiet_NaN(); // lblTime's seconds
};

// The window caption made from the program file's date.
QString Form1Caption(const QString &fileDate);

} // namespace kirofen
