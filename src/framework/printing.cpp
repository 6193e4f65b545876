// SPDX-License-Identifier: MIT
#include "framework/printing.h"
#include "framework/control_names.h"

#include "draw/text.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "framework/an_mode.h"
#include "framework/program_info.h"
#include "platform/notice.h"
#include "platform/paper.h"
#include "platform/services.h"
#include "framework/wait.h"
#include "numeric/number_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace kirofen {

namespace {

constexpr float kPreviewSeconds = 5;

// Year, month and day, two characters each, as the stamp prints them.
struct DateItems {
    QString year, month, day;
};

// File_Date as yy/mm/dd or yyyy/mm/dd, today's date when it is empty;
// nothing for a text in neither form.
bool stampDate(DateItems &out)
{
    const QString date = File_Date.isEmpty() ? DateText() : File_Date;
    const int slash = date.indexOf(QLatin1Char('/'));
    if (slash != 2 && slash != 4)
        return false;
    // Four-digit years print their last two digits.
    const int from = slash - 2;
    out = {date.mid(from, 2), date.mid(from + 3, 2), date.mid(from + 6, 2)};
    return true;
}

void hideForPaper(Form &form)
{
    for (const QString *name : {&ctl::Line0, &ctl::Line1, &ctl::lblAN})
        form.item(*name).setVisible(false);
    for (int i = 0; i <= 9; ++i)
        form.item(ctl::lblSousa, i).setVisible(false);
}

void stamp(const Form &form)
{
    Moji(0, 1, 4, 8, Signature);

    DateItems date;
    if (stampDate(date)) {
        Moji(0, 1, 9, 8, date.year);
        Moji(0, 1, 12, 8, date.month);
        Moji(0, 1, 15, 8, date.day);
    }

    const QString head = QStringLiteral("File Name : ");
    if (form.formName() == QLatin1String("Form_Read_Me")) {
        Moji(3, 16, 5, 10, head + Prog_Name + QStringLiteral(" の Read_Me"));
    } else if (form.formName() == QLatin1String("Form_Rem")) {
        if (FILE_NAME_Rem.isEmpty())
            Show_Value(QStringLiteral("FILE_NAME_Rem"), FILE_NAME_Rem, QStringLiteral("Sub Printer_Print"));
        Moji(3, 13, 3, 10, head + FILE_NAME_Rem);
    } else {
        Moji(3, 13, 3, 10, head + Prog_Name);
    }

    Moji(0, 170, 3, 8, DateTimeText().left(19));
}

// A path the player reads: the home folder as "~".
QString shortPath(const QString &path)
{
    const QString home = QDir::homePath();
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

} // namespace

QString PrintNoticeText(const PrintOutcome &outcome)
{
    switch (outcome.kind) {
    case PrintOutcome::Printed:
        return QString();
    case PrintOutcome::Written:
        if (!outcome.unusableFolder.isEmpty())
            return QCoreApplication::translate("kirofen::Printing", "%1 が使えないため (%2)、PDF はこちらに: %3")
                .arg(shortPath(outcome.unusableFolder), outcome.reason, shortPath(outcome.file));
        return QCoreApplication::translate("kirofen::Printing", "PDF に印刷しました: %1").arg(shortPath(outcome.file));
    case PrintOutcome::Failed:
        break;
    }
    return QCoreApplication::translate("kirofen::Printing", "印刷できませんでした: %1").arg(outcome.reason);
}

QImage FormImage(const Form &form)
{
    // The canvas holds the drawings and the controls; the menu bar and the
    // window frame stay off the paper. Room the window has beyond the
    // designed screen is left off too.
    QWidget *canvas = form.canvas();
    const double k = form.scale();
    const QRect design(0, 0, static_cast<int>(kDesignWidthPx * k), static_cast<int>(kDesignHeightPx * k));
    return canvas->grab(design.intersected(canvas->rect())).toImage();
}

QString PrintJobName(const QString &formName)
{
    QStringList parts;
    for (const QString &part : {Prog_Name, formName,
                                clockService().now().toString(QStringLiteral("yyyyMMdd_hhmmss"))}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QLatin1Char('_'));
}

void Printer_Print()
{
    if (!PubObj)
        return;
    Form &form = *PubObj;
    form.item(ctl::txtEsc).SetFocus();
    hideForPaper(form);
    stamp(form);

    if (AN_Mode) {
        // Runs out even while paused: the menu's print hides the buttons
        // that could lift the pause until it returns.
        Wait_Sec_Through_Pause(kPreviewSeconds);
    } else {
        // A failed job leaves nothing else undone; the player learns where
        // the PDF went or why nothing was printed, in passing.
        const PrintOutcome outcome = printerService().printPage(
            [&form](QPainter &p, const QRectF &area) { paintFormOnPaper(form, p, area); },
            PrintJobName(form.formName()));
        const QString notice = PrintNoticeText(outcome);
        if (!notice.isEmpty())
            showNotice(form, notice);
    }

    // Back on the form that was tidied, even if another became current
    // during the preview.
    form.item(ctl::Line0).setVisible(true);
    form.item(ctl::Line1).setVisible(true);
    form.item(ctl::lblAN).setVisible(AN_Mode);
}

void Show_Value(const QString &Name, const QString &Value, const QString &Title)
{
    MsgBox(Name + QStringLiteral(" = ") + Value, MsgButtons::Ok, MsgIcon::None, Title);
}

void Show_Value(const QString &Name, double Value, const QString &Title)
{
    Show_Value(Name, NumText(Value), Title);
}

void Print_Without_Add()
{
    Control &add = PubObj->item(ctl::cmdAdd);
    add.setVisible(false);
    Printer_Print();
    add.setVisible(true);
}

} // namespace kirofen
