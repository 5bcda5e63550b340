// The lines that tell how each paddle is driven: by the computer, by the mouse, or by two keys.
#pragma once

#include "GameState.h"

#include <string>
#include <vector>

std::vector<std::string> controlStateLines(const GameState& state);
