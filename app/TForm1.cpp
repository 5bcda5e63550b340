#include "TForm1.h"

#include "FieldGeometry.h"
#include "GameState.h"
#include "GameTerms.h"
#include "GameTexts.h"
#include "PlayField.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"
#include "X11Connection.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <xcb/xcb.h>

TForm1::TForm1()
    : field_(new PlayField(this)), MainMenu1(menuBar()),
      T4(
          presentationIntervalMs, true, [this] { T4Timer(); }, this) {
    setWindowTitle(QString::fromUtf8(gameTitle));
    setCentralWidget(field_);
    resize(PlayField::designSize.width(),
           PlayField::designSize.height() + menuBar()->sizeHint().height());
    centreOnDesktop();
    connectMenu();
    field_->setMouseMoveHandler([this](int y) {
        if (shown_)
            shown_->pointerMoved(y);
    });
}

void TForm1::setSecondaryWindows(TForm3& form3, TForm4& form4, TForm5& form5, TForm6& form6) {
    form3_ = &form3;
    form4_ = &form4;
    form5_ = &form5;
    form6_ = &form6;
}

void TForm1::connectMenu() {
    connect(MainMenu1.N2, &QAction::triggered, this, [this] { N2Click(); });
    connect(MainMenu1.N3, &QAction::triggered, this, [this](bool checked) {
        // The check mark is the game's to set: undo the toggle the menu made on its own.
        MainMenu1.N3->setChecked(!checked);
        N3Click();
    });
    connect(MainMenu1.N9, &QAction::triggered, this, [this] { N9Click(); });
    connect(MainMenu1.N5, &QAction::triggered, this, [this] { N5Click(); });
    connect(MainMenu1.N7, &QAction::triggered, this, [this] { N7Click(); });
    connect(MainMenu1.N8, &QAction::triggered, this, [this] { N8Click(); });
    connect(MainMenu1.N11, &QAction::triggered, this, [this] { N11Click(); });
    connect(MainMenu1.N12, &QAction::triggered, this, [this] { N12Click(); });
}

void TForm1::centreOnDesktop() {
    const QRect desktop = screen()->geometry();
    move(desktop.x() + std::max(0, (desktop.width() - outerWidth()) / 2),
         desktop.y() + std::max(0, (desktop.height() - outerHeight()) / 2));
}

void TForm1::N2Click() {
    // The keys' notice has been read once a game starts; a network game's notice is its own.
    if (field_->notice() == focusOnlyKeysNotice())
        field_->setNotice({});
    New();
}

void TForm1::showMatch(MatchSession& match, std::function<void()> wakePacer) {
    shown_ = &match;
    wakePacer_ = std::move(wakePacer);
    matchTicked();
}

void TForm1::New() {
    give(MatchCommand::New);
}
void TForm1::Pause() {
    give(MatchCommand::Pause);
}
// The settings the windows leave go with every End, and hold from the next tick on.
void TForm1::End() {
    give(MatchCommand::End);
    give(MatchCommand::Settings);
}

void TForm1::give(MatchCommand command) {
    if (!shown_)
        return;
    shown_->give(command);
    wakePacer_();
}

// While the match ticks, the presentation rides on its pacer's wake-ups, every 20 ms of ticks, so
// that the process wakes once a control tick and no more. At rest, T4 shows the last positions.
void TForm1::matchTicked() {
    showConfirmed();
    const std::uint64_t tick = shown_->newest().tick();
    if (!shown_->wantsTicks() || tick < drawnAtTick_)
        wakePresentation();
    else if (tick - drawnAtTick_ >= presentationIntervalMs / controlTickMs)
        T4Timer();
}

void TForm1::showConfirmed() {
    const ConfirmedView& view = shown_->confirmed();
    showScore(MainMenu1.N13, 0, view);
    showScore(MainMenu1.N14, 1, view);
    MainMenu1.N3->setChecked(view.pauseChecked);
    if (view.border != borderStyle_)
        setBorderStyle(view.border);
}

// Until a control tick writes the scores, each item shows its player's name alone.
void TForm1::showScore(QAction* item, std::size_t player, const ConfirmedView& view) {
    const std::int64_t score = player == 0 ? view.score1 : view.score2;
    const ShownScore shown{view.scoresWritten, score};
    if (shownScores_[player] == shown)
        return;
    shownScores_[player] = shown;
    const QString text = view.scoresWritten
                             ? QString::fromStdString(scoreCaption(player, score, translatedText))
                             : gameText("GameTerms", playerNames[player]);
    if (item->text() != text)
        item->setText(text);
}

QString TForm1::focusOnlyKeysNotice() {
    return gameText("TForm1", "Клавиши игроков действуют, только пока окно игры активно.");
}

void TForm1::showFocusOnlyKeysNotice() {
    field_->setNotice(focusOnlyKeysNotice());
}

void TForm1::N7Click() {
    form3_->showWindow();
    form3_->Timer1.setEnabled(true);
}

void TForm1::N8Click() {
    form4_->showWindow();
}
void TForm1::N11Click() {
    form5_->showWindow();
}
void TForm1::N12Click() {
    form6_->showWindow();
}

void TForm1::T4Timer() {
    const GameState& state = shown_->newest().state();
    field_->setSpriteTop(field_->p1(), state.Paddle1Y);
    field_->setSpriteTop(field_->p2(), state.Paddle2Y);
    field_->setSpriteTop(field_->m(), state.BallY);
    field_->setSpriteLeft(field_->m(), state.BallX);
    drawnAtTick_ = shown_->newest().tick();
    // Until a command, a tick or a new size, nothing moves: the presentation rests instead of
    // waking the process 50 times a second for nothing.
    T4.setEnabled(false);
}

void TForm1::setOuterSize(std::int32_t width, std::int32_t height) {
    const BorderStyle border = borderStyle_;
    setBorderStyle(BorderStyle::Sizeable);
    resize(width - field::outerWidthOfClient(0),
           height - field::outerHeightOfClient(0) + menuBar()->height());
    setBorderStyle(border);
}

void TForm1::wakePresentation() {
    T4.setEnabled(true);
}

std::int32_t TForm1::outerWidth() const {
    return field::outerWidthOfClient(field_->width());
}
std::int32_t TForm1::outerHeight() const {
    return field::outerHeightOfClient(field_->height());
}

void TForm1::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    applyBorderStyle();
}

// A single border fixes the window's size; a maximised window keeps its maximised size and takes
// the fixed one back at the size it is restored to.
void TForm1::applyBorderStyle() {
    const bool single = borderStyle_ == BorderStyle::Single;
    if (single && !maximised()) {
        setFixedSize(size());
        maximisedSize_.reset();
    } else {
        maximisedSize_ = single ? std::optional(size()) : std::nullopt;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Let the window manager see the new size hints at once.
    if (xcb_connection_t* connection = applicationX11Connection())
        xcb_flush(connection);
}

bool TForm1::maximised() const {
    return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

// A window manager may announce a restore before it resizes the window (openbox does). Fixed at the
// size it still has, the maximised one, the window would stay that large: the window manager holds
// a window to its size hints. Left free, it takes the fixed size when its restored size arrives.
bool TForm1::restoredSizeToCome() const {
    return borderStyle_ == BorderStyle::Single && !maximised() && maximisedSize_ == size();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && !restoredSizeToCome())
        applyBorderStyle();
    QMainWindow::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // The size a window is restored to arrives after its change of state.
    const bool fixedElsewhere = minimumSize() != size() || maximumSize() != size();
    if (borderStyle_ == BorderStyle::Single && !maximised() && fixedElsewhere)
        applyBorderStyle();
    // The ball, laid out anew for the new size, goes back to where the game has it.
    wakePresentation();
    QMainWindow::resizeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    quitRequested_ = true;
    plays_.set(false);
    // Ends the message loop without closing the other windows: their close handlers do not run.
    QCoreApplication::exit(0);
}
