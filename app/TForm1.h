// The main window: the playing field with its three sprites, the menu with the game commands and
// the two scores, and the four timers of the game loop.
#pragma once

#include "Game.h"
#include "GameWindow.h"
#include "MainMenu.h"
#include "Random.h"
#include "WindowTimer.h"

#include <QMainWindow>
#include <QSize>
#include <optional>

struct GameState;
struct cdkeyboard;
class PlayField;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

class TForm1 : public QMainWindow, public GameWindow {
public:
    TForm1(GameState& state, cdkeyboard& keyboard);

    Game& game() { return game_; }
    PlayField& field() { return *field_; }
    // The windows the settings commands show; created after this one.
    void setSecondaryWindows(TForm3& form3, TForm4& form4, TForm5& form5, TForm6& form6);

    // Menu commands and the presentation tick.
    void N2Click();
    void N3Click() { game_.Pause(); }
    void N9Click() { game_.End(); }
    void N5Click() { game_.Exit(); }
    void N7Click();
    void N8Click();
    void N11Click();
    void N12Click();
    void T4Timer();

    // GameWindow
    bool timerEnabled(GameTimer timer) const override;
    void setTimerEnabled(GameTimer timer, bool enabled) override;
    std::uint32_t timerInterval(GameTimer timer) const override;
    void setTimerInterval(GameTimer timer, std::uint32_t milliseconds) override;
    std::int32_t outerWidth() const override;
    std::int32_t outerHeight() const override;
    void setBorderStyle(BorderStyle style) override;
    void showScore(ScoreItem item, std::int64_t score) override;
    bool pauseChecked() const override;
    void setPauseChecked(bool checked) override;
    void closeMainWindow() override { close(); }

    BorderStyle borderStyle() const { return borderStyle_; }
    // The field shows a game that runs elsewhere (a match over a network): the presentation tick
    // keeps running while the game's own timers rest.
    void setShownFromElsewhere(bool elsewhere);
    // Gives the window the outer size W x H (the match's field, on a network), whatever its border.
    void setOuterSize(std::int32_t width, std::int32_t height);
    // Tells the players, until their first game, that paddle keys count only while a window of
    // the game has the focus (where the keyboard cannot be read as a whole).
    void showFocusOnlyKeysNotice();

    // Whether the window has been closed, which ends the application.
    bool quitRequested() const { return quitRequested_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowTimer& gameTimer(GameTimer timer);
    const WindowTimer& gameTimer(GameTimer timer) const;
    // Runs the presentation tick again until it has shown the game at rest.
    void wakePresentation();
    void applyBorderStyle();
    bool maximised() const;
    bool restoredSizeToCome() const;
    void centreOnDesktop();
    void connectMenu();
    static QString focusOnlyKeysNotice();

    GameState& state_;
    ClockSeededRandom random_;
    Game game_;
    PlayField* field_;

public:
    MainMenu MainMenu1;
    WindowTimer T1;
    WindowTimer T2;
    WindowTimer T3;
    WindowTimer T4;

private:
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    // While the window is maximised under a single border: its size when that began.
    std::optional<QSize> maximisedSize_;
    bool shownFromElsewhere_ = false;
    bool quitRequested_ = false;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm5* form5_ = nullptr;
    TForm6* form6_ = nullptr;
};
