// The table of the X server's key codes, read from the key names its XKB extension gives.
#pragma once

#include "KeycodeScanCodes.h"

struct xcb_connection_t;

// The table by the server's key names; by the evdev numbering where the server has no XKB
// extension or does not answer.
KeycodeScanCodes keycodeScanCodesOfServer(xcb_connection_t* connection);
