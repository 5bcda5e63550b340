// One side's input of one tick in six bytes, as the datagram and a recording both carry it; the
// decoder takes untrusted bytes and refuses any field out of range.
#pragma once

#include "CanonicalBytes.h"
#include "SideInput.h"
#include "StrictReader.h"

#include <cstddef>
#include <cstdint>

constexpr std::size_t encodedInputBytes = 6;
// The pointer rows an input may name: far beyond any screen.
constexpr std::int32_t maxPointerRow = 32767;

// Layout, little-endian:
//   control (bits 0-1), computer level (bits 2-3), up held (bit 4), down held (bit 5);
//   pointer count; pointer row (2, signed);
//   command (bits 0-2), ball speed mode (bits 3-4); paddle speed.
void addInput(CanonicalBytes& out, const SideInput& input);
// False, with `input` left half read, when the bytes run out or a field is out of range.
bool readInput(StrictReader& in, SideInput& input);
