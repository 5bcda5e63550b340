// The game's five windows, created in order (main window first, the others hidden) and wired, and
// the game on this machine that the main window shows; the other windows belong to the main one.
#pragma once

#include "KeyReadDemand.h"
#include "LocalGame.h"
#include "PlayField.h"
#include "TForm1.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"

#include <array>

struct GameWindows {
    // `recording`, when given, is the run's (--record).
    GameWindows(GameState& state, cdkeyboard& keyboard, KeyReadDemand& keyReads,
                RecordingFile* recording = nullptr)
        : local(state, keyboard, Form1, recording),
          Form3(state, keyboard, keyReads, Form1, [this] { return Form1.quitRequested(); }),
          Form4(state, Form1, Form1.field()), Form5(state) {
        Form1.setSecondaryWindows(Form3, Form4, Form5, Form6);
        // The keys are read while the match shown runs unpaused, and while a capture waits.
        Form1.plays().addListener(keyReads);
        // Owned windows are destroyed before their owner, as members in reverse order, so the
        // owner never deletes them.
        for (SecondaryWindow* window : secondaryWindows())
            window->setOwner(Form1);
    }

    TForm1 Form1;
    LocalGame local;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
    TForm6 Form6;

    std::array<SecondaryWindow*, 4> secondaryWindows() { return {&Form3, &Form4, &Form5, &Form6}; }
};
