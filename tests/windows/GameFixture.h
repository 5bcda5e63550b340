// The game's windows on the offscreen platform, over the scripted keyboard, as start-up makes them.
#pragma once

#include "FakeDirectInput.h"
#include "GameState.h"
#include "GameWindows.h"
#include "cdkeyboard.h"

struct GameFixture {
    FakeDirectInput input;
    cdkeyboard keyboard{&input};
    GameState state;
    GameWindows windows{state, keyboard};
    TForm1& form1 = windows.Form1;
};
