// The application's own X connection, the one Qt opened: start-up hands it to the parts that talk
// to the X server (keyboard, screen saver, the border's size hints).
#pragma once

struct xcb_connection_t;

// Null where there is none (Wayland, offscreen) or before the application exists.
xcb_connection_t* applicationX11Connection();
