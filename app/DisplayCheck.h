// Whether the game has a display to open its window on, asked before Qt would abort without one.
#pragma once

#include <string>

// Empty when a display can be used; otherwise one line that says why not.
std::string missingDisplayReason();
