// The main window, a view of the match it shows: the playing field with its three sprites, drawn by
// the presentation tick (every 20 ms of the match's ticks, or once by T4 when it comes to rest)
// from the match's newest state; the menu with the game commands, which go to the match, and the
// two scores, the Pause mark and the border, from its confirmed ticks.
#pragma once

#include "GameCommands.h"
#include "GameWindow.h"
#include "MainMenu.h"
#include "MatchSession.h"
#include "PlayReport.h"
#include "WindowTimer.h"

#include <QMainWindow>
#include <QSize>
#include <array>
#include <functional>
#include <optional>

class PlayField;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

class TForm1 : public QMainWindow, public GameCommands {
public:
    TForm1();

    PlayField& field() { return *field_; }
    // The windows the settings commands show; created after this one.
    void setSecondaryWindows(TForm3& form3, TForm4& form4, TForm5& form5, TForm6& form6);

    // The match the field shows from now on, and how to wake its pacer for a command.
    void showMatch(MatchSession& match, std::function<void()> wakePacer);
    const MatchSession& shown() const { return *shown_; }
    // Ticks of the match shown have run: the menu shows what they confirmed, and the field moves.
    void matchTicked();
    // Whether the match shown runs unpaused: the keys are read and the screen is kept on.
    PlayReport& plays() { return plays_; }

    // Menu commands and the presentation tick.
    void N2Click();
    void N3Click() { Pause(); }
    void N9Click() { End(); }
    void N5Click() { close(); }
    void N7Click();
    void N8Click();
    void N11Click();
    void N12Click();
    void T4Timer();

    // GameCommands
    void New() override;
    void Pause() override;
    void End() override;

    // Outer size, frame, caption and menu bar included.
    std::int32_t outerWidth() const;
    std::int32_t outerHeight() const;
    BorderStyle borderStyle() const { return borderStyle_; }
    // Gives the window the outer size W x H (a match's own field), whatever its border.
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
    void give(MatchCommand command);
    void showConfirmed();
    void showScore(QAction* item, std::size_t player, const ConfirmedView& view);
    void setBorderStyle(BorderStyle style);
    // Runs the presentation tick again until it has shown the match at rest.
    void wakePresentation();
    void applyBorderStyle();
    bool maximised() const;
    bool restoredSizeToCome() const;
    void centreOnDesktop();
    void connectMenu();
    static QString focusOnlyKeysNotice();

    PlayField* field_;
    MatchSession* shown_ = nullptr;
    std::function<void()> wakePacer_;
    PlayReport plays_;
    // The match's tick the field last showed.
    std::uint64_t drawnAtTick_ = 0;
    // What each score item was last given: its caption is rebuilt and translated only when that
    // changes, not at every tick.
    struct ShownScore {
        bool written;
        std::int64_t score;
        bool operator==(const ShownScore&) const = default;
    };
    std::array<std::optional<ShownScore>, 2> shownScores_;

public:
    MainMenu MainMenu1;
    WindowTimer T4;

private:
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    // While the window is maximised under a single border: its size when that began.
    std::optional<QSize> maximisedSize_;
    bool quitRequested_ = false;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm5* form5_ = nullptr;
    TForm6* form6_ = nullptr;
};
