// The settings dialog: paddle speed, background colour, ball speed mode, computer players and
// their levels, mouse control.
#pragma once

#include "SecondaryWindow.h"

#include <QColor>

struct GameState;
enum class Side;
class FieldColour;
class GameCommands;
class PaddleSpeedEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class RadioGroup;

class TForm4 : public SecondaryWindow {
public:
    TForm4(GameState& state, GameCommands& game, FieldColour& field);

    QLabel* Label1;
    QLabel* Label2;
    PaddleSpeedEdit* S;
    QFrame* P;
    QPushButton* Button1;
    RadioGroup* R;
    QButtonGroup* RItems;
    QCheckBox* CB1;
    QCheckBox* CB2;
    QComboBox* B1;
    QComboBox* B2;
    QCheckBox* CB3;
    QCheckBox* CB4;

    // Lets the user pick a colour for the panel, starting at the colour last confirmed.
    void Button1Click();

protected:
    // Loads the controls from the settings; closing writes them back and ends the game.
    void FormShow() override;
    void FormClose() override;

private:
    // One side's controls: its computer player, that player's level, and its mouse control.
    struct SideControls {
        QCheckBox* computer;
        QComboBox* level;
        QCheckBox* mouse;
    };
    SideControls sideControls(Side side) const;
    void setPanelColour(const QColor& colour);

    GameState& state_;
    GameCommands& game_;
    FieldColour& field_;
    QColor lastConfirmed_{Qt::black};
};
