// The control-state window: a memo that fills the window and lists how each paddle is driven.
#pragma once

#include "SecondaryWindow.h"

struct GameState;
class QPlainTextEdit;

class TForm5 : public SecondaryWindow {
public:
    explicit TForm5(const GameState& state);

    QPlainTextEdit* M;

protected:
    // Appends the lines for the settings as they are now; closing clears them.
    void FormShow() override;
    void FormClose() override;

private:
    const GameState& state_;
};
