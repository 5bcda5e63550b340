// The settings dialog: paddle speed, background colour, ball speed mode, computer players and
// their levels, mouse control.
#pragma once

#include "SecondaryWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TForm4 : public SecondaryWindow {
public:
    TForm4();

    QLabel* Label1;
    QLabel* Label2;
    QSpinBox* S;
    QFrame* P;
    QPushButton* Button1;
    QGroupBox* R;
    QButtonGroup* RItems;
    QCheckBox* CB1;
    QCheckBox* CB2;
    QComboBox* B1;
    QComboBox* B2;
    QCheckBox* CB3;
    QCheckBox* CB4;
};
