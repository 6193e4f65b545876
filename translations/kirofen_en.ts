<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>kirofen::AboutWindow</name>
    <message>
        <source>Kirofen について</source>
        <translation>About Kirofen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Kirofen %1&lt;/h2&gt;&lt;p&gt;色合わせの反応ゲーム。&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kirofen developers.&lt;br&gt;MIT ライセンスで配布します。このプログラムは無保証です。&lt;/p&gt;&lt;h3&gt;使用しているもの&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Qt %2&lt;/b&gt; — The Qt Company Ltd. ほか。GNU Lesser General Public License 第 3 版 (LGPL v3) で利用しています。&lt;/p&gt;&lt;p&gt;&lt;b&gt;IPA フォント&lt;/b&gt; (IPAゴシック) — 独立行政法人 情報処理推進機構 (IPA)。IPA フォントライセンス v1.0 に従って利用しています。&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Kirofen %1&lt;/h2&gt;&lt;p&gt;A colour-matching reaction game.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kirofen developers.&lt;br&gt;Distributed under the MIT licence. This program comes with no warranty.&lt;/p&gt;&lt;h3&gt;Built with&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Qt %2&lt;/b&gt; — The Qt Company Ltd. and others; used under the GNU Lesser General Public License, version 3 (LGPL v3).&lt;/p&gt;&lt;p&gt;&lt;b&gt;IPA fonts&lt;/b&gt; (IPAGothic) — Information-technology Promotion Agency, Japan (IPA); used under the IPA Font License Agreement v1.0.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>kirofen::Board</name>
    <message>
        <source>上と同じ□に矢印を合わせ左ボタンでクリックする</source>
        <translation>Click the square that matches the one at the top</translation>
    </message>
</context>
<context>
    <name>kirofen::Form1</name>
    <message>
        <source>%1    %2    %3 の Form1    </source>
        <translation>%1    %2    %3 - Form1    </translation>
    </message>
    <message>
        <source>操</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>色の印</source>
        <translation>Colour Marks</translation>
    </message>
    <message>
        <source>Kirofen について</source>
        <translation>About Kirofen</translation>
    </message>
    <message>
        <source>個数 の ○ どれか を ｸﾘｯｸ して下さい。</source>
        <translation>Choose how many clicks a game lasts.</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>平均反応 %1 ms</source>
        <translation>Mean reaction %1 ms</translation>
    </message>
    <message>
        <source>  ﾍﾞｽﾄ!</source>
        <translation>  Best!</translation>
    </message>
    <message>
        <source>中止解除</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source> (秒)</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 回 終わりました</source>
        <translation>%1 clicks: game over</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Play Again</translation>
    </message>
    <message>
        <source>(ﾒﾆｭ- ﾊﾞｰ)</source>
        <translation>(Menu Bar)</translation>
    </message>
    <message>
        <source>&#x3000;     Read Me</source>
        <translation>       Read Me</translation>
    </message>
    <message>
        <source>       印刷</source>
        <translation>       Print</translation>
    </message>
    <message>
        <source>       終了</source>
        <translation>       Quit</translation>
    </message>
    <message>
        <source>       記録</source>
        <translation>       Records</translation>
    </message>
    <message>
        <source>個数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>ゲーム 開始</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>(秒)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>time</translation>
    </message>
    <message>
        <source>変化</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Elapsed</translation>
    </message>
    <message>
        <source>参考</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>採用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Drop</translation>
    </message>
</context>
<context>
    <name>kirofen::Form_Read_Me</name>
    <message>
        <source>(ﾒﾆｭ-ﾊﾞｰ)</source>
        <translation>(Menu Bar)</translation>
    </message>
    <message>
        <source>        &lt;--- 戻る</source>
        <translation>        &lt;--- Back</translation>
    </message>
    <message>
        <source>     印刷</source>
        <translation>     Print</translation>
    </message>
    <message>
        <source>     終了</source>
        <translation>     Quit</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。</source>
        <translation>Use a screen area of 1024 x 768.</translation>
    </message>
    <message>
        <source>脳 の 活性化 の プログラムです。</source>
        <translation>A program to keep the brain active.</translation>
    </message>
    <message>
        <source>前頭前野を鍛えるソフトです。</source>
        <translation>It exercises the prefrontal cortex.</translation>
    </message>
    <message>
        <source>改良点やトラブルが出た時は下記にご連絡下さい。</source>
        <translation>For suggestions or problems, please write to the address below.</translation>
    </message>
    <message>
        <source>連絡先</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>kirofen::Form_Records</name>
    <message>
        <source>        &lt;--- 戻る</source>
        <translation>        &lt;--- Back</translation>
    </message>
    <message>
        <source>     印刷</source>
        <translation>     Print</translation>
    </message>
    <message>
        <source>記録を CSV に書き出す</source>
        <translation>Export the Records as CSV</translation>
    </message>
    <message>
        <source>     記録</source>
        <translation>     Records</translation>
    </message>
    <message>
        <source>CSV に書き出しました。
</source>
        <translation>The records were exported as CSV:
</translation>
    </message>
    <message>
        <source>CSV に書き出せませんでした。
</source>
        <translation>The records could not be exported as CSV:
</translation>
    </message>
    <message>
        <source>ゲームの記録</source>
        <translation>Game Records</translation>
    </message>
    <message>
        <source>記録のファイルが開かれていません。</source>
        <translation>The records file is not open.</translation>
    </message>
    <message>
        <source>記録を保存できません: </source>
        <translation>Records cannot be kept: </translation>
    </message>
    <message>
        <source>ゲームはそのまま遊べます。</source>
        <translation>You can still play the game.</translation>
    </message>
    <message>
        <source>まだ記録がありません。ゲームを終えると、ここに表示されます。</source>
        <translation>No records yet. Finish a game and it will appear here.</translation>
    </message>
    <message>
        <source>最近の %1 ゲーム (新しい順)</source>
        <translation>Recent games: %1 (newest first)</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>待ち</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>正答率</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>(秒)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>自己ベスト (完了したゲーム)</source>
        <translation>Personal bests (finished games)</translation>
    </message>
    <message>
        <source>完了したゲームはまだありません。</source>
        <translation>No finished games yet.</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>最速平均</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>その日</source>
        <translation>on</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>数</source>
        <translation>played</translation>
    </message>
    <message>
        <source>正答率%</source>
        <translation>hits %</translation>
    </message>
    <message>
        <source>最高正答率</source>
        <translation>Best hit rate</translation>
    </message>
    <message>
        <source>%1 回  待ち %2 秒</source>
        <translation>%1 clicks  wait %2 s</translation>
    </message>
    <message>
        <source>ほか %1 組</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>完了したゲームの推移</source>
        <translation>Finished games over time</translation>
    </message>
    <message>
        <source>平均反応 (ms, 左の目盛り)</source>
        <translation>Mean reaction (ms, left scale)</translation>
    </message>
    <message>
        <source>正答率 (%, 右の目盛り)</source>
        <translation>Hit rate (%, right scale)</translation>
    </message>
    <message>
        <source>ゲームの順 (古い → 新しい)。番号は完了したゲームの通し番号です。</source>
        <translation>Games in the order played (oldest → newest), numbered among the finished games.</translation>
    </message>
    <message>
        <source>%1 ゲーム</source>
        <translation>%1 games</translation>
    </message>
    <message>
        <source>記録のファイルが壊れていたので、次の場所に移しました。
%1
新しい記録を始めます。</source>
        <translation>The records file was damaged and has been moved to
%1
A new record begins.</translation>
    </message>
</context>
<context>
    <name>kirofen::HowToPlayWindow</name>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>&lt;h2&gt;遊び方&lt;/h2&gt;&lt;p&gt;上の□ (見本) と同じ色・同じ印の□を、下の 20 個の中から選んでクリックします。正しければ OK が増えて次の見本に変わり、違えば NG が増えます。下の□は、選んだ待ち時間ごとに並べ替えられます。&lt;/p&gt;&lt;ol&gt;&lt;li&gt;左上の「個数」で、1 ゲームのクリック回数を選びます。&lt;/li&gt;&lt;li&gt;右上のスクロールバーで、並べ替えの待ち時間 (0～10 秒) を選びます。&lt;/li&gt;&lt;li&gt;「ゲーム 開始」を押します。決めた回数のクリックの次のクリックで、ゲームが終わります。&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;キーボード&lt;/h3&gt;&lt;p&gt;20 個の□は、キーボードの左側の 4 段 × 5 個のキーに対応します (英語配列では 1～5、Q～T、A～G、Z～B)。文字ではなくキーの位置で決まるので、ほかの配列でも同じ位置のキーを押します。キーを押すことは、そこをクリックすることと同じです。&lt;/p&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Enter / Space&lt;/td&gt;&lt;td&gt;ゲーム 開始、もう一度&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;中止、中止解除&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab&lt;/td&gt;&lt;td&gt;次のボタンへ (矢印キーで個数と待ち時間を選べます)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;この説明&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+M&lt;/td&gt;&lt;td&gt;色の印 (オン / オフ)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;印刷&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;終了&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;色の印&lt;/h3&gt;&lt;p&gt;メニューの「ヘルプ」→「色の印」をオンにすると、□の中央に色ごとに違う印が付きます。色の見分けにくい人は、印で同じ□を探せます。&lt;/p&gt;&lt;h3&gt;記録&lt;/h3&gt;&lt;p&gt;メニューの「記録」は、最近のゲーム (日時、回数、待ち時間、OK、NG、正答率、反応時間の平均と中央値)、回数と待ち時間ごとの自己ベスト、完了したゲームの平均反応時間と正答率の推移を示します。反応時間は、□が画面に出てからクリック (またはキー) までの時間です。&lt;/p&gt;</source>
        <translation>&lt;h2&gt;How to Play&lt;/h2&gt;&lt;p&gt;At the top is a square to match. Find the square with the same colour and the same mark among the twenty below and click it. A right one counts as OK and brings a new square to match; a wrong one counts as NG. The twenty squares are shuffled again after every wait.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Under “Count”, choose how many clicks a game lasts.&lt;/li&gt;&lt;li&gt;With the scroll bar at the top right, choose the wait between shuffles (0 to 10 seconds).&lt;/li&gt;&lt;li&gt;Press “Start Game”. The click after the last counted one ends the game.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Keyboard&lt;/h3&gt;&lt;p&gt;The twenty squares match four rows of five keys on the left of the keyboard (1–5, Q–T, A–G and Z–B on a US keyboard). A key counts by where it is, not by its letter, so on other layouts press the key in the same place. Pressing a key is the same as clicking its square.&lt;/p&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Enter / Space&lt;/td&gt;&lt;td&gt;Start Game, Play Again&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;Pause, Resume&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab&lt;/td&gt;&lt;td&gt;Next button (the arrow keys choose the clicks and the wait)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;This help&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+M&lt;/td&gt;&lt;td&gt;Colour marks on or off&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;Print&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Quit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Colour marks&lt;/h3&gt;&lt;p&gt;Turn on Help → Colour Marks and every square carries a mark of its colour in its centre, so that the match can be found by its mark by anyone who finds colours hard to tell apart.&lt;/p&gt;&lt;h3&gt;Records&lt;/h3&gt;&lt;p&gt;“Records” in the menu shows the recent games (date, clicks, wait, OK, NG, hit rate, mean and median reaction time), your personal bests for each number of clicks and wait, and how the mean reaction time and the hit rate of the finished games went over time. The reaction time runs from the moment the squares reach the screen to the click (or key).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kirofen::Printing</name>
    <message>
        <source>%1 が使えないため (%2)、PDF はこちらに: %3</source>
        <translation>%1 could not be used (%2); the PDF is here: %3</translation>
    </message>
    <message>
        <source>PDF に印刷しました: %1</source>
        <translation>Printed to PDF: %1</translation>
    </message>
    <message>
        <source>印刷できませんでした: %1</source>
        <translation>Could not print: %1</translation>
    </message>
    <message>
        <source>フォルダではありません</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>作れません</source>
        <translation>cannot be made</translation>
    </message>
    <message>
        <source>空いている名前がありません</source>
        <translation>no free file name</translation>
    </message>
    <message>
        <source>プリンタ %1 が使えません</source>
        <translation>the printer %1 cannot be used</translation>
    </message>
    <message>
        <source>PDF を書けません</source>
        <translation>the PDF cannot be written</translation>
    </message>
</context>
<context>
    <name>kirofen::Sousa</name>
    <message>
        <source>変更がなければ 計算 を ｸﾘｯｸして下さい</source>
        <translation>If nothing is to change, click Calculate</translation>
    </message>
    <message>
        <source>文字訂正</source>
        <translation>Correct the text</translation>
    </message>
    <message>
        <source>変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい</source>
        <translation>If nothing is to change, click an item of the menu bar</translation>
    </message>
</context>
</TS>
