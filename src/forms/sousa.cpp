// SPDX-License-Identifier: MIT
#include "forms/sousa.h"
#include "framework/control_names.h"
#include "tables/table_data.h"

#include "platform/form.h"
#include "platform/current_form.h"
#include "framework/result_labels.h"
#include "platform/services.h"

#include <QCoreApplication>

namespace kirofen {

namespace {

struct Guide {
    const char *keyword;
    const char *line1;
};
constexpr Guide kGuides[] = {
    {"End_Inp", QT_TRANSLATE_NOOP("kirofen::Sousa", "変更がなければ 計算 を ｸﾘｯｸして下さい")},
    {"optUse", QT_TRANSLATE_NOOP("kirofen::Sousa", "文字訂正")},
    {"End", QT_TRANSLATE_NOOP("kirofen::Sousa", "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい")},
};
// Guide lines map to lblSousa(1..6). lines[0] is left unused, so the indexes match the labels.
constexpr int kGuideLines = 6;

} // namespace

void Sousa(const QString &keyword)
{
    // With all ten reference lines emptied, Show_Ref at the end finds none and returns without
    // touching the reference box.
    for (int i = 1; i <= 10; ++i)
        Ref_Line[static_cast<std::size_t>(i)].clear();
    PubObj->item(ctl::txtEsc).SetFocus();

    const Guide *guide = nullptr;
    // The loop has no break, so the last match would win, but the three keywords differ. Matching
    // ignores case, so "end_inp" selects the End_Inp guide.
    for (const Guide &g : kGuides) {
        if (keyword.compare(QLatin1String(g.keyword), Qt::CaseInsensitive) == 0)
            guide = &g;
    }
    // An unknown keyword still leaves the focus on txtEsc and the reference lines cleared; only
    // the labels are left as they were.
    if (!guide) {
        MsgBox(keyword + QStringLiteral(" の 文字が ない"), MsgButtons::Ok, MsgIcon::Error,
               QStringLiteral("Private Sub Sousa"));
        return;
    }

    QString lines[kGuideLines + 1];
    lines[1] = QCoreApplication::translate("kirofen::Sousa", guide->line1);
    PubObj->item(ctl::lblSousa, 0).setVisible(true);
    // Only lines[1] has text. For "End", label 1 shows its translated line, and labels 2..6 get
    // empty captions and stay hidden.
    for (int j = 1; j <= kGuideLines; ++j) {
        Control &label = PubObj->item(ctl::lblSousa, j);
        label.setVisible(false);
        label.setCaption(lines[j]);
        if (!lines[j].trimmed().isEmpty())
            label.setVisible(true);
    }
    Show_Ref();
}


} // namespace kirofen
