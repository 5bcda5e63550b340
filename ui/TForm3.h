// The key binding window: a memo with the prompts and the one-second timer that starts a capture.
#pragma once

#include "SecondaryWindow.h"
#include "WindowTimer.h"

class QPlainTextEdit;

class TForm3 : public SecondaryWindow {
public:
    TForm3();

    QPlainTextEdit* M;
    WindowTimer Timer1;
};
