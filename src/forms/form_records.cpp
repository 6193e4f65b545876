// SPDX-License-Identifier: MIT
#include "forms/form_records.h"

#include "draw/text.h"
#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/frame.h"
#include "figures/segments.h"
#include "figures/texts.h"
#include "framework/printing.h"
#include "framework/program_info.h"
#include "numeric/random.h"
#include "forms/form1_design.h"
#include "platform/current_form.h"
#include "platform/file_dialog.h"
#include "platform/services.h"
#include "tables/printjl.h"
#include "tables/table_data.h"

#include <QCloseEvent>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

namespace kirofen {

namespace {

// Index order matches mnu_Form_Records_Click: 0 goes back, 1 prints, 2 writes the CSV.
const char *const kMenuCaptions[] = {QT_TRANSLATE_NOOP("kirofen::Form_Records", "        <--- 戻る"),
                                     QT_TRANSLATE_NOOP("kirofen::Form_Records", "     印刷"), "     CSV"};

// As the Read Me: the window's place and size on the screen, in millimetres.
constexpr double kLeftMm = 1.1, kTopMm = 11.1, kWidthMm = 268.8, kHeightMm = 188.9;

// Tables: font size, and where the two start.
constexpr float kTableFs = 9;
constexpr float kTableTop = 22;
constexpr float kRecentLeft = 10;
constexpr float kBestsLeft = 126;
constexpr float kBestNoteLeft = 211;

// The chart, in form millimetres: the game axis, the plot's height above
// it, and the two value axes.
constexpr float kAxisY = 164;
constexpr float kPlotHeight = 56;
constexpr float kPlotLeft = 30;
constexpr float kPlotRight = 242;
// Both scales get this many equal steps, so the right scale reads 0, 20, 40, 60, 80 and 100.
constexpr int kIntervals = 5;
// Width of a half-width character of the chart's 9-point labels.
constexpr float kLabelCharMm = 9 * 25.4f / 72 / 2;

// Pens as LineColor codes (Typ 1 and the colour, width and style digits).
constexpr float kMeanPen = 1.0092f;     // blue, width 2
constexpr float kMeanDot = 101.009f;    // filled blue disc
constexpr float kAccuracyPen = 1.90021f; // red, width 2, dashed
constexpr float kAccuracyMark = 0.9002f; // red, width 2
constexpr float kGridPen = 1.77712f;     // light grey, dotted
constexpr float kBlueText = 0.009f;
constexpr float kRedText = 0.9f;

// Table colour codes.
constexpr std::int16_t kRed = 1, kBlue = 3;

QString missing() { return QStringLiteral("-"); }

// Right-aligned in a text column `width` characters wide, clear of the
// rule at its right (2 mm, a little over one character, left of the next
// column).
QString cell(const QString &text, int width) { return text.rightJustified(width - 2); }

// NaN becomes "-"; otherwise fixed decimals, so 83.333 with 1 place gives "83.3".
QString decimals(double value, int places)
{
    return std::isnan(value) ? missing() : QString::number(value, 'f', places);
}

QString waitText(float waitS) { return QString::number(waitS, 'f', 1); }

// Fills one header line: its colour, then one text per column from column 1, as the tables count
// from 1. Non-empty texts are translated in the Form_Records context the callers mark them in;
// empty ones stay empty.
void header(int line, std::int16_t color, std::initializer_list<const char *> texts)
{
    Head_Color[static_cast<std::size_t>(line)] = color;
    std::size_t column = 1;
    for (const char *text : texts)
        Head_Txt[column++][static_cast<std::size_t>(line)] =
            *text ? QCoreApplication::translate("kirofen::Form_Records", text) : QString();
}

// Sets width and decimals of columns 1, 2 and so on in list order; the tables here give -1 to the
// columns they fill as Cell_Txt text.
void columns(std::initializer_list<std::pair<int, int>> widthAndDecimals)
{
    std::size_t column = 1;
    for (auto [width, places] : widthAndDecimals) {
        Col_W[column] = static_cast<std::int16_t>(width);
        Col_Dec[column] = static_cast<std::int16_t>(places);
        ++column;
    }
}

// A scale of `intervals` equal steps of 1, 2, 2.5 or 5 times a power of
// ten that covers min..max.
struct AxisScale {
    // The top label is lo plus intervals times step.
    double lo = 0;
    double step = 1;
};

// Starts from the power of ten just below the range per interval and tries 1, 2, 2.5 and 5 times
// it, taking the first step whose scale, begun at min rounded down to that step, reaches max. For
// min 320, max 410 and 5 intervals: 90/5 = 18, power 10; step 10 reaches only 370, step 20 from
// 320 reaches 420, so the labels run 320 to 420.
AxisScale niceScale(double min, double max, int intervals)
{
    // A range under 1, or NaN, is widened to 100, starting 50 below min but not below 0: min = max
    // = 300 gives 250 to 350, which yields lo 250 and step 25.
    if (!(max - min >= 1)) {
        min = std::max(0.0, min - 50);
        max = min + 100;
    }
    double power = std::pow(10.0, std::floor(std::log10((max - min) / intervals)));
    for (;;) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * power;
            const double lo = std::floor(min / step) * step;
            if (lo + intervals * step >= max - 1e-9)
                return {lo, step};
        }
        power *= 10;
    }
}

// Six significant digits without trailing zeros: 240 prints as "240", 247.5 as "247.5".
QString axisNumber(double value) { return QString::number(value, 'g', 6); }

// Keeps the figure frame and the form's font as they were.
class FrameScope {
public:
    // Captures the figure origin, angle and scale and PubObj's font size; the destructor puts them
    // back on every exit from the scope, and copying is deleted so they are restored once.
    FrameScope() : x0_(G_X0), y0_(G_Y0), ang_(G_Ang), scale_(G_Scale), size_(PubObj->surface().FontSize) {}
    ~FrameScope()
    {
        G_X0 = x0_;
        G_Y0 = y0_;
        G_Ang = ang_;
        G_Scale = scale_;
        PubObj->surface().FontSize = size_;
    }
    FrameScope(const FrameScope &) = delete;
    FrameScope &operator=(const FrameScope &) = delete;

private:
    float x0_, y0_, ang_, scale_;
    double size_;
};

} // namespace

QString LocalStartText(const GameRecord &game)
{
    // Adds the offset stored with the game to its UTC start, so the time is the player's clock
    // when playing, not the present zone: 09:00 UTC with offset 32400 shows 18:00.
    return game.startedUtc.toUTC().addSecs(game.utcOffsetS).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

RecordsSummary SummariseRecords(const std::vector<GameRecord> &newestFirst, int tableRows, int chartGames)
{
    RecordsSummary s;
    const std::size_t shown = std::min(newestFirst.size(), static_cast<std::size_t>(std::max(0, tableRows)));
    s.recent.assign(newestFirst.begin(), newestFirst.begin() + static_cast<std::ptrdiff_t>(shown));

    std::vector<const GameRecord *> finished;
    // Walking backwards puts the finished games oldest first, which the chart and the tie rules
    // below rely on.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        if (it->finished)
            finished.push_back(&*it);
    s.finishedGames = static_cast<int>(finished.size());
    // The chart takes the last chartGames finished games: with 50 finished and 40 charted, first
    // is 10, the chart holds games 11 to 50 and chartFirstNumber is 11.
    const int first = std::max(0, s.finishedGames - chartGames);
    s.chartFirstNumber = first + 1;

    std::map<std::pair<int, long>, RecordsBest> bests;
    for (int i = 0; i < s.finishedGames; ++i) {
        const GameRecord &g = *finished[static_cast<std::size_t>(i)];
        if (i >= first)
            s.chart.push_back(g);
        // Groups by count and by wait in tenths of a second, so waits of 1.49 and 1.51 both key as
        // 15 and share a row, whose waitS is the last such game's. The map keeps groups sorted by
        // count, then wait.
        RecordsBest &b = bests[{g.count, std::lround(g.waitS * 10)}];
        b.count = g.count;
        b.waitS = g.waitS;
        ++b.games;
        // True when no mean is held yet (NaN) or this one is strictly faster; a tie keeps the
        // older game and its date, and left(10) keeps only "yyyy/MM/dd".
        if (!std::isnan(g.meanMs) && !(g.meanMs >= b.fastestMeanMs)) {
            b.fastestMeanMs = g.meanMs;
            b.fastestOn = LocalStartText(g).left(10);
        }
        const double accuracy = g.accuracy();
        // A NaN best is likewise replaced, and only a strictly higher accuracy beats a held one.
        if (!std::isnan(accuracy) && !(accuracy <= b.bestAccuracy))
            b.bestAccuracy = accuracy;
        // The first game to reach the best accuracy keeps it.
        if (!std::isnan(accuracy) && (!s.bestAccuracy || accuracy > s.bestAccuracy->accuracy()))
            s.bestAccuracy = g;
    }
    for (auto &entry : bests)
        s.bests.push_back(entry.second);
    return s;
}

Form_Records::Form_Records(const RecordStore &store, Form *home)
    : SideWindow(QStringLiteral("Form_Records"), home), store_(store)
{
    setDesignGeometry(kLeftMm, kTopMm, kWidthMm, kHeightMm);
    createControls();
    for (int i = 0; i < 3; ++i)
        connect(&item(ctl::mnu_Form_Records, i), &Control::clicked, this,
                [this](int index) { mnu_Form_Records_Click(index); });
    // Default chooser: a save dialog opening in the Documents folder with a suggested file name;
    // an empty result means cancelled.
    chooseCsvFile = [this] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return AskSaveFileName(this, tr("記録を CSV に書き出す"),
                               QDir(folder).filePath(QStringLiteral("kirofen-records.csv")),
                               QStringLiteral("CSV (*.csv)"));
    };
}

Form_Records::~Form_Records() = default;

void Form_Records::createControls()
{
    surface().FontName = gothicFace();
    surface().FontSize = 9.75;
    for (int i = 0; i < 3; ++i)
        add(ControlKind::Menu, ctl::mnu_Form_Records, i).setCaption(tr(kMenuCaptions[i]));
}

void Form_Records::Form_Load()
{
    beginLoad();
    show();
    setCaption(File_Date + QStringLiteral("  ") + Signature + QStringLiteral("     ") + Prog_Name +
               tr("     記録"));
    drawRecords();
}

void Form_Records::mnu_Form_Records_Click(int index)
{
    switch (index) {
    case 0:
        unload();
        break;
    case 1: {
        CurrentFormScope onForm(this);
        Printer_Print();
        break;
    }
    case 2: {
        const QString path = chooseCsvFile ? chooseCsvFile() : QString();
        // An empty path, from a cancelled dialog or an empty chooseCsvFile, writes nothing.
        if (!path.isEmpty())
            exportCsv(path);
        break;
    }
    default:
        break;
    }
}

bool Form_Records::exportCsv(const QString &path)
{
    const QString title = QStringLiteral("Kirofen");
    QString why;
    // With the store closed no file is touched, and the store's problem text becomes the reason.
    if (!store_.isOpen()) {
        why = store_.problem();
    } else {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // export leaves any existing file as it was.
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream stream(&out);
            // commit() runs only if writeGamesCsv succeeded; otherwise the uncommitted file is
            // discarded when out goes out of scope, and its error text becomes the reason.
            if (store_.writeGamesCsv(stream) && out.commit()) {
                MsgBox(tr("CSV に書き出しました。\n") + QDir::toNativeSeparators(path),
                       MsgButtons::Ok, MsgIcon::Information, title);
                return true;
            }
        }
        why = out.errorString();
    }
    MsgBox(tr("CSV に書き出せませんでした。\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\n") + why,
           MsgButtons::Ok, MsgIcon::Warning, title);
    return false;
}

void Form_Records::drawRecords()
{
    CurrentFormScope onForm(this);
    surface().Cls();
    Moji(-3, 12, 13, 12, tr("ゲームの記録"));
    // Without an open store only the reason and a note that play goes on are drawn; tables and
    // chart are skipped.
    if (!store_.isOpen()) {
        const QString why = store_.problem().isEmpty() ? tr("記録のファイルが開かれていません。")
                                                       : store_.problem();
        Moji(1, 12, 26, 10, tr("記録を保存できません: ") + why);
        Moji(0, 12, 33, 10, tr("ゲームはそのまま遊べます。"));
        return;
    }
    const RecordsSummary summary = SummariseRecords(store_.games(), kTableRows, kChartGames);
    // recent is empty only when the store holds no games at all, as kTableRows is positive; a
    // history of unfinished games still draws the tables, and bests and chart print their own
    // notes.
    if (summary.recent.empty()) {
        Moji(0, 12, 26, 10, tr("まだ記録がありません。ゲームを終えると、ここに表示されます。"));
        return;
    }
    drawTable(summary);
    drawBests(summary);
    drawChart(summary);
}

// The last games, newest first; a game cut off is marked.
void Form_Records::drawTable(const RecordsSummary &summary)
{
    Moji(3, kRecentLeft + 2, kTableTop - 2, 9,
         tr("最近の %1 ゲーム (新しい順)").arg(summary.recent.size()));
    // The table arrays are shared with drawBests, so they are cleared before each table is filled.
    Row_Clear();
    header(1, kBlue, {QT_TRANSLATE_NOOP("kirofen::Form_Records", "日時"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "回数"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "待ち"),
                      "OK",
                      "NG",
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "正答率"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "平均"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "中央"),
                      ""});
    header(2, kBlue, {"", "", QT_TRANSLATE_NOOP("kirofen::Form_Records", "(秒)"), "", "", "(%)", "(ms)", "(ms)", ""});
    // Nine columns; count, wait, OK and NG go in Rnd_Tab with 0 or 1 decimals, the others as text
    // in Cell_Txt, right-aligned by cell() to width 7.
    columns({{18, -1}, {5, 0}, {6, 1}, {5, 0}, {5, 0}, {7, -1}, {7, -1}, {7, -1}, {5, -1}});
    int row = 1;
    for (const GameRecord &g : summary.recent) {
        const auto r = static_cast<std::size_t>(row);
        Cell_Txt[1][r] = LocalStartText(g);
        Rnd_Tab[2][r] = static_cast<float>(g.count);
        Rnd_Tab[3][r] = g.waitS;
        Rnd_Tab[4][r] = static_cast<float>(g.ok);
        Rnd_Tab[5][r] = static_cast<float>(g.ng);
        Cell_Txt[6][r] = cell(decimals(g.accuracy(), 1), 7);
        Cell_Txt[7][r] = cell(decimals(g.meanMs, 0), 7);
        Cell_Txt[8][r] = cell(decimals(g.medianMs, 0), 7);
        // An interrupted game is marked in the last column and its whole row is coloured red.
        Cell_Txt[9][r] = g.finished ? QString() : tr("中断");
        if (!g.finished)
            Row_Color[r] = kRed;
        ++row;
    }
    Tbl_NoZeroLast = 0;
    PrintJL(kRecentLeft, kTableTop, kTableFs, 0, 2, -1, row - 1, 9);
}

// Fastest mean and best accuracy at each count and wait, and the best
// accuracy of all.
void Form_Records::drawBests(const RecordsSummary &summary)
{
    Moji(3, kBestsLeft + 2, kTableTop - 2, 9, tr("自己ベスト (完了したゲーム)"));
    if (summary.bests.empty()) {
        Moji(0, kBestsLeft + 2, kTableTop + 5, 9, tr("完了したゲームはまだありません。"));
        return;
    }
    Row_Clear();
    header(1, kBlue, {QT_TRANSLATE_NOOP("kirofen::Form_Records", "回数"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "待ち"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "ゲーム"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "最速平均"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "その日"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "最高")});
    header(2, kBlue, {"",
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "(秒)"),
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "数"),
                      "(ms)",
                      "",
                      QT_TRANSLATE_NOOP("kirofen::Form_Records", "正答率%")});
    columns({{5, 0}, {6, 1}, {7, 0}, {9, -1}, {12, -1}, {9, -1}});
    // At most kBestRows groups are listed: with 18 groups, 15 rows show and the note below says 3
    // more.
    const int rows = std::min(static_cast<int>(summary.bests.size()), kBestRows);
    for (int row = 1; row <= rows; ++row) {
        const RecordsBest &b = summary.bests[static_cast<std::size_t>(row - 1)];
        const auto r = static_cast<std::size_t>(row);
        Rnd_Tab[1][r] = static_cast<float>(b.count);
        Rnd_Tab[2][r] = b.waitS;
        Rnd_Tab[3][r] = static_cast<float>(b.games);
        Cell_Txt[4][r] = cell(decimals(b.fastestMeanMs, 0), 9);
        // The date column is 12 wide, which cell() leaves 10 characters for, the exact length of
        // "yyyy/MM/dd"; a group with no mean shows "-" right-aligned instead.
        Cell_Txt[5][r] = std::isnan(b.fastestMeanMs) ? cell(missing(), 12) : b.fastestOn;
        Cell_Txt[6][r] = cell(decimals(b.bestAccuracy, 1), 9);
    }
    Tbl_NoZeroLast = 0;
    PrintJL(kBestsLeft, kTableTop, kTableFs, 0, 2, -1, rows, 6);

    // The note starts 4 mm under the table's top; the best-accuracy block takes 23 mm, so the
    // count of omitted groups falls below it.
    float y = kTableTop + 4;
    if (summary.bestAccuracy) {
        const GameRecord &g = *summary.bestAccuracy;
        Moji(-3, kBestNoteLeft, y, 9, tr("最高正答率"));
        Moji(-1, kBestNoteLeft, y + 6, 12, decimals(g.accuracy(), 1) + QStringLiteral(" %"));
        Moji(0, kBestNoteLeft, y + 11, 8, LocalStartText(g));
        Moji(0, kBestNoteLeft, y + 15, 8,
             tr("%1 回  待ち %2 秒").arg(QString::number(g.count), waitText(g.waitS)));
        y += 23;
    }
    const int more = static_cast<int>(summary.bests.size()) - rows;
    if (more > 0)
        Moji(0, kBestNoteLeft, y, 8, tr("ほか %1 組").arg(more));
}

namespace {

// Where the chart puts each game and each value, in figure millimetres.
struct ChartPlacement {
    int games;
    AxisScale ms;

    float x(int i) const
    {
        const float inset = 5;
        // A single game sits at the centre, X 136; otherwise games spread evenly 5 mm inside each
        // end: with 40 games i = 0 is at 35 and i = 39 at 237.
        return games == 1 ? (kPlotLeft + kPlotRight) / 2
                          : kPlotLeft + inset +
                                (kPlotRight - kPlotLeft - 2 * inset) * float(i) / float(games - 1);
    }
    // Maps lo to 0 and the top label, lo plus 5 steps, to the plot height of 56: with lo 320 and
    // step 20, 370 lands at 28.
    float yOfMs(double v) const { return float((v - ms.lo) / (ms.step * kIntervals)) * kPlotHeight; }
    static float yOfPercent(double v) { return float(v / 100) * kPlotHeight; }
};

ChartPlacement placeChart(const std::vector<GameRecord> &games)
{
    // lo and hi stay infinite when no game has a mean, which selects the fixed scale of 0 to 1000
    // in steps of 200.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const GameRecord &g : games)
        if (!std::isnan(g.meanMs)) {
            lo = std::min(lo, g.meanMs);
            hi = std::max(hi, g.meanMs);
        }
    return {static_cast<int>(games.size()),
            std::isfinite(lo) ? niceScale(lo, hi, kIntervals) : AxisScale{0, 200}};
}

// The two series' marks and captions, right of the title.
void drawChartLegend(float titleY)
{
    // Figure Y counts up from the axis, so the title at form Y 89 is at figure Y 75 and the marks
    // sit 1.2 below, at 73.8.
    const float legendY = kAxisY - titleY - 1.2f; // figure Y of the legend's marks
    Gi(kMeanPen, 128, legendY, 136, legendY);
    Gc(kMeanDot, 132, legendY, 0.8f, 0, 360);
    Moji(3, 138, titleY, 9, Form_Records::tr("平均反応 (ms, 左の目盛り)"));
    Gi(kAccuracyPen, 190, legendY, 198, legendY);
    Gg_Cross(kAccuracyMark, 194, legendY, 45, 1.3f);
    Moji(1, 200, titleY, 9, Form_Records::tr("正答率 (%, 右の目盛り)"));
}

// Grid, the two scales and their labels, and the frame.
void drawChartGrid(const ChartPlacement &place)
{
    for (int k = 0; k <= kIntervals; ++k) {
        // Six levels, 11.2 mm apart, from the axis at 0 to the top at 56; level 0 gets no dotted
        // line, as the solid frame line lies there.
        const float y = kPlotHeight * float(k) / kIntervals;
        if (k > 0)
            Gi(kGridPen, kPlotLeft, y, kPlotRight, y);
        Gi(1, kPlotLeft - 1.5f, y, kPlotLeft, y);
        Gi(1, kPlotRight, y, kPlotRight + 1.5f, y);
        const QString left = axisNumber(place.ms.lo + place.ms.step * k);
        // Shifted left by its own width so the label ends 2.5 mm left of the axis; "320" is about
        // 4.8 mm wide.
        Gg_Text(kBlueText, kPlotLeft - 2.5f - kLabelCharMm * float(left.size()), y - 1.8f, left);
        Gg_Text(kRedText, kPlotRight + 2.5f, y - 1.8f, QString::number(100 * k / kIntervals));
    }
    Gi(1, kPlotLeft, 0, kPlotLeft, kPlotHeight);
    Gi(1, kPlotRight, 0, kPlotRight, kPlotHeight);
    Gi(1, kPlotLeft, 0, kPlotRight, 0);
}

// The games along the axis, a number at every step-th, its caption, and
// the span of games shown in the manner of a dimension.
void drawChartGameAxis(const ChartPlacement &place, int firstNumber)
{
    const int n = place.games;
    // At most 20 games are numbered: the step is n/20 rounded up, so 40 games number every second
    // one.
    const int labelStep = std::max(1, (n + 19) / 20);
    for (int i = 0; i < n; ++i) {
        const float x = place.x(i);
        Gi(1, x, 0, x, -1.5f);
        // Counted from the newest, so the last game is always numbered; with 40 games and step 2
        // that is i = 39, 37, and so on down to 1.
        if ((n - 1 - i) % labelStep == 0) {
            const QString number = QString::number(firstNumber + i);
            Gg_Text(0, x - kLabelCharMm * float(number.size()) / 2, -5.5f, number);
        }
    }
    Moji(0, kPlotLeft, kAxisY + 12, 8,
         Form_Records::tr("ゲームの順 (古い → 新しい)。番号は完了したゲームの通し番号です。"));
    if (n >= 2)
        Gn(1, place.x(0), kPlotHeight, place.x(n - 1), kPlotHeight, kPlotHeight + 5, 0,
           Form_Records::tr("%1 ゲーム").arg(n), -1);
}

// The two series: lines between neighbours, then the marks over them.
void drawChartSeries(const std::vector<GameRecord> &games, const ChartPlacement &place)
{
    const int n = place.games;
    // A segment joins neighbours only when both have the value, so a missing one leaves a gap in
    // that series.
    for (int i = 0; i + 1 < n; ++i) {
        const GameRecord &a = games[static_cast<std::size_t>(i)];
        const GameRecord &b = games[static_cast<std::size_t>(i + 1)];
        if (!std::isnan(a.meanMs) && !std::isnan(b.meanMs))
            Gi(kMeanPen, place.x(i), place.yOfMs(a.meanMs), place.x(i + 1), place.yOfMs(b.meanMs));
        if (!std::isnan(a.accuracy()) && !std::isnan(b.accuracy()))
            Gi(kAccuracyPen, place.x(i), ChartPlacement::yOfPercent(a.accuracy()), place.x(i + 1),
               ChartPlacement::yOfPercent(b.accuracy()));
    }
    for (int i = 0; i < n; ++i) {
        const GameRecord &g = games[static_cast<std::size_t>(i)];
        if (!std::isnan(g.meanMs))
            Gc(kMeanDot, place.x(i), place.yOfMs(g.meanMs), 0.8f, 0, 360);
        if (!std::isnan(g.accuracy()))
            Gg_Cross(kAccuracyMark, place.x(i), ChartPlacement::yOfPercent(g.accuracy()), 45, 1.3f);
    }
}

} // namespace

// Mean reaction (left scale, blue) and accuracy (right scale, red) of the
// finished games, oldest at the left, numbered in the order they were
// played; drawn in figure units of one millimetre with the game axis at
// figure Y 0.
void Form_Records::drawChart(const RecordsSummary &summary)
{
    const float titleY = 89;
    Moji(3, kPlotLeft - 18, titleY, 9, tr("完了したゲームの推移"));
    const std::vector<GameRecord> &games = summary.chart;
    if (games.empty()) {
        Moji(0, kPlotLeft - 18, titleY + 7, 9, tr("完了したゲームはまだありません。"));
        return;
    }

    FrameScope keep;
    // Figure units become millimetres with no rotation, and figure Y 0 is placed on the game axis
    // at form Y kAxisY.
    G_X0 = 0;
    G_Y0 = kFigureBaseY - kAxisY;
    G_Ang = 0;
    G_Scale = 1;
    // 9 points, the size kLabelCharMm is worked out for; FrameScope restores the previous size on
    // return.
    surface().FontSize = 9;

    drawChartLegend(titleY);
    const ChartPlacement place = placeChart(games);
    drawChartGrid(place);
    drawChartGameAxis(place, summary.chartFirstNumber);
    drawChartSeries(games, place);
}

} // namespace kirofen
