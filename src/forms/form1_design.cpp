// SPDX-License-Identifier: MIT
#include "forms/form1_design.h"

#include "platform/color.h"

#include <QtGlobal>
#include "framework/control_names.h"

namespace kirofen {

namespace {

using K = ControlKind;

// Tops of the six count options inside Frame1, in millimetres, about 5.3 apart. They are indexed
// like kCountCaptions, so both arrays must keep the six entries that the loop below expects.
constexpr double kCountTops[] = {6.4, 11.6, 16.9, 22.2, 27.5, 32.8};
// Captions are the source texts of their translations (made in Form1).
constexpr const char *kMenuCaptions[] = {
    QT_TRANSLATE_NOOP("kirofen::Form1", "(ﾒﾆｭ- ﾊﾞｰ)"), QT_TRANSLATE_NOOP("kirofen::Form1", "　     Read Me"),
    QT_TRANSLATE_NOOP("kirofen::Form1", "       印刷"), QT_TRANSLATE_NOOP("kirofen::Form1", "       終了"),
    QT_TRANSLATE_NOOP("kirofen::Form1", "       記録")};

// One colour frame of the picker and its ten level options. The two names are held by reference,
// so they must outlive the array that holds them; the ctl names do. The field selected is the
// level whose option starts set.
struct PickerFrame {
    const QString &frame;
    const QString &options;
    const char *caption;
    double left, width;
    ColorValue captionColor;
    int selected;
};

// Builds the list that goes before the standard controls. It runs once, through form1Design.
std::vector<ControlDesign> beforeStandard()
{
    std::vector<ControlDesign> d;
    // The count frame and its options.
    d.push_back(designed(K::Frame, ctl::Frame1).at(9.5, 8.5).size(15.1, 38.4).font(11.25, true)
                    .fore(colors::Blue).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "個数")));
    // Option i takes its top from kCountTops[i] and its caption from kCountCaptions[i].
    for (int i = 0; i < 6; ++i)
        d.push_back(designed(K::Option, ctl::optN, i).in(ctl::Frame1).at(1.1, kCountTops[i]).size(13.0, 3.4)
                        .font(11.25, true).caption(kCountCaptions[i]));

    // The four buttons share left 129.1 and stack downward. All start hidden; cmdStart_Click and
    // lblA_Click show and hide them during a game.
    d.push_back(designed(K::Button, ctl::cmdChange).at(129.1, 6.4).size(20.4, 7.7).font(12, true)
                    .back(colors::LightCyan).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "変更")).hidden());
    d.push_back(designed(K::Button, ctl::cmdStart).at(129.1, 15.9).size(27.8, 8.7).font(11.25, true)
                    .back(colors::PaleCyan).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "ゲーム 開始")).hidden());
    d.push_back(designed(K::Button, ctl::cmdPause).at(129.1, 26.5).size(21.4, 7.7).font(12, true)
                    .back(colors::PauseOff).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "中止")).hidden());
    d.push_back(designed(K::Button, ctl::cmdEnd).at(129.1, 36.0).size(21.4, 7.7).font(12, true)
                    .back(colors::PaleYellow).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "終了")).hidden());

    // The wait: 100 (10 s) at the top, 0 at the bottom.
    d.push_back(designed(K::VScroll, ctl::vscT_Wait).at(207.4, 5.3).size(6.6, 33.1).scroll(100, 0, 1, 5)
                    .initially(20));
    // The six lblT_Wait labels sit beside the scroll bar: index 0 and 3 to 5 to the right, 1 and 2
    // at its ends.
    d.push_back(designed(K::Label, ctl::lblT_Wait, 0).at(214.8, 23.3).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "数値")).font(9.75, true)
                    .fore(colors::Blue));
    // The caption "0" stands at the bottom (top 39.2) and "10" at the top (top 1.1), matching the
    // scroll's 0 and 100 ends.
    d.push_back(designed(K::Label, ctl::lblT_Wait, 1).at(209.6, 39.2).caption("0").font(11.25, true)
                    .fore(colors::Blue));
    d.push_back(designed(K::Label, ctl::lblT_Wait, 2).at(209.6, 1.1).caption("10").font(11.25, true)
                    .fore(colors::Blue));
    d.push_back(designed(K::Label, ctl::lblT_Wait, 3).at(214.8, 16.9).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "(秒)")));
    d.push_back(designed(K::Label, ctl::lblT_Wait, 4).at(214.8, 12.7).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "時間")));
    d.push_back(designed(K::Label, ctl::lblT_Wait, 5).at(214.8, 8.5).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "変化")));

    // Click areas over the reference (0) and the targets; placed by the board.
    for (int i = 0; i <= 20; ++i)
        d.push_back(designed(K::Label, ctl::lblA, i).at(0, 0).size(10.314, 10.314).hidden());

    // These start hidden with no real text. cmdStart_Click empties them, and lblA_Click shows
    // lblOK and lblNG with their counts.
    d.push_back(designed(K::Label, ctl::lblOK).at(29.6, 9.5).caption("lblOK").font(14.25, true)
                    .fore(colors::Blue).autoSized().hidden());
    d.push_back(designed(K::Label, ctl::lblNG).at(28.6, 19.1).caption("lblNG").font(14.25, true)
                    .fore(colors::Red).autoSized().hidden());
    d.push_back(designed(K::Label, ctl::lblTime).at(29.6, 27.5).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "経過時間")).font(14.25, true)
                    .fore(colors::Black).autoSized().hidden());

    // The colour picker: levels 9 at the top to 0 at the bottom, evenly spaced.
    const PickerFrame frames[] = {
        {ctl::fraCoR, ctl::optR, "R", 206.4, 9.8, colors::Red, 0},
        {ctl::fraCoG, ctl::optG, "G", 217.0, 8.7, colors::Green, 9},
        {ctl::fraCoB, ctl::optB, "B", 226.5, 8.7, colors::Blue, 9},
    };
    // Each frame is pushed before its ten options, which are placed in it by name.
    for (const PickerFrame &f : frames) {
        d.push_back(designed(K::Frame, f.frame).at(f.left, 140).size(f.width, 46.8).font(11.25, true)
                        .fore(f.captionColor).caption(f.caption).hidden());
        for (int level = 0; level <= 9; ++level) {
            // Level 9 sits at 4.2 and level 0 at 42.3, steps of 38.1 / 9 ≈ 4.23 apart. Level 5,
            // for example, has top 4.2 + 4.23 × 4 ≈ 21.1.
            ControlDesign option = designed(K::Option, f.options, level).in(f.frame)
                                       .at(1.1, 4.2 + (42.3 - 4.2) / 9 * (9 - level)).size(6.6, 3.4)
                                       .caption(QString::number(level));
            // Only the selected level is set, so red starts at 0 and green and blue at 9;
            // Check_Color reads the set option's index as the level.
            if (level == f.selected)
                option.initially(1);
            d.push_back(option);
        }
    }
    return d;
}

// Builds the list that goes after the standard controls.
std::vector<ControlDesign> afterStandard()
{
    std::vector<ControlDesign> d;
    // Eleven lblRes and eleven lblRem labels, indexes 0 to 10, with no place given here.
    for (const QString *array : {&ctl::lblRes, &ctl::lblRem})
        for (int i = 0; i <= 10; ++i)
            d.push_back(designed(K::Label, *array, i).autoSized().hidden());
    // lblRef is placed inside fraRef by name, at (2, 4) from the frame's corner.
    d.push_back(designed(K::Frame, ctl::fraRef).at(150, 60).size(40, 9).fore(colors::Red).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "参考"))
                    .hidden());
    d.push_back(designed(K::Label, ctl::lblRef).in(ctl::fraRef).at(2, 4).autoSized());
    // Every 100 ms, the ten times a second at which the guide labels are hidden.
    d.push_back(designed(K::Timer, ctl::Timer1).every(100));

    // Controls that stand on the form unused, hidden.
    for (int i = 0; i <= 80; ++i)
        d.push_back(designed(K::Label, ctl::lblM, i).hidden());
    for (int i = 0; i <= 3; ++i)
        d.push_back(designed(K::Label, ctl::lblVsc1, i).hidden());
    d.push_back(designed(K::VScroll, ctl::vsc1).hidden());
    d.push_back(designed(K::Label, ctl::lblUse).at(149, 110).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "採用")).hidden());
    d.push_back(designed(K::Label, ctl::lblCut).at(165, 110).caption(QT_TRANSLATE_NOOP("kirofen::Form1", "削除")).hidden());
    // Fifty options of each kind in five columns of ten. For example, i = 23 gives column 2 and
    // row 2, so optUse sits at (155, 120.2) and optCut at (171, 120.2).
    for (int i = 1; i <= 50; ++i) {
        const int column = (i - 1) / 10, row = (i - 1) % 10;
        d.push_back(designed(K::Option, ctl::optUse, i).at(149.0 + 3.0 * column, 114 + 3.1 * row)
                        .size(2.8, 2.8).hidden());
        d.push_back(designed(K::Option, ctl::optCut, i).at(165.0 + 3.0 * column, 114 + 3.1 * row)
                        .size(2.8, 2.8).hidden());
    }

    // Menu item i carries kMenuCaptions[i]; mnu_Form1_Click switches on the same index.
    for (int i = 0; i < 5; ++i)
        d.push_back(designed(K::Menu, ctl::mnu_Form1, i).caption(kMenuCaptions[i]));
    return d;
}

} // namespace

// The function-local static is built on the first call, so both lists are made once; every later
// call returns the same object.
const Form1Design &form1Design()
{
    static const Form1Design design{beforeStandard(), afterStandard()};
    return design;
}

} // namespace kirofen
