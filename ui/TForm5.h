// The control-state window: a memo that fills the window and lists how each paddle is driven.
#pragma once

#include "SecondaryWindow.h"

class QPlainTextEdit;

class TForm5 : public SecondaryWindow {
  public:
    TForm5();

    QPlainTextEdit* M;
};
