// An input library whose keyboard device reads whole-keyboard snapshots from a KeyStateSource,
// with DirectInput's rules for format, access, acquisition and lost input.
#pragma once

#include "DirectInput.h"
#include "KeyStateSource.h"

class SnapshotInputLibrary : public DirectInputLibrary {
public:
    explicit SnapshotInputLibrary(KeyStateSource& source) : source_(source) {}
    HRESULT DirectInput8Create(std::uint32_t version, std::unique_ptr<DirectInput8>& root) override;

private:
    KeyStateSource& source_;
};
