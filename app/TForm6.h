// The help window about the computer players: one label with fixed advice.
#pragma once

#include "SecondaryWindow.h"

class QLabel;

class TForm6 : public SecondaryWindow {
public:
    TForm6();

    QLabel* Label1;
};
