// The message pump used by code that waits inside a handler: runs every pending event and returns.
#pragma once

void PumpMessages();
