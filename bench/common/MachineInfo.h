// What a reader needs to weigh a benchmark's figures: the machine, and how busy it was.
#pragma once

// One line: CPU model, online CPUs, kernel.
void printMachineLine();
// The load average, so a reader can tell whether other work shared the machine.
void printLoad(const char* when);
