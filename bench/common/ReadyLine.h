// The first line every play probe writes: "ready <what it runs>".
#pragma once

#include <string>

class ProbeProcess;

// Waits for the probe's ready line and returns what follows "ready "; throws std::runtime_error
// if another line comes, or none within 30 s.
std::string waitForReady(ProbeProcess& probe);
