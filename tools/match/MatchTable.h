// The match tool's table: one row per pairing, printed as each pairing finishes, and a total.
#pragma once

#include "Pairing.h"

#include <cstdint>
#include <cstdio>

class MatchTable {
public:
    MatchTable(std::FILE* out, std::uint32_t stallHours) : out_(out), stallHours_(stallHours) {}

    void printHeader() const;
    // Prints the row and adds it to the total.
    void printRow(const PairingResult& result);
    void printTotal() const;

private:
    std::FILE* out_;
    std::uint32_t stallHours_;
    std::int64_t points_ = 0;
    std::uint64_t simulatedMs_ = 0;
    double wallSeconds_ = 0;
    int stoppedRows_ = 0;
};
