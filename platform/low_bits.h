// What a 16-bit field or coordinate keeps of a 32-bit value: its low 16
// bits, read as signed. Span fields and the stored window placement both
// wrap this way.
#pragma once

#include <cstdint>

namespace orvanta {

constexpr int16_t Low16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value)));
}

}  // namespace orvanta
