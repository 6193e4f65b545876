// SPDX-License-Identifier: MIT
#pragma once
// The Read Me window. Form1 draws the Read Me text on it; its own menu
// leads back to the game, prints the window or ends the program.

#include "platform/control_names.h"
#include "platform/form.h"

// The Read Me's own controls, beside the standard ones.
#define KIROFEN_READ_ME_CONTROL_NAMES(X) X(lblGamenSize) X(lblSetFocus) X(mnu_Form_Read_Me)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_READ_ME_CONTROL_NAMES, readMe)

namespace kirofen {

// Left edge of the Read Me's text grid; set by the first load.
inline float Grid_Left = 0;

class Form_Read_Me : public Form {
    Q_OBJECT
public:
    Form_Read_Me();
    ~Form_Read_Me() override;

    // Runs at every opening after the window was unloaded or never loaded.
    void Form_Load();
    void mnu_Form_Read_Me_Click(int index);

    // Loaded: opened and not yet sent back to the game.
    bool loaded() const { return loaded_; }

protected:
    // Closing the window goes back to the game, as the back item does.
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void unload();

    bool loaded_ = false;
};

// The window caption made from the program file's date.
QString ReadMeCaption(const QString &fileDate);

} // namespace kirofen
