// SPDX-License-Identifier: MIT
#include "numeric/random.h"

#include "core/services.h"
#include "numeric/number_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kirofen {

namespace {

// Caps repeated passes: no more candidates are stored once list already holds 1000, so a draw
// larger than 1000 from a short range stops the program.
constexpr int kMaxRepeatedCandidates = 1000;
// One pass must fit a line of Rnd_Tab, and the draws must fit Rnd_Sel.
constexpr int kMaxPass = 5000;
// Marks an entry of N_ that Rnd_N has already taken; an entry not below it is never picked as the
// smallest.
constexpr float kAboveAll = 1e10f;

std::size_t at(double index) { return static_cast<std::size_t>(index); }

} // namespace

float Rnd_Real(float Min, float Max)
{
    Randomize();
    return (Max - Min) * Rnd() + Min;
}

// floor(x + 0.5) rounds a draw from [Min, Max) half up. For Min = 1 and Max = 3 it gives 1, 2 or
// 3. For Max = 2.3, a draw of 2.6 rounds to 3, which is above Max, so 2.3 is returned.
float Rnd_Int(float Min, float Max)
{
    Randomize();
    const float v = std::floor(Rnd_Real(Min, Max) + 0.5f);
    return v > Max ? Max : v;
}

// The bounds are cut to whole numbers first. Min = 1.7 and Max = 4.2 give the candidates 1..4, so
// passSize = 4.
void Rnd_Draw(std::int16_t Io, float Min, float Max)
{
    const double lo = std::floor(Min);
    const double hi = std::floor(Max);
    const double passSize = hi - lo + 1;
    // Without candidates (a NaN bound gives none) the list could never be
    // filled.
    if (Io >= 1 && !(hi >= lo))
        Refuse(QStringLiteral("Max < Min です。    今は Min = ") + NumText(static_cast<float>(lo)) +
                 QStringLiteral(" , Max = ") + NumText(static_cast<float>(hi)),
             QStringLiteral("Sub Rnd_Draw"));
    // Infinite bounds leave no count of candidates at all.
    if (!(Io > passSize) && !(passSize <= kMaxPass))
        Refuse(QStringLiteral("Max - Min + 1 > 5000 です。    今は ") +
                 NumText(static_cast<float>(passSize)),
             QStringLiteral("Sub Rnd_Draw"));
    Randomize();

    // list[0] holds the number of candidates, list[1..] the candidates.
    std::vector<float> list(1, 0.0f);
    auto store = [&list](double value) {
        list.push_back(static_cast<float>(value));
        const auto j = list.size() - 1;
        list[0] = static_cast<float>(j);
        Rnd_Tab[0][0] = static_cast<float>(j);
        Rnd_Tab[1][j] = static_cast<float>(value);
    };
    // Counted, not stepped: from 2^53 on, adding 1 no longer moves a double.
    const int count = passSize > 0 ? static_cast<int>(passSize) : 0;
    if (Io <= passSize) {
        for (int c = 0; c < count; ++c)
            store(lo + c);
    } else {
        // Whole passes are added until there are at least Io candidates. For Io = 5 over 1..2 the
        // list is 1 2 1 2 1 2, six candidates.
        do {
            for (int c = 0; c < count; ++c) {
                if (static_cast<int>(list.size()) > kMaxRepeatedCandidates)
                    Refuse(QStringLiteral("Io > 1000 です。"), QString());
                store(lo + c);
            }
        } while (static_cast<int>(list.size()) - 1 < Io);
    }

    // Drawing without repeats: p is a whole index in 1..m because m is whole. After the taken
    // entry is copied out, list[p+1..m+1] shifts down one place, so the untaken candidates stay
    // packed in 1..m.
    auto m = static_cast<int>(list[0]);
    for (int k = 1; k <= Io; ++k) {
        const auto p = static_cast<int>(Rnd_Int(1, static_cast<float>(m)));
        Rnd_Sel[at(k)] = list[at(p)];
        --m;
        std::copy(list.begin() + p + 1, list.begin() + m + 2, list.begin() + p);
        Rnd_Tab[2][at(k)] = Rnd_Sel[at(k)];
    }
}

void Rnd_Row(std::int16_t Io, std::int16_t Nrec, std::int16_t Nfld)
{
    // Dat_Tab has fields 0..30 only.
    if (Nfld > 30)
        Refuse(QStringLiteral("Nfld は 0 ～ 30 です。    今は Nfld = ") + NumText(Nfld),
             QStringLiteral("Sub Rnd_Row"));
    Rnd_Draw(Io, 1, Nrec);
    const int records = std::max<int>(Io, 0);
    const int fields = std::max<int>(Nfld + 1, 0);
    // buffer[f][i - 1]: field f of the i-th record drawn.
    std::vector<std::vector<float>> buffer(at(fields), std::vector<float>(at(records)));
    // The chosen records are copied out before any are written back, because the records being
    // written are also read. With Rnd_Sel = 2, 1 and no buffer, record 2 would get back its own
    // data.
    for (int i = 1; i <= records; ++i)
        for (int f = 0; f < fields; ++f)
            buffer[at(f)][at(i - 1)] = Dat_Tab[at(f)][at(Rnd_Sel[at(i)])];
    for (int i = 1; i <= records; ++i)
        for (int f = 0; f < fields; ++f)
            Dat_Tab[at(f)][at(i)] = buffer[at(f)][at(i - 1)];
}

void Rnd_N(std::int16_t Min, std::int16_t Max)
{
    const QString title = QStringLiteral("Sub Rnd_N");
    // N_ must hold 2..1000 values, and at least one must be ≥ Min and one ≤ Max.
    if (!(N_[0] > 1))
        Refuse(QStringLiteral("N_(0) <= 1"), title);
    if (N_[0] > 1000)
        Refuse(QStringLiteral("N_(0) > 1000"), title);
    const auto n = static_cast<int>(N_[0]);
    const auto values = N_.begin() + 1;
    if (std::none_of(values, values + n, [Min](float v) { return v >= Min; }))
        Refuse(QStringLiteral("Min < N_(1～N_(0))"), title);
    if (std::none_of(values, values + n, [Max](float v) { return v <= Max; }))
        Refuse(QStringLiteral("Max > N_(1～N_(0))"), title);

    // Ascending by repeated selection of the smallest; among equal values
    // the one with the lowest index goes first.
    std::vector<float> sorted;
    sorted.reserve(at(n));
    for (int pass = 0; pass < n; ++pass) {
        float smallest = kAboveAll;
        int where = 0;
        for (int i = 1; i <= n; ++i) {
            if (N_[at(i)] < smallest) {
                smallest = N_[at(i)];
                where = i;
            }
        }
        // If every remaining entry is at or above kAboveAll, nothing is left to pick. sorted then
        // stays shorter than n, and only that many entries are written back.
        if (where == 0)
            break;
        sorted.push_back(smallest);
        N_[at(where)] = kAboveAll;
    }
    std::copy(sorted.begin(), sorted.end(), values);

    // inRange[0] is a dummy, so the indexes 1..k that Rnd_Draw gives map straight onto values. The
    // loop stops at the first value equal to Max. Sorted 1 3 3 5 5 with Min 2 and Max 5 gives 3 3
    // 5, so k = 3.
    std::vector<float> inRange(1, 0.0f);
    for (float v : sorted) {
        if (v >= Min && v <= Max) {
            inRange.push_back(v);
            if (v == Max)
                break;
        }
    }
    const auto k = static_cast<std::int16_t>(inRange.size() - 1);
    // With Io equal to the range size, this gives each of 1..k once, in random order.
    Rnd_Draw(k, 1, k);
    N_[0] = k;
    for (int i = 1; i <= k; ++i)
        N_[at(i)] = inRange[at(Rnd_Sel[at(i)])];
}

} // namespace kirofen
