// The key read benchmark's tables: medians of the runs per reader.
#pragma once

#include "ReaderFigures.h"

#include <span>

// CPU, wake-ups and poll times of every reader, then the samples of CPU.
void printReaderTable(std::span<const Reader> readers);
// Start and stop times of listening of the readers that have them, beside their poll's median.
void printListenTable(std::span<const Reader> readers);
