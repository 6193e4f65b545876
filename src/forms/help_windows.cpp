// SPDX-License-Identifier: MIT
#include "forms/help_windows.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace kirofen {

namespace {

// A text and a Close button; sized to a share of the screen, so that it
// reads alike at every resolution.
void fill(QDialog &dialog, const QString &html, double widthShare, double heightShare)
{
    // The layout, browser and buttons are all parented to the dialog, which owns them and deletes
    // them with itself.
    auto *layout = new QVBoxLayout(&dialog);
    auto *browser = new QTextBrowser(&dialog);
    // Links in the text open in the desktop's browser instead of replacing the text inside the
    // dialog.
    browser->setOpenExternalLinks(true);
    browser->setHtml(html);
    layout->addWidget(browser);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The label is translated in HowToPlayWindow's context, so the About window shares the same
    // translated string.
    buttons->button(QDialogButtonBox::Close)->setText(HowToPlayWindow::tr("閉じる"));
    // The Close button has the reject role, so pressing it emits rejected, which closes the
    // dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::close);
    layout->addWidget(buttons);
    // Without a primary screen the dialog keeps its default size and font.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->availableGeometry().size();
        dialog.resize(static_cast<int>(area.width() * widthShare), static_cast<int>(area.height() * heightShare));
        // The text grows with the screen as the game's window does.
        const double factor = std::max(1.0, std::min(area.width() / 1024.0, area.height() / 768.0));
        QFont font = dialog.font();
        font.setPointSizeF(font.pointSizeF() * factor);
        dialog.setFont(font);
    }
}

} // namespace

HowToPlayWindow::HowToPlayWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("howToPlay"));
    setWindowTitle(tr("遊び方"));
    // The dialog takes 45% of the available width and 70% of the available height.
    fill(*this, text(), 0.45, 0.7);
}

QString HowToPlayWindow::text()
{
    // The Japanese is the source text that tr() looks up. Any edit to it leaves the English
    // translation unmatched until it is translated again.
    return tr("<h2>遊び方</h2>"
              "<p>上の□ (見本) と同じ色・同じ印の□を、下の 20 個の中から選んでクリックします。"
              "正しければ OK が増えて次の見本に変わり、違えば NG が増えます。"
              "下の□は、選んだ待ち時間ごとに並べ替えられます。</p>"
              "<ol><li>左上の「個数」で、1 ゲームのクリック回数を選びます。</li>"
              "<li>右上のスクロールバーで、並べ替えの待ち時間 (0～10 秒) を選びます。</li>"
              "<li>「ゲーム 開始」を押します。決めた回数のクリックの次のクリックで、ゲームが終わります。</li></ol>"
              "<h3>キーボード</h3>"
              "<p>20 個の□は、キーボードの左側の 4 段 × 5 個のキーに対応します "
              "(英語配列では 1～5、Q～T、A～G、Z～B)。文字ではなくキーの位置で決まるので、"
              "ほかの配列でも同じ位置のキーを押します。キーを押すことは、そこをクリックすることと同じです。</p>"
              "<table cellspacing=\"4\">"
              "<tr><td>Enter / Space</td><td>ゲーム 開始、もう一度</td></tr>"
              "<tr><td>Esc</td><td>中止、中止解除</td></tr>"
              "<tr><td>Tab</td><td>次のボタンへ (矢印キーで個数と待ち時間を選べます)</td></tr>"
              "<tr><td>F1</td><td>この説明</td></tr>"
              "<tr><td>Ctrl+M</td><td>色の印 (オン / オフ)</td></tr>"
              "<tr><td>Ctrl+P</td><td>印刷</td></tr>"
              "<tr><td>Ctrl+Q</td><td>終了</td></tr></table>"
              "<h3>色の印</h3>"
              "<p>メニューの「ヘルプ」→「色の印」をオンにすると、□の中央に色ごとに違う印が付きます。"
              "色の見分けにくい人は、印で同じ□を探せます。</p>"
              "<h3>記録</h3>"
              "<p>メニューの「記録」は、最近のゲーム (日時、回数、待ち時間、OK、NG、正答率、"
              "反応時間の平均と中央値)、回数と待ち時間ごとの自己ベスト、"
              "完了したゲームの平均反応時間と正答率の推移を示します。"
              "反応時間は、□が画面に出てからクリック (またはキー) までの時間です。</p>");
}

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(tr("Kirofen について"));
    fill(*this, text(), 0.4, 0.55);
}

QString AboutWindow::text()
{
    // %1 is the program's version. %2 is the version of the Qt library the program is running
    // with, as reported at run time by qVersion().
    return tr("<h2>Kirofen %1</h2>"
              "<p>色合わせの反応ゲーム。</p>"
              "<p>Copyright © 2026 The Kirofen developers.<br>"
              "MIT ライセンスで配布します。このプログラムは無保証です。</p>"
              "<h3>使用しているもの</h3>"
              "<p><b>Qt %2</b> — The Qt Company Ltd. ほか。"
              "GNU Lesser General Public License 第 3 版 (LGPL v3) で利用しています。</p>"
              "<p><b>IPA フォント</b> (IPAゴシック) — 独立行政法人 情報処理推進機構 (IPA)。"
              "IPA フォントライセンス v1.0 に従って利用しています。</p>")
        .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()));
}

} // namespace kirofen
