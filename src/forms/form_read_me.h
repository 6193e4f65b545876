// SPDX-License-Identifier: MIT
#pragma once
// The Read Me window: the program's account of itself. Its own menu leads
// back to the form that opened it, prints the window or ends the program.

#include "platform/control_names.h"
#include "forms/side_window.h"

#include <QPointer>
#include <functional>

// The Read Me's own controls, beside the standard ones.
#define KIROFEN_READ_ME_CONTROL_NAMES(X) X(lblGamenSize) X(lblSetFocus) X(mnu_Form_Read_Me)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_READ_ME_CONTROL_NAMES, readMe)

namespace kirofen {

// Left edge of the Read Me's text grid; set by the first load.
inline float Grid_Left = 0;

class Form_Read_Me : public SideWindow {
    Q_OBJECT
public:
    // home: the form that the back item and closing return to.
    explicit Form_Read_Me(Form *home = nullptr);
    ~Form_Read_Me() override;

    // Runs at every opening after the window was unloaded or never loaded.
    void Form_Load();
    void mnu_Form_Read_Me_Click(int index);
    // Runs before its "終了" ends the program.
    std::function<void()> beforeEnd;
    // Writes the Read Me text on the (current) window.
    void writeText();



private:
    void createControls();

};

// The window caption made from the program file's date.
QString ReadMeCaption(const QString &fileDate);

} // namespace kirofen
