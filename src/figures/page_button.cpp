// SPDX-License-Identifier: MIT
#include "figures/page_button.h"

#include "figures/frame.h"
#include "figures/shapes.h"
#include "figures/texts.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"

namespace kirofen {

namespace {

// The label over the face, mm on the form.
constexpr double kLabelWidth = 19.4;
constexpr double kLabelHeight = 6;
// The face, mm on the form: the frame, its corners, where the text starts.
constexpr float kFaceWidth = 19;
constexpr float kFaceHeight = 3.8f;
constexpr float kFaceCorner = 1;
constexpr float kTextRight = 1.3f;
constexpr float kTextDown = 1.2f;
constexpr float kTextSize = 9;

const QString kPrevious = QStringLiteral("前のﾍﾟ-ｼﾞへ　");
const QString kNext = QStringLiteral("次のﾍﾟ-ｼﾞへ　");

void missingLabel()
{
    MsgBox(QStringLiteral("PubObj に 'lblChange'の名称の ﾗﾍﾞﾙを 設けて下さい\r\r"
                          "AutoSize,BorderStyle,Height,Width は このSubの中で決めます。\r\r"
                          "位置は 決めておいて下さい。"),
           MsgButtons::Ok, MsgIcon::None, QStringLiteral("Sub gAw_Change_Page"));
}

// The text, then the blue rounded frame around it.
void face(float textCode, const QString &text, float X, float Y)
{
    Gg_Text_Size(textCode, X + kTextRight * G_Scale, Y - kTextDown * G_Scale, kTextSize, text);
    Gs(2.009f, X, Y, 0, kFaceWidth * G_Scale, kFaceHeight * G_Scale, kFaceCorner);
}

} // namespace

void gAw_Change_Page(std::int16_t Dir, float X, float Y)
{
    ensureFigureScale();
    // The platform skips a missing control in silence; this routine is
    // there to tell the form's author.
    Control &label = PubObj->item(ctl::lblChange);
    if (!label.exists()) {
        missingLabel();
        return;
    }
    label.setAutoSize(false);
    label.setBorderStyle(0);
    label.setHeight(kLabelHeight);
    label.setWidth(kLabelWidth);
    switch (Dir) {
    case 0:
        G_Page = 0;
        Gs(12.999f, X, Y, 0, kFaceWidth * G_Scale, kFaceHeight * G_Scale, 1);
        break;
    case -1:
        G_Page = -1;
        face(12.999f, kPrevious, X, Y);
        break;
    case 1:
        G_Page = 1;
        face(1.0091f, kNext, X, Y);
        break;
    default:
        break;
    }
}

} // namespace kirofen
