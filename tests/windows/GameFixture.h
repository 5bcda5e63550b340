// The game's windows on the offscreen platform, over the scripted keyboard, as start-up makes them.
#pragma once

#include "FakeDirectInput.h"
#include "GameState.h"
#include "GameWindows.h"
#include "KeyReadDemand.h"
#include "cdkeyboard.h"

struct GameFixture {
    FakeDirectInput input;
    cdkeyboard keyboard{&input};
    GameState state;
    KeyReadDemand keyReads;
    GameWindows windows{state, keyboard, keyReads};
    TForm1& form1 = windows.Form1;
};
