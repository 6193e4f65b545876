// SPDX-License-Identifier: MIT
// Random selection: draws without repeats, their candidate tables, the
// repeated ranges and their limit, the reorderings of Dat_Tab and N_, and
// the refusals that end the program.
#include "calls.h"
#include "fakes.h"
#include "framework/control_names.h"
#include "form_test.h"
#include "platform/app_setup.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "numeric/number_text.h"
#include "framework/random_decimals.h"
#include "numeric/random.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <set>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// Copies the first io picks from Rnd_Sel, which the draws fill from index 1, into a vector indexed
// from 0; index 0 is skipped.
std::vector<int> drawn(int io)
{
    std::vector<int> v;
    for (int k = 1; k <= io; ++k)
        v.push_back(static_cast<int>(Rnd_Sel[static_cast<std::size_t>(k)]));
    return v;
}

} // namespace

class TestRandom : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        // Takes the fixture's fakes so that each test can check the messages the code under test
        // shows.
        services_ = fx_.fakes;
        // Entries a draw leaves alone keep this.
        Rnd_Sel.fill(-7);
        // Every row of Rnd_Tab gets the same -7 fill, so a test can tell which candidate and pick
        // cells a draw actually wrote.
        for (auto &line : Rnd_Tab)
            line.fill(-7);
    }

private slots:
    // The game's call: a permutation of 1..20 with its tables filled in.
    void drawIsPermutationWithTables()
    {
        Rnd_Draw(20, 1, 20);
        std::vector<int> values = drawn(20);
        std::sort(values.begin(), values.end());
        // Once sorted, the picks must be exactly 1..20, which rules out any repeat. Rnd_Tab[1]
        // holds the candidates in order, and Rnd_Tab[2] mirrors each pick.
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(values[static_cast<std::size_t>(k - 1)], k);
            QCOMPARE(Rnd_Tab[1][static_cast<std::size_t>(k)], float(k));
            QCOMPARE(Rnd_Tab[2][static_cast<std::size_t>(k)], Rnd_Sel[static_cast<std::size_t>(k)]);
        }
        // Rnd_Tab[0][0] holds the number of candidates, 20 here.
        QCOMPARE(Rnd_Tab[0][0], 20.0f);
        // The entry after the last pick keeps the -7 fill, so only io entries are written.
        QCOMPARE(Rnd_Sel[21], -7.0f);
    }

    // Over many draws every value lands in every position. Each pick takes
    // either end of the remaining list half as often as the others, so a
    // cell's share lies between about 0.026 and 0.13 (mean 0.05); the bounds
    // are far outside that, and the seed is fixed.
    void everyValueReachesEveryPosition()
    {
        constexpr int kDraws = 4000;
        // Indexed as [value][position] with size 21 so that 1-based values and positions fit
        // directly; row and column 0 stay unused.
        int count[21][21] = {};
        for (int n = 0; n < kDraws; ++n) {
            Rnd_Draw(20, 1, 20);
            for (int k = 1; k <= 20; ++k)
                ++count[static_cast<int>(Rnd_Sel[static_cast<std::size_t>(k)])][k];
        }
        // With 4000 draws over 20 values the mean is 200 per cell, so each count must lie strictly
        // between 50 and 800.
        const int mean = kDraws / 20;
        for (int value = 1; value <= 20; ++value) {
            for (int k = 1; k <= 20; ++k) {
                QVERIFY2(count[value][k] > mean / 4 && count[value][k] < mean * 4,
                         qPrintable(QStringLiteral("value %1 at %2: %3 times")
                                        .arg(value).arg(k).arg(count[value][k])));
            }
        }
    }

    // Successive reseeds within one clock tick must not repeat a draw.
    void successiveDrawsDiffer()
    {
        std::set<std::vector<int>> seen;
        for (int n = 0; n < 50; ++n) {
            Rnd_Draw(20, 1, 20);
            seen.insert(drawn(20));
        }
        // Fifty distinct permutations are required; any repeated draw would leave the set with
        // fewer than 50.
        QCOMPARE(int(seen.size()), 50);
    }

    // For 5 draws from 1..2, the range is repeated until the list has at least 5 entries: three
    // passes give 1 2 1 2 1 2, so 6 candidates.
    void repeatedPassesWhenRangeIsShort()
    {
        for (int n = 0; n < 200; ++n) {
            Rnd_Draw(5, 1, 2);
            QCOMPARE(Rnd_Tab[0][0], 6.0f);
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(Rnd_Tab[1][static_cast<std::size_t>(k)], float(2 - k % 2));
            const std::vector<int> v = drawn(5);
            const auto ones = std::count(v.begin(), v.end(), 1);
            const auto twos = std::count(v.begin(), v.end(), 2);
            QCOMPARE(ones + twos, 5);
            // Each value is in the list three times, so neither can be picked more than three
            // times.
            QVERIFY(ones <= 3 && twos <= 3);
        }
    }

    void boundsAreCutToWholeNumbers()
    {
        std::set<int> seen;
        for (int n = 0; n < 100; ++n) {
            // The bounds 2.7 and 6.2 become 2 and 6 (2.7 is cut down, not rounded), which gives
            // the five candidates 2..6, enough for three picks in one pass.
            Rnd_Draw(3, 2.7f, 6.2f);
            QCOMPARE(Rnd_Tab[0][0], 5.0f);
            QCOMPARE(Rnd_Tab[1][1], 2.0f);
            QCOMPARE(Rnd_Tab[1][5], 6.0f);
            const std::vector<int> v = drawn(3);
            QCOMPARE(int(std::set<int>(v.begin(), v.end()).size()), 3);
            seen.insert(v.begin(), v.end());
        }
        // Across 100 draws every candidate from 2 to 6 must turn up.
        QCOMPARE(seen, (std::set<int>{2, 3, 4, 5, 6}));
    }

    void zeroDrawsBuildsListOnly()
    {
        // With zero draws the list 1..10 is still built, but no pick or mirror entry is written
        // and no message is shown.
        Rnd_Draw(0, 1, 10);
        QCOMPARE(Rnd_Tab[0][0], 10.0f);
        QCOMPARE(Rnd_Tab[1][10], 10.0f);
        QCOMPARE(Rnd_Sel[1], -7.0f);
        QCOMPARE(Rnd_Tab[2][1], -7.0f);
        QVERIFY(services_.messages->shown.isEmpty());
    }

    void candidateLimit_data()
    {
        QTest::addColumn<int>("io");
        QTest::addColumn<float>("max");
        QTest::addColumn<bool>("stops");
        // Min is fixed at 1. For 1..10, 1001 draws need 101 passes (1010 entries) and stop, while
        // 1000 draws need exactly 1000 entries and pass. 700 of 1..600 needs two passes (1200) and
        // stops. 1001 of 1..2000 fits in one pass of 2000 and does not stop.
        QTest::newRow("1001 of 1..10") << 1001 << 10.0f << true;
        QTest::newRow("700 of 1..600: two passes") << 700 << 600.0f << true;
        QTest::newRow("1000 of 1..10: exactly 1000") << 1000 << 10.0f << false;
        QTest::newRow("1001 of 1..2000: one pass") << 1001 << 2000.0f << false;
    }
    void candidateLimit()
    {
        QFETCH(int, io);
        QFETCH(float, max);
        QFETCH(bool, stops);
        QCOMPARE(endsProgram([&] { Rnd_Draw(static_cast<std::int16_t>(io), 1, max); }), stops);
        if (stops) {
            QCOMPARE(services_.messages->shown.size(), 1);
            const MessageRecord &m = services_.messages->shown.first();
            QCOMPARE(m.text, QStringLiteral("Io > 1000 です。"));
            QCOMPARE(m.title, QString());
            QCOMPARE(m.buttons, MsgButtons::Ok);
            // The refusal happens before any pick is written.
            QCOMPARE(Rnd_Sel[1], -7.0f);
        } else {
            QVERIFY(services_.messages->shown.isEmpty());
            std::vector<int> v = drawn(io);
            // When the draw does not stop, every pick lies within 1..max.
            QVERIFY(std::all_of(v.begin(), v.end(), [max](int x) { return x >= 1 && x <= max; }));
        }
    }

    // An empty range can never supply a value: refused instead of looping.
    void emptyRangeIsRefused()
    {
        // Max 1 is below Min 5, so no value could ever be supplied.
        QVERIFY_THROWS_EXCEPTION(EndCalled, Rnd_Draw(3, 5, 1));
        QCOMPARE(services_.messages->shown.size(), 1);
        QCOMPARE(services_.messages->shown.first().title, QStringLiteral("Sub Rnd_Draw"));
        QVERIFY(services_.messages->shown.first().text.startsWith(QStringLiteral("Max < Min")));
        // Nothing to draw is no fault.
        Rnd_Draw(0, 5, 1);
        // The count is still one: a zero-draw call shows no second message.
        QCOMPARE(services_.messages->shown.size(), 1);
    }

    void wholeNumberInRange()
    {
        // Equal bounds give that bound back.
        QCOMPARE(Rnd_Int(3, 3), 3.0f);
        std::set<float> seen;
        for (int n = 0; n < 500; ++n) {
            const float v = Rnd_Int(1, 2.7f);
            // With a fractional upper bound the result is 1, 2 or the bound 2.7 itself, and all
            // three must appear in 500 calls.
            QVERIFY2(v == 1 || v == 2 || v == 2.7f, qPrintable(QString::number(v)));
            seen.insert(v);
            const float r = Rnd_Real(-2, 3);
            // Rnd_Real stays in the half-open range from -2 to 3.
            QVERIFY(r >= -2 && r < 3);
        }
        QCOMPARE(seen.size(), std::size_t(3));
    }

    void decimalsKeepDistinctWholeParts()
    {
        // Three values with two decimals from 1.9..3.5. The whole parts run 1 to 3, so 1.9
        // contributes 1 and 3.5 contributes 3.
        Rnd_Draw_Dec(3, 1.9f, 3.5f, 2);
        std::vector<int> wholes;
        for (std::size_t i = 1; i <= 3; ++i) {
            const float v = Rnd_Sel[i];
            const float whole = Rnd_Tab[2][i];
            wholes.push_back(static_cast<int>(whole));
            QVERIFY(v >= whole && v <= whole + 1);
            // The value times 100 must be within 1e-3 of an integer, meaning at most two decimals
            // once float error is allowed for.
            QVERIFY(std::fabs(v * 100 - std::round(v * 100)) < 1e-3f);
            QCOMPARE(Rnd_Tab[1][i], v);
        }
        std::sort(wholes.begin(), wholes.end());
        // The whole parts, read from Rnd_Tab[2], must be distinct and cover 1, 2 and 3.
        QCOMPARE(wholes, (std::vector<int>{1, 2, 3}));
    }

    // With Chk_Mode set the results go to lblOOF: numbers 1..30 in the
    // first column, values in the second, the rest emptied.
    void decimalsShownWhenChecking()
    {
        Form form(QStringLiteral("Test"));
        form.setFixedScale(1.0);
        // PubObj points at this form so the draw can find lblOOF; it is cleared at the end so
        // later tests do not reach a destroyed form.
        PubObj = &form;
        // Labels 0..150 all start as "x", so any label the draw empties shows up as an empty
        // caption.
        for (int i = 0; i <= 150; ++i)
            form.add(ControlKind::Label, ctl::lblOOF, i).setCaption(QStringLiteral("x"));
        Chk_Mode = 1;
        // There are 35 draws, but only the first 30 results are listed on the labels.
        Rnd_Draw_Dec(35, 1, 40, 1);
        Chk_Mode = 0;
        auto caption = [&form](int i) { return form.item(ctl::lblOOF, i).caption(); };
        QCOMPARE(caption(0), QString());
        QCOMPARE(caption(1), QStringLiteral("1"));
        QCOMPARE(caption(30), QStringLiteral("30"));
        // Labels 31..60 show Rnd_Tab[1][1..30] through NumText.
        QCOMPARE(caption(31), NumText(Rnd_Tab[1][1]));
        QCOMPARE(caption(60), NumText(Rnd_Tab[1][30]));
        QCOMPARE(caption(61), QString());
        QCOMPARE(caption(150), QString());
        PubObj = nullptr;
    }

    void rowsShuffled_data()
    {
        QTest::addColumn<int>("io");
        QTest::newRow("all records") << 8;
        QTest::newRow("first three") << 3;
    }
    // Each record moves whole; record 0, later records and fields beyond
    // Nfld stay.
    void rowsShuffled()
    {
        QFETCH(int, io);
        constexpr int kRecords = 8, kFields = 4;
        // Each cell gets 100 * record + field, so any cell tells where it came from (302 is record
        // 3, field 2). Field kFields + 1 is filled as well, to show it stays put.
        for (std::size_t f = 0; f <= kFields + 1; ++f)
            for (std::size_t r = 0; r <= kRecords; ++r)
                Dat_Tab[f][r] = float(100 * r + f);
        Rnd_Row(static_cast<std::int16_t>(io), kRecords, kFields);
        std::set<int> sources;
        for (std::size_t i = 1; i <= std::size_t(io); ++i) {
            // Dividing field 0 by 100 recovers the source record, which must equal the pick in
            // Rnd_Sel.
            const int source = static_cast<int>(Dat_Tab[0][i]) / 100;
            QCOMPARE(float(source), Rnd_Sel[i]);
            sources.insert(source);
            for (std::size_t f = 0; f <= kFields; ++f)
                QCOMPARE(Dat_Tab[f][i], float(100 * source + f));
            // The field after Nfld keeps its own row's value even though the record moved.
            QCOMPARE(Dat_Tab[kFields + 1][i], float(100 * i + kFields + 1));
        }
        // Distinct sources mean no record was copied twice.
        QCOMPARE(int(sources.size()), io);
        for (std::size_t r = std::size_t(io) + 1; r <= kRecords; ++r)
            QCOMPARE(Dat_Tab[2][r], float(100 * r + 2));
        // Record 0 is never moved.
        QCOMPARE(Dat_Tab[1][0], 1.0f);
    }

    void tooManyFieldsRefused()
    {
        // A field count of 31 is refused.
        QVERIFY_THROWS_EXCEPTION(EndCalled, Rnd_Row(3, 5, 31));
        QCOMPARE(services_.messages->shown.first().title, QStringLiteral("Sub Rnd_Row"));
    }

    // Sorted 3 5 5 7; in 2..5 the collection stops at the first 5.
    void listValuesInRange()
    {
        N_.fill(0);
        std::set<std::pair<float, float>> orders;
        for (int n = 0; n < 40; ++n) {
            // N_[0] is the count and N_[1..4] are the values 7 3 5 5. Afterwards the count becomes
            // 2, the collected 3 and 5 sit in 1..2 in either order, and the remaining 5 and 7
            // follow in sorted order.
            N_[0] = 4;
            N_[1] = 7;
            N_[2] = 3;
            N_[3] = 5;
            N_[4] = 5;
            Rnd_N(2, 5);
            QCOMPARE(N_[0], 2.0f);
            QCOMPARE(std::min(N_[1], N_[2]), 3.0f);
            QCOMPARE(std::max(N_[1], N_[2]), 5.0f);
            QCOMPARE(N_[3], 5.0f);
            QCOMPARE(N_[4], 7.0f);
            orders.insert({N_[1], N_[2]});
        }
        // Over 40 runs both orders of 3 and 5 must appear, so the collected values are shuffled.
        QCOMPARE(orders.size(), std::size_t(2));
        QVERIFY(services_.messages->shown.isEmpty());
    }

    void listChecks_data()
    {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QString>("message");
        // With Min 3 and Max 6: a single value is refused, values all below 3 are refused, and
        // values all above 6 are refused.
        QTest::newRow("one value") << QList<float>{4} << QStringLiteral("N_(0) <= 1");
        QTest::newRow("all below Min") << QList<float>{1, 2, 0} << QStringLiteral("Min < N_(1～N_(0))");
        QTest::newRow("all above Max") << QList<float>{8, 9} << QStringLiteral("Max > N_(1～N_(0))");
    }
    void listChecks()
    {
        QFETCH(QList<float>, values);
        QFETCH(QString, message);
        N_.fill(0);
        // N_[0] holds the count and the values start at index 1.
        N_[0] = float(values.size());
        for (int i = 0; i < values.size(); ++i)
            N_[static_cast<std::size_t>(i + 1)] = values[i];
        QVERIFY_THROWS_EXCEPTION(EndCalled, Rnd_N(3, 6));
        QCOMPARE(services_.messages->shown.size(), 1);
        QCOMPARE(services_.messages->shown.first().text, message);
        QCOMPARE(services_.messages->shown.first().title, QStringLiteral("Sub Rnd_N"));
        // The first value is untouched, so the refusal comes before any reordering.
        QCOMPARE(N_[1], values[0]);
    }

    // The program's own generator: reseeding from the clock many times within
    // one clock tick must keep giving new numbers, never an earlier state.
    void reseedingWithinOneTickNeverRepeats()
    {
        installRandom(nullptr); // the real generator takes its place
        std::set<float> firsts;
        for (int i = 0; i < 2000; ++i) {
            // Reseeds every time before taking the first number.
            Randomize();
            firsts.insert(Rnd());
        }
        // 2000 draws from 2^24 values: a few coincidences at most.
        QVERIFY2(firsts.size() > 1990, qPrintable(QString::number(firsts.size())));
        for (int i = 0; i < 2000; ++i) {
            const float r = Rnd();
            // Numbers after the loop must stay in the half-open range from 0 to 1.
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }

private:
    // Refreshed from the fixture's fakes in setUp before every test.
    TestServices services_{};
};

// Generates main, which runs every private slot of TestRandom.
QTEST_MAIN(TestRandom)
#include "test_random.moc"
