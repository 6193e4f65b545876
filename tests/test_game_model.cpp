// SPDX-License-Identifier: MIT
// The game model on its own: whole games played through its calls with a
// fake clock, no window. What it announces, in what order, and the rules
// it keeps (judging, the end, a raised count, the pause, restarts).
#include "fakes.h"
#include "form_test.h"
#include "forms/game.h"
#include "forms/game_state.h"
#include "framework/wait.h"
#include "numeric/work_values.h"
#include "draw/text.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// What the model announced, one line an event.
struct Log : QObject {
    QStringList events;
    QList<Game::Click> clicks;
    explicit Log(Game &game)
    {
        connect(&game, &Game::gameStarted, this, [this] { events << "started"; });
        connect(&game, &Game::turnBegun, this, [this](int ref) { events << QString("turn %1").arg(ref); });
        connect(&game, &Game::dealt, this, [this] { events << "dealt"; });
        connect(&game, &Game::clickJudged, this, [this](const Game::Click &c) {
            clicks << c;
            events << QString("click %1").arg(c.number);
        });
        connect(&game, &Game::gameEnded, this, [this] { events << "ended"; });
        connect(&game, &Game::restedAfterStart, this, [this] { events << "rested"; });
    }
};

int areaShowing(const Game &game, bool matching)
{
    for (int k = 1; k <= Game::kTargets; ++k)
        if ((game.Target_Idx()[k] == game.Target_Idx()[0]) == matching)
            return k;
    return -1;
}

} // namespace

class TestGameModel : public FormTest {
    Q_OBJECT
private slots:
    // Ten clicks, seven right and three wrong, then the click that ends it.
    void wholeGame()
    {
        Game game;
        Log log(game);
        game.setCount(10);
        game.setWait(2);
        game.start();
        QCOMPARE(game.phase(), Game::Phase::Playing);
        QCOMPARE(log.events.mid(0, 3),
                 QStringList({"started", QString("turn %1").arg(game.Target_Idx()[0]), "dealt"}));

        const bool right[] = {true, false, true, true, false, true, true, false, true, true};
        for (int i = 0; i < 10; ++i) {
            const int reference = game.Target_Idx()[0];
            const int area = areaShowing(game, right[i]);
            const int entry = game.Target_Idx()[area];
            log.events.clear();
            QCOMPARE(game.click(area), right[i] ? Game::Verdict::Ok : Game::Verdict::Ng);
            const Game::Click &c = log.clicks.last();
            QCOMPARE(c.number, i + 1);
            QCOMPARE(c.area, area);
            QCOMPARE(c.reference, reference);
            QCOMPARE(c.entry, entry);
            // A right click begins a new turn after its verdict is out.
            if (right[i])
                QCOMPARE(log.events.mid(0, 3), QStringList({QString("click %1").arg(i + 1),
                                                            QString("turn %1").arg(game.Target_Idx()[0]), "dealt"}));
            else
                QCOMPARE(log.events, QStringList({QString("click %1").arg(i + 1)}));
        }
        QCOMPARE(int(game.OK_Count()), 7);
        QCOMPARE(int(game.NG_Count()), 3);
        QCOMPARE(game.phase(), Game::Phase::Playing);
        QCOMPARE(int(nCALC), 10);

        log.events.clear();
        QCOMPARE(game.click(1), Game::Verdict::Over);
        QCOMPARE(log.events, QStringList({"click 11", "ended"}));
        QCOMPARE(game.phase(), Game::Phase::Ended);
        // Later clicks are over too, but the game ends only once.
        QCOMPARE(game.click(2), Game::Verdict::Over);
        QCOMPARE(log.events, QStringList({"click 11", "ended", "click 12"}));
        QCOMPARE(int(game.OK_Count()), 7);
        QCOMPARE(int(game.NG_Count()), 3);
    }

    // The reference area itself always matches.
    void referenceAreaMatches()
    {
        Game game;
        game.setCount(10);
        game.start();
        QCOMPARE(game.click(0), Game::Verdict::Ok);
    }

    // A count raised during a game lets it go on; a lowered one ends it at
    // the next click.
    void countChangedDuringGame_data()
    {
        QTest::addColumn<int>("newCount");
        QTest::addColumn<int>("verdictOfClick11");
        QTest::newRow("raised") << 20 << int(Game::Verdict::Ng);
        QTest::newRow("lowered") << 5 << int(Game::Verdict::Over);
    }
    void countChangedDuringGame()
    {
        QFETCH(int, newCount);
        QFETCH(int, verdictOfClick11);
        Game game;
        game.setCount(newCount < 10 ? 20 : 10);
        game.start();
        for (int i = 0; i < 10; ++i)
            game.click(areaShowing(game, false));
        game.setCount(newCount);
        QCOMPARE(int(game.click(areaShowing(game, false))), verdictOfClick11);
    }

    // The deals follow the clock: one at once, one more after each wait,
    // none while paused; the time is the waits of the deals made.
    void dealsFollowTheClockAndThePause()
    {
        Game game;
        Log log(game);
        game.setCount(10);
        game.setWait(2);
        game.start();
        QCOMPARE(game.dealsMade(), 1);
        fx_.fakes.clock->advance(1.9);
        game.poll();
        QCOMPARE(game.dealsMade(), 1);
        fx_.fakes.clock->advance(0.1);
        game.poll();
        QCOMPARE(game.dealsMade(), 2);
        QCOMPARE(game.Elapsed(), 4.0f);

        Pause_Flag = 1;
        fx_.fakes.clock->advance(10);
        game.poll();
        QCOMPARE(game.dealsMade(), 2);
        // Clicks are judged during the pause.
        QCOMPARE(game.click(areaShowing(game, false)), Game::Verdict::Ng);
        Pause_Flag = 0;
        game.poll();
        QCOMPARE(game.dealsMade(), 3);
    }

    // A turn rests after its last deal and wait; the step that closes a
    // start runs then, once for every start since the last rest.
    void restsOncePerStart()
    {
        Game game;
        Log log(game);
        game.setCount(10);
        game.setWait(0.5);
        game.start();
        game.start();
        for (int i = 0; i < 200 && game.dealer().inProgress(); ++i) {
            fx_.fakes.clock->advance(0.5);
            game.poll();
        }
        QVERIFY(!game.dealer().inProgress());
        QCOMPARE(Deal_Count, std::int16_t(Dealer::kDealsPerTurn));
        QCOMPARE(log.events.count("rested"), 2);
        QCOMPARE(log.events.count("started"), 2);
    }

    // A new start clears the counts of the game before.
    void restartClearsCounts()
    {
        Game game;
        game.setCount(10);
        game.setWait(2);
        game.start();
        for (int i = 0; i < 11; ++i)
            game.click(areaShowing(game, i % 2 == 0));
        QCOMPARE(game.phase(), Game::Phase::Ended);
        game.start();
        QCOMPARE(game.phase(), Game::Phase::Playing);
        QCOMPARE(int(game.OK_Count()), 0);
        QCOMPARE(int(game.NG_Count()), 0);
        QCOMPARE(game.clicks(), 0);
        QCOMPARE(game.dealsMade(), 1);
        QCOMPARE(game.click(areaShowing(game, true)), Game::Verdict::Ok);
    }

};

QTEST_GUILESS_MAIN(TestGameModel)
#include "test_game_model.moc"
