// Prints the machine, the figures of the game beside the bare window's, and the targets.
#pragma once

#include "Measurements.h"
#include "Options.h"

#include <string>

void printMachine(const std::string& display, const Options& options);
// `ticking` is the bare window with a 20 ms timer and `awaiting` the game while its key capture
// waits, both measured idle only.
void printReport(const ProgramFigures& game, const ProgramFigures& bare,
                 const ProgramFigures& ticking, const ProgramFigures& awaiting);
