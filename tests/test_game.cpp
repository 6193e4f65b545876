// SPDX-License-Identifier: MIT
// The game: board, deals, judging clicks, the end of a game, and the deal
// schedule (superseding turns, the pause, zero waits, long play).
#include "fakes.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"
#include "form_test.h"
#include "draw/line_color.h"
#include "forms/form1.h"
#include "platform/app_setup.h"
#include "platform/control_kinds.h"
#include "draw/text.h"
#include "numeric/work_values.h"
#include "forms/game_state.h"
#include "numeric/number_text.h"
#include "framework/wait.h"

#include <QAction>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using namespace kirofen;
using namespace kirofen::testing;

class TestGame : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        form_ = &fx_.form1();
        services_ = fx_.fakes;
    }

private slots:
    void boardGeometry_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("reference") << 0 << 106.0 << 30.0;
        QTest::newRow("target 1") << 1 << 50.0 << 80.0;
        QTest::newRow("target 7") << 7 << 78.0 << 108.0;
        QTest::newRow("target 15") << 15 << 162.0 << 136.0;
        QTest::newRow("target 20") << 20 << 162.0 << 164.0;
    }
    void boardGeometry()
    {
        QFETCH(int, area);
        QFETCH(double, x);
        QFETCH(double, y);
        start(10, 20);
        Control &a = form_->item(ctl::lblA, area);
        const double side = 2 * (8 / std::sqrt(2.0) - 0.5);
        QVERIFY(qAbs(a.width() - side) < 1e-4);
        QVERIFY(qAbs(a.height() - side) < 1e-4);
        QVERIFY(qAbs(a.left() + a.width() / 2 - x) < 1e-4);
        QVERIFY(qAbs(a.top() + a.height() / 2 - y) < 1e-4);
        QVERIFY(a.visible());
        QCOMPARE(a.borderStyle(), 1);
        QCOMPARE(a.backStyle(), 0);
    }

    void frameAndRings()
    {
        start(10, 20);
        std::set<std::tuple<double, double, double, double>> blueLines;
        int rings = 0;
        for (const SurfaceOp &op : form_->surface().ops()) {
            if (op.kind == SurfaceOp::Line && op.color == QColor(0, 0, 255))
                blueLines.insert({op.x1, op.y1, op.x2, op.y2});
            if (op.kind == SurfaceOp::Circle && op.color == QColor(255, 227, 255))
                ++rings;
        }
        const std::set<std::tuple<double, double, double, double>> frame = {
            {30, 50, 182, 50}, {30, 184, 182, 184}, {30, 50, 30, 184}, {182, 50, 182, 184}};
        QCOMPARE(blueLines, frame);
        QCOMPARE(rings, 21);
        // The reference stands above the frame.
        QVERIFY(Pos_Y[0] < 50);
        QCOMPARE(form_->item(ctl::lblT_Wait, 0).caption(), QStringLiteral(" 2"));
        QVERIFY(form_->item(ctl::cmdPause).visible());
        QVERIFY(!form_->item(ctl::cmdStart).visible());
    }

    void everyDealIsAPermutationAndExactlyOneTargetMatches()
    {
        start(200, 20);
        for (int deal = 0; deal < 30; ++deal) {
            std::set<int> dealt(form_->game().Target_Idx().begin() + 1, form_->game().Target_Idx().end());
            QCOMPARE(dealt.size(), std::size_t(20));
            QCOMPARE(*dealt.begin(), 1);
            QCOMPARE(*dealt.rbegin(), 20);
            nextDeal(2.0);
        }
    }

    void clicksAreJudgedAgainstTheBoard()
    {
        start(200, 20);
        const int reference = form_->game().Target_Idx()[0];
        clickArea(wrongArea());
        QCOMPARE(int(form_->game().NG_Count()), 1);
        QCOMPARE(form_->item(ctl::lblNG).caption(), QStringLiteral("NG =  1"));
        QVERIFY(form_->item(ctl::lblNG).visible());
        QVERIFY(!form_->item(ctl::lblOK).visible());
        QCOMPARE(int(form_->game().Target_Idx()[0]), reference); // NG leaves the turn alone
        clickArea(matchingArea());
        QCOMPARE(int(form_->game().OK_Count()), 1);
        QCOMPARE(form_->item(ctl::lblOK).caption(), QStringLiteral("OK =  1"));
        clickArea(0); // the reference compared with itself
        QCOMPARE(int(form_->game().OK_Count()), 2);
        QCOMPARE(int(nCALC), 3);
        QVERIFY(form_->item(ctl::lblTime).visible());
    }

    void blackPlainAndBlackDiscDifferOnlyByTheDisc()
    {
        start(200, 20);
        QCOMPARE(Game::colorTable()[1], 0.0f);
        QCOMPARE(Game::colorTable()[2], 0.0001f);
        const int plain = areaWithEntry(1), disc = areaWithEntry(2);
        QCOMPARE(form_->surface().pixelAtMm(Pos_X[plain], Pos_Y[plain]), QColor(0, 0, 0));
        QCOMPARE(form_->surface().pixelAtMm(Pos_X[disc], Pos_Y[disc]), QColor(255, 255, 255));
        QCOMPARE(form_->surface().pixelAtMm(Pos_X[disc] - 4.5, Pos_Y[disc]), QColor(0, 0, 0));
        // With a disc reference the plain black target is wrong.
        for (int turn = 0; turn < 500 && form_->game().Target_Idx()[0] != 2; ++turn)
            form_->game().New_Turn();
        QCOMPARE(int(form_->game().Target_Idx()[0]), 2);
        clickArea(areaWithEntry(1));
        QCOMPARE(int(form_->game().NG_Count()), 1);
    }

    void timeLabel_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("deals");
        QTest::addColumn<QString>("label");
        QTest::newRow("2 s, first deal") << 20 << 1 << " 2 (秒)";
        QTest::newRow("2 s, 101st deal") << 20 << 101 << " 202 (秒)";
        QTest::newRow("0.5 s, third deal rounds half up") << 5 << 3 << " 2 (秒)";
    }
    void timeLabel()
    {
        QFETCH(int, scroll);
        QFETCH(int, deals);
        QFETCH(QString, label);
        start(200, scroll);
        for (int d = 1; d < deals; ++d)
            nextDeal(scroll / 10.0);
        QCOMPARE(int(Deal_Count), deals);
        QCOMPARE(form_->item(ctl::lblTime).caption(), label);
    }

    void turnEndsAfterTheWaitThatFollowsItsLastDeal()
    {
        start(200, 20);
        for (int d = 1; d < 101; ++d)
            nextDeal(2.0);
        QVERIFY(form_->game().dealer().inProgress());
        QVERIFY(form_->item(ctl::cmdPause).visible());
        services_.clock->advance(1.9);
        form_->game().dealer().poll();
        QVERIFY(form_->game().dealer().inProgress());
        services_.clock->advance(0.2);
        form_->game().dealer().poll();
        QVERIFY(!form_->game().dealer().inProgress());
        QCOMPARE(int(Deal_Count), 101);
        QCOMPARE(form_->game().Elapsed(), 202.0f);
        // The closing step of the start: the "End" guide, no pause button.
        QVERIFY(!form_->item(ctl::cmdPause).visible());
        QVERIFY(form_->item(ctl::lblSousa, 0).visible());
        QCOMPARE(form_->item(ctl::lblSousa, 1).caption(),
                 QStringLiteral("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"));
        // An OK click while resting deals again, without "中止".
        const double before = form_->game().Elapsed();
        clickArea(matchingArea());
        QVERIFY(form_->game().dealer().inProgress());
        QCOMPARE(int(Deal_Count), 1);
        QCOMPARE(form_->game().Elapsed(), float(before + 2));
        QVERIFY(!form_->item(ctl::cmdPause).visible());
        QVERIFY(form_->item(ctl::lblSousa, 1).visible());
    }

    void aWaitUsesTheIntervalItBeganWith()
    {
        start(200, 20);
        form_->item(ctl::vscT_Wait).setValue(50); // 5 s from the next wait on
        services_.clock->advance(2.0);
        form_->game().dealer().poll();
        QCOMPARE(int(Deal_Count), 2);
        QCOMPARE(form_->game().Elapsed(), 7.0f); // 2 for the first deal, 5 for this one
        services_.clock->advance(4.9);
        form_->game().dealer().poll();
        QCOMPARE(int(Deal_Count), 2);
        services_.clock->advance(0.1);
        form_->game().dealer().poll();
        QCOMPARE(int(Deal_Count), 3);
    }

    void aCorrectClickSupersedesTheTurn()
    {
        start(200, 20);
        nextDeal(2.0);
        nextDeal(2.0);
        QCOMPARE(int(Deal_Count), 3);
        clickArea(matchingArea());
        QCOMPARE(int(Deal_Count), 1);
        QCOMPARE(form_->game().Elapsed(), 8.0f);
        // Only the new turn deals: one deal per wait, 101 in all.
        for (int d = 1; d < 101; ++d)
            nextDeal(2.0);
        QCOMPARE(form_->game().Elapsed(), 8.0f + 200.0f);
        services_.clock->advance(2.0);
        form_->game().dealer().poll();
        QVERIFY(!form_->game().dealer().inProgress());
        QCOMPARE(form_->game().Elapsed(), 208.0f);
    }

    void thePauseHoldsTheDealsButNotTheClicks()
    {
        start(200, 20);
        clickButton("cmdPause");
        QCOMPARE(form_->item(ctl::cmdPause).caption(), QStringLiteral("中止解除"));
        services_.clock->advance(10);
        form_->game().dealer().poll();
        QCOMPARE(int(Deal_Count), 1);
        // A correct click during the pause: new reference and first deal now.
        const auto before = std::vector<SurfaceOp>(form_->surface().ops());
        const double elapsed = form_->game().Elapsed();
        const long long drawn = form_->surface().drawnCount();
        clickArea(matchingArea());
        QCOMPARE(int(Deal_Count), 1);
        QCOMPARE(form_->game().Elapsed(), float(elapsed + 2));
        QVERIFY(form_->surface().drawnCount() > drawn + 20);
        services_.clock->advance(5);
        form_->game().dealer().poll();
        QCOMPARE(int(Deal_Count), 1);
        // The pause goes off after the wait's time: the deal comes at once.
        clickButton("cmdPause");
        QCOMPARE(form_->item(ctl::cmdPause).caption(), QStringLiteral("中止"));
        QCOMPARE(int(Deal_Count), 2);
        // And the next one after a full wait.
        services_.clock->advance(1.5);
        form_->game().dealer().poll();
        QCOMPARE(int(Deal_Count), 2);
    }

    void aShortPauseDoesNotDelayADealThatIsNotYetDue()
    {
        start(200, 20);
        clickButton("cmdPause");
        services_.clock->advance(1);
        clickButton("cmdPause");
        QCOMPARE(int(Deal_Count), 1);
        services_.clock->advance(1);
        form_->game().dealer().poll();
        QCOMPARE(int(Deal_Count), 2);
    }

    void zeroWaitDealsAllAtOnceWithoutHandlingEvents()
    {
        bool eventHandled = false;
        QTimer::singleShot(0, this, [&] { eventHandled = true; });
        start(200, 0);
        QVERIFY(!eventHandled);
        QCOMPARE(int(Deal_Count), 101);
        QVERIFY(!form_->game().dealer().inProgress());
        QCOMPARE(form_->game().Elapsed(), 0.0f);
        QVERIFY(!form_->item(ctl::cmdPause).visible());
        QVERIFY(form_->item(ctl::lblSousa, 1).visible());
        QCoreApplication::processEvents();
        QVERIFY(eventHandled);
    }

    void wholeGameThroughMouseClicks()
    {
        start(10, 20);
        const bool ok[10] = {true, false, true, true, false, false, true, false, true, true};
        for (bool hit : ok) {
            clickArea(hit ? matchingArea() : wrongArea());
            nextDeal(2.0);
        }
        QCOMPARE(int(form_->game().OK_Count()), 6);
        QCOMPARE(int(form_->game().NG_Count()), 4);
        QCOMPARE(form_->item(ctl::lblOK).caption(), QStringLiteral("OK =  6"));
        QCOMPARE(form_->item(ctl::lblNG).caption(), QStringLiteral("NG =  4"));
        QVERIFY(!endTextShown());

        const long long drawnBefore = form_->surface().drawnCount();
        clickArea(matchingArea()); // the eleventh click ends the game
        QCOMPARE(int(form_->game().OK_Count()), 6);
        QCOMPARE(int(nCALC), 11);
        QVERIFY(endTextShown());
        const SurfaceOp &text = form_->surface().ops().back();
        QCOMPARE(text.x1, 130.0);
        QVERIFY(qAbs(text.y1 - (5 + 1.5 * 3.5 - 3.5)) < 1e-4); // baseline 10.25
        QCOMPARE(text.color, QColor(255, 0, 0));
        QVERIFY(text.bold);
        QCOMPARE(form_->item(ctl::cmdStart).caption(), QStringLiteral("もう一度"));
        QVERIFY(form_->item(ctl::cmdStart).visible());
        QVERIFY(!form_->item(ctl::cmdPause).visible());
        // The board keeps its last deal: no further deal comes.
        const int deals = Deal_Count;
        const long long drawnAtEnd = form_->surface().drawnCount();
        QVERIFY(drawnAtEnd > drawnBefore);
        for (int i = 0; i < 5; ++i)
            nextDeal(2.0);
        QCOMPARE(int(Deal_Count), deals);
        QCOMPARE(form_->surface().drawnCount(), drawnAtEnd);
        QVERIFY(!form_->game().dealer().inProgress());

        // "もう一度": a second game whose counts start again.
        clickButton("cmdStart");
        QVERIFY(!endTextShown());
        QCOMPARE(int(nCALC), 0);
        QCOMPARE(int(form_->game().OK_Count()), 0);
        QCOMPARE(int(form_->game().NG_Count()), 0);
        QCOMPARE(form_->item(ctl::lblOK).caption(), QString());
        QVERIFY(form_->item(ctl::lblOK).visible()); // stays shown, empty
        for (int i = 0; i < 10; ++i)
            clickArea(wrongArea());
        QCOMPARE(int(form_->game().NG_Count()), 10);
        QVERIFY(!endTextShown());
        clickArea(wrongArea());
        QCOMPARE(int(form_->game().NG_Count()), 10);
        QVERIFY(endTextShown());
    }

    // A deal counts as shown once the window has repainted it: the
    // reaction time runs from there, not from the deal, nor from a later
    // repaint that shows no new deal.
    void reactionRunsFromTheRepaintThatShowsTheDeal()
    {
        std::vector<Game::Click> judged;
        connect(&form_->game(), &Game::clickJudged, this, [&](const Game::Click &c) { judged.push_back(c); });
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        start(10, 20);
        nextDeal(2.0);
        services_.clock->advance(0.5); // the window has not repainted yet
        QTRY_VERIFY(!std::isnan(form_->game().shownAt()));
        QCOMPARE(form_->game().shownAt(), services_.clock->monotonic);
        services_.clock->advance(0.25);
        form_->canvas()->repaint(); // shows nothing new
        QCoreApplication::processEvents();
        services_.clock->advance(0.125);
        clickArea(matchingArea());
        QCOMPARE(int(judged.size()), 1);
        QCOMPARE(judged.back().verdict, Game::Verdict::Ok);
        QCOMPARE(judged.back().reactionMs, 375.0);
    }

    // The same game by keys alone: Enter starts it, the keys of the board
    // (sent where the focus is, through the application as a real key
    // would go) are judged as clicks on their targets, with the reaction
    // time taken from the key's press exactly as from a mouse press;
    // Escape pauses and resumes, Enter plays again.
    void wholeGameThroughKeys()
    {
        form_->item(ctl::optN, 0).setValue(1);
        form_->item(ctl::vscT_Wait).setValue(20);
        QWidget *focus = form_->item(ctl::txtEsc).widget();
        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(form_->game().phase(), Game::Phase::Playing);
        QVERIFY(!form_->item(ctl::cmdStart).visible());

        std::vector<Game::Click> judged;
        connect(&form_->game(), &Game::clickJudged, this, [&](const Game::Click &c) { judged.push_back(c); });
        const bool ok[10] = {true, false, false, true, true, false, true, true, false, true};
        for (int i = 0; i < 10; ++i) {
            const int area = ok[i] ? matchingArea() : wrongArea();
            const double shown = services_.clock->monotonic;
            form_->game().noteBoardShown(form_->game().dealSerial(), shown);
            services_.clock->advance(0.125 * (i + 1));
            if (i % 2) {
                QTest::keyClick(focus, usKey(area));
            } else {
                // The mouse, for the same judging and timing.
                clickArea(area);
            }
            QCOMPARE(int(judged.size()), i + 1);
            QCOMPARE(judged.back().area, area);
            QCOMPARE(judged.back().verdict, ok[i] ? Game::Verdict::Ok : Game::Verdict::Ng);
            QCOMPARE(judged.back().reactionMs, 125.0 * (i + 1));
            nextDeal(2.0);
        }
        QCOMPARE(int(form_->game().OK_Count()), 6);
        QCOMPARE(form_->item(ctl::lblNG).caption(), QStringLiteral("NG =  4"));

        // A held key does not click again; a key off the board, or with
        // Ctrl, is not a click.
        QKeyEvent repeat(QEvent::KeyPress, usKey(1), Qt::NoModifier, QString(), true);
        QApplication::sendEvent(focus, &repeat);
        QTest::keyClick(focus, Qt::Key_Y);
        QTest::keyClick(focus, Qt::Key_6);
        QTest::keyClick(focus, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(int(judged.size()), 10);

        QTest::keyClick(focus, Qt::Key_Escape);
        QCOMPARE(int(Pause_Flag), 1);
        QCOMPARE(form_->item(ctl::cmdPause).caption(), QStringLiteral("中止解除"));
        QTest::keyClick(focus, Qt::Key_Escape);
        QCOMPARE(int(Pause_Flag), 0);

        QTest::keyClick(focus, usKey(matchingArea())); // the eleventh ends the game
        QVERIFY(endTextShown());
        QCOMPARE(form_->game().phase(), Game::Phase::Ended);
        QVERIFY(form_->item(ctl::cmdStart).visible());
        QTest::keyClick(focus, Qt::Key_Space); // もう一度
        QCOMPARE(form_->game().phase(), Game::Phase::Playing);
        QCOMPARE(int(nCALC), 0);
        QVERIFY(!endTextShown());
    }

    // With the window system's key codes, a key is known by its place: the
    // key where a US keyboard has Q is target 6 whatever its letter.
    void keysAreKnownByTheirPlace_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("target");
        QTest::newRow("US 1") << int(Qt::Key_1) << 10 << 1;
        QTest::newRow("US T") << int(Qt::Key_T) << 28 << 10;
        QTest::newRow("US B") << int(Qt::Key_B) << 56 << 20;
        QTest::newRow("French A where Q is") << int(Qt::Key_A) << 24 << 6;
        QTest::newRow("French Q where A is") << int(Qt::Key_Q) << 38 << 11;
        QTest::newRow("French W where Z is") << int(Qt::Key_W) << 52 << 16;
        QTest::newRow("French & where 1 is") << int(Qt::Key_Ampersand) << 10 << 1;
        QTest::newRow("German Y where Z is") << int(Qt::Key_Y) << 52 << 16;
        QTest::newRow("German Z where Y is") << int(Qt::Key_Z) << 29 << 0;
        QTest::newRow("US 6") << int(Qt::Key_6) << 15 << 0;
        QTest::newRow("US N") << int(Qt::Key_N) << 57 << 0;
        QTest::newRow("left shift") << int(Qt::Key_Shift) << 50 << 0;
    }
    void keysAreKnownByTheirPlace()
    {
        QFETCH(int, key);
        QFETCH(int, code);
        QFETCH(int, target);
        form_->setXkbKeyCodes(true);
        start(10, 20);
        std::vector<int> areas;
        connect(&form_->game(), &Game::clickJudged, this, [&](const Game::Click &c) { areas.push_back(c.area); });
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, quint32(code), 0, 0);
        QApplication::sendEvent(form_->item(ctl::txtEsc).widget(), &press);
        QCOMPARE(areas, target ? std::vector<int>{target} : std::vector<int>{});
    }

    // Before a game the board's keys do nothing, and Enter does not start
    // before a count is chosen.
    void keysBeforeAGame()
    {
        QWidget *focus = form_->item(ctl::txtEsc).widget();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_1);
        QCOMPARE(form_->game().phase(), Game::Phase::Idle);
        QCOMPARE(form_->game().clicks(), 0);
    }

    // Each colour the deals use has a mark of its own, the same for its
    // plain face and its face with a disc, and one that shows on the face.
    void everyColourHasItsOwnMark()
    {
        Surface &surface = form_->surface();
        auto markAlone = [&](int entry) {
            surface.Cls();
            Board::drawColourMark(Game::colorOf(entry), 30, 30, 2.5f);
            return surface.image().copy(pxRect(26, 26, 8, 8));
        };
        const QImage blank = markAlone(0);
        std::map<int, QImage> byColour; // by the red, green and blue levels
        for (int entry = 1; entry <= 20; ++entry) {
            const int colour = int(std::lround(Game::colorOf(entry) * 1000));
            const QImage mark = markAlone(entry);
            QVERIFY2(mark != blank, qPrintable(QString::number(entry)));
            if (auto same = byColour.find(colour); same != byColour.end())
                QVERIFY2(mark == same->second, qPrintable(QString::number(entry)));
            else
                byColour.emplace(colour, mark);
        }
        QCOMPARE(int(byColour.size()), 10);
        for (auto a = byColour.begin(); a != byColour.end(); ++a)
            for (auto b = std::next(a); b != byColour.end(); ++b)
                QVERIFY2(a->second != b->second, qPrintable(QStringLiteral("%1 and %2").arg(a->first).arg(b->first)));
    }

    // Switched on during a game, the marks come on the board's faces and
    // nowhere else, the reference's like its match's; switched off, the
    // board is as if they had never been on. The choice is remembered.
    void colourMarksOnTheBoard()
    {
        // Four pixels a millimetre: every centre falls on a whole pixel, so
        // that like faces draw alike pixel for pixel.
        form_->setFixedScale(25.4 / 24);
        services_.random->seed(7);
        start(10, 20);
        nextDeal(2.0);
        const QImage plain = form_->surface().image().copy();
        const float h = form_->board().Half_Size;
        auto face = [&](const QImage &image, int k) {
            return image.copy(pxRect(Pos_X[k] - h + 0.5, Pos_Y[k] - h + 0.5, 2 * h - 1, 2 * h - 1));
        };

        form_->colourMarksAction()->trigger();
        QVERIFY(form_->colourMarks());
        const QImage marked = form_->surface().image().copy();
        QCOMPARE(marked.size(), plain.size());
        QCOMPARE(face(marked, 0), face(marked, matchingArea()));
        QVERIFY(face(marked, 0) != face(plain, 0));
        for (int k = 1; k <= 20; ++k)
            QVERIFY2(face(marked, k) != face(plain, k), qPrintable(QString::number(k)));
        // Outside the faces nothing changed.
        QImage outside = marked;
        QPainter cover(&outside);
        for (int k = 0; k <= 20; ++k)
            cover.drawImage(pxRect(Pos_X[k] - h, Pos_Y[k] - h, 2 * h, 2 * h).topLeft(),
                            plain.copy(pxRect(Pos_X[k] - h, Pos_Y[k] - h, 2 * h, 2 * h)));
        cover.end();
        QCOMPARE(outside, plain);

        // The next deal keeps them.
        nextDeal(2.0);
        QCOMPARE(face(form_->surface().image(), 0), face(marked, 0));
        QVERIFY(face(form_->surface().image(), matchingArea()) == face(marked, 0));

        form_->colourMarksAction()->trigger();
        QVERIFY(!form_->colourMarks());
        services_.random->seed(7);
        start(10, 20);
        nextDeal(2.0);
        QCOMPARE(form_->surface().image(), plain);
    }

    // The AN mode's table of the deal carries the marks on its swatches
    // while they are on, and is as before without them.
    void colourMarksInTheDealTable()
    {
        start(10, 20);
        form_->mnu_Form1_Click(0);
        nextDeal(2.0);
        auto swatches = [this] {
            std::vector<QImage> all;
            for (int k : {0, 121, 130, 140}) {
                const Control &label = form_->item(ctl::lblOOF, k);
                const double left = k == 0 ? label.left() + 50 : label.left();
                all.push_back(form_->surface().image().copy(pxRect(left + 0.3, label.top() - 0.2, 2.4, 2.4)));
            }
            return all;
        };
        const std::vector<QImage> plain = swatches();
        form_->setColourMarks(true);
        const std::vector<QImage> marked = swatches();
        for (std::size_t i = 0; i < plain.size(); ++i)
            QVERIFY2(marked[i] != plain[i], qPrintable(QString::number(i)));
        form_->setColourMarks(false);
        QVERIFY(swatches() == plain);
    }

    void colourMarksRemembered()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
        {
            Form1 &form = fx_.adopt(std::make_unique<Form1>());
            form.rememberSettings(settings);
            form.Form_Load();
            QVERIFY(!form.colourMarks());
            QVERIFY(!form.colourMarksAction()->isChecked());
            form.colourMarksAction()->trigger();
        }
        Form1 &form = fx_.adopt(std::make_unique<Form1>());
        form.rememberSettings(settings);
        form.Form_Load();
        QVERIFY(form.colourMarks());
        QVERIFY(form.colourMarksAction()->isChecked());
        form_ = &form;
        start(10, 20);
        nextDeal(2.0);
        QVERIFY(form.board().colourMarks);
    }

    void raisingTheCountAfterTheEndJudgesAgain()
    {
        start(10, 20);
        for (int i = 0; i < 11; ++i)
            clickArea(wrongArea());
        QCOMPARE(int(form_->game().NG_Count()), 10);
        form_->item(ctl::optN, 1).setValue(1); // 20
        QCOMPARE(int(form_->game().N_Game()), 20);
        clickArea(wrongArea());
        QCOMPARE(int(form_->game().NG_Count()), 11);
    }

    void longPlayKeepsTheStackAndTheObjectsFlat()
    {
        // Thousands of correct clicks across many games: every deal must run
        // at the same stack depth, and no objects may pile up.
        start(200, 20);
        const auto deal = form_->game().dealer().dealOnce;
        std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
        form_->game().dealer().dealOnce = [&] {
            volatile char marker = 0;
            const auto here = reinterpret_cast<std::uintptr_t>(&marker);
            lowest = std::min(lowest, here);
            highest = std::max(highest, here);
            deal();
        };
        const int objectsAtStart = form_->findChildren<QObject *>().size();
        for (int game = 0; game < 15; ++game) {
            clickButton("cmdStart");
            for (int i = 0; i < 200; ++i)
                clickArea(matchingArea());
            clickArea(matchingArea()); // ends the game
        }
        QCOMPARE(int(form_->game().OK_Count()), 200);
        QVERIFY2(highest - lowest < 512, qPrintable(QString::number(highest - lowest)));
        QCOMPARE(form_->findChildren<QObject *>().size(), objectsAtStart);
    }

    void realTimersDealAndThePauseHoldsThem()
    {
        // The schedule on the real clock: deals come from the event loop's
        // timers, and none comes while paused (the interval is 0.1 s, so a
        // third of a second paused would hold three of them).
        installClock(nullptr);
        start(200, 1);
        QTRY_VERIFY_WITH_TIMEOUT(Deal_Count >= 4, 10000);
        clickButton("cmdPause");
        const int held = Deal_Count;
        QTest::qWait(300);
        QCOMPARE(int(Deal_Count), held);
        clickButton("cmdPause");
        QTRY_VERIFY_WITH_TIMEOUT(Deal_Count >= held + 2, 10000);
    }

    // The window repaints only the areas a deal changed; what it shows
    // of the game (below the rule at the top) after deals, a click and the
    // AN mode's table is what a repaint of the whole canvas shows, pixel
    // for pixel, at the scales of common screens.
    void windowShowsTheDealsWithoutStalePixels_data() { boardLooksAsDrawnWithoutTheCache_data(); }
    void windowShowsTheDealsWithoutStalePixels()
    {
        QFETCH(double, scale);
        form_->setFixedScale(scale);
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        QWidget *canvas = form_->canvas();
        auto shownMatchesWhole = [&](const char *when) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
            const QImage shown = form_->screen()->grabWindow(form_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            // The whole canvas painted afresh, every caption as text and
            // every frame by the painter.
            CanvasLabel::setKeptCaptions(false);
            CanvasLabel::setWrittenFrames(false);
            const QImage whole = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
            CanvasLabel::setKeptCaptions(true);
            CanvasLabel::setWrittenFrames(true);
            const QPoint at = canvas->mapTo(form_, QPoint(0, 0));
            const QRect game = pxRect(0, 5, 271, 185) & whole.rect();
            QVERIFY2(shown.width() >= at.x() + whole.width() && shown.height() >= at.y() + whole.height(), when);
            long long differing = 0;
            for (int y = game.top(); y <= game.bottom(); ++y) {
                const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y + at.y())) + at.x();
                const auto *b = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
                for (int x = game.left(); x <= game.right(); ++x)
                    differing += a[x] != b[x];
            }
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(QLatin1String(when)).arg(differing)));
        };
        services_.random->seed(11);
        start(10, 20);
        for (int i = 0; i < 4; ++i)
            nextDeal(2.0);
        shownMatchesWhole("after deals");
        clickArea(matchingArea());
        shownMatchesWhole("after a click");
        form_->mnu_Form1_Click(0); // the AN mode
        for (int i = 0; i < 3; ++i)
            nextDeal(2.0);
        shownMatchesWhole("after deals with the table");
        // By now the table's numbers come again: the window paints them
        // from their kept pixels, the whole canvas afresh.
        for (int i = 0; i < 6; ++i)
            nextDeal(2.0);
        shownMatchesWhole("with the table's numbers seen before");
        form_->mnu_Form1_Click(0);
    }

    // Targets are drawn through cached pictures of their discs and rings;
    // the board after a deal looks as when every circle is drawn afresh,
    // up to the last step of smoothing, at the scales of common screens.
    void boardLooksAsDrawnWithoutTheCache_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1024 x 768") << 1.0;
        QTest::newRow("1920 x 1080") << 1056.0 / 720.0;
        QTest::newRow("2560 x 1440") << 1400.0 / 720.0;
        QTest::newRow("800 x 600") << 800.0 / 1024.0;
    }
    void boardLooksAsDrawnWithoutTheCache()
    {
        QFETCH(double, scale);
        form_->setFixedScale(scale);
        auto board = [this](bool cached) {
            Surface::setCircleCache(cached);
            services_.random->seed(7);
            start(200, 20);
            nextDeal(2.0);
            return std::make_pair(form_->game().Target_Idx(), form_->surface().image().copy());
        };
        const auto [dealtCached, cached] = board(true);
        const auto [dealtDirect, direct] = board(false);
        QCOMPARE(dealtCached, dealtDirect);
        QCOMPARE(cached.size(), direct.size());
        int worst = 0;
        long long differing = 0;
        for (int y = 0; y < direct.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(cached.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(direct.constScanLine(y));
            for (int x = 0; x < direct.width(); ++x) {
                const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                        std::abs(qBlue(a[x]) - qBlue(b[x]))});
                worst = std::max(worst, d);
                differing += d > 0;
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel differs by %1").arg(worst)));
        // Only smoothed edges may differ: a few pixels of a ring's rim.
        QVERIFY2(differing < 21 * 3 * 2 * 3.1416 * 12 * scale,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        // The discs themselves are there, white on their colour.
        const int disc = areaWithEntry(4); // red with a disc
        QCOMPARE(form_->surface().pixelAtMm(Pos_X[disc], Pos_Y[disc]), QColor(Qt::white));
        QCOMPARE(form_->surface().pixelAtMm(Pos_X[disc] - 4.5, Pos_Y[disc]), QColor(Qt::red));
    }

    // Faces come from kept pictures of them when they come again: over
    // many deals, with the AN mode's table and with the colour marks, the
    // board is exactly as when every face is painted drawing by drawing.
    void facesLookAsPaintedOneByOne_data() { boardLooksAsDrawnWithoutTheCache_data(); }
    void facesLookAsPaintedOneByOne()
    {
        QFETCH(double, scale);
        form_->setFixedScale(scale);
        auto deals = [this](bool kept) {
            Surface::setFaceCache(kept);
            services_.random->seed(11);
            start(200, 20);
            std::vector<QImage> boards;
            for (int deal = 0; deal < 30; ++deal) {
                if (deal == 12)
                    form_->mnu_Form1_Click(0); // the AN mode
                if (deal == 20)
                    form_->setColourMarks(true);
                nextDeal(2.0);
                boards.push_back(form_->surface().image().copy());
            }
            form_->setColourMarks(false);
            form_->mnu_Form1_Click(0);
            return boards;
        };
        const long long copiedBefore = form_->surface().facesCopied();
        const std::vector<QImage> kept = deals(true);
        QVERIFY(form_->surface().facesCopied() > copiedBefore);
        const std::vector<QImage> painted = deals(false);
        Surface::setFaceCache(true);
        QCOMPARE(kept.size(), painted.size());
        for (std::size_t i = 0; i < kept.size(); ++i)
            QVERIFY2(kept[i] == painted[i], qPrintable(QStringLiteral("deal %1 differs").arg(i)));
    }

private:
    void start(int count, int scroll)
    {
        const int index = count == 10 ? 0 : count == 20 ? 1 : count == 50 ? 2 : count == 100 ? 3
                        : count == 150 ? 4 : 5;
        form_->item(ctl::optN, index).setValue(1);
        QCOMPARE(int(form_->game().N_Game()), count);
        form_->item(ctl::vscT_Wait).setValue(scroll);
        clickButton("cmdStart");
    }
    void clickButton(const char *name)
    {
        QTest::mouseClick(form_->item(name).widget(), Qt::LeftButton);
    }
    void clickArea(int i) { QTest::mouseClick(form_->item(ctl::lblA, i).widget(), Qt::LeftButton); }
    void nextDeal(double wait)
    {
        services_.clock->advance(wait);
        form_->game().dealer().poll();
    }
    // Pixels of a rectangle in millimetres of the surface.
    QRect pxRect(double x, double y, double w, double h) const
    {
        const double k = kPxPerMm * form_->scale();
        return QRect(QPoint(int(std::floor(x * k)), int(std::floor(y * k))),
                     QPoint(int(std::ceil((x + w) * k)) - 1, int(std::ceil((y + h) * k)) - 1));
    }
    static Qt::Key usKey(int area)
    {
        static const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                       Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T,
                                       Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_G,
                                       Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B};
        return keys[area - 1];
    }
    int areaWithEntry(int entry) const
    {
        for (int k = 1; k <= 20; ++k)
            if (form_->game().Target_Idx()[k] == entry)
                return k;
        return -1;
    }
    int matchingArea() const { return areaWithEntry(form_->game().Target_Idx()[0]); }
    int wrongArea() const { return matchingArea() == 1 ? 2 : 1; }
    bool endTextShown() const
    {
        for (const SurfaceOp &op : form_->surface().ops())
            if (op.kind == SurfaceOp::Text && op.text.endsWith(QStringLiteral(" 回 終わりました")))
                return op.text == Str(form_->game().N_Game()) + QStringLiteral(" 回 終わりました");
        return false;
    }

    TestServices services_{};
    Form1 *form_ = nullptr;
};

QTEST_MAIN(TestGame)
#include "test_game.moc"
