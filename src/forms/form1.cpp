// SPDX-License-Identifier: MIT
#include "forms/form1.h"

#include "draw/text.h"
#include "forms/board_keys.h"
#include "forms/focus_ring.h"
#include "forms/form1_design.h"
#include "forms/form_read_me.h"
#include "forms/help_windows.h"
#include "forms/form_records.h"
#include "framework/control_names.h"
#include "forms/game_state.h"
#include "forms/sousa.h"
#include "framework/an_mode.h"
#include "framework/guide_labels.h"
#include "framework/printing.h"
#include "framework/program_info.h"
#include "framework/result_labels.h"
#include "framework/std_layout.h"
#include "framework/wait.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/work_values.h"
#include "forms/form1_design.h"
#include "platform/current_form.h"
#include "platform/services.h"
#include "tables/table_data.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <cmath>
#include <ctime>
#include <limits>

namespace kirofen {

QString Form1Caption(const QString &fileDate)
{
    return Form1::tr("%1    %2    %3 の Form1    ").arg(fileDate, Signature, Prog_Name);
}

namespace {

// When a press happened, in seconds of the monotonic clock. On X the event
// carries the server's time of the press (milliseconds of the same
// monotonic clock, in 32 bits); elsewhere, or when the stamp looks foreign,
// the time it is handled stands in.
double pressTime(const QInputEvent &event)
{
    const double handled = clockService().monotonicSeconds();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return handled;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const auto nowMs = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                                                  static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u);
    const std::uint32_t age = nowMs - static_cast<std::uint32_t>(event.timestamp());
    return age < 2000 ? handled - age / 1000.0 : handled;
}

} // namespace

Form1::Form1()
    : Form(QStringLiteral("Form1")), board_(*this), picker_(*this),
      xkbKeyCodes_(platformHasXkbCodes()), lastPressAt_(std::numeric_limits<double>::quiet_NaN())
{
    // A fixed border without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    expectToFill();
    createControls();
    connectHandlers();
    connectGame();
    // Presses anywhere, and the frames that show the deals, are timed.
    qApp->installEventFilter(this);
    canvas()->installEventFilter(this);
}

Form1::~Form1()
{
    qApp->removeEventFilter(this);
    // The second windows go first: they hand the current form back to this one.
    recordsWindow_.reset();
    readMe_.reset();
    howToPlay_.reset();
    about_.reset();
    if (PubObj == this)
        PubObj = nullptr;
}

void Form1::createControls()
{
    surface().FontName = gothicFace();
    surface().FontSize = 9.75;
    const Form1Design &design = form1Design();
    addDesigned(*this, design.beforeStandard);
    addStandardControls(*this, 150);
    item(ctl::lblSousa, 0).setCaption(tr("操")); // the guide's marker
    grid_ = std::make_unique<TextGrid>(*this, 150);
    board_.attachGrid(*grid_);
    for (int i = 7; i <= 9; ++i)
        guideTail_[static_cast<std::size_t>(i - 7)] = &item(ctl::lblSousa, i);
    addDesigned(*this, design.afterStandard);
    // The design's captions in the interface's language.
    for (const auto *list : {&design.beforeStandard, &design.afterStandard})
        for (const ControlDesign &d : *list)
            if (d.captionText) {
                const QString shown = tr(d.captionText->toUtf8().constData());
                if (shown != *d.captionText)
                    item(*d.name, d.index).setCaption(shown);
            }
    setUpKeyboard();
    createHelpMenu();
}

void Form1::createHelpMenu()
{
    helpMenu_ = menuBar()->addMenu(tr("ヘルプ"));
    QAction *howTo = helpMenu_->addAction(tr("遊び方"), this, [this] { Show_How_To_Play(); });
    howTo->setShortcut(QKeySequence::HelpContents);
    marksAction_ = helpMenu_->addAction(tr("色の印"));
    marksAction_->setCheckable(true);
    // No standard key exists for it; M for marks.
    marksAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(marksAction_, &QAction::toggled, this, [this](bool on) { setColourMarks(on); });
    helpMenu_->addSeparator();
    helpMenu_->addAction(tr("Kirofen について"), this, [this] { Show_About(); });
}

void Form1::setColourMarks(bool on)
{
    if (marksAction_ && marksAction_->isChecked() != on) {
        marksAction_->setChecked(on); // comes back here through toggled
        return;
    }
    remember(QStringLiteral("board/colour_marks"), on);
    if (board_.colourMarks == on)
        return;
    board_.colourMarks = on;
    redrawBoard();
}

// The faces (and the AN mode's table) as they stand, with the marks as set.
void Form1::redrawBoard()
{
    if (game_.phase() == Game::Phase::Idle || !item(ctl::lblA, 0).visible())
        return;
    CurrentFormScope onForm(this);
    board_.drawReference(game_.Target_Idx()[0]);
    if (game_.dealsMade() > 0) {
        board_.drawTargets(game_.Target_Idx());
        if (AN_Mode)
            board_.writeDealTable(game_.Target_Idx());
    }
}

HowToPlayWindow *Form1::howToPlayWindow() const
{
    return howToPlay_ && howToPlay_->isVisible() ? howToPlay_.get() : nullptr;
}

AboutWindow *Form1::aboutWindow() const { return about_ && about_->isVisible() ? about_.get() : nullptr; }

void Form1::Show_How_To_Play()
{
    if (!howToPlay_)
        howToPlay_ = std::make_unique<HowToPlayWindow>(this);
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void Form1::Show_About()
{
    if (!about_)
        about_ = std::make_unique<AboutWindow>(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void Form1::setUpKeyboard()
{
    // The focus holder is for the program, not a stop of the Tab key: it
    // is not seen.
    QWidget *esc = item(ctl::txtEsc).widget();
    if (esc)
        esc->setFocusPolicy(Qt::ClickFocus);
    focusRing_ = new FocusRing(this, esc);
    if (QWidget *wait = item(ctl::vscT_Wait).widget())
        wait->setFocusPolicy(Qt::StrongFocus);
    // The counts, then the buttons as they stand, the wait, the picker.
    std::vector<QWidget *> chain;
    for (int i = 0; i < 6; ++i)
        chain.push_back(item(ctl::optN, i).widget());
    for (const QString *name : {&ctl::cmdChange, &ctl::cmdStart, &ctl::cmdPause, &ctl::cmdEnd, &ctl::vscT_Wait})
        chain.push_back(item(*name).widget());
    for (const QString *options : {&ctl::optR, &ctl::optG, &ctl::optB})
        for (int level = 9; level >= 0; --level)
            chain.push_back(item(*options, level).widget());
    for (std::size_t i = 1; i < chain.size(); ++i)
        if (chain[i - 1] && chain[i])
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The standard keys of printing and quitting, on their menu items.
    if (QAction *print = item(ctl::mnu_Form1, 2).action())
        print->setShortcut(QKeySequence::Print);
    if (QAction *quit = item(ctl::mnu_Form1, 3).action())
        quit->setShortcut(QKeySequence::Quit);
}

void Form1::connectHandlers()
{
    for (int i = 0; i < 6; ++i)
        connect(&item(ctl::optN, i), &Control::clicked, this,
                [this](int index) { optN_Click(index); });
    connect(&item(ctl::vscT_Wait), &Control::changed, this,
            [this] { vscT_Wait_Change(); });
    connect(&item(ctl::cmdEnd), &Control::clicked, this, [this] { cmdEnd_Click(); });
    connect(&item(ctl::cmdPause), &Control::clicked, this, [this] { cmdPause_Click(); });
    connect(&item(ctl::cmdStart), &Control::clicked, this, [this] { cmdStart_Click(); });
    connect(&item(ctl::cmdChange), &Control::clicked, this, [this] { cmdChange_Click(); });
    connect(&item(ctl::Timer1), &Control::timerFired, this, [this] { Timer1_Timer(); });
    for (Control *label : guideTail_)
        connect(label, &Control::visibilityChanged, this, [this](bool shown) {
            if (shown)
                wakeGuideTimer();
        });
    for (int i = 0; i <= Game::kTargets; ++i)
        connect(&item(ctl::lblA, i), &Control::clicked, this,
                [this](int index) { lblA_Click(index); });
    for (int i = 1; i <= 50; ++i)
        connect(&item(ctl::optUse, i), &Control::clicked, this,
                [this](int index) { optUse_Click(index); });
    for (int level = 0; level <= 9; ++level) {
        connect(&item(ctl::optR, level), &Control::clicked, this,
                [this](int index) { optR_Click(index); });
        connect(&item(ctl::optG, level), &Control::clicked, this,
                [this](int index) { optG_Click(index); });
        connect(&item(ctl::optB, level), &Control::clicked, this,
                [this](int index) { optB_Click(index); });
    }
    for (int i = 0; i < 5; ++i)
        connect(&item(ctl::mnu_Form1, i), &Control::clicked, this,
                [this](int index) { mnu_Form1_Click(index); });
}

void Form1::connectGame()
{
    connect(&game_, &Game::gameStarted, this, [this] { showStart(); });
    connect(&game_, &Game::turnBegun, this, [this](int reference) { showTurn(reference); });
    connect(&game_, &Game::dealt, this, [this] { showDeal(); });
    connect(&game_, &Game::clickJudged, this, [this](const Game::Click &c) { showClick(c); });
    connect(&game_, &Game::restedAfterStart, this, [this] { showRest(); });
}

void Form1::Form_Load()
{
    PubObj = this;
    showFilled();
    // Short enough to stand left of the file-name line on a printout.
    Signature = QStringLiteral("K-Lab");
    Prog_Name = QStringLiteral("Kirofen");
    // yyyy/mm/dd hh:mm:ss -> yy/mm/dd; empty when the file cannot be read.
    File_Date = FileDateTime(ProgramFilePath()).mid(2, 8);
    setCaption(Form1Caption(File_Date));
    N_Inp = 0;
    Std_Layout();
    Init_Game();
    restoreSettings();
}

void Form1::Init_Game()
{
    Clear_Game();
    game_.clear();
    for (const QString *name : {&ctl::lblOK, &ctl::lblNG, &ctl::lblTime})
        item(*name).setCaption(QString());
    timeShown_ = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i <= Game::kTargets; ++i)
        item(ctl::lblA, i).setBackStyle(0);
    Control &red = item(ctl::fraCoR);
    red.setTop(140);
    item(ctl::fraCoG).setTop(red.top());
    item(ctl::fraCoB).setTop(red.top());
    item(ctl::cmdStart).setVisible(false);
    Set_Rem(1, 30, 20, -3, 12, tr("個数 の ○ どれか を ｸﾘｯｸ して下さい。"));

    grid_->layout(10, {206, 216, 236, 246, 256}, 2);
    item(ctl::txtEsc).SetFocus();
}

void Form1::Clear_Game()
{
    surface().Cls();
    Pause_Flag = 0;
    Wake_Waits();
    Control &pause = item(ctl::cmdPause);
    pause.setCaption(tr("中止"));
    pause.setBackColor(colors::PauseOff);
    for (int i = 0; i <= 9; ++i)
        item(ctl::lblSousa, i).setVisible(false);
}

void Form1::optN_Click(int)
{
    for (int i = 0; i < 6; ++i) {
        Control &opt = item(ctl::optN, i);
        if (opt.value())
            game_.setCount(static_cast<int>(std::lround(Val(opt.caption()))));
    }
    remember(QStringLiteral("game/count"), int(game_.N_Game()));
    item(ctl::lblRem, 1).setCaption(QString());
    item(ctl::cmdStart).setVisible(true);
}

void Form1::vscT_Wait_Change()
{
    game_.setWait(static_cast<float>(item(ctl::vscT_Wait).value()) / 10.0f);
    item(ctl::lblT_Wait, 0).setCaption(Str(game_.wait()));
    remember(QStringLiteral("game/wait_tenths"), item(ctl::vscT_Wait).value());
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && playKey(watched, static_cast<QKeyEvent *>(event))) {
        // The ring follows where the key's work left the focus.
        QMetaObject::invokeMethod(focusRing_, &FocusRing::refresh, Qt::QueuedConnection);
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        lastPressAt_ = pressTime(*static_cast<QInputEvent *>(event));
    } else if (event->type() == QEvent::Paint && watched == canvas() && dealAwaitingFrame_) {
        // The frame goes to the screen once the window's repaint is done.
        dealInFrame_ = std::exchange(dealAwaitingFrame_, 0);
    }
    return Form::eventFilter(watched, event);
}

bool Form1::event(QEvent *event)
{
    const bool handled = Form::event(event);
    // The window paints what changed and flushes it to the screen while it
    // handles its update request: the deal painted then is on the screen
    // now. Noted at once, rather than by a queued call that would cost the
    // event loop another round for every deal.
    if (event->type() == QEvent::UpdateRequest && dealInFrame_)
        game_.noteBoardShown(std::exchange(dealInFrame_, 0), clockService().monotonicSeconds());
    return handled;
}

bool Form1::playKey(QObject *watched, QKeyEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    // The menus' shortcuts reach here when the window is not active (no
    // window manager gives it the focus); when it is, they act before.
    for (QAction *action : {item(ctl::mnu_Form1, 2).action(), item(ctl::mnu_Form1, 3).action(),
                            helpMenu_ ? helpMenu_->actions().value(0) : nullptr, marksAction_}) {
        if (action && action->isEnabled() && !action->shortcut().isEmpty() &&
            QKeySequence(event->keyCombination()) == action->shortcut()) {
            if (!event->isAutoRepeat())
                action->trigger();
            return true;
        }
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A button press of the keyboard, as the mouse would give it.
    auto press = [](Control &button) {
        auto *b = qobject_cast<QAbstractButton *>(button.widget());
        if (!b || !button.shown() || !b->isEnabled())
            return false;
        b->click();
        return true;
    };
    auto *focusButton = qobject_cast<QAbstractButton *>(focusWidget());
    switch (event->key()) {
    case Qt::Key_Escape:
        return !event->isAutoRepeat() && press(item(ctl::cmdPause));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->isAutoRepeat())
            return true;
        if (qobject_cast<QPushButton *>(focusButton)) {
            focusButton->click();
            return true;
        }
        return press(item(ctl::cmdStart));
    case Qt::Key_Space:
        // A focused button or option takes its own key.
        if (focusButton)
            return false;
        return !event->isAutoRepeat() && press(item(ctl::cmdStart));
    default:
        break;
    }
    if (event->modifiers() & Qt::KeypadModifier)
        return false;
    const int target = boardTargetOfKey(*event, xkbKeyCodes_);
    Control &area = target ? item(ctl::lblA, target) : Control::absent();
    QWidget *areaWidget = area.widget();
    if (!target || !area.shown() || !areaWidget || !areaWidget->isEnabled())
        return false;
    // Held down, a key does not click again, as a held mouse button does not.
    if (!event->isAutoRepeat()) {
        lastPressAt_ = pressTime(*event);
        emit area.clicked(target);
    }
    return true;
}

void Form1::setRecordStore(const RecordStore &store) { records_ = &store; }

void Form1::attachRecords(RecordStore &store)
{
    setRecordStore(store);
    recorder_ = std::make_unique<GameRecorder>(game_, store);
    connect(recorder_.get(), &GameRecorder::saved, this, [this](const GameRecord &g, bool best) {
        if (g.finished)
            showRecordLine(g, best);
        // An open records window shows the game just written.
        if (Form_Records *window = recordsWindow())
            window->drawRecords();
    });
}

void Form1::rememberSettings(QSettings &settings) { settings_ = &settings; }

// What the file keeps reads back as text; compared as the value it stands for.
void Form1::remember(const QString &key, int value)
{
    if (!settings_)
        return;
    bool isNumber = false;
    const int kept = settings_->value(key).toInt(&isNumber);
    if (!isNumber || kept != value)
        settings_->setValue(key, value);
}

void Form1::remember(const QString &key, bool value)
{
    if (!settings_)
        return;
    const QVariant kept = settings_->value(key);
    if (!kept.isValid() || kept.toBool() != value)
        settings_->setValue(key, value);
}

void Form1::restoreSettings()
{
    if (!settings_)
        return;
    const QVariant wait = settings_->value(QStringLiteral("game/wait_tenths"));
    if (wait.isValid())
        item(ctl::vscT_Wait).setValue(wait.toInt());
    setColourMarks(settings_->value(QStringLiteral("board/colour_marks"), false).toBool());
    const int count = settings_->value(QStringLiteral("game/count")).toInt();
    for (int i = 0; i < 6 && count > 0; ++i) {
        Control &opt = item(ctl::optN, i);
        if (std::lround(Val(opt.caption())) == count) {
            opt.setValue(1);
            optN_Click(i);
        }
    }
}

// Below the end text, where nothing else stands.
void Form1::showRecordLine(const GameRecord &g, bool best)
{
    if (std::isnan(g.meanMs))
        return;
    CurrentFormScope onForm(this);
    Moji(3, 152, 14, 10,
         tr("平均反応 %1 ms").arg(std::lround(g.meanMs)) + (best ? tr("  ﾍﾞｽﾄ!") : QString()));
}

void Form1::endProgram()
{
    if (recorder_)
        recorder_->cutOff();
    End();
}

void Form1::cmdEnd_Click() { endProgram(); }

void Form1::closeEvent(QCloseEvent *)
{
    // As "終了": at once, whatever waits are running.
    endProgram();
}

void Form1::cmdPause_Click()
{
    picker_.Check_Color();
    Pause_Toggle();
    item(ctl::cmdPause).setCaption(Pause_Flag ? tr("中止解除") : tr("中止"));
    // A wait whose time has passed ends as soon as the pause goes off.
    game_.poll();
}

// Acts on whichever form is current.
void Form1::Timer1_Timer()
{
    if (PubObj != this) {
        kirofen::Timer1_Timer();
        return;
    }
    for (Control *label : guideTail_)
        label->setVisible(false);
    // Nothing left to hide here: the timer rests until a hint of this form
    // shows or another form is opened from it.
    item(ctl::Timer1).setEnabled(false);
}

void Form1::wakeGuideTimer()
{
    Control &timer = item(ctl::Timer1);
    if (!timer.enabled())
        timer.setEnabled(true);
}

void Form1::optUse_Click(int index)
{
    item(ctl::txtEsc).SetFocus();
    Sousa(ctl::optUse);
    Row_Color.at(static_cast<std::size_t>(index)) = 1;
}

void Form1::cmdStart_Click()
{
    item(ctl::cmdStart).setVisible(false);
    item(ctl::cmdPause).setVisible(true);
    item(ctl::cmdEnd).setVisible(true);
    game_.start();
}

void Form1::cmdChange_Click() { game_.New_Turn(); }

void Form1::lblA_Click(int index)
{
    CurrentFormScope onForm(this);
    UpdateBatch batch(*this); // the verdict, a new turn and its deal go out together
    if (game_.clicks() == 0)
        item(ctl::lblTime).setVisible(true);
    game_.click(index, std::exchange(lastPressAt_, std::numeric_limits<double>::quiet_NaN()));
}

void Form1::optR_Click(int) { picker_.Check_Color(); }
void Form1::optG_Click(int) { picker_.Check_Color(); }
void Form1::optB_Click(int) { picker_.Check_Color(); }

// A new game: empty counts, a clean board with its frame and rings.
void Form1::showStart()
{
    CurrentFormScope onForm(this);
    for (int i = 0; i <= Game::kTargets; ++i)
        item(ctl::lblA, i).setVisible(true);
    for (const QString *name : {&ctl::lblOK, &ctl::lblNG, &ctl::lblTime})
        item(*name).setCaption(QString());
    timeShown_ = std::numeric_limits<double>::quiet_NaN();
    item(ctl::txtEsc).SetFocus();
    Clear_Game();
    item(ctl::cmdPause).setVisible(true);
    vscT_Wait_Change();
    board_.layOut();
    board_.drawFrame();
}

void Form1::showTurn(int reference)
{
    CurrentFormScope onForm(this);
    board_.drawReference(reference);
}

void Form1::showDeal()
{
    CurrentFormScope onForm(this);
    UpdateBatch batch(*this);
    // Whole seconds: written again only when the second changes.
    const double seconds = Pround(game_.Elapsed(), 0);
    if (seconds != timeShown_) {
        timeShown_ = seconds;
        item(ctl::lblTime).setCaption(Str(seconds) + tr(" (秒)"));
    }
    if (AN_Mode) {
        // The deal's table is written over itself; only the rest is emptied.
        grid_->clear([](int i) {
            return i == 0 || (i > 60 && i <= 60 + Game::kTargets) || (i > 90 && i <= 90 + Game::kTargets);
        });
        board_.writeDealTable(game_.Target_Idx());
    } else {
        grid_->clear();
    }
    board_.drawTargets(game_.Target_Idx());
    dealAwaitingFrame_ = game_.dealSerial();
}

void Form1::showClick(const Game::Click &click)
{
    switch (click.verdict) {
    case Game::Verdict::Over:
        showEnd();
        break;
    case Game::Verdict::Ok: {
        Control &ok = item(ctl::lblOK);
        ok.setVisible(true);
        ok.setCaption(QStringLiteral("OK = ") + Str(game_.OK_Count()));
        break;
    }
    case Game::Verdict::Ng: {
        Control &ng = item(ctl::lblNG);
        ng.setVisible(true);
        ng.setCaption(QStringLiteral("NG = ") + Str(game_.NG_Count()));
        break;
    }
    }
}

// Written again at every click after the end.
void Form1::showEnd()
{
    CurrentFormScope onForm(this);
    Moji_X = 130;
    Moji_Y = 5;
    Moji_Next(-1, 0, 14, tr("%1 回 終わりました").arg(Str(game_.N_Game())));
    Control &start = item(ctl::cmdStart);
    start.setCaption(tr("もう一度"));
    start.setVisible(true);
    item(ctl::cmdPause).setVisible(false);
}

void Form1::showRest()
{
    CurrentFormScope onForm(this);
    Sousa(QStringLiteral("End"));
    item(ctl::cmdPause).setVisible(false);
}

void Form1::switchAnMode()
{
    if (!AN_Mode) {
        AN_Mode = true;
        item(ctl::lblAN).setVisible(true);
        // The picker waits for a press of the pause button.
        item(ctl::cmdChange).setVisible(true);
        return;
    }

    CurrentFormScope onForm(this);
    AN_Mode = false;
    item(ctl::lblAN).setVisible(false);
    grid_->clear();
    board_.coverDealTable();
    item(ctl::cmdChange).setVisible(false);
    picker_.hide();
}

void Form1::mnu_Form1_Click(int index)
{
    Hide_Sousa_5_9();
    switch (index) {
    case 0:
        switchAnMode();
        break;
    case 1:
        Show_Read_Me();
        break;
    case 2: {
        // The game's window is printed even while the Read Me is current.
        CurrentFormScope onForm(this);
        Control &pause = item(ctl::cmdPause);
        Control &end = item(ctl::cmdEnd);
        pause.setVisible(false);
        end.setVisible(false);
        Printer_Print();
        pause.setVisible(true);
        end.setVisible(true);
        break;
    }
    case 3:
        endProgram();
    case 4:
        Show_Records();
        break;
    default:
        break;
    }
}

Form_Read_Me *Form1::readMe() const
{
    return readMe_ && readMe_->loaded() ? readMe_.get() : nullptr;
}

Form_Records *Form1::recordsWindow() const
{
    return recordsWindow_ && recordsWindow_->loaded() ? recordsWindow_.get() : nullptr;
}

void Form1::Show_Records()
{
    // A window made for another store would show the wrong history.
    if (recordsWindow_ && !recordsWindow_->loaded() && &recordsWindow_->store() != records_)
        recordsWindow_.reset();
    if (!recordsWindow_)
        recordsWindow_ = std::make_unique<Form_Records>(*records_, this);
    Form_Records &form = *recordsWindow_;
    wakeGuideTimer(); // the hints of the window now current
    if (form.loaded()) {
        PubObj = &form;
        form.show();
        form.drawRecords();
    } else {
        form.Form_Load();
    }
    form.raise();
}

void Form1::Show_Read_Me()
{
    if (!readMe_) {
        readMe_ = std::make_unique<Form_Read_Me>(this);
        readMe_->beforeEnd = [this] {
            if (recorder_)
                recorder_->cutOff();
        };
    }
    Form_Read_Me &form = *readMe_;
    wakeGuideTimer(); // the hints of the window now current
    PubObj = &form;
    if (form.loaded())
        form.show();
    else
        form.Form_Load();
    form.raise();
    form.surface().Cls();
    form.writeText();
}

} // namespace kirofen
