// Whether a game runs, as the game's commands leave it: from New or resuming until Pause, End or
// Exit. A key capture has no part in it.
#pragma once

#include "ChangeReport.h"
#include "PlayListener.h"

using PlayReport = ChangeReport<PlayListener, &PlayListener::setPlaying>;
