// The game's five windows, created in order (main window first, the others hidden) and wired; the
// others belong to the main window.
#pragma once

#include "KeyReadDemand.h"
#include "PlayField.h"
#include "PlaysAnywhere.h"
#include "TForm1.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"

#include <array>

struct GameWindows {
    GameWindows(GameState& state, cdkeyboard& keyboard, KeyReadDemand& keyReads)
        : Form1(state, keyboard),
          Form3(state, keyboard, keyReads, Form1.game(), [this] { return Form1.quitRequested(); }),
          Form4(state, Form1.game(), Form1.field()), Form5(state) {
        Form1.setSecondaryWindows(Form3, Form4, Form5, Form6);
        // The keys are read while a game runs, here or over a network, and while a capture waits.
        Form1.game().plays().addListener(anyPlay);
        anyPlay.plays().addListener(keyReads);
        // Owned windows are destroyed before their owner, as members in reverse order, so the
        // owner never deletes them.
        for (SecondaryWindow* window : secondaryWindows())
            window->setOwner(Form1);
    }

    // Declared first, so that it outlives the main window, whose game reports to it.
    PlaysAnywhere anyPlay;
    TForm1 Form1;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
    TForm6 Form6;

    std::array<SecondaryWindow*, 4> secondaryWindows() { return {&Form3, &Form4, &Form5, &Form6}; }
};
